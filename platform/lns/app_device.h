#pragma once
// An application device: its state, commissioning, identity and interface.
// Its values live with the network database (see network_variable.h).

#include "platform/lns/lns_object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::lns {

class DeviceTemplate;
class Interface;

// AppDevice.State values.
inline constexpr std::int16_t kStateUnconfigured = 2;
inline constexpr std::int16_t kStateApplicationless = 3;
inline constexpr std::int16_t kStateOnline = 4;
inline constexpr std::int16_t kStateOffline = 6;
inline constexpr std::int16_t kStateSoftOffline = 12;
inline constexpr std::int16_t kStateConfigBypass = 140;

// One Wink, Reset or SyncConfigProperties the device received.
struct DeviceCall {
    std::string operation; // "Wink", "Reset", "SyncConfigProperties"
    std::int32_t argument = 0;
    friend bool operator==(const DeviceCall&, const DeviceCall&) = default;
};

class AppDevice : public LnsObject {
  public:
    AppDevice(std::shared_ptr<detail::Session> session, std::int64_t id, std::string name);
    const char* objectKind() const override { return "AppDevice"; }

    std::string Name() const;
    std::string ProgramId() const;
    // "<subsystem path>/<device name>", for log lines.
    std::string LogText() const;
    std::string NeuronId() const;

    // One of the kState values; a put of any other value raises
    // kErrInvalidValue.
    std::int16_t State() const;
    void setState(std::int16_t state);
    // 0 commissioned, 1 not.
    std::int16_t CommissionStatus() const;
    bool Commissioned() const;
    // True when the device failed its self test.
    bool Test() const;

    std::shared_ptr<lns::Interface> Interface();
    std::shared_ptr<lns::DeviceTemplate> DeviceTemplate();

    // Recorded on the device (calls()); need the device online.
    void Wink();
    // Also puts every output network variable back to its default bytes.
    void Reset();
    void SyncConfigProperties(std::int32_t option);

    // --- For directors, seeding and tests. ---
    void setCommissioned(bool commissioned);
    void setNeuronId(const std::string& neuronId);
    void setTest(bool failed);
    // Wink, Reset and SyncConfigProperties received, oldest first.
    std::vector<DeviceCall> calls() const;

    std::int64_t id() const { return id_; }

  private:
    std::int64_t id_;
    std::string name_;
};

} // namespace platform::lns
