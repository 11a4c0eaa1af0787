/*
 * The constructor builds the whole chain: a server, the network "Points Test", its first system,
 * "Subsystem 1", the template "POINTS TEST" made from interfaceDefinition, and "Device 1", which
 * it commissions and sets online. The object keeps the server, system and device, so the device
 * stays usable for as long as it lives. nv looks a variable up by name through the device's
 * interface. faults hands out the injector that tests script reads and failures on and whose
 * recorded calls they count.
 */
#pragma once
// A small online device with one network variable of each type the network
// variable classes handle, including the types no device point uses
// (SNVT_time_min, SNVT_time_sec, SNVT_lev_percent). Built with the object
// server's creation calls in the test's temporary $LNS_ROOT.

#include "platform/lns/lns.h"
#include "platform/runtime/checked_ref.h"
#include "platform/runtime/platform_root.h"
#include "tests/support/points/test_interface.h"

#include <map>
#include <memory>
#include <string>

namespace test_support {

class NvTestDevice {
  public:
    // Network variable names, one per type.
    static constexpr const char* kTemp = "nviSpaceTemp";
    static constexpr const char* kTempDiff = "nviSetptOffset";
    static constexpr const char* kSwitch = "nviFanOnAuto";
    static constexpr const char* kState = "nvoBinaryOut";
    static constexpr const char* kCount = "nviFanHours";
    static constexpr const char* kText = "nvoCurrentAlarm";
    static constexpr const char* kTimeMin = "nviTimeMin";
    static constexpr const char* kTimeSec = "nviTimeSec";
    static constexpr const char* kLevel = "nviLevel";
    static constexpr const char* kByte = "nvoHeatCoolAuto";

    // initialFormats: network variable name -> format name it starts in
    // (else the type's own name).
    explicit NvTestDevice(const std::map<std::string, std::string>& initialFormats = {}) {
        using platform::runtime::checked;
        using namespace platform::lns;
        // This runs first, so the platform folders exist before the object server is created and
        // opened.
        platform::runtime::ensurePlatformFolders();
        server_ = LcaObjectServer::create();
        // Listening starts before the network is made, so the injector sees every later call on
        // this server.
        server_->faults().listen();
        server_->Open();
        auto network = server_->createNetwork("Points Test");
        network->Open();
        system_ = checked(network->Systems()).Item(1);
        system_->Open();
        system_->setManagementMode(0);
        auto subsystem = checked(system_->Subsystems()).Add("Subsystem 1");
        auto deviceTemplate =
            checked(checked(system_->TemplateLibrary()).DeviceTemplates()).Add("POINTS TEST");
        deviceTemplate->importInterface(interfaceDefinition());
        // The two temperature variables start in US formats unless initialFormats names them,
        // because the loop below overwrites these entries. For example, an entry for kTemp
        // replaces "SNVT_temp_p#US", while kTempDiff keeps "SNVT_temp_p#US_diff".
        std::map<std::string, std::string> formats = {{kTempDiff, "SNVT_temp_p#US_diff"},
                                                      {kTemp, "SNVT_temp_p#US"}};
        for (const auto& [name, format] : initialFormats)
            formats[name] = format;
        device_ = checked(subsystem->AppDevices()).Add("Device 1", deviceTemplate, formats);
        device_->setCommissioned(true);
        device_->setState(kStateOnline);
    }

    // This returns a reference to the shared pointer held here, valid while this NvTestDevice
    // lives.
    const std::shared_ptr<platform::lns::AppDevice>& device() const { return device_; }
    platform::lns::LcaObjectServer& server() const { return *server_; }
    platform::lns::FaultInjector& faults() const { return server_->faults(); }

    // Each call looks the variable up anew through the device's interface and its network variable
    // collection.
    std::shared_ptr<platform::lns::NetworkVariable> nv(const std::string& name) const {
        using platform::runtime::checked;
        return checked(checked(device_->Interface()).NetworkVariables()).Item(name);
    }

    // This is static and builds the interface anew on each call; its ten entries use the ten name
    // constants above.
    static platform::lns::xfb::DeviceInterface interfaceDefinition() {
        using platform::lns::xfb::Direction;
        return testInterface({
            {kTemp, Direction::Input, "SNVT_temp_p", 2},
            {kTempDiff, Direction::Input, "SNVT_temp_p", 2},
            {kSwitch, Direction::Input, "SNVT_switch", 2},
            {kState, Direction::Output, "SNVT_state", 2},
            {kCount, Direction::Input, "SNVT_count", 2},
            {kText, Direction::Output, "SNVT_str_asc", 31},
            {kTimeMin, Direction::Input, "SNVT_time_min", 2},
            {kTimeSec, Direction::Input, "SNVT_time_sec", 2},
            {kLevel, Direction::Input, "SNVT_lev_percent", 2},
            {kByte, Direction::Output, "UNVTheatCoolAuto", 1},
        });
    }

  private:
    // The server and system are held alongside the device for the lifetime of this object.
    std::shared_ptr<platform::lns::LcaObjectServer> server_;
    std::shared_ptr<platform::lns::System> system_;
    std::shared_ptr<platform::lns::AppDevice> device_;
};

} // namespace test_support
