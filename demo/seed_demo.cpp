#include "demo/seed_demo.h"

#include "demo/demo_points.h"
#include "demo/demo_resources.h"
#include "demo/demo_xif_data.h"
#include "platform/lns/lns.h"
#include "platform/process/child_process.h"
#include "platform/process/program_path.h"
#include "platform/runtime/file_replace.h"
#include "platform/runtime/native_path.h"
#include "platform/runtime/platform_error.h"
#include "platform/runtime/read_descriptor.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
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
// The installed converter is compared with ours in pieces of this size.
constexpr off_t kComparePiece = off_t{64} * 1024;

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

// The whole content of a regular file, nullopt when it cannot be read. A
// pipe at the name is refused, not waited on.
std::optional<std::string> wholeFile(const fs::path& file) {
    platform::runtime::RegularFile open(file);
    std::string content;
    if (open.failure() != platform::runtime::RegularFile::Failure::None ||
        !platform::runtime::readUpTo(open.fd(), static_cast<std::size_t>(open.size()) + 1, content) ||
        content.size() != static_cast<std::size_t>(open.size()))
        return std::nullopt;
    return content;
}

enum class Comparison { Same, Different, ProgramUnreadable };

// Whether the installed copy holds the program, byte for byte: sizes first,
// then piece by piece, so a run that finds it whole (the usual one) never
// holds the megabytes of either in memory.
Comparison compareInstalled(const platform::runtime::RegularFile& program, const fs::path& installed) {
    platform::runtime::RegularFile copy(installed);
    if (copy.failure() != platform::runtime::RegularFile::Failure::None || copy.size() != program.size())
        return Comparison::Different;
    std::string ours;
    std::string theirs;
    for (off_t left = program.size(); left > 0;) {
        const auto piece = static_cast<std::size_t>(std::min<off_t>(left, kComparePiece));
        if (!platform::runtime::readUpTo(program.fd(), piece, ours) || ours.size() != piece)
            return Comparison::ProgramUnreadable;
        if (!platform::runtime::readUpTo(copy.fd(), piece, theirs) || theirs != ours)
            return Comparison::Different;
        left -= static_cast<off_t>(piece);
    }
    return Comparison::Same;
}

// The plug-in starts the converter from the LonWorks folder's bin\. What is
// there must be the converter we run, whole: a copy a killed seeding cut
// short, or one of another build, is written anew, complete or not at all,
// and a copy that cannot be made fails the seeding instead of leaving the
// plug-in's conversion to fail far from the cause.
void installConverter(const fs::path& converter, const fs::path& lonWorksFolder) {
    const fs::path installed = belowLonWorks(lonWorksFolder, kLonWorksConverter);
    std::error_code ec;
    if (fs::equivalent(converter, installed, ec))
        return;
    const std::string unreadable = "The XIF converter " + converter.string() + " cannot be read.";
    {
        const platform::runtime::RegularFile program(converter);
        if (program.failure() != platform::runtime::RegularFile::Failure::None)
            fail(unreadable);
        if (isProgram(installed)) {
            const auto comparison = compareInstalled(program, installed);
            if (comparison == Comparison::Same)
                return;
            if (comparison == Comparison::ProgramUnreadable)
                fail(unreadable);
        }
    }
    const auto program = wholeFile(converter);
    if (!program)
        fail(unreadable);
    fs::create_directories(installed.parent_path(), ec);
    try {
        platform::runtime::replaceFileAtomically(installed, *program, fs::perms(0755));
    } catch (const PlatformError& e) {
        fail("The XIF converter cannot be installed: " + e.description + ".");
    }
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

template <class Collection>
auto findItem(const Collection& collection, const std::string& name) -> decltype(collection.Item(name)) {
    try {
        return collection.Item(name);
    } catch (const PlatformError& e) {
        if (e.number != kErrItemNotFound)
            throw;
        return nullptr;
    }
}

// Puts the demo XIF file into the LonWorks folder's import\ and converts it;
// the path of the XIF file.
fs::path convertDemoXif(const fs::path& lonWorks, const SeedOptions& options) {
    fs::path xif = belowLonWorks(lonWorks, kImportFolder) / kDemoXifFileName;
    copyDemoXif(xif);
    fs::path xfb = xif;
    xfb.replace_extension(".XFB");
    fs::path converter = options.converter.empty() ? findConverter(lonWorks) : options.converter;
    if (converter.empty())
        fail("The XIF converter xif32bin was not found.");
    runConverter(converter, xif, xfb);
    installConverter(converter, lonWorks);
    return xif;
}

// Whether the demo subsystem holds the demo device: a seeding beside this
// one completed the network first.
bool holdsTheDemoDevice(System& system) {
    auto subsystem = findItem(*system.Subsystems(), kDemoSubsystemName);
    return subsystem && findItem(*subsystem->AppDevices(), kDemoDeviceName);
}

// OnNet, the template imported from the XIF file, the subsystem and the
// device with its values, on a system in a change.
void addTheDemoDevice(System& system, const fs::path& xif) {
    system.setManagementMode(kManagementOnNet);
    auto templates = system.TemplateLibrary()->DeviceTemplates();
    auto deviceTemplate = findItem(*templates, kDemoTemplateName);
    if (!deviceTemplate)
        deviceTemplate = templates->Add(kDemoTemplateName, 1);
    deviceTemplate->Import(xif.string());

    std::map<std::string, std::string> formatNames;
    for (const auto& point : demoPoints())
        formatNames[point.deviceName] = point.formatName;
    auto subsystems = system.Subsystems();
    auto subsystem = findItem(*subsystems, kDemoSubsystemName);
    if (!subsystem)
        subsystem = subsystems->Add(kDemoSubsystemName);
    auto device = subsystem->AppDevices()->Add(kDemoDeviceName, deviceTemplate, formatNames);
    device->setNeuronId(kDemoNeuronId);
    device->setCommissioned(true);
    device->setState(kStateOnline);
    fillDevice(device);
}

// Adds to the demo network's system what it lacks, as one change: OnNet,
// the template imported from the XIF file, the subsystem and the device with
// its values. What an interrupted seeding of old left (the system, perhaps
// the template or the subsystem) is used as it is. False, changing nothing,
// when another seeding added the device first.
bool buildDemoNetwork(Network& network, const fs::path& xif) {
    network.Open();
    auto system = network.Systems()->Item(1);
    system->Open();
    system->StartTransaction();
    bool built = false;
    try {
        // Inside the change: no other seeding can add the device from here on.
        built = !holdsTheDemoDevice(*system);
        if (built) {
            addTheDemoDevice(*system, xif);
            system->CommitTransaction();
        } else {
            system->CancelTransaction();
        }
    } catch (...) {
        system->CancelTransaction();
        system->Close();
        network.Close();
        throw;
    }
    system->Close();
    network.Close();
    return built;
}

} // namespace

bool lacksTheDemoDevice(Network& network) {
    // Only what an interrupted seeding leaves: no subsystem, or the demo's
    // one subsystem and nothing in it. A network the user changed is left
    // as it is.
    network.Open();
    auto subsystems = network.Systems()->Item(1)->Subsystems();
    const int count = subsystems->Count();
    if (count == 0)
        return true;
    if (count > 1)
        return false;
    auto only = subsystems->Item(1);
    return only->Name() == kDemoSubsystemName && only->AppDevices()->Count() == 0 &&
           only->Subsystems()->Count() == 0;
}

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

namespace {

// The demo network is listed: it is checked, or completed when a seeding
// of old was interrupted.
SeedResult seedListedNetwork(LcaObjectServer& server, const SeedOptions& options) {
    auto network = server.Networks()->Item(kDemoNetworkName);
    if (!lacksTheDemoDevice(*network)) {
        // The network needs no converter now, but the plug-in will: the
        // one a seeding of old left in bin\ is made whole when ours is at hand.
        const fs::path converter =
            options.converter.empty() ? findConverter(server.lonWorksFolder()) : options.converter;
        if (isProgram(converter))
            installConverter(converter, server.lonWorksFolder());
        return SeedResult::AlreadyThere;
    }
    return buildDemoNetwork(*network, convertDemoXif(server.lonWorksFolder(), options))
               ? SeedResult::Completed
               : SeedResult::AlreadyThere;
}

} // namespace

SeedResult seedDemoNetwork(LcaObjectServer& server, const SeedOptions& options) {
    installDemoResources(server.lonWorksFolder());
    if (server.hasNetwork(kDemoNetworkName))
        return seedListedNetwork(server, options);

    // The template comes from the XIF file through the converter, before
    // anything is written to a network database.
    const fs::path xif = convertDemoXif(server.lonWorksFolder(), options);
    std::shared_ptr<Network> network;
    try {
        network = server.createNetwork(kDemoNetworkName, kDemoSystemName, {},
                                       [&](Network& building) { buildDemoNetwork(building, xif); });
    } catch (const PlatformError&) {
        // A seeding run beside this one made it first: it is there, as if
        // this one had started after it.
        if (!server.hasNetwork(kDemoNetworkName))
            throw;
        return seedListedNetwork(server, options);
    }
    // A database an interrupted creation of old left is listed as it was.
    if (lacksTheDemoDevice(*network) && !buildDemoNetwork(*network, xif))
        return SeedResult::AlreadyThere;
    return SeedResult::Created;
}

} // namespace demo
