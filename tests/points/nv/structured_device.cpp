/*
 * Builds a one-device network on a fresh object server for point tests and gives the tests direct
 * access to its network variables. The constructor walks the object server from the top down: it
 * opens the server, creates and opens a network, opens its first system in on-net mode, imports an
 * eight-variable interface as a device template, and adds one commissioned, online device from it.
 * Helpers then read or set a variable's bytes as tab-separated text, set a format name and check
 * that it stuck, or script what Value and FormatName gets return through the server's fault
 * injector.
 */
#include "structured_device.h"

#include "platform/lns/xfb/device_interface.h"
#include "platform/runtime/platform_root.h"

#include <sstream>
#include <stdexcept>

namespace points_test {

namespace {

using platform::lns::xfb::Direction;
using platform::lns::xfb::NetworkVariableDef;

platform::lns::xfb::DeviceInterface structuredInterface() {
    platform::lns::xfb::DeviceInterface iface;
    iface.programId = "80C4E15503040430";
    // Each variable's index is its position in the list, from 0 for nvoSetptShift up to 7 for
    // nvoBinaryIn, and size is its byte count.
    auto add = [&](const std::string& name, Direction direction, const std::string& type, int size) {
        NetworkVariableDef def;
        def.name = name;
        def.index = static_cast<int>(iface.networkVariables.size());
        def.direction = direction;
        def.typeName = type;
        def.size = size;
        iface.networkVariables.push_back(def);
    };
    add("nvoSetptShift", Direction::Output, "SNVT_temp_setpt", 12);
    add("nvoSetptCopy", Direction::Output, "SNVT_temp_setpt", 12);
    add("nvoUnitStatus", Direction::Output, "SNVT_hvac_status", 12);
    add("nviApplicMode", Direction::Input, "SNVT_hvac_mode", 1);
    add("nvoEffectOccup", Direction::Output, "SNVT_occupancy", 1);
    add("nviOccManCmd", Direction::Input, "SNVT_occupancy", 1);
    add("nviOccSchedule", Direction::Input, "SNVT_tod_event", 4);
    add("nvoBinaryIn", Direction::Output, "SNVT_state_64", 8);
    return iface;
}

} // namespace

StructuredDevice::StructuredDevice(const std::map<std::string, std::string>& initialFormatNames) {
    platform::runtime::ensurePlatformFolders();
    server_ = platform::lns::LcaObjectServer::create();
    server_->Open();
    network_ = server_->createNetwork("Structured Points");
    network_->Open();
    system_ = network_->Systems()->Item(1);
    system_->Open();
    system_->setManagementMode(platform::lns::kManagementOnNet);
    auto deviceTemplate = system_->TemplateLibrary()->DeviceTemplates()->Add("STRUCTURED_POINTS");
    deviceTemplate->importInterface(structuredInterface());
    auto subsystem = system_->Subsystems()->Add("Subsystem 1");
    // initialFormatNames gives the starting format of the named variables on the new device.
    device_ = subsystem->AppDevices()->Add("WSHP-1", deviceTemplate, initialFormatNames);
    device_->setCommissioned(true);
    device_->setState(platform::lns::kStateOnline);
}

StructuredDevice::~StructuredDevice() {
    // Closing runs from the system up to the server, the reverse of opening; any exception is
    // swallowed so the destructor never throws.
    try {
        system_->Close();
        network_->Close();
        server_->Close();
    } catch (...) {
        // The temporary folder goes anyway.
    }
}

std::shared_ptr<platform::lns::NetworkVariable> StructuredDevice::nv(const std::string& name) const {
    return device_->Interface()->NetworkVariables()->Item(name);
}

std::string StructuredDevice::rawText(const std::string& name) const {
    std::string text;
    // Bytes are joined by TABs in decimal, so {1, 44} becomes "1\t44", and a variable with no
    // bytes gives an empty string.
    for (auto byte : nv(name)->rawValue()) {
        if (!text.empty())
            text += '\t';
        text += std::to_string(byte);
    }
    return text;
}

void StructuredDevice::setRawText(const std::string& name, const std::string& text) {
    platform::lns::codecs::Bytes bytes;
    std::istringstream in(text);
    std::string field;
    while (std::getline(in, field, '\t'))
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(field)));
    nv(name)->setRawValue(bytes);
}

void StructuredDevice::setFormat(const std::string& name, const std::string& formatName) {
    auto variable = nv(name);
    variable->setFormatName(formatName);
    // Reading the name back catches a server that accepted the call but kept a different format.
    if (variable->FormatName() != formatName)
        throw std::logic_error("the object server refused the format " + formatName + " for " + name);
}

void StructuredDevice::scriptValue(const std::string& name, const std::string& text) {
    // Scripts are keyed by operation name and variable name in the fault injector; the Once
    // variant below applies to a single get only.
    faults().returnText("NetworkVariable.Value", name, text);
}

void StructuredDevice::scriptFormatName(const std::string& name, const std::string& formatName) {
    faults().returnText("NetworkVariable.FormatName", name, formatName);
}

void StructuredDevice::scriptFormatNameOnce(const std::string& name, const std::string& formatName) {
    faults().returnText("NetworkVariable.FormatName", name, formatName, platform::lns::Times::Once);
}

} // namespace points_test
