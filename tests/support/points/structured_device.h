#pragma once
// A small online device with one network variable per structured point type
// (and a second setpoint structure under another name than "nvoSetptShift"),
// on a fresh object server in a temporary $LNS_ROOT. Tests set format names,
// raw bytes and faults on it directly. Header only, so the benchmark and the
// fuzz target use it as they are.

#include "platform/lns/lns.h"
#include "platform/lns/xfb/device_interface.h"
#include "platform/runtime/platform_root.h"
#include "tests/support/log_capture.h"
#include "tests/support/points/test_interface.h"
#include "tests/support/temp_root.h"

#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

namespace points_test {

class StructuredDevice {
  public:
    // initialFormatNames: network variable name -> the format it starts in.
    explicit StructuredDevice(const std::map<std::string, std::string>& initialFormatNames = {});
    ~StructuredDevice();

    platform::lns::LcaObjectServer& server() const { return *server_; }
    platform::lns::FaultInjector& faults() const { return server_->faults(); }
    const std::shared_ptr<platform::lns::AppDevice>& device() const { return device_; }
    std::shared_ptr<platform::lns::NetworkVariable> nv(const std::string& name) const;

    // The variable's value as raw text, whatever its format.
    std::string rawText(const std::string& name) const;
    void setRawText(const std::string& name, const std::string& text);
    // Sets the format name and checks that the server took it.
    void setFormat(const std::string& name, const std::string& formatName);

    // Texts a Value get of the variable returns from now on.
    void scriptValue(const std::string& name, const std::string& text);
    void scriptFormatName(const std::string& name, const std::string& formatName);
    // Only the next FormatName get returns formatName.
    void scriptFormatNameOnce(const std::string& name, const std::string& formatName);

  private:
    test_support::TempRoot root_;
    std::shared_ptr<platform::lns::LcaObjectServer> server_;
    std::shared_ptr<platform::lns::Network> network_;
    std::shared_ptr<platform::lns::System> system_;
    std::shared_ptr<platform::lns::AppDevice> device_;
};

namespace detail {

using platform::lns::xfb::Direction;
using platform::lns::xfb::NetworkVariableDef;

inline platform::lns::xfb::DeviceInterface structuredInterface() {
    return test_support::testInterface({
        {"nvoSetptShift", Direction::Output, "SNVT_temp_setpt", 12},
        {"nvoSetptCopy", Direction::Output, "SNVT_temp_setpt", 12},
        {"nvoUnitStatus", Direction::Output, "SNVT_hvac_status", 12},
        {"nviApplicMode", Direction::Input, "SNVT_hvac_mode", 1},
        {"nvoEffectOccup", Direction::Output, "SNVT_occupancy", 1},
        {"nviOccManCmd", Direction::Input, "SNVT_occupancy", 1},
        {"nviOccSchedule", Direction::Input, "SNVT_tod_event", 4},
        {"nvoBinaryIn", Direction::Output, "SNVT_state_64", 8},
    });
}

} // namespace detail

inline StructuredDevice::StructuredDevice(const std::map<std::string, std::string>& initialFormatNames) {
    platform::runtime::ensurePlatformFolders();
    server_ = platform::lns::LcaObjectServer::create();
    server_->faults().listen();
    server_->Open();
    network_ = server_->createNetwork("Structured Points");
    network_->Open();
    system_ = network_->Systems()->Item(1);
    system_->Open();
    system_->setManagementMode(platform::lns::kManagementOnNet);
    auto deviceTemplate = system_->TemplateLibrary()->DeviceTemplates()->Add("STRUCTURED_POINTS");
    deviceTemplate->importInterface(detail::structuredInterface());
    auto subsystem = system_->Subsystems()->Add("Subsystem 1");
    device_ = subsystem->AppDevices()->Add("WSHP-1", deviceTemplate, initialFormatNames);
    device_->setCommissioned(true);
    device_->setState(platform::lns::kStateOnline);
}

inline StructuredDevice::~StructuredDevice() {
    try {
        system_->Close();
        network_->Close();
        server_->Close();
    } catch (...) {
        // The temporary folder goes anyway.
    }
}

inline std::shared_ptr<platform::lns::NetworkVariable> StructuredDevice::nv(const std::string& name) const {
    return device_->Interface()->NetworkVariables()->Item(name);
}

inline std::string StructuredDevice::rawText(const std::string& name) const {
    std::string text;
    for (auto byte : nv(name)->rawValue()) {
        if (!text.empty())
            text += '\t';
        text += std::to_string(byte);
    }
    return text;
}

inline void StructuredDevice::setRawText(const std::string& name, const std::string& text) {
    platform::lns::codecs::Bytes bytes;
    std::istringstream in(text);
    std::string field;
    while (std::getline(in, field, '\t'))
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(field)));
    nv(name)->setRawValue(bytes);
}

inline void StructuredDevice::setFormat(const std::string& name, const std::string& formatName) {
    auto variable = nv(name);
    variable->setFormatName(formatName);
    if (variable->FormatName() != formatName)
        throw std::logic_error("the object server refused the format " + formatName + " for " + name);
}

inline void StructuredDevice::scriptValue(const std::string& name, const std::string& text) {
    faults().returnText("NetworkVariable.Value", name, text);
}

inline void StructuredDevice::scriptFormatName(const std::string& name, const std::string& formatName) {
    faults().returnText("NetworkVariable.FormatName", name, formatName);
}

inline void StructuredDevice::scriptFormatNameOnce(const std::string& name, const std::string& formatName) {
    faults().returnText("NetworkVariable.FormatName", name, formatName, platform::lns::Times::Once);
}

} // namespace points_test
