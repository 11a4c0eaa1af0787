#pragma once
// Seeds the demo network "WSHP Demo": one system, OnNet, with subsystem
// "Subsystem 1" holding the commissioned, online unit controller "WSHP-1".
// The device is made the way a director makes one: the demo XIF file goes
// into the LonWorks folder's import\, the converter xif32bin turns it into an
// .XFB, a device template is imported from it and the device is added from
// that template. The network is built complete before it is listed, so an
// interrupted seeding leaves none; a demo network that an interrupted
// seeding of old left without its device is completed. Any other network
// that exists already is left as it is.

#include "platform/lns/object_server.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace demo {

inline constexpr const char* kDemoNetworkName = "WSHP Demo";
inline constexpr const char* kDemoSystemName = "WSHP Demo";
inline constexpr const char* kDemoSubsystemName = "Subsystem 1";
inline constexpr const char* kDemoDeviceName = "WSHP-1";
inline constexpr const char* kDemoDevicePath = "WSHP Demo/Subsystem 1/WSHP-1";
inline constexpr const char* kDemoProgramId = "80C4E15503040430";
inline constexpr const char* kDemoNeuronId = "04A2B3C40501";
inline constexpr const char* kDemoTemplateName = "KorrinVTU_WSHP";
inline constexpr const char* kDemoXifFileName = "KorrinVTU_WSHP.XIF";

// Seeding failures (converter missing or failing, files not writable).
inline constexpr std::int32_t kErrSeedFailed = 32200;
inline constexpr const char* kSeedSource = "WSHP Demo";

struct SeedOptions {
    // The converter to run; empty: looked for (findConverter).
    std::filesystem::path converter;
};

enum class SeedResult { Created, Completed, AlreadyThere };

// Seeds into the server's LonWorks folder. Throws PlatformError.
SeedResult seedDemoNetwork(platform::lns::LcaObjectServer& server, const SeedOptions& options = {});

// True for a demo network as an interrupted seeding left it: its system
// without a subsystem, or with only an empty demo subsystem.
bool lacksTheDemoDevice(platform::lns::Network& network);

// The demo XIF file's text, as shipped in demo/.
const std::string& demoXifText();

// Where xif32bin is: beside the running program, in the build tree's
// tools/xif32bin/ (from tools/<name>/ or $WSHP_BUILD_DIR), or the LonWorks
// folder's bin\XIF32BIN. Empty when none exists.
std::filesystem::path findConverter(const std::filesystem::path& lonWorksFolder);

} // namespace demo
