#pragma once
// The demo network for tests: seeds "WSHP Demo" into the test's temporary
// $LNS_ROOT (its own one when the test has none), opens the object server,
// the network and its system, and hands out the device "WSHP-1" of
// "Subsystem 1": commissioned, online, every point holding the value of a
// running unit.

#include "platform/lns/lns.h"
#include "tests/support/temp_root.h"

#include <filesystem>
#include <memory>

namespace test_support {

class DemoDevice {
  public:
    // Where the open network keeps its database: its file, as the programs
    // do, or a private copy in memory that nothing else sees (a fuzz
    // target's, whose changes are thrown away).
    enum class Storage { File, Memory };

    explicit DemoDevice(Storage storage = Storage::File);
    ~DemoDevice();
    DemoDevice(const DemoDevice&) = delete;
    DemoDevice& operator=(const DemoDevice&) = delete;

    std::shared_ptr<platform::lns::LcaObjectServer> server() const { return server_; }
    std::shared_ptr<platform::lns::Network> network() const { return network_; }
    std::shared_ptr<platform::lns::System> system() const { return system_; }
    std::shared_ptr<platform::lns::AppDevice> device() const { return device_; }
    // The $LNS_ROOT the demo lives in.
    const std::filesystem::path& root() const { return root_; }

  private:
    std::unique_ptr<TempRoot> ownRoot_;
    std::filesystem::path root_;
    std::shared_ptr<platform::lns::LcaObjectServer> server_;
    std::shared_ptr<platform::lns::Network> network_;
    std::shared_ptr<platform::lns::System> system_;
    std::shared_ptr<platform::lns::AppDevice> device_;
};

} // namespace test_support
