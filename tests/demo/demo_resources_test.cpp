// What seeding leaves for the plug-in's registration: the resource file in
// the LonWorks folder and the XIF file in the system's XIF folder.

#include "demo/demo_resources.h"
#include "demo/seed_demo.h"
#include "platform/runtime/native_path.h"
#include "platform/runtime/platform_root.h"
#include "platform/runtime/platform_error.h"
#include "tests/support/demo/demo_device.h"
#include "tests/support/temp_root.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// A missing file gives "", since the stream fails and the range is empty.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// DemoDevice seeds a demo network. The resource file must hold exactly the seeded text, including
// its program ID, scope and profile lines, and the XIF file must lie in the folder the system
// reports.
TEST(DemoResourcesTest, SeedingInstallsTheResourceFileAndLeavesTheXifInTheXifFolder) {
    test_support::DemoDevice demo;
    const fs::path resource =
        platform::runtime::lonWorksFolder() / "types" / "User" / "Korrin" / "KorrinVTU_WSHP.FPT";
    EXPECT_EQ(readAll(resource), demo::demoResourceText());
    EXPECT_NE(demo::demoResourceText().find("programId 80C4E15503000000\nscope 4\n"), std::string::npos);
    EXPECT_NE(demo::demoResourceText().find("profile 20001 WSHP\n"), std::string::npos);

    const fs::path xif = platform::runtime::toNativePath(demo.system()->XifFolder()) / demo::kDemoXifFileName;
    EXPECT_EQ(readAll(xif), demo::demoXifText());

    // A damaged file is written whole again by the next seeding.
    std::ofstream(resource, std::ios::trunc) << "damaged";
    // Seeding through the existing server rewrites the truncated file.
    demo::seedDemoNetwork(*demo.server());
    EXPECT_EQ(readAll(resource), demo::demoResourceText());
}

// A link already standing at the resource file's name must make installDemoResources raise a
// PlatformError naming the file, neither writing through it nor replacing it.
TEST(DemoResourcesTest, AResourceFileThatIsALinkIsRefusedAndWhatItNamesKept) {
    test_support::TempRoot root;
    const fs::path folder = platform::runtime::lonWorksFolder() / "types" / "User" / "Korrin";
    fs::create_directories(folder);
    const fs::path elsewhere = root.path() / "not-ours.txt";
    std::ofstream(elsewhere) << "someone else's";
    fs::create_symlink(elsewhere, folder / "KorrinVTU_WSHP.FPT");
    try {
        demo::installDemoResources(platform::runtime::lonWorksFolder());
        ADD_FAILURE() << "the link was followed or replaced";
    } catch (const platform::runtime::PlatformError& e) {
        EXPECT_NE(e.description.find("KorrinVTU_WSHP.FPT"), std::string::npos) << e.description;
    }
    EXPECT_EQ(readAll(elsewhere), "someone else's");
    EXPECT_TRUE(fs::is_symlink(folder / "KorrinVTU_WSHP.FPT"));
    // The folder must hold only the link afterwards, with no other file written beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

} // namespace
