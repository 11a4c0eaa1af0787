// SNVT_tod_event through the object server: two occupancy texts and a time,
// or four raw bytes; raw writes never send a field above 255.

#include "platform/ui/scripted_message_boxes.h"
#include "points/nv/snvt_tod_event.h"
#include "tests/support/points/structured_device.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

namespace {

using points::nv::SNVT_tod_event;
using ::testing::ElementsAre;

// kSchedule is the four-byte SNVT_tod_event input of StructuredDevice; kWrongShape is the exact
// reset line these tests expect for a text with the wrong field count, with its text as it stands.
constexpr const char* kSchedule = "nviOccSchedule";
constexpr const char* kWrongShape = "SNVT_switch.ReadNV - Unsupported format. Reset format in browser..";

// The expected fields: both occupancy states as plain ints so that 255 compares directly, and the
// time as the point's double.
struct Event {
    int current;
    int next;
    double time;
};

void expectEvent(const SNVT_tod_event& p, const Event& e) {
    EXPECT_EQ(p.current_state(), e.current);
    EXPECT_EQ(p.next_state(), e.next);
    EXPECT_DOUBLE_EQ(p.time_to_next_state(), e.time);
}

class TodEventTest : public ::testing::Test {
  protected:
    points_test::StructuredDevice dev;
    test_support::LogCapture log;
    platform::ui::ScriptedMessageBoxScope boxes;
    SNVT_tod_event point;

    void SetUp() override {
        // setNvName resolves the name on the device given just before it; a name the device lacks
        // shows a box instead (see NameTheDeviceLacksShowsABox).
        point.setDevice(dev.device());
        point.setNvName(kSchedule);
    }
    void set(const Event& e) {
        // States pass through uint8_t because that is what the setters take, so test values up to
        // 255 arrive unchanged.
        point.setcurrent_state(static_cast<std::uint8_t>(e.current));
        point.setnext_state(static_cast<std::uint8_t>(e.next));
        point.settime_to_next_state(e.time);
    }
    // Counts the puts recorded by the fault injector; a write that is refused or skipped shows as
    // zero.
    int putCount() const {
        int count = 0;
        for (const auto& call : dev.faults().calls())
            count += call.operation == "NetworkVariable.Value=";
        return count;
    }
};

struct ReadCase {
    const char* format;
    const char* text;
    Event expected;
};

class TodEventRead : public TodEventTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(TodEventRead, ParsesStatesAndTime) {
    const auto& c = GetParam();
    dev.setFormat(kSchedule, c.format);
    dev.scriptValue(kSchedule, c.text);
    set({9, 9, 9});
    // The fields start at 9, so each case shows which fields the read overwrote; a good read
    // leaves Changed false and logs nothing.
    point.ReadNV();
    expectEvent(point, c.expected);
    EXPECT_FALSE(point.Changed());
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

// Formatted texts map whole state names to numbers, with 255 for OC_NUL and for any text that does
// not match; RAW and an empty name take four bytes, the last two being the time, so 1*256+44 =
// 300.
INSTANTIATE_TEST_SUITE_P(
    Texts, TodEventRead,
    ::testing::Values(ReadCase{"SNVT_tod_event", "OC_OCCUPIED,OC_STANDBY,30", {0, 3, 30}},
                      ReadCase{"SNVT_tod_event", "OC_NUL,OC_BYPASS,0", {255, 2, 0}},
                      // States match whole and with case; the time is a leading number.
                      ReadCase{"SNVT_tod_event", "OC_OCCUPIED, OC_STANDBY,12.5", {0, 255, 12.5}},
                      ReadCase{"SNVT_tod_event", "oc_occupied,OC_UNOCCUPIED,x5", {255, 1, 0}},
                      ReadCase{"RAW", "1\t0\t1\t44", {1, 0, 300}},
                      ReadCase{"Raw", "3\t2\t255\t255", {3, 2, 65535}},
                      // A state rounds half to even.
                      ReadCase{"", "2.5\t0.5\t0\t7", {2, 0, 7}}));

TEST_F(TodEventTest, WrongNumberOfSeparatorsKeepsTheFields) {
    struct Case {
        const char* format;
        const char* text;
    };
    for (const auto& c :
         {Case{"SNVT_tod_event", "OC_OCCUPIED,30"}, Case{"SNVT_tod_event", "OC_OCCUPIED,OC_NUL,1,2"},
          Case{"RAW", "1\t0\t1"}, Case{"RAW", "1\t0\t1\t44\t0"}}) {
        // Each case first reads a good text of its own shape to set known fields, then reads the
        // bad text; clearing the injector between reads drops the earlier script, so each read
        // sees only the text set for it.
        dev.faults().clear();
        dev.setFormat(kSchedule, c.format);
        dev.scriptValue(kSchedule,
                        "RAW" == std::string(c.format) ? "1\t0\t1\t44" : "OC_BYPASS,OC_STANDBY,300");
        point.ReadNV();
        const Event before{point.current_state(), point.next_state(), point.time_to_next_state()};
        dev.faults().clear();
        dev.scriptValue(kSchedule, c.text);
        log.lines.clear();
        point.ReadNV();
        // Too few or too many separators log only the reset line and leave all three fields as the
        // good read set them.
        EXPECT_THAT(log.lines, ElementsAre(kWrongShape)) << c.text;
        expectEvent(point, before);
    }
}

TEST_F(TodEventTest, RawStateOutOfRangeIsReportedUnderTheVariablesName) {
    dev.setFormat(kSchedule, "RAW");
    // The raw state byte 300 does not fit: the overflow is logged under the variable's name,
    // current_state keeps its 2, and next_state and time still take 1 and 5.
    dev.scriptValue(kSchedule, "300\t1\t0\t5");
    set({2, 2, 2});
    point.ReadNV();
    EXPECT_THAT(log.lines, ElementsAre("nviOccSchedule.ReadNV-Overflow Line 34"));
    expectEvent(point, {2, 1, 5});
}

TEST_F(TodEventTest, ValueNotAvailableIsLoggedToo) {
    point.ReadNV();
    dev.device()->setState(platform::lns::kStateOffline);
    point.ReadNV();
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].rfind("nviOccSchedule.ReadNV-", 0), 0u);
    EXPECT_EQ(log.lines[0].substr(log.lines[0].size() - 8), " Line 10");
}

TEST_F(TodEventTest, FormattedWriteSendsTableTexts) {
    set({1, 3, 45});
    // A formatted write sends the table names for states 1 and 3 along with the time; the stored
    // bytes show time 45 as 0,45, and the write clears Changed.
    point.WriteNV();
    EXPECT_EQ(dev.nv(kSchedule)->Value(), "OC_UNOCCUPIED,OC_STANDBY,45");
    EXPECT_EQ(dev.rawText(kSchedule), "1\t3\t0\t45");
    EXPECT_FALSE(point.Changed());
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(TodEventTest, UnknownStateIsWrittenAsTheNullText) {
    set({1, 200, 45});
    // A state with no table entry, such as 200, goes out as the OC_NUL text and lands as byte 255.
    point.WriteNV();
    EXPECT_EQ(dev.rawText(kSchedule), "1\t255\t0\t45");
}

struct RawWriteCase {
    Event event;
    const char* sent;
};

class TodEventRawWrite : public TodEventTest, public ::testing::WithParamInterface<RawWriteCase> {};

TEST_P(TodEventRawWrite, SendsFourBytes) {
    dev.setFormat(kSchedule, "RAW");
    set(GetParam().event);
    point.WriteNV();
    EXPECT_EQ(dev.rawText(kSchedule), GetParam().sent);
    EXPECT_TRUE(log.lines.empty());
}

// Times round half to even before being split into high and low byte: 300.5 gives 300 (1,44),
// 301.5 gives 302 (1,46), and 65535 is the largest value that fits.
INSTANTIATE_TEST_SUITE_P(Times, TodEventRawWrite,
                         ::testing::Values(RawWriteCase{{0, 1, 300}, "0\t1\t1\t44"},
                                           RawWriteCase{{0, 1, 300.5}, "0\t1\t1\t44"},
                                           RawWriteCase{{0, 1, 301.5}, "0\t1\t1\t46"},
                                           RawWriteCase{{3, 255, 65535}, "3\t255\t255\t255"},
                                           RawWriteCase{{0, 0, 0}, "0\t0\t0\t0"}));

TEST_F(TodEventTest, RawWriteOfATimeBeyondItsFieldIsLoggedAndNotSent) {
    dev.setFormat(kSchedule, "RAW");
    // The bytes are preset so that an unchanged 2,2,0,9 after each try proves nothing was sent.
    dev.setRawText(kSchedule, "2\t2\t0\t9");
    // 65535.5 rounds to 65536 and -0.6 rounds to -1, so both fall outside 0..65535 like the plain
    // out-of-range values: one time_to_next_state line, no put, and Changed cleared.
    for (double time : {65536.0, 65535.5, 1e6, -1.0, -0.6}) {
        log.lines.clear();
        dev.faults().clearCalls();
        set({0, 1, time});
        point.WriteNV();
        ASSERT_EQ(log.lines.size(), 1u) << time;
        EXPECT_EQ(log.lines[0].rfind("SNVT_tod_event.WriteNV - time_to_next_state >", 0), 0u);
        EXPECT_EQ(putCount(), 0) << time;
        EXPECT_EQ(dev.rawText(kSchedule), "2\t2\t0\t9");
        EXPECT_FALSE(point.Changed());
    }
    log.lines.clear();
    set({0, 1, 1e12}); // beyond a 32-bit whole number
    // 1e12 fails earlier, at the whole-number conversion, and logs an overflow error instead of
    // the range line; again nothing is sent.
    point.WriteNV();
    EXPECT_THAT(log.lines, ElementsAre("Error-Overflow Line 49 SNVT_tod_event.WriteNV"));
    EXPECT_EQ(dev.rawText(kSchedule), "2\t2\t0\t9");
}

TEST_F(TodEventTest, WriteRightAfterReadSendsNothing) {
    // A read leaves nothing pending, so the write that follows makes no object server call at all.
    point.ReadNV();
    dev.faults().clearCalls();
    point.WriteNV();
    EXPECT_TRUE(dev.faults().calls().empty());
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(TodEventTest, ForcedSwitchOnRead) {
    // The variable really is RAW, but the next format-name get claims SNVT_hvac_mode; the point
    // logs the unsupported format, forces RAW, and then reads the stored 1,0,1,44 as states 1 and
    // 0 with time 300.
    dev.setRawText(kSchedule, "1\t0\t1\t44");
    dev.setFormat(kSchedule, "RAW");
    dev.scriptFormatNameOnce(kSchedule, "SNVT_hvac_mode");
    point.ReadNV();
    EXPECT_THAT(log.lines, ElementsAre("SNVT_tod_event.ReadNV - Unsupported DS format.",
                                       "            Data = >1\t0\t1\t44<",
                                       "            Attempting to force to >RAW< DSformatType...",
                                       "            Success"));
    expectEvent(point, {1, 0, 300});
}

TEST_F(TodEventTest, RefusedForcedSwitchNamesTheVariableOnRead) {
    // The format name reads back as lowercase raw on every get, so forcing RAW never shows success
    // and the failure line names the variable.
    dev.scriptFormatName(kSchedule, "raw");
    point.ReadNV();
    EXPECT_EQ(log.lines.back(), "            Failed...  >nviOccSchedule< DSFormatType = >raw<");

    log.lines.clear();
    set({1, 1, 1});
    // The refused format also stops the write: no put is made and Changed is cleared.
    point.WriteNV();
    // The text last read, not the one to be written.
    EXPECT_EQ(log.lines.front(),
              "SNVT_tod_event-StrToNV->raw< not supported for >OC_OCCUPIED,OC_OCCUPIED,0<");
    EXPECT_EQ(log.lines.back(), "            Failed... DSFormatType = >raw<");
    EXPECT_EQ(putCount(), 0);
    EXPECT_FALSE(point.Changed());
}

TEST_F(TodEventTest, ForcedSwitchOnWriteSendsRaw) {
    // Only the next format-name get returns the unknown name; forcing succeeds, the server keeps
    // RAW, and time 256 goes out as 1,0.
    dev.scriptFormatNameOnce(kSchedule, "SNVT_tod_event#XX");
    set({2, 3, 256});
    point.WriteNV();
    EXPECT_EQ(log.lines.back(), "            Success");
    EXPECT_EQ(dev.nv(kSchedule)->FormatName(), "RAW");
    EXPECT_EQ(dev.rawText(kSchedule), "2\t3\t1\t0");
}

TEST_F(TodEventTest, NameTheDeviceLacksShowsABox) {
    // For a name the device lacks, setNvName shows one critical box titled with the class and
    // procedure instead of throwing, and logs nothing.
    SNVT_tod_event orphan;
    orphan.setDevice(dev.device());
    EXPECT_NO_THROW(orphan.setNvName("nviMissing"));
    ASSERT_EQ(boxes->shown().size(), 1u);
    EXPECT_EQ(boxes->shown()[0].title, "SNVT_tod_event.NvName");
    EXPECT_EQ(boxes->shown()[0].icon, platform::ui::MsgBoxIcon::Critical);
    EXPECT_TRUE(log.lines.empty());

    // Reading the unbound point logs the not-set error twice, then the reset line.
    orphan.ReadNV();
    EXPECT_THAT(log.lines,
                ElementsAre("nviMissing.ReadNV-Object variable or With block variable not set Line 10",
                            "nviMissing.ReadNV-Object variable or With block variable not set Line 10",
                            kWrongShape));
}

} // namespace
