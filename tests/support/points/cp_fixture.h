#pragma once
// A configuration-property point on the demo device, with the log and the
// message boxes captured, and helpers that arrange the property's format and
// bytes directly on the object server.

#include "platform/lns/codecs/value_codec.h"
#include "platform/lns/lns.h"
#include "platform/ui/scripted_message_boxes.h"
#include "tests/support/demo/demo_device.h"
#include "tests/support/log_capture.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace test_support {

inline constexpr char kTab = '\t';

class CpTest : public ::testing::Test {
  public:
    DemoDevice demo;
    platform::ui::ScriptedMessageBoxScope boxes;
    LogCapture log;

    // A point bound the way the device model binds it.
    template <class Point> void bind(Point& point, std::int16_t objIdx, const std::string& cpName) {
        point.setDevice(demo.device());
        point.setObjIdx(objIdx);
        point.setCpName(cpName);
    }

    // The property as the object server holds it.
    std::shared_ptr<platform::lns::ConfigProperty> cp(int objIdx, const std::string& typeName) const {
        return demo.device()->Interface()->LonMarkObjects()->Item(objIdx)->ConfigProperties()->Item(typeName);
    }
    std::shared_ptr<platform::lns::ConfigProperty> wshp(const std::string& typeName) const {
        return cp(2, typeName);
    }

    platform::lns::FaultInjector& faults() const { return demo.server()->faults(); }

    // The next value read of the property returns text.
    void nextValueText(const std::string& typeName, const std::string& text) {
        faults().returnText("ConfigProperty.Value", typeName, text, platform::lns::Times::Once);
    }
    void failNext(const std::string& operation, const std::string& objectName, std::int32_t number,
                  const std::string& description) {
        faults().raise(operation, objectName, number, description, platform::lns::Times::Once);
    }

    // The texts and numbers put as values of the property since the start.
    int putsTo(const std::string& typeName) const {
        int n = 0;
        for (const auto& call : faults().calls())
            if (call.operation == "ConfigProperty.Value=" && call.objectName == typeName)
                ++n;
        return n;
    }
    int callsTo(const std::string& typeName) const {
        int n = 0;
        for (const auto& call : faults().calls())
            if (call.objectName == typeName)
                ++n;
        return n;
    }

    void clearLog() { log.lines.clear(); }
    // "<title>: <text>" of every box shown.
    std::vector<std::string> boxTexts() {
        std::vector<std::string> texts;
        for (const auto& box : boxes->shown())
            texts.push_back(box.title + ": " + box.text);
        return texts;
    }
};

// A point on one property of the unit controller's object (index 2), bound in
// SetUp, with that property's format and bytes arranged on the object server.
template <class Point> class WshpPropertyTest : public CpTest {
  public:
    Point point;
    void SetUp() override { bind(point, 2, typeName_); }
    void setFormat(const std::string& name) { wshp(typeName_)->setFormatName(name); }
    void setRaw(const platform::lns::codecs::Bytes& bytes) { wshp(typeName_)->setRawValue(bytes); }
    platform::lns::codecs::Bytes raw() const { return wshp(typeName_)->rawValue(); }

  protected:
    explicit WshpPropertyTest(std::string typeName) : typeName_(std::move(typeName)) {}

  private:
    std::string typeName_;
};

} // namespace test_support
