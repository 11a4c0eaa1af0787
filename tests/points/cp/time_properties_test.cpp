// SCPT_time_sec and SCPTbypassTime: one number whatever the format, written
// back as a number only after a change.

#include "platform/lns/lns_errors.h"
#include "points/cp/scpt_bypass_time.h"
#include "points/cp/scpt_time_sec.h"
#include "tests/support/points/cp_fixture.h"

using platform::lns::codecs::Bytes;
using points::cp::SCPT_time_sec;
using points::cp::SCPTbypassTime;

namespace test_support {
namespace {

// Bound through bind on object 2.
constexpr const char* kTimeName = "SCPTminSendTime";
// Reached through the network variable nviOccManCmd rather than through bind, and found by
// bypassCp for raw checks.
constexpr const char* kBypassName = "SCPTbypassTime";

class TimePropertiesTest : public CpTest {
  public:
    SCPT_time_sec time;
    SCPTbypassTime bypass;
    // bypass is configured by its four setters instead of bind, using the device, object index 2,
    // the NV name and the CP name.
    void SetUp() override {
        bind(time, 2, kTimeName);
        bypass.setDevice(demo.device());
        bypass.setObjIdx(2);
        bypass.setNvName("nviOccManCmd");
        bypass.setCpName(kBypassName);
    }
    // Walks device, interface, network variable and property to the node whose raw bytes the write
    // tests inspect.
    std::shared_ptr<platform::lns::ConfigProperty> bypassCp() const {
        return demo.device()
            ->Interface()
            ->NetworkVariables()
            ->Item("nviOccManCmd")
            ->ConfigProperties()
            ->Item(kBypassName);
    }
};

TEST_F(TimePropertiesTest, ReadTakesTheTextAsANumber) {
    time.ReadCP();
    // 5 and 60 are the fixture's default texts for the two properties.
    EXPECT_DOUBLE_EQ(time.Value(), 5);
    nextValueText(kTimeName, "30");
    time.ReadCP();
    EXPECT_DOUBLE_EQ(time.Value(), 30);
    bypass.ReadCP();
    EXPECT_DOUBLE_EQ(bypass.Value(), 60);
    EXPECT_TRUE(log.lines.empty());
}

// Under RAW the time text does not parse as a number, so the value 9 stays and Changed is cleared.
// "an hour" fails in the same way for bypass. Each failure adds exactly one Type mismatch line.
TEST_F(TimePropertiesTest, TextThatIsNoNumberKeepsTheValueWithOneLine) {
    time.ReadCP();
    bypass.ReadCP();
    time.setValue(9);
    wshp(kTimeName)->setFormatName("RAW"); // the class never switches it back
    time.ReadCP();
    EXPECT_DOUBLE_EQ(time.Value(), 9);
    EXPECT_FALSE(time.Changed());
    nextValueText(kBypassName, "an hour");
    bypass.ReadCP();
    EXPECT_DOUBLE_EQ(bypass.Value(), 60);
    EXPECT_EQ(log.lines, (std::vector<std::string>{
                             "Error-Type mismatch Line 0 SCPT_time_sec.ReadCP >SCPTminSendTime<",
                             "Error-Type mismatch Line 0 SCPTbypassTime.ReadCP >SCPTbypassTime<"}));
    EXPECT_EQ(wshp(kTimeName)->FormatName(), "RAW");
}

// Unlike SCPT_str_asc, these classes log kErrDeviceNotOnline like any other error.
TEST_F(TimePropertiesTest, ADeviceThatCannotAnswerIsLoggedToo) {
    failNext("ConfigProperty.Value", kTimeName, platform::lns::kErrDeviceNotOnline, "Device not online");
    time.ReadCP();
    EXPECT_EQ(log.lines, std::vector<std::string>{
                             "Error-Device not online Line 0 SCPT_time_sec.ReadCP >SCPTminSendTime<"});
}

// The second WriteCP makes no put because the first one cleared Changed.
TEST_F(TimePropertiesTest, WritePutsOnceAfterAChange) {
    time.ReadCP();
    faults().clearCalls();
    time.WriteCP();
    EXPECT_EQ(callsTo(kTimeName), 0);
    time.setValue(120.5);
    EXPECT_TRUE(time.Changed());
    time.WriteCP();
    time.WriteCP();
    EXPECT_EQ(putsTo(kTimeName), 1);
    // 120.5 is stored as 1205, which is 4 * 256 + 181, so the time is written in tenths of a
    // second.
    EXPECT_EQ(wshp(kTimeName)->rawValue(), (Bytes{4, 181}));

    bypass.setValue(90);
    bypass.WriteCP();
    bypass.WriteCP();
    EXPECT_EQ(putsTo(kBypassName), 1);
    // 90 is stored as 0 * 256 + 90, so the bypass time keeps whole units.
    EXPECT_EQ(bypassCp()->rawValue(), (Bytes{0, 90}));
}

// A refused put clears Changed, so the next WriteCP does not retry it and the put count stays at
// 1.
TEST_F(TimePropertiesTest, FailedPutClearsChangedAndIsNotRetried) {
    failNext("ConfigProperty.Value=", kTimeName, platform::lns::kErrInvalidValue, "Refused");
    time.setValue(10);
    time.WriteCP();
    EXPECT_FALSE(time.Changed());
    time.WriteCP();
    EXPECT_EQ(putsTo(kTimeName), 1);
    failNext("ConfigProperty.Value=", kBypassName, platform::lns::kErrInvalidValue, "Refused");
    bypass.setValue(10);
    bypass.WriteCP();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Error-Refused Line 0 SCPT_time_sec.WriteNV",
                                                   "Error-Refused Line 0 SCPTbypassTime.WriteNV"}));
}

TEST_F(TimePropertiesTest, WriteThenReadGivesTheValueBack) {
    // 1199.9 becomes 11999 tenths, which fits in the two bytes and reads back exactly.
    time.setValue(1199.9);
    time.WriteCP();
    SCPT_time_sec otherTime;
    bind(otherTime, 2, kTimeName);
    otherTime.ReadCP();
    EXPECT_DOUBLE_EQ(otherTime.Value(), 1199.9);

    bypass.setValue(120);
    bypass.WriteCP();
    // Zeroing the value first ensures that the 120 seen afterwards came from the device.
    bypass.setValue(0);
    bypass.ReadCP();
    EXPECT_DOUBLE_EQ(bypass.Value(), 120);
}

} // namespace
} // namespace test_support
