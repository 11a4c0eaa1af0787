/*
 * Each test gets a fresh NvTestDevice in a temporary root, plus helpers that act on its network
 * variables by name. The value, format-name and failure helpers script the fault injector for the
 * next call only, so a test can arrange what a bound point's next read meets. putsTo then counts
 * the value puts the injector recorded for a variable.
 */
#pragma once
// A bound point on the test device, with the log and message boxes captured.

#include "platform/lns/lns.h"
#include "platform/ui/scripted_message_boxes.h"
#include "tests/support/log_capture.h"
#include "tests/support/points/nv_test_device.h"
#include "tests/support/temp_root.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace test_support {

class NvPointTest : public ::testing::Test {
  protected:
    // This is declared before device, so the temporary $LNS_ROOT exists when NvTestDevice's
    // constructor creates the folders and object server. It is also destroyed after the device.
    TempRoot root;
    NvTestDevice device;
    platform::ui::ScriptedMessageBoxScope boxes;
    LogCapture log;

    // Each call makes a new point and returns it by value, set on the device and on that variable
    // name.
    template <class Point> Point bound(const std::string& name) {
        Point point;
        point.setDevice(device.device());
        point.setNvName(name);
        return point;
    }

    std::shared_ptr<platform::lns::NetworkVariable> nv(const std::string& name) const {
        return device.nv(name);
    }

    // The next value read of the variable returns text.
    void nextValueText(const std::string& name, const std::string& text) {
        device.faults().returnText("NetworkVariable.Value", name, text, platform::lns::Times::Once);
    }
    // The next format-name read of the variable returns text.
    void nextFormatName(const std::string& name, const std::string& text) {
        device.faults().returnText("NetworkVariable.FormatName", name, text, platform::lns::Times::Once);
    }
    // Times::Once means only the next call of that operation on that name fails, with this number
    // and description.
    void failNext(const std::string& operation, const std::string& name, std::int32_t number,
                  const std::string& description) {
        device.faults().raise(operation, name, number, description, platform::lns::Times::Once);
    }
    void setFormat(const std::string& name, const std::string& formatName) {
        nv(name)->setFormatName(formatName);
    }
    void setRaw(const std::string& name, const platform::lns::codecs::Bytes& bytes) {
        nv(name)->setRawValue(bytes);
    }
    platform::lns::codecs::Bytes rawOf(const std::string& name) const { return nv(name)->rawValue(); }

    // How many value puts the variable received.
    int putsTo(const std::string& name) const {
        int n = 0;
        for (const auto& call : device.faults().calls())
            if (call.operation == "NetworkVariable.Value=" && call.objectName == name)
                ++n;
        return n;
    }
    // This empties only the captured lines; the calls recorded on the device stay, so putsTo still
    // counts from construction.
    void clearLog() { log.lines.clear(); }
};

} // namespace test_support
