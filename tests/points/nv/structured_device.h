#pragma once
// A small online device with one network variable per structured point type
// (and a second setpoint structure under another name than "nvoSetptShift"),
// on a fresh object server in a temporary $LNS_ROOT. Tests set format names,
// raw bytes and faults on it directly.

#include "platform/lns/lns.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_root.h"

#include <map>
#include <memory>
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

} // namespace points_test
