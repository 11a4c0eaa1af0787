#include "demo/demo_resources.h"

#include "demo/seed_demo.h"
#include "platform/runtime/file_replace.h"
#include "platform/runtime/native_path.h"
#include "platform/runtime/platform_error.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace demo {

namespace {
namespace fs = std::filesystem;

// Our resource file format (the catalog's): the set is valid for every
// program ID that shares the first ten digits of the template at scope 4.
constexpr const char* kResourceText =
    "LNS resource file 1\n"
    "; Resource set KorrinVTU_WSHP: water source heat pump unit controller\n"
    "programId 80C4E15503000000\n"
    "scope 4\n"
    "version 1\n"
    "profile 20001 WSHP\n";

[[noreturn]] void fail(const std::string& description) {
    throw platform::runtime::PlatformError(kErrSeedFailed, kSeedSource, description);
}
} // namespace

void writeDemoFile(const fs::path& file, std::string_view content) {
    try {
        platform::runtime::replaceFileAtomically(file, content);
    } catch (const platform::runtime::PlatformError& e) {
        fail(e.description + ".");
    }
}

const std::string& demoResourceText() {
    static const std::string text(kResourceText);
    return text;
}

void installDemoResources(const fs::path& lonWorksFolder) {
    const fs::path folder = platform::runtime::toNativePath(platform::runtime::toWindowsPath(lonWorksFolder) +
                                                            kDemoResourceFolder);
    std::error_code ec;
    fs::create_directories(folder, ec);
    const fs::path file = folder / kDemoResourceFile;
    // A file that holds the text already is left alone, so that a platform
    // folder that may not be written still seeds (and checks) as far as it
    // can.
    if (fs::is_regular_file(fs::symlink_status(file, ec))) {
        // A file that cannot be opened reads as empty, and so differs.
        std::ifstream in(file, std::ios::binary);
        const std::string held((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (held == demoResourceText())
            return;
    }
    writeDemoFile(file, demoResourceText());
}

} // namespace demo
