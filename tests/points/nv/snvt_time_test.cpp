/*
 * Checks the minute and second time points bound to a test device: reads under the formatted name,
 * under RAW and under an empty name, writes in both shapes, and how bad texts, read errors and
 * unknown format names are logged. Each test scripts the next format name and value text on the
 * device, calls ReadNV or WriteNV, then compares Value(), the raw bytes, the put count and the
 * captured log. Raw values are two bytes with the high byte first, in whole minutes or in tenths
 * of a second.
 */
#include "platform/lns/lns_errors.h"
#include "points/nv/snvt_time_min.h"
#include "points/nv/snvt_time_sec.h"
#include "tests/support/points/nv_point_fixture.h"

using points::nv::SNVT_time_min;
using points::nv::SNVT_time_sec;
using test_support::NvTestDevice;

namespace {
// kMin and kSec name the two variables of the shared test device; every script, raw set and put
// count below is keyed by them.
constexpr const char* kMin = NvTestDevice::kTimeMin;
constexpr const char* kSec = NvTestDevice::kTimeSec;
} // namespace

// Each test gets freshly bound points, so Changed and the last read carry over only between calls
// within one test.
class SnvtTimeTest : public test_support::NvPointTest {
  protected:
    SNVT_time_min minutes = bound<SNVT_time_min>(kMin);
    SNVT_time_sec seconds = bound<SNVT_time_sec>(kSec);
};

TEST_F(SnvtTimeTest, MinutesReadFormattedAndRaw) {
    // Each case is the format name, the text the next Value get returns, and the expected minutes:
    // "2.5" gives 2 because halves round to even, and RAW "156\t64" is 156*256+64 = 40000.
    const std::tuple<const char*, const char*, double> cases[] = {
        {"SNVT_time_min", "300", 300},
        {"SNVT_time_min", "2.5", 2},
        {"RAW", "1\t44", 300},
        {"RAW", "156\t64", 40000},
    };
    for (const auto& [format, text, value] : cases) {
        nextFormatName(kMin, format);
        nextValueText(kMin, text);
        minutes.ReadNV();
        EXPECT_EQ(minutes.Value(), value) << text;
    }
    // With no scripted text the read takes the server's own text of the stored bytes, 1*256+44 =
    // 300.
    setRaw(kMin, {1, 44});
    minutes.ReadNV();
    EXPECT_EQ(minutes.Value(), 300);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(SnvtTimeTest, SecondsReadFormattedAndRaw) {
    // An empty format name is read as raw: 255*256+255 = 65535 tenths, which is 6553.5 seconds.
    const std::tuple<const char*, const char*, double> cases[] = {
        {"SNVT_time_sec", "12.5", 12.5}, {"RAW", "0\t125", 12.5}, {"", "255\t255", 6553.5}};
    for (const auto& [format, text, value] : cases) {
        nextFormatName(kSec, format);
        nextValueText(kSec, text);
        seconds.ReadNV();
        EXPECT_DOUBLE_EQ(seconds.Value(), value) << text;
    }
    setRaw(kSec, {0, 125});
    seconds.ReadNV();
    EXPECT_DOUBLE_EQ(seconds.Value(), 12.5);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(SnvtTimeTest, ValueLetOfMinutesRoundsHalfToEven) {
    // setValue rounds to whole minutes half to even, so 2.5 goes down to 2 and 3.5 goes up to 4.
    minutes.setValue(2.5);
    EXPECT_EQ(minutes.Value(), 2);
    minutes.setValue(3.5);
    EXPECT_EQ(minutes.Value(), 4);
    // The read clears Changed first, so the check below shows that the refused 1e10 assignment did
    // not set it again.
    minutes.ReadNV();
    EXPECT_THROW(minutes.setValue(1e10), platform::runtime::PlatformError);
    EXPECT_FALSE(minutes.Changed());
}

TEST_F(SnvtTimeTest, WrongShapesLogTheResetLineAndKeepTheValue) {
    // A formatted name with a TAB in its text and a RAW text without one are both the wrong shape:
    // one reset line is logged and the assigned 5 stays.
    const std::pair<const char*, const char*> cases[] = {{"SNVT_time_min", "1\t2"}, {"RAW", "300"}};
    for (const auto& [format, text] : cases) {
        minutes.setValue(5);
        nextFormatName(kMin, format);
        nextValueText(kMin, text);
        clearLog();
        minutes.ReadNV();
        EXPECT_EQ(log.lines, std::vector<std::string>{
                                 "SNVT_time_min.ReadNV - Unsupported format. Reset format in browser.."});
        EXPECT_EQ(minutes.Value(), 5);
    }
}

TEST_F(SnvtTimeTest, EveryReadErrorIsLoggedTheValueNotAvailableIncluded) {
    // A failed Value get is logged with the variable name in brackets; a text that is no number
    // under the formatted name logs a type mismatch instead.
    failNext("NetworkVariable.Value", kSec, platform::lns::kErrDeviceNotOnline, "Device not online");
    seconds.ReadNV();
    EXPECT_EQ(log.lines.front(), "Error-Device not online Line 0 SNVT_time_sec.ReadNV >nviTimeSec<");
    clearLog();
    nextValueText(kMin, "soon");
    minutes.ReadNV();
    EXPECT_EQ(log.lines,
              std::vector<std::string>{"Error-Type mismatch Line 30 SNVT_time_min.ReadNV >nviTimeMin<"});
}

TEST_F(SnvtTimeTest, WritesFormattedAndRaw) {
    // Formatted writes still land as two bytes: 300 minutes is 1,44, and 12.5 seconds is 125
    // tenths, 0,125.
    minutes.setValue(300);
    minutes.WriteNV();
    EXPECT_EQ(rawOf(kMin), (platform::lns::codecs::Bytes{1, 44}));
    seconds.setValue(12.5);
    seconds.WriteNV();
    EXPECT_EQ(rawOf(kSec), (platform::lns::codecs::Bytes{0, 125}));

    setFormat(kMin, "RAW");
    setFormat(kSec, "RAW");
    // Under RAW 40000 is sent as 156,64, the same split as on read.
    minutes.setValue(40000);
    minutes.WriteNV();
    EXPECT_EQ(rawOf(kMin), (platform::lns::codecs::Bytes{156, 64}));
    seconds.setValue(12.5);
    seconds.WriteNV();
    EXPECT_EQ(rawOf(kSec), (platform::lns::codecs::Bytes{0, 125}));
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(SnvtTimeTest, RawWriteBeyond16BitsSendsNothing) {
    setFormat(kSec, "RAW");
    // 6553.6 seconds is 65536 tenths, one past what two bytes hold, so the write logs an overflow,
    // puts nothing and clears Changed.
    seconds.setValue(6553.6);
    seconds.WriteNV();
    EXPECT_EQ(log.lines, std::vector<std::string>{"Error-Overflow Line 0 SNVT_time_sec.WriteNV"});
    EXPECT_EQ(putsTo(kSec), 0);
    EXPECT_FALSE(seconds.Changed());
}

TEST_F(SnvtTimeTest, UnknownFormatForcesRawAndTakesTheBytesReadAfterwards) {
    // The read forces the variable to RAW and then takes the stored bytes 1,44, which is 300, not
    // the scripted "7\t7" quoted in the Data line.
    setRaw(kMin, {1, 44});
    nextFormatName(kMin, "Bogus");
    nextValueText(kMin, "7\t7");
    minutes.ReadNV();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"SNVT_time_min.ReadNV - Unsupported DS format.",
                                                   "            Data = >7\t7<",
                                                   "            Attempting to force to >RAW< DSformatType...",
                                                   "            Success"}));
    EXPECT_EQ(minutes.Value(), 300);
    clearLog();
    // Because the seconds point has not been read yet, the StrToNV line quotes an empty text; the
    // write still forces RAW and sends 1 second as 10 tenths, 0,10.
    seconds.setValue(1);
    nextFormatName(kSec, "Bogus");
    seconds.WriteNV();
    EXPECT_EQ(log.lines.front(), "SNVT_time_sec-StrToNV->Bogus< not supported for ><");
    EXPECT_EQ(rawOf(kSec), (platform::lns::codecs::Bytes{0, 10}));
}

TEST_F(SnvtTimeTest, WriteWithoutAssignmentSendsNothingAndFailedWriteIsNotRepeated) {
    // A write with nothing assigned makes no put.
    minutes.WriteNV();
    EXPECT_EQ(putsTo(kMin), 0);
    minutes.setValue(1);
    // The failed put is logged and clears Changed, so the next WriteNV does not retry and the put
    // count stays at the one failed attempt.
    failNext("NetworkVariable.Value=", kMin, platform::lns::kErrDeviceNotOnline, "Device not online");
    minutes.WriteNV();
    EXPECT_EQ(log.lines, std::vector<std::string>{"Error-Device not online Line 0 SNVT_time_min.WriteNV"});
    minutes.WriteNV();
    EXPECT_EQ(putsTo(kMin), 1);
}
