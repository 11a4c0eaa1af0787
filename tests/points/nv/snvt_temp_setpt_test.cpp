// SNVT_temp_setpt through the object server: six setpoints in structure
// order, the 32 F offset of "nvoSetptShift", raw text, the unit switch and
// the forced switch to raw text.

#include "platform/lns/lns_errors.h"
#include "platform/ui/scripted_message_boxes.h"
#include "points/nv/snvt_temp_setpt.h"
#include "tests/support/points/structured_device.h"

#include <array>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

using points::nv::SNVT_temp_setpt;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// On a read under the absolute #US or plain format, this variable's setpoints have 32 taken off.
// Variables with other names keep the text as shown.
constexpr const char* kShift = "nvoSetptShift";
constexpr const char* kCopy = "nvoSetptCopy";

// The six values in structure order: occupied, standby, unoccupied; cool, heat.
using Six = std::array<double, 6>;

// The getters are called in the order of the fields in the structure, which is the order expected
// in every Six.
Six structureOrder(const SNVT_temp_setpt& p) {
    return {p.occupied_cool(), p.standby_cool(), p.unoccupied_cool(),
            p.occupied_heat(), p.standby_heat(), p.unoccupied_heat()};
}

// Each field is compared with a tolerance of 1e-9 and named by its 1-based position in the
// structure.
void expectSix(const SNVT_temp_setpt& p, const Six& expected) {
    const Six actual = structureOrder(p);
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-9) << "field " << i + 1 << " of the structure";
}

// Each setter marks the point as changed, so setSix also sets Changed.
void setSix(SNVT_temp_setpt& p, const Six& v) {
    p.setoccupied_cool(v[0]);
    p.setstandby_cool(v[1]);
    p.setunoccupied_cool(v[2]);
    p.setoccupied_heat(v[3]);
    p.setstandby_heat(v[4]);
    p.setunoccupied_heat(v[5]);
}

class SetptTest : public ::testing::Test {
  protected:
    // Both variables start under #US.
    points_test::StructuredDevice dev{{{kShift, "SNVT_temp_setpt#US"}, {kCopy, "SNVT_temp_setpt#US"}}};
    test_support::LogCapture log;
    // Message boxes are recorded here instead of shown, so tests can read their title, text and
    // icon.
    platform::ui::ScriptedMessageBoxScope boxes;
    SNVT_temp_setpt point;

    // The device is set before the name, so setNvName can look the name up on the device.
    void bind(const std::string& name) {
        point.setDevice(dev.device());
        point.setNvName(name);
    }
    // Scans the device's recorded calls for a put of the value, so it only sees calls made since
    // they were last cleared.
    bool wasPut() const {
        for (const auto& call : dev.faults().calls())
            if (call.operation == "NetworkVariable.Value=")
                return true;
        return false;
    }
};

struct FormattedCase {
    const char* format;
    const char* variable;
    const char* text;
    Six expected;
};

class SetptFormattedRead : public SetptTest, public ::testing::WithParamInterface<FormattedCase> {};

TEST_P(SetptFormattedRead, ParsesSixFieldsInStructureOrder) {
    const auto& c = GetParam();
    dev.setFormat(c.variable, c.format);
    dev.scriptValue(c.variable, c.text);
    bind(c.variable);
    // Every field is preset to 9, and Changed is set, so the read must overwrite all six fields
    // and clear Changed.
    setSix(point, {9, 9, 9, 9, 9, 9});
    point.ReadNV();
    expectSix(point, c.expected);
    EXPECT_FALSE(point.Changed());
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

INSTANTIATE_TEST_SUITE_P(
    Formats, SetptFormattedRead,
    ::testing::Values(
        // The shift is shown through an absolute Fahrenheit format: 32 comes off.
        FormattedCase{"SNVT_temp_setpt#US", kShift, "72,74,76,68,66,64", {40, 42, 44, 36, 34, 32}},
        FormattedCase{"SNVT_temp_setpt", kShift, "72,74,76,68,66,64", {40, 42, 44, 36, 34, 32}},
        FormattedCase{"SNVT_temp_setpt#US_diff", kShift, "72,74,76,68,66,64", {72, 74, 76, 68, 66, 64}},
        FormattedCase{"SNVT_temp_setpt#SI", kShift, "72,74,76,68,66,64", {72, 74, 76, 68, 66, 64}},
        // Any other variable keeps what LNS shows.
        FormattedCase{"SNVT_temp_setpt#US", kCopy, "72,74,76,68,66,64", {72, 74, 76, 68, 66, 64}},
        FormattedCase{"SNVT_temp_setpt", kCopy, "72,74,76,68,66,64", {72, 74, 76, 68, 66, 64}},
        // Leading numbers: blanks skipped, empty fields and letters read 0.
        FormattedCase{"SNVT_temp_setpt#SI", kCopy, ",,,,,", {0, 0, 0, 0, 0, 0}},
        FormattedCase{"SNVT_temp_setpt#SI", kCopy, " 1.5,2x,abc,-1.5, -2,-3", {1.5, 2, 0, -1.5, -2, -3}}));

// The six comma fields fill the cool setpoints first and then the heat ones, each in the order
// occupied, standby, unoccupied.
TEST_F(SetptTest, InterfaceNamesEachFieldWhateverItsPosition) {
    dev.setFormat(kCopy, "SNVT_temp_setpt#SI");
    dev.scriptValue(kCopy, "1,2,3,4,5,6");
    bind(kCopy);
    point.ReadNV();
    EXPECT_EQ(point.occupied_cool(), 1);
    EXPECT_EQ(point.unoccupied_cool(), 3);
    EXPECT_EQ(point.standby_cool(), 2);
    EXPECT_EQ(point.occupied_heat(), 4);
    EXPECT_EQ(point.unoccupied_heat(), 6);
    EXPECT_EQ(point.standby_heat(), 5);
}

TEST_F(SetptTest, WrongNumberOfCommasKeepsTheValues) {
    dev.setFormat(kCopy, "SNVT_temp_setpt#SI");
    bind(kCopy);
    // Each text has the wrong number of fields. A good read of 10..60 comes first, so each
    // rejection can be seen to keep those values.
    for (const char* text : {"1,2,3,4,5", "1,2,3,4,5,6,7", "", "72"}) {
        dev.faults().clear();
        dev.scriptValue(kCopy, "10,20,30,40,50,60");
        point.ReadNV();
        dev.faults().clear();
        dev.scriptValue(kCopy, text);
        log.lines.clear();
        point.ReadNV();
        EXPECT_THAT(log.lines, ElementsAre("SNVT_temp_setpt.ReadNV - Data Format Error.")) << text;
        expectSix(point, {10, 20, 30, 40, 50, 60});
    }
}

TEST_F(SetptTest, FormattedTextOfTheServerReadsBack) {
    // 72.5 F is 2250 hundredths of a degree Celsius in the device's memory.
    dev.setRawText(kCopy, "8\t202\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0");
    bind(kCopy);
    point.ReadNV();
    expectSix(point, {72.5, 32, 32, 32, 32, 32});
    dev.setFormat(kCopy, "SNVT_temp_setpt#SI");
    point.ReadNV();
    expectSix(point, {22.5, 0, 0, 0, 0, 0});
}

struct RawCase {
    const char* variable;
    const char* text;
    Six expected;
};

class SetptRawRead : public SetptTest, public ::testing::WithParamInterface<RawCase> {};

TEST_P(SetptRawRead, DecodesAllSixSetpoints) {
    const auto& c = GetParam();
    dev.setFormat(c.variable, "RAW");
    dev.setRawText(c.variable, c.text);
    bind(c.variable);
    point.ReadNV();
    expectSix(point, c.expected);
    // The "not yet supported" line is logged even though the RAW text is decoded, followed by a
    // line with occupied_cool.
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0], "SNVT_temp_setpt.ReadNV - RAW type not yet supported force to another type???");
    EXPECT_THAT(log.lines[1], HasSubstr("SNVT_temp_setpt.ReadNV - m_occupied_cool=>"));
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, SetptRawRead,
    ::testing::Values(
        // -200, 0, 2250, 1000, -1000 and 32767 hundredths of a degree Celsius.
        RawCase{kCopy, "255\t56\t0\t0\t8\t202\t3\t232\t252\t24\t127\t255", {28.4, 32, 72.5, 50, 14, 621.806}},
        // On the shift variable as the formatted read gives them: differences.
        RawCase{
            kShift, "255\t56\t0\t0\t8\t202\t3\t232\t252\t24\t127\t255", {-3.6, 0, 40.5, 18, -18, 589.806}}));

TEST_F(SetptTest, RawReadLogsOccupiedCool) {
    dev.setFormat(kCopy, "RAW");
    dev.setRawText(kCopy, "255\t56\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0");
    bind(kCopy);
    point.ReadNV();
    EXPECT_EQ(log.lines.back(), "SNVT_temp_setpt.ReadNV - m_occupied_cool=>28.4<");
}

TEST_F(SetptTest, RawAndFormattedReadsOfTheShiftAgree) {
    // The formatted read is taken first, and the RAW read of the same bytes must match it field by
    // field.
    dev.setRawText(kShift, "255\t56\t0\t0\t8\t202\t3\t232\t252\t24\t0\t100");
    bind(kShift);
    point.ReadNV();
    const Six formatted = structureOrder(point);
    dev.setFormat(kShift, "RAW");
    point.ReadNV();
    expectSix(point, formatted);
}

TEST_F(SetptTest, RawTextWithoutTwelveFieldsKeepsTheValues) {
    dev.setFormat(kCopy, "RAW");
    bind(kCopy);
    setSix(point, {1, 2, 3, 4, 5, 6});
    // Two fields, thirteen fields and empty text are all refused, and the six values stay as they
    // were.
    for (const char* text : {"255\t56", "1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13", ""}) {
        dev.faults().clear();
        dev.scriptValue(kCopy, text);
        log.lines.clear();
        point.ReadNV();
        EXPECT_THAT(
            log.lines,
            ElementsAre("SNVT_temp_setpt.ReadNV - RAW type not yet supported force to another type???",
                        "SNVT_temp_setpt.ReadNV - Unsupported format. Reset format in browser.."));
        expectSix(point, {1, 2, 3, 4, 5, 6});
    }
}

TEST_F(SetptTest, RawByteOutOfRangeIsReportedAndCountsZero) {
    dev.setFormat(kCopy, "RAW");
    // 300 is no byte and counts as 0, so the field is 56 hundredths, or 0.56 C, which is 33.008 F.
    dev.scriptValue(kCopy, "300\t56\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0");
    bind(kCopy);
    point.ReadNV();
    EXPECT_TRUE(log.contains("Err.Number(6)-Overflow Line 60 SNVT_temp_setpt.ReadNV >nvoSetptCopy<"));
    EXPECT_NEAR(point.occupied_cool(), 56 / 100.0 * 1.8 + 32, 1e-9);
}

TEST_F(SetptTest, FormattedWriteSendsStructureOrder) {
    dev.setFormat(kCopy, "SNVT_temp_setpt#SI");
    bind(kCopy);
    setSix(point, {1.5, 2, 3, -1.5, -2, -3});
    point.WriteNV();
    // 150, 200, 300, -150, -200, -300 hundredths of a degree Celsius.
    EXPECT_EQ(dev.rawText(kCopy), "0\t150\t0\t200\t1\t44\t255\t106\t255\t56\t254\t212");
    EXPECT_FALSE(point.Changed());
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(SetptTest, ShiftWrittenBackUnchangedArrivesUnchanged) {
    const std::string before = "255\t56\t0\t0\t8\t202\t3\t232\t252\t24\t0\t100";
    // The shift read gives differences, and writing them back adds the 32 again, so the bytes
    // arrive as they were read in all three formats.
    for (const char* format : {"SNVT_temp_setpt#US", "SNVT_temp_setpt", "RAW"}) {
        dev.setFormat(kShift, format);
        dev.setRawText(kShift, before);
        bind(kShift);
        point.ReadNV();
        // The field is assigned its own value only to set Changed, because an unchanged point
        // sends nothing.
        point.setoccupied_cool(point.occupied_cool());
        point.WriteNV();
        EXPECT_EQ(dev.rawText(kShift), before) << format;
    }
}

TEST_F(SetptTest, RawWriteSendsTwelveBytesAndLogsEachStep) {
    dev.setFormat(kCopy, "RAW");
    bind(kCopy);
    setSix(point, {28.4, 32, 32, 32, 32, 32});
    // One vOut line is logged after each of the twelve bytes, each holding everything built so
    // far.
    point.WriteNV();
    EXPECT_EQ(dev.rawText(kCopy), "255\t56\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0");
    ASSERT_EQ(log.lines.size(), 12u);
    EXPECT_EQ(log.lines[0], "SNVT_temp_setpt.WriteNV - vOut>255\t<");
    EXPECT_EQ(log.lines[1], "SNVT_temp_setpt.WriteNV - vOut>255\t56\t<");
    EXPECT_EQ(log.lines[11], "SNVT_temp_setpt.WriteNV - vOut>255\t56\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0<");
}

// A setpoint outside a signed 16-bit field of hundredths (above 621.8 F or
// below -557.7 F) is reported once and nothing is sent: neither its low bits
// nor the bytes of the setpoint before it.
TEST_F(SetptTest, RawWriteOfASetpointItsFieldCannotHoldSendsNothing) {
    // 700 F is 371.11 C, or 37111 hundredths, above 32767. -600 F is -351.11 C, or -35111
    // hundredths, below -32768.
    for (const double tooLarge : {700.0, -600.0}) {
        dev.setFormat(kCopy, "RAW");
        bind(kCopy);
        const std::string before = dev.rawText(kCopy);
        log.lines.clear();
        dev.faults().clear();
        setSix(point, {28.4, 32, 32, 32, 32, 32});
        point.setoccupied_heat(tooLarge);
        EXPECT_NO_THROW(point.WriteNV());
        EXPECT_EQ(dev.rawText(kCopy), before) << tooLarge;
        EXPECT_FALSE(wasPut()) << tooLarge;
        EXPECT_FALSE(point.Changed());
        EXPECT_THAT(log.lines, ElementsAre("Error-Overflow Line 10 SNVT_temp_setpt.WriteNV")) << tooLarge;
    }
}

TEST_F(SetptTest, FieldWithoutANumberTextIsReportedAndNothingIsSent) {
    dev.setFormat(kCopy, "SNVT_temp_setpt#SI");
    bind(kCopy);
    const std::string before = dev.rawText(kCopy);
    setSix(point, {1, 2, 3, 4, 5, 6});
    // A field that is infinite cannot be written as number text, so one line is logged, nothing is
    // put and Changed is still cleared.
    point.setstandby_heat(std::numeric_limits<double>::infinity());
    EXPECT_NO_THROW(point.WriteNV());
    EXPECT_EQ(dev.rawText(kCopy), before);
    EXPECT_FALSE(wasPut());
    EXPECT_FALSE(point.Changed());
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(SetptTest, WriteWithoutChangeSendsNothing) {
    // After a read with no setter called, WriteNV makes no device call at all.
    bind(kCopy);
    point.ReadNV();
    dev.faults().clearCalls();
    point.WriteNV();
    EXPECT_TRUE(dev.faults().calls().empty());
    EXPECT_FALSE(point.Changed());
}

TEST_F(SetptTest, AssignmentSetsChangedAndReadDiscardsIt) {
    dev.setFormat(kCopy, "SNVT_temp_setpt#SI");
    dev.scriptValue(kCopy, "1,2,3,4,5,6");
    bind(kCopy);
    // The pending 50 is dropped by the read, which takes 5 from the scripted text.
    point.setstandby_heat(50);
    EXPECT_TRUE(point.Changed());
    point.ReadNV();
    EXPECT_FALSE(point.Changed());
    EXPECT_EQ(point.standby_heat(), 5);
}

TEST_F(SetptTest, ForcedSwitchOnReadTakesRawText) {
    dev.setFormat(kCopy, "RAW");
    dev.setRawText(kCopy, "255\t56\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0");
    // Only the first format query answers "#LO". After forcing RAW, the raw text is decoded,
    // giving 28.4 for occupied_cool.
    dev.scriptFormatNameOnce(kCopy, "SNVT_temp_setpt#LO");
    bind(kCopy);
    point.ReadNV();
    EXPECT_EQ(log.lines.at(0), "SNVT_temp_setpt.ReadNV - Unsupported DS format.");
    EXPECT_EQ(log.lines.at(1).rfind("            Data = >", 0), 0u);
    EXPECT_EQ(log.lines.at(2), "            Attempting to force to >RAW< DSformatType...");
    EXPECT_EQ(log.lines.at(3), "            Success");
    EXPECT_NEAR(point.occupied_cool(), 28.4, 1e-9);
}

TEST_F(SetptTest, RefusedForcedSwitchKeepsValuesAndSendsNothing) {
    // The format name keeps answering "#LO", so forcing fails on both the read and the write. The
    // values stay, nothing is put and Changed is cleared.
    dev.scriptFormatName(kCopy, "SNVT_temp_setpt#LO");
    bind(kCopy);
    setSix(point, {1, 2, 3, 4, 5, 6});
    point.ReadNV();
    EXPECT_EQ(log.lines.back(), "            Failed... DSFormatType = >SNVT_temp_setpt#LO<");
    expectSix(point, {1, 2, 3, 4, 5, 6});

    log.lines.clear();
    point.setoccupied_cool(7);
    point.WriteNV();
    EXPECT_EQ(log.lines.at(0).rfind("SNVT_temp-StrToNV->SNVT_temp_setpt#LO< not supported for >", 0), 0u);
    EXPECT_EQ(log.lines.back(), "            Failed... DSFormatType = >SNVT_temp_setpt#LO<");
    EXPECT_FALSE(wasPut());
    EXPECT_FALSE(point.Changed());
}

TEST_F(SetptTest, UnitSwitchUsesTheNameOfTheLastRead) {
    bind(kCopy);
    // setSI changes the format only after a read, and it takes the name of that read as its
    // starting point.
    point.setSI(true); // before any read: only the flag
    EXPECT_EQ(dev.nv(kCopy)->FormatName(), "SNVT_temp_setpt#US");

    point.ReadNV();
    EXPECT_FALSE(point.SI());
    point.setSI(false); // "#US" holds no "#SI"
    EXPECT_EQ(dev.nv(kCopy)->FormatName(), "SNVT_temp_setpt#US");
    point.setSI(true);
    EXPECT_EQ(dev.nv(kCopy)->FormatName(), "SNVT_temp_setpt#SI");
    EXPECT_TRUE(point.SI());

    point.ReadNV();
    // Clearing SI after a read under #SI gives #US_diff, not #US. Clearing it after a read under
    // #US leaves the name unchanged.
    point.setSI(false); // never back to "#US"
    EXPECT_EQ(dev.nv(kCopy)->FormatName(), "SNVT_temp_setpt#US_diff");
    point.ReadNV();
    point.setSI(true);
    EXPECT_EQ(dev.nv(kCopy)->FormatName(), "SNVT_temp_setpt#SI");
    EXPECT_TRUE(boxes->shown().empty());
}

TEST_F(SetptTest, UnitSwitchErrorIsShownInABox) {
    bind(kCopy);
    point.ReadNV();
    // A refused format switch is shown as a critical box whose text carries the server's message.
    dev.faults().raise("NetworkVariable.FormatName=", kCopy, platform::lns::kErrInvalidValue, "Refused");
    point.setSI(true);
    ASSERT_EQ(boxes->shown().size(), 1u);
    EXPECT_EQ(boxes->shown()[0].title, "SNVT_temp_setpt.SetFormatType");
    EXPECT_EQ(boxes->shown()[0].text, "Error - Refused Line 0");
    EXPECT_EQ(boxes->shown()[0].icon, platform::ui::MsgBoxIcon::Critical);
}

TEST_F(SetptTest, NameTheDeviceLacksIsLoggedAndReadsReportEachAccess) {
    point.setDevice(dev.device());
    // Unlike SNVT_temp_p, an unknown name does not throw: it is logged, and NvName keeps it.
    EXPECT_NO_THROW(point.setNvName("nvoMissing"));
    EXPECT_THAT(log.lines, ElementsAre("SNVT_temp_setpt-Can't find nvoMissing"));
    EXPECT_EQ(point.NvName(), "nvoMissing");

    log.lines.clear();
    setSix(point, {1, 2, 3, 4, 5, 6});
    point.ReadNV();
    const std::string unbound = "Err.Number(91)-Object variable or With block variable not set Line 0 "
                                "SNVT_temp_setpt.ReadNV >nvoMissing<";
    // The unbound read logs the not-set error three times and then both RAW lines, and the six
    // values stay.
    EXPECT_THAT(log.lines,
                ElementsAre(unbound, unbound, unbound,
                            "SNVT_temp_setpt.ReadNV - RAW type not yet supported force to another type???",
                            "SNVT_temp_setpt.ReadNV - Unsupported format. Reset format in browser.."));
    expectSix(point, {1, 2, 3, 4, 5, 6});
    EXPECT_THROW(point.SI(), platform::runtime::PlatformError);

    // A write there takes the raw path with its twelve lines and reports the put.
    log.lines.clear();
    point.setoccupied_cool(32);
    point.WriteNV();
    const std::string failed =
        "Error-Object variable or With block variable not set Line 10 SNVT_temp_setpt.WriteNV";
    // The write takes the RAW path, so its twelve vOut lines sit between two not-set Error lines,
    // fourteen lines in all.
    ASSERT_EQ(log.lines.size(), 14u);
    EXPECT_EQ(log.lines.front(), failed);
    EXPECT_EQ(log.lines.back(), failed);
    EXPECT_FALSE(point.Changed());
}

TEST_F(SetptTest, ValueNotAvailableIsNotLoggedAndTheLastTextParsesAgain) {
    dev.setFormat(kCopy, "SNVT_temp_setpt#SI");
    dev.scriptValue(kCopy, "1,2,3,4,5,6");
    bind(kCopy);
    point.ReadNV();
    dev.faults().clear();
    // With the device offline, the read logs nothing and parses the last text again. The pending
    // 99 is dropped along with Changed.
    dev.device()->setState(platform::lns::kStateOffline);
    point.setoccupied_cool(99);
    point.ReadNV();
    EXPECT_TRUE(log.lines.empty());
    expectSix(point, {1, 2, 3, 4, 5, 6});
}

} // namespace
