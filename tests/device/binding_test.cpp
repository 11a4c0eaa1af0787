// Binding the model to a device: every point in its fixed order, a missing
// point costs one line with its label and nothing else.

#include "platform/ui/scripted_message_boxes.h"
#include "tests/support/device/device_test_support.h"
#include "tests/support/log_capture.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>

namespace {

using device::VANTORXWSHP;
using device_test::deviceNames;
using device_test::valueReads;

// Every line the model logs for a failed binding call starts with this head. bindLines keeps only
// those lines, so other log lines, such as the two the constructor writes, never enter the
// comparisons below.
constexpr const char* kBindHead = "VANTORXWSHP.Set(Device)-";
// An error number the object server does not raise itself: any failure of
// the device will do here.
constexpr std::int32_t kErrDeviceGone = -2147203290;

// Keeps the captured lines that start with the head, in log order. rfind from position 0 matches
// only at the start, so a line holding the head further in is dropped. The expected vectors in
// these tests therefore list lines in the order the binding calls fail.
std::vector<std::string> bindLines(const test_support::LogCapture& log) {
    std::vector<std::string> lines;
    for (const auto& line : log.lines)
        if (line.rfind(kBindHead, 0) == 0)
            lines.push_back(line);
    return lines;
}

// Members are built in declaration order, so the message-box scope, the demo device and the log
// capture all exist before the model is constructed. They are destroyed after it.
class DeviceBinding : public ::testing::Test {
  protected:
    platform::ui::ScriptedMessageBoxScope boxes;
    test_support::DemoDevice demo;
    test_support::LogCapture log;
    VANTORXWSHP model;
};

TEST_F(DeviceBinding, BindsEveryPointOfTheDemoDevice) {
    // A fresh model reports Initializing until setDevice has run. The two checks pin both sides of
    // that switch.
    EXPECT_TRUE(model.Initializing());
    model.setDevice(demo.device());
    EXPECT_FALSE(model.Initializing());
    // With the complete demo device no binding call fails. There is no line with the head and no
    // message box.
    EXPECT_EQ(bindLines(log), std::vector<std::string>{});
    EXPECT_TRUE(boxes->shown().empty());

    // A bound point reads its own variable or property; an unbound one
    // reaches nothing.
    demo.server()->faults().clearCalls();
    // The value reads are compared as vectors, so they must follow the order of readList(99)
    // exactly, not just cover the same names.
    model.ReadDevice(99);
    EXPECT_EQ(valueReads(demo.server()->faults().calls()), deviceNames(device::readList(99)));
    // Device hands back the very object passed to setDevice.
    EXPECT_EQ(model.Device(), demo.device());
}

// Binding only looks points up. No value is written to any variable or property while it runs.
TEST_F(DeviceBinding, BindingLooksUpNothingButThePoints) {
    demo.server()->faults().clearCalls();
    model.setDevice(demo.device());
    for (const auto& call : demo.server()->faults().calls()) {
        // The object name is streamed on failure, so a stray write names the point that made it.
        EXPECT_NE(call.operation, "NetworkVariable.Value=") << call.objectName;
        EXPECT_NE(call.operation, "ConfigProperty.Value=") << call.objectName;
    }
    // The four version bytes read their value as they bind; nothing else does.
    std::vector<std::string> read = valueReads(demo.server()->faults().calls());
    // Sorted because only the set of version points is checked, not the order in which they bind.
    std::sort(read.begin(), read.end());
    EXPECT_EQ(read, (std::vector<std::string>{"SCPTdevMajVer", "SCPTdevMinVer", "UCPTunitAppMajVer",
                                              "UCPTunitAppMinVer"}));
}

// Two point properties are emptied at once. Their lines appear in binding order: nvoSpaceTemp's
// two calls (31, 32), then nciLocation's three (40, 40, 60), matching their rows in the
// BindingLabel table.
TEST_F(DeviceBinding, AnEmptyPointPropertyCostsOneLinePerCallAndTheRestIsBound) {
    model.setnvoSpaceTemp(nullptr);
    model.setnciLocation(nullptr);
    model.setDevice(demo.device());
    // The unset-object text is the same in every line; only the label differs.
    const std::string notSet = "Object variable or With block variable not set";
    EXPECT_EQ(bindLines(log),
              (std::vector<std::string>{kBindHead + notSet + " Line 31", kBindHead + notSet + " Line 32",
                                        kBindHead + notSet + " Line 40", kBindHead + notSet + " Line 40",
                                        kBindHead + notSet + " Line 60"}));
    // Binding does not build a replacement for an emptied point; the property stays null.
    EXPECT_EQ(model.nvoSpaceTemp(), nullptr);
    // Failed calls do not keep the model initializing.
    EXPECT_FALSE(model.Initializing());
}

// One row per emptied point: its member name, a function that empties it, and the labels its
// failing calls log, in order. A label may repeat when several calls of one point share it; for
// example, nciBypassTime logs 40 four times.
struct LabelCase {
    const char* member;
    void (*empty)(VANTORXWSHP& model);
    std::vector<int> labels; // one per binding call of the point
};

// Adds the LabelCase parameter to the DeviceBinding fixture, so each instance gets its own demo
// device, log and model.
class BindingLabel : public DeviceBinding, public ::testing::WithParamInterface<LabelCase> {};

// An empty point property fails every binding call of its point, which shows
// the label of each call.
TEST_P(BindingLabel, EachCallOfThePointReportsItsLabel) {
    // The point is emptied before setDevice, so every binding call of that point fails.
    const auto& c = GetParam();
    c.empty(model);
    model.setDevice(demo.device());
    std::vector<std::string> expected;
    for (int label : c.labels)
        expected.push_back(std::string(kBindHead) + "Object variable or With block variable not set Line " +
                           std::to_string(label));
    EXPECT_EQ(bindLines(log), expected);
}

// Instances are named from the member field, so each member must be unique and a valid test-name
// identifier.
INSTANTIATE_TEST_SUITE_P(
    Device, BindingLabel,
    ::testing::Values(
        LabelCase{"nviSetPoint", [](VANTORXWSHP& m) { m.setnviSetPoint(nullptr); }, {11, 12}},
        LabelCase{"nviComp2Starts", [](VANTORXWSHP& m) { m.setnviComp2Starts(nullptr); }, {21, 22}},
        LabelCase{"nviSpaceTemp", [](VANTORXWSHP& m) { m.setnviSpaceTemp(nullptr); }, {23, 24}},
        LabelCase{"nvoDischAirTemp", [](VANTORXWSHP& m) { m.setnvoDischAirTemp(nullptr); }, {25, 26}},
        LabelCase{"nciDevMajVer", [](VANTORXWSHP& m) { m.setnciDevMajVer(nullptr); }, {26, 26, 26}},
        LabelCase{"nvoEffectOccup", [](VANTORXWSHP& m) { m.setnvoEffectOccup(nullptr); }, {26, 26}},
        LabelCase{"nvoSpaceTemp", [](VANTORXWSHP& m) { m.setnvoSpaceTemp(nullptr); }, {31, 32}},
        LabelCase{"nviApplicMode", [](VANTORXWSHP& m) { m.setnviApplicMode(nullptr); }, {32, 36}},
        LabelCase{"nviSetptOffset", [](VANTORXWSHP& m) { m.setnviSetptOffset(nullptr); }, {36, 36}},
        LabelCase{"nvoUnitStatus", [](VANTORXWSHP& m) { m.setnvoUnitStatus(nullptr); }, {36, 37}},
        LabelCase{"nvoPreviousAlarm", [](VANTORXWSHP& m) { m.setnvoPreviousAlarm(nullptr); }, {37, 37}},
        LabelCase{"nciBypassTime", [](VANTORXWSHP& m) { m.setnciBypassTime(nullptr); }, {40, 40, 40, 40}},
        LabelCase{"nciRcvHrtBt", [](VANTORXWSHP& m) { m.setnciRcvHrtBt(nullptr); }, {40, 40, 40}},
        LabelCase{"nciLocation", [](VANTORXWSHP& m) { m.setnciLocation(nullptr); }, {40, 40, 60}}),
    [](const auto& info) { return std::string(info.param.member); });

// With Times::Always every "AppDevice.Interface" look-up fails, so no point can be bound.
// Initializing must still end.
TEST_F(DeviceBinding, EndsInitializingWhenEveryLookUpFails) {
    demo.server()->faults().raise("AppDevice.Interface", "", kErrDeviceGone, "device gone",
                                  platform::lns::Times::Always);
    model.setDevice(demo.device());
    EXPECT_FALSE(model.Initializing());
    // Binding to a null device also leaves the model out of Initializing.
    model.setDevice(nullptr);
    EXPECT_FALSE(model.Initializing());
    // An empty device is kept as given; asking for it is an unset object.
    EXPECT_THROW(model.Device(), platform::runtime::PlatformError);
}

// The first read must give nvoSpaceTemp a nonzero value. Otherwise the later equality would hold
// even if rebinding reset it.
TEST_F(DeviceBinding, BindingAgainKeepsThePointObjectsAndTheirValues) {
    model.setDevice(demo.device());
    model.ReadDevice(99);
    const auto space = model.nvoSpaceTemp();
    const double before = space->Value();
    ASSERT_NE(before, 0);
    // Clearing here means only the second binding's look-ups are counted below.
    demo.server()->faults().clearCalls();
    model.setDevice(demo.device());
    EXPECT_EQ(model.nvoSpaceTemp(), space);
    EXPECT_EQ(space->Value(), before);
    // Every look-up is made again: one per network variable.
    EXPECT_EQ(device_test::objectsOf(demo.server()->faults().calls(), "NetworkVariables.Item").size(), 43u);
}

// A point object set before binding is the one bound and read. The object it replaced keeps value
// 0 and an empty NvName, so binding never reaches it.
TEST_F(DeviceBinding, BindsTheObjectAPropertySetGaveIt) {
    auto replaced = model.nvoEWT();
    auto given = std::make_shared<points::nv::SNVT_temp_p>();
    model.setnvoEWT(given);
    model.setDevice(demo.device());
    model.ReadDevice(99);
    EXPECT_EQ(model.nvoEWT(), given);
    EXPECT_NE(given->Value(), 0);
    EXPECT_EQ(replaced->Value(), 0);
    EXPECT_EQ(replaced->NvName(), "");
}

// A device missing nviApplicMode makes binding show one box. The scripted answer runs the callback
// while that box is open.
TEST_F(DeviceBinding, AReadWhileABindingBoxIsOpenReadsNothing) {
    auto device = device_test::deviceWithout(demo, "nviApplicMode");
    bool initializingWhileOpen = false;
    // Starts at 1 so that a callback that never ran still fails the zero check below.
    std::size_t readsWhileOpen = 1;
    boxes->answer({platform::ui::MsgBoxResult::OK, 0, [&] {
                       initializingWhileOpen = model.Initializing();
                       demo.server()->faults().clearCalls();
                       model.ReadDevice(99);
                       readsWhileOpen = valueReads(demo.server()->faults().calls()).size();
                   }});
    model.setDevice(device);
    ASSERT_EQ(boxes->shown().size(), 1u);
    // The title names SNVT_hvac_mode, not the model. The box comes from the point class, which is
    // why the MissingPoint row for nviApplicMode expects no model line.
    EXPECT_EQ(boxes->shown()[0].title, "SNVT_hvac_mode.NvName");
    // While the box is open the model is still initializing, and a ReadDevice issued then makes no
    // value reads.
    EXPECT_TRUE(initializingWhileOpen);
    EXPECT_EQ(readsWhileOpen, 0u);
    EXPECT_FALSE(model.Initializing());
}

struct MissingCase {
    const char* pointName; // on the device
    int modelLabel;        // the label of the one line the model logs; 0 when the class reports it
};

class MissingPoint : public DeviceBinding, public ::testing::WithParamInterface<MissingCase> {};

// Each case drops one point from the device. Binding must log at most one line for it and still
// read every other point.
TEST_P(MissingPoint, CostsOneReportAndBindsTheOther76) {
    const auto& c = GetParam();
    auto device = device_test::deviceWithout(demo, c.pointName);
    model.setDevice(device);
    EXPECT_FALSE(model.Initializing());

    const auto lines = bindLines(log);
    // Points whose classes report the failure themselves leave no line of the model's.
    if (c.modelLabel == 0) {
        EXPECT_EQ(lines, std::vector<std::string>{});
    } else {
        ASSERT_EQ(lines.size(), 1u);
        // The object server's description names the point.
        EXPECT_NE(lines[0].find(std::string("\"") + c.pointName + "\""), std::string::npos) << lines[0];
        const std::string tail = " Line " + std::to_string(c.modelLabel);
        EXPECT_EQ(lines[0].substr(lines[0].size() - tail.size()), tail) << lines[0];
    }

    demo.server()->faults().clearCalls();
    model.ReadDevice(99);
    auto others = deviceNames(device::readList(99));
    // Removes the missing point's name; the remaining reads must still come in readList order.
    std::erase(others, std::string(c.pointName));
    EXPECT_EQ(valueReads(demo.server()->faults().calls()), others);
}

// Each label here equals the last label the same point logs when its property is emptied in the
// BindingLabel table; for example, nviSpaceTemp logs 23, 24 there and 24 here.
INSTANTIATE_TEST_SUITE_P(Device, MissingPoint,
                         ::testing::Values(MissingCase{"nviSetpoint", 12}, MissingCase{"nviSpaceTemp", 24},
                                           MissingCase{"nvoDischAirTemp", 26},
                                           MissingCase{"nvoSpaceTemp", 32}, MissingCase{"nviSetptOffset", 36},
                                           MissingCase{"nvoUnitStatus", 37},
                                           MissingCase{"nvoPreviousAlarm", 37},
                                           // These classes report their own failure; the model adds nothing.
                                           MissingCase{"nviApplicMode", 0}, MissingCase{"UCPTlowTempProt", 0},
                                           MissingCase{"SCPTlocation", 0}),
                         [](const auto& info) { return std::string(info.param.pointName); });

} // namespace
