#include "demo/seed_demo.h"

#include "demo/demo_points.h"
#include "demo/demo_resources.h"
#include "demo/demo_xif_data.h"
#include "platform/lns/lns.h"
#include "platform/process/child_process.h"
#include "platform/process/program_path.h"
#include "platform/runtime/native_path.h"
#include "platform/runtime/platform_error.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <system_error>
#include <unistd.h>

namespace demo {
namespace {

namespace fs = std::filesystem;
using namespace platform::lns;
using platform::runtime::PlatformError;

constexpr auto kConverterTimeLimit = std::chrono::seconds(30);
constexpr const char* kConverterProgram = "xif32bin";
// Where the plug-in starts the converter, below the LonWorks folder.
constexpr const char* kLonWorksConverter = "\\bin\\XIF32BIN";
constexpr const char* kImportFolder = "\\import";

[[noreturn]] void fail(const std::string& description) {
    throw PlatformError(kErrSeedFailed, kSeedSource, description);
}

fs::path belowLonWorks(const fs::path& lonWorksFolder, const std::string& windowsTail) {
    return platform::runtime::toNativePath(platform::runtime::toWindowsPath(lonWorksFolder) + windowsTail);
}

bool isProgram(const fs::path& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec) && ::access(path.c_str(), X_OK) == 0;
}

void copyDemoXif(const fs::path& xif) {
    std::error_code ec;
    fs::create_directories(xif.parent_path(), ec);
    if (!fs::exists(xif, ec))
        writeDemoFile(xif, std::string_view(reinterpret_cast<const char*>(detail::kDemoXifBytes),
                                            detail::kDemoXifSize));
}

void runConverter(const fs::path& converter, const fs::path& xif, const fs::path& xfb) {
    // The converter's own message about a file it cannot read goes to our
    // error output, where the user sees it.
    std::optional<int> exitCode;
    try {
        auto child = platform::process::ChildProcess::start(converter, {xif.string(), xfb.string()});
        exitCode = child.waitFor(kConverterTimeLimit);
        if (!exitCode) {
            child.kill();
            fail("The XIF converter did not finish converting " + xif.string() + ".");
        }
    } catch (const PlatformError& e) {
        if (e.number == kErrSeedFailed)
            throw;
        fail("Cannot start the XIF converter " + converter.string() + ": " + e.description);
    }
    if (*exitCode != 0)
        fail("The XIF converter could not convert " + xif.string() + " (exit status " +
             std::to_string(*exitCode) + ").");
    if (!fs::exists(xfb))
        fail("The file " + xfb.string() + " could not be found.");
}

// The plug-in starts the converter from the LonWorks folder's bin\; put one
// there when there is none.
void installConverter(const fs::path& converter, const fs::path& lonWorksFolder) {
    fs::path installed = belowLonWorks(lonWorksFolder, kLonWorksConverter);
    std::error_code ec;
    if (fs::exists(installed, ec))
        return;
    fs::create_directories(installed.parent_path(), ec);
    fs::copy_file(converter, installed, ec);
}

std::shared_ptr<ConfigProperty> configProperty(const std::shared_ptr<Interface>& iface,
                                               const DemoPoint& point) {
    auto properties = point.ownerVariable.empty()
                          ? iface->LonMarkObjects()->Item(point.objectIndex)->ConfigProperties()
                          : iface->NetworkVariables()->Item(point.ownerVariable)->ConfigProperties();
    return properties->Item(point.deviceName);
}

void fillDevice(const std::shared_ptr<AppDevice>& device) {
    auto iface = device->Interface();
    for (const auto& point : demoPoints()) {
        if (point.kind == DemoPoint::Kind::NetworkVariable) {
            auto nv = iface->NetworkVariables()->Item(point.deviceName);
            nv->setRawValue(point.value);
            // A reset brings the unit back to the same running state.
            if (nv->IsOutput())
                nv->setDefaultRawValue(point.value);
        } else {
            configProperty(iface, point)->setRawValue(point.value);
        }
    }
}

} // namespace

const std::string& demoXifText() {
    static const std::string text(reinterpret_cast<const char*>(detail::kDemoXifBytes), detail::kDemoXifSize);
    return text;
}

fs::path findConverter(const fs::path& lonWorksFolder) {
    std::vector<fs::path> candidates;
    if (fs::path here = platform::process::programFolder(); !here.empty()) {
        candidates.push_back(here / kConverterProgram);
        candidates.push_back(here.parent_path() / "xif32bin" / kConverterProgram);
        candidates.push_back(here / "tools" / "xif32bin" / kConverterProgram);
    }
    if (const char* build = std::getenv("WSHP_BUILD_DIR"))
        candidates.push_back(fs::path(build) / "tools" / "xif32bin" / kConverterProgram);
#ifdef WSHP_DEFAULT_BUILD_DIR
    candidates.push_back(fs::path(WSHP_DEFAULT_BUILD_DIR) / "tools" / "xif32bin" / kConverterProgram);
#endif
    candidates.push_back(belowLonWorks(lonWorksFolder, kLonWorksConverter));
    for (const auto& candidate : candidates)
        if (isProgram(candidate))
            return candidate;
    return {};
}

SeedResult seedDemoNetwork(LcaObjectServer& server, const SeedOptions& options) {
    installDemoResources(server.lonWorksFolder());
    if (server.hasNetwork(kDemoNetworkName))
        return SeedResult::AlreadyThere;

    // The template comes from the XIF file through the converter, before
    // anything is written to a network database.
    fs::path lonWorks = server.lonWorksFolder();
    fs::path xif = belowLonWorks(lonWorks, kImportFolder) / kDemoXifFileName;
    copyDemoXif(xif);
    fs::path xfb = xif;
    xfb.replace_extension(".XFB");
    fs::path converter = options.converter.empty() ? findConverter(lonWorks) : options.converter;
    if (converter.empty())
        fail("The XIF converter xif32bin was not found.");
    runConverter(converter, xif, xfb);
    installConverter(converter, lonWorks);

    auto network = server.createNetwork(kDemoNetworkName, kDemoSystemName);
    network->Open();
    auto system = network->Systems()->Item(1);
    system->Open();
    system->setManagementMode(kManagementOnNet);

    auto deviceTemplate = system->TemplateLibrary()->DeviceTemplates()->Add(kDemoTemplateName, 1);
    deviceTemplate->Import(xif.string());

    std::map<std::string, std::string> formatNames;
    for (const auto& point : demoPoints())
        formatNames[point.deviceName] = point.formatName;
    auto subsystem = system->Subsystems()->Add(kDemoSubsystemName);
    auto device = subsystem->AppDevices()->Add(kDemoDeviceName, deviceTemplate, formatNames);
    device->setNeuronId(kDemoNeuronId);
    device->setCommissioned(true);
    device->setState(kStateOnline);
    fillDevice(device);

    system->Close();
    network->Close();
    return SeedResult::Created;
}

} // namespace demo
