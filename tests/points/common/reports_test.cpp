/*
 * Tests the report line formats used by the points and the reporters that plug into an ErrorScope.
 * A step run through the scope that throws a PlatformError is passed to the reporter with the
 * step's label. The reporter then logs a line or shows a message box. Also checks that the changed
 * flag is cleared when a read throws, and how VariantText tells a never-set value from an empty
 * one.
 */
#include "platform/ui/scripted_message_boxes.h"
#include "points/common/changed_flag.h"
#include "points/common/point_reports.h"
#include "points/common/value_text.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

using namespace points;

namespace {
// The value-not-available error, which the read reporter ignores.
const PlatformError kNotOnline(kErrValueNotAvailable, "LcaObjectServer", "Device not online");
const PlatformError kOverflow(6, "VANTORX_WSHP_TQ5M", "Overflow");
} // namespace

TEST(ReportForms, PrintTheProgramsLines) {
    EXPECT_EQ(errNumberLine(kOverflow, 52, "SNVT_switch.ReadNV", "nviFanOnAuto"),
              "Err.Number(6)-Overflow Line 52 SNVT_switch.ReadNV >nviFanOnAuto<");
    EXPECT_EQ(errorLine(kNotOnline, 0, "SNVT_temp_p.WriteNV"),
              "Error-Device not online Line 0 SNVT_temp_p.WriteNV");
    EXPECT_EQ(errorBoxText(kOverflow, 10), "Error - Overflow Line 10");
    EXPECT_EQ(hexToByteLine(kOverflow, "SNVT_count.HexToByte"), "Error: 6. OverflowSNVT_count.HexToByte");
    EXPECT_EQ(dataLine("1\t2"), "            Data = >1\t2<");
    EXPECT_EQ(failedLine("SNVT_temp_p#US"), "            Failed... DSFormatType = >SNVT_temp_p#US<");
    EXPECT_EQ(strToNvLine("SNVT_temp", "X", "72.5"), "SNVT_temp-StrToNV->X< not supported for >72.5<");
}

TEST(ReportForms, ReadReporterSkipsTheValueNotAvailableError) {
    test_support::LogCapture log;
    std::string name = "nvoSpaceTemp";
    ErrorScope scope(errNumberReporter("SNVT_temp_p.ReadNV", name));
    // The scope catches the thrown error and gives it label 0. This reporter drops it, so nothing
    // is logged.
    scope.step(0, [] { throw kNotOnline; });
    EXPECT_TRUE(log.lines.empty());
    scope.step(40, [] { throw kOverflow; });
    EXPECT_EQ(log.lines,
              std::vector<std::string>{"Err.Number(6)-Overflow Line 40 SNVT_temp_p.ReadNV >nvoSpaceTemp<"});
}

TEST(ReportForms, ErrorLineReporterLogsEveryError) {
    test_support::LogCapture log;
    // This reporter has no such exception: the same not-online error is logged.
    ErrorScope scope(errorLineReporter("SNVT_lev_percent.ReadNV"));
    scope.step(0, [] { throw kNotOnline; });
    EXPECT_EQ(log.lines, std::vector<std::string>{"Error-Device not online Line 0 SNVT_lev_percent.ReadNV"});
}

TEST(ReportForms, BoxReporterShowsAnErrorBoxTitledByTheProcedure) {
    platform::ui::ScriptedMessageBoxScope boxes;
    ErrorScope scope(errorBoxReporter("SNVT_count.Set Device"));
    scope.step(0, [] { throw kOverflow; });
    ASSERT_EQ(boxes->shown().size(), 1u);
    EXPECT_EQ(boxes->shown()[0].text, "Error - Overflow Line 0");
    EXPECT_EQ(boxes->shown()[0].title, "SNVT_count.Set Device");
    EXPECT_EQ(boxes->shown()[0].icon, platform::ui::MsgBoxIcon::Critical);
    EXPECT_EQ(boxes->shown()[0].buttons, platform::ui::MsgBoxButtons::OKOnly);
}

TEST(ChangedFlag, IsClearedWhenAReadEndsByAnException) {
    bool changed = true;
    try {
        // ClearChangedOnExit clears the flag as the exception unwinds past it.
        ClearChangedOnExit clear(changed);
        throw kOverflow;
    } catch (const PlatformError&) {
    }
    EXPECT_FALSE(changed);
}

TEST(VariantText, TellsTheNeverReadStateFromTheEmptyText) {
    VariantText vIN;
    EXPECT_TRUE(vIN.isEmpty());
    EXPECT_EQ(vIN.str(), "");
    EXPECT_EQ(toByte(vIN), 0);
    EXPECT_EQ(toDouble(vIN), 0.0);
    // An empty string is still a value: isEmpty turns false and toByte throws, unlike in the
    // never-set state above.
    vIN = std::string();
    EXPECT_FALSE(vIN.isEmpty());
    EXPECT_THROW(toByte(vIN), PlatformError);
    vIN = std::string(" 72.5 ");
    EXPECT_EQ(toDouble(vIN), 72.5);
}
