#include "tests/support/demo/demo_device.h"

#include "demo/seed_demo.h"
#include "platform/runtime/platform_root.h"

#include <cstdlib>
#include <string>

namespace test_support {
namespace {

// A root made by TempRoot lies in the temporary folder and starts so.
bool isTestRoot(const char* root) {
    if (!root)
        return false;
    std::filesystem::path path(root);
    return path.parent_path() == std::filesystem::temp_directory_path() &&
           path.filename().string().rfind("wshp-test-", 0) == 0;
}

} // namespace

DemoDevice::DemoDevice(Storage storage) {
    // Never seed into a developer's real platform folder.
    if (!isTestRoot(std::getenv("LNS_ROOT")))
        ownRoot_ = std::make_unique<TempRoot>();
    root_ = std::getenv("LNS_ROOT");
    platform::runtime::ensurePlatformFolders();

    server_ = platform::lns::LcaObjectServer::create();
    // Tests read the call record; a benchmark stops it (listen(false)).
    server_->faults().listen();
    server_->Open();
    demo::seedDemoNetwork(*server_);
    network_ = server_->Networks()->Item(demo::kDemoNetworkName);
    // After the seeding, which must reach the file and leaves the network
    // open on it.
    if (storage == Storage::Memory) {
        network_->Close();
        server_->keepNetworksInMemory();
    }
    network_->Open();
    system_ = network_->Systems()->Item(1);
    system_->Open();
    device_ =
        system_->Subsystems()->Item(demo::kDemoSubsystemName)->AppDevices()->Item(demo::kDemoDeviceName);
}

DemoDevice::~DemoDevice() {
    // Closing is best effort: a test may have closed things itself.
    try {
        device_.reset();
        if (system_ && system_->IsOpen())
            system_->Close();
        if (network_ && network_->IsOpen())
            network_->Close();
        if (server_ && server_->IsOpen())
            server_->Close();
    } catch (...) {
    }
}

} // namespace test_support
