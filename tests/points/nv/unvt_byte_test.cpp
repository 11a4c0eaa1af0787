/*
 * Tests UNVT_Byte through the NvPointTest fixture. The fixture lets a test set a variable's
 * format, its raw bytes or its next value text, and queue one-shot failures. The test then
 * inspects the log lines, message boxes, calls and put counts. Each test reads or writes through a
 * point bound to one variable of the test device, then checks both the point's value and what was
 * logged.
 */
#include "platform/lns/lns_errors.h"
#include "points/nv/unvt_byte.h"
#include "tests/support/points/nv_point_fixture.h"

using points::nv::UNVT_Byte;
using test_support::NvTestDevice;

namespace {
// Every test except the bind-failure one works on this single variable. The point below is bound
// to it when the fixture is constructed.
constexpr const char* kName = NvTestDevice::kByte;
} // namespace

class UnvtByteTest : public test_support::NvPointTest {
  protected:
    UNVT_Byte point = bound<UNVT_Byte>(kName);
};

TEST_F(UnvtByteTest, SwitchesToRawBeforeReadingWithoutALine) {
    // The three formats are a prefixed type name, a mixed-case raw name and a bare type name. Each
    // one must end as "RAW" after one read, and raw byte 5 must come back as 5.
    for (const char* format : {"#80C4E15503000000[4].UNVTheatCoolAuto", "Raw", "UNVTheatCoolAuto"}) {
        setFormat(kName, format);
        setRaw(kName, {5});
        point.ReadNV();
        EXPECT_EQ(nv(kName)->FormatName(), "RAW") << format;
        EXPECT_EQ(point.Value(), 5);
    }
    // Switching the format is routine, so none of the three reads writes a log line.
    EXPECT_TRUE(log.lines.empty());
    // The calls are cleared so the check below sees only one read made while the format is already
    // "RAW".
    device.faults().clearCalls();
    point.ReadNV();
    for (const auto& call : device.faults().calls())
        EXPECT_NE(call.operation, "NetworkVariable.FormatName="); // "RAW" is left alone
}

TEST_F(UnvtByteTest, TextsThatAreNoByteAreLoggedAndKeepTheValue) {
    setRaw(kName, {7});
    point.ReadNV();
    // Out-of-range numbers log error 6, and empty or non-numeric text logs error 13. Every case is
    // followed by the point's name in angle brackets.
    const std::pair<const char*, const char*> cases[] = {
        {"256", "Err.Number(6)-Overflow Line 0 UNVT_Byte.ReadNV >nvoHeatCoolAuto<"},
        {"-1", "Err.Number(6)-Overflow Line 0 UNVT_Byte.ReadNV >nvoHeatCoolAuto<"},
        {"", "Err.Number(13)-Type mismatch Line 0 UNVT_Byte.ReadNV >nvoHeatCoolAuto<"},
        {"HEAT", "Err.Number(13)-Type mismatch Line 0 UNVT_Byte.ReadNV >nvoHeatCoolAuto<"},
    };
    for (const auto& [text, line] : cases) {
        // Each case starts from an empty log, so the comparison is against exactly one line.
        clearLog();
        nextValueText(kName, text);
        point.ReadNV();
        EXPECT_EQ(log.lines, std::vector<std::string>{line}) << text;
        // The value read first, 7, must survive every failed read.
        EXPECT_EQ(point.Value(), 7);
    }
    // 255, the top of a byte, is accepted, so the cases above fail on their text and not on the
    // read path.
    nextValueText(kName, "255");
    point.ReadNV();
    EXPECT_EQ(point.Value(), 255);
}

TEST_F(UnvtByteTest, WritesUnderFormattedRawAndOtherNames) {
    for (const char* format : {"UNVTheatCoolAuto", "RAW", "#80C4E15503000000[4].UNVTheatCoolAuto"}) {
        setFormat(kName, format);
        setRaw(kName, {0});
        point.setValue(9);
        point.WriteNV();
        // Whatever the starting format, byte 9 lands in the raw value and the write clears
        // Changed.
        EXPECT_EQ(rawOf(kName), (platform::lns::codecs::Bytes{9})) << format;
        EXPECT_FALSE(point.Changed());
    }
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(UnvtByteTest, WriteLogsOnlyTheFailedLineWhenRawDoesNotTake) {
    setFormat(kName, "#80C4E15503000000[4].UNVTheatCoolAuto");
    // The fake answers "Bogus" when the format is read back, so the switch to raw looks not to
    // have taken. The write then logs one line and makes no put.
    device.faults().returnText("NetworkVariable.FormatName", kName, "Bogus");
    point.setValue(9);
    point.WriteNV();
    EXPECT_EQ(log.lines, std::vector<std::string>{"            Failed... DSFormatType = >Bogus<"});
    EXPECT_EQ(putsTo(kName), 0);
}

TEST_F(UnvtByteTest, WriteErrorsCarryTheirLabels) {
    setFormat(kName, "RAW");
    point.setValue(1);
    failNext("NetworkVariable.FormatName", kName, platform::lns::kErrNotOpen, "closed");
    // Two one-shot failures: the format read and the value put. Each is logged with its own label.
    failNext("NetworkVariable.Value=", kName, platform::lns::kErrDeviceNotOnline, "Device not online");
    point.WriteNV();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Error-closed Line 10 UNVT_Byte.WriteNV",
                                                   "Error-Device not online Line 20 UNVT_Byte.WriteNV"}));
    EXPECT_FALSE(point.Changed());
    point.WriteNV();
    // The second write meets no queued failure and puts once, so the failed put is not counted.
    EXPECT_EQ(putsTo(kName), 1);
}

TEST_F(UnvtByteTest, BindFailureShowsABoxNamingThePoint) {
    UNVT_Byte other;
    other.setDevice(device.device());
    // The device has no variable by this name, so binding fails with a critical box titled with
    // class and member, and nothing is logged.
    other.setNvName("nvoNoSuchPoint");
    ASSERT_EQ(boxes->shown().size(), 1u);
    EXPECT_EQ(boxes->shown()[0].title, "UNVT_Byte.NvName");
    EXPECT_EQ(boxes->shown()[0].text.rfind("Error - (nvoNoSuchPoint)", 0), 0u);
    EXPECT_NE(boxes->shown()[0].text.find(" Line 0"), std::string::npos);
    EXPECT_EQ(boxes->shown()[0].icon, platform::ui::MsgBoxIcon::Critical);
    EXPECT_TRUE(log.lines.empty());

    // Unbound: three logged errors, then the never-read text reads as 0.
    other.ReadNV();
    EXPECT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(other.Value(), 0);
}

TEST_F(UnvtByteTest, ValueNotAvailableIsSilent) {
    setRaw(kName, {3});
    point.ReadNV();
    // Device-not-online on the value read is swallowed without a log line, and the last good value
    // stays.
    failNext("NetworkVariable.Value", kName, platform::lns::kErrDeviceNotOnline, "Device not online");
    point.ReadNV();
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(point.Value(), 3);
}
