// SNVT_state_64 through the object server: the 32 states held, in both
// halves of the formatted and raw texts, and writes of every field.

#include "points/nv/snvt_state_64.h"
#include "tests/support/points/structured_device.h"

#include <array>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

namespace {

using points::nv::SNVT_state_64;
using ::testing::ElementsAre;

// Name under which the point is bound; it appears in the expected error lines as >nvoBinaryIn<.
constexpr const char* kInputs = "nvoBinaryIn";

// Gathers the 32 state getters in order so a whole point can be compared at once.
std::array<bool, 32> states(const SNVT_state_64& p) {
    return {p.Bit0(),  p.Bit1(),  p.Bit2(),  p.Bit3(),  p.Bit4(),  p.Bit5(),  p.Bit6(),  p.Bit7(),
            p.Bit8(),  p.Bit9(),  p.Bit10(), p.Bit11(), p.Bit12(), p.Bit13(), p.Bit14(), p.Bit15(),
            p.Bit16(), p.Bit17(), p.Bit18(), p.Bit19(), p.Bit20(), p.Bit21(), p.Bit22(), p.Bit23(),
            p.Bit24(), p.Bit25(), p.Bit26(), p.Bit27(), p.Bit28(), p.Bit29(), p.Bit30(), p.Bit31()};
}

// The states set, as their numbers.
std::vector<int> setStates(const SNVT_state_64& p) {
    // Returns the numbers of the set states in ascending order, so an empty vector means no state
    // is set.
    std::vector<int> set;
    const auto s = states(p);
    for (int n = 0; n < 32; ++n)
        if (s[n])
            set.push_back(n);
    return set;
}

// Formatted text of `fields` digits, "1" at the given 0-based fields.
std::string digits(std::size_t fields, std::initializer_list<std::size_t> ones, char one = '1') {
    // Fields are joined by single blanks, so 64 fields contain 63 blanks. The ones list is
    // searched for each field, so its order and any duplicates do not matter. For example,
    // digits(4, {1}) gives "0 1 0 0".
    std::string text;
    for (std::size_t i = 0; i < fields; ++i) {
        if (i > 0)
            text += ' ';
        text += std::find(ones.begin(), ones.end(), i) != ones.end() ? one : '0';
    }
    return text;
}

class State64Test : public ::testing::Test {
  protected:
    points_test::StructuredDevice dev;
    test_support::LogCapture log;
    SNVT_state_64 point;

    void SetUp() override {
        point.setDevice(dev.device());
        point.setNvName(kInputs);
    }
    void readKnown() {
        // Reads 64 fields with states 2 and 30 set, then clears faults and the log, so later
        // checks can show whether those two states survive.
        dev.faults().clear();
        dev.setFormat(kInputs, "SNVT_state_64");
        dev.scriptValue(kInputs, digits(64, {2, 30}));
        point.ReadNV();
        dev.faults().clear();
        log.lines.clear();
    }
};

struct FormattedCase {
    std::string text;
    std::vector<int> set;
};

class State64FormattedRead : public State64Test, public ::testing::WithParamInterface<FormattedCase> {};

TEST_P(State64FormattedRead, ReadsTheFirst32Fields) {
    // The format stays SNVT_state_64 from readKnown. An empty expected set shows that states 2 and
    // 30 were cleared by the new text, not kept.
    readKnown();
    dev.scriptValue(kInputs, GetParam().text);
    point.ReadNV();
    EXPECT_EQ(setStates(point), GetParam().set);
    EXPECT_TRUE(log.lines.empty());
}

INSTANTIATE_TEST_SUITE_P(Texts, State64FormattedRead,
                         ::testing::Values(FormattedCase{digits(64, {0}), {0}},
                                           FormattedCase{digits(64, {31}), {31}},
                                           FormattedCase{digits(64, {7, 8, 24}), {7, 8, 24}},
                                           // States 32 to 63 are not held.
                                           FormattedCase{digits(64, {32, 63}), {}},
                                           // Digits 1 to 9 set a state; anything else clears it.
                                           FormattedCase{digits(64, {5}, '9'), {5}},
                                           FormattedCase{digits(64, {5}, 'x'), {}},
                                           // More than 63 blanks: counting stops at 63.
                                           FormattedCase{digits(70, {1}), {1}}));

TEST_F(State64Test, TheServersOwnTextReadsInBothHalves) {
    // Each raw text is read under the formatted name and again under RAW, with the same result.
    // Bits go most significant first, so 128 in byte 0 is state 0, 1 in byte 3 is state 31, and 1
    // then 128 give states 7 and 8. Bytes 4 to 7 set no state, and the RAW read logs one line per
    // tab, seven for eight bytes.
    for (const auto& [raw, set] :
         std::vector<std::pair<std::string, std::vector<int>>>{{"128\t0\t0\t1\t255\t255\t255\t255", {0, 31}},
                                                               {"1\t128\t0\t0\t0\t0\t0\t0", {7, 8}},
                                                               {"0\t0\t0\t0\t128\t0\t0\t1", {}}}) {
        dev.setRawText(kInputs, raw);
        dev.setFormat(kInputs, "SNVT_state_64");
        point.ReadNV();
        EXPECT_EQ(setStates(point), set) << raw;
        dev.setFormat(kInputs, "RAW");
        log.lines.clear();
        point.ReadNV();
        EXPECT_EQ(setStates(point), set) << raw;
        EXPECT_EQ(log.lines.size(), 7u);
    }
}

TEST_F(State64Test, ThirtyTwoFieldsAreRefused) {
    // Thirty-two fields contain only 31 blanks, so the text is refused with the (A) line and
    // states 2 and 30 stay.
    readKnown();
    dev.scriptValue(kInputs, digits(32, {0}));
    point.ReadNV();
    EXPECT_THAT(log.lines, ElementsAre("SNVT_state_64.ReadNV - Error >nvoBinaryIn< not initialized. (A)"));
    EXPECT_EQ(setStates(point), (std::vector<int>{2, 30}));
}

TEST_F(State64Test, RawReadLogsEachTab) {
    dev.setFormat(kInputs, "RAW");
    dev.scriptValue(kInputs, "128\t0\t0\t1\t0\t0\t0\t0");
    point.ReadNV();
    EXPECT_EQ(setStates(point), (std::vector<int>{0, 31}));
    ASSERT_EQ(log.lines.size(), 7u);
    // tEnd is the 1-based position of each tab: 4 after "128", 6 after the next "0", and 16 for
    // the seventh tab.
    EXPECT_EQ(log.lines[0], "Delimiters in vIN=>1< tEnd=4");
    EXPECT_EQ(log.lines[1], "Delimiters in vIN=>2< tEnd=6");
    EXPECT_EQ(log.lines[6], "Delimiters in vIN=>7< tEnd=16");
}

TEST_F(State64Test, RawTextOfTheWrongLengthKeepsTheStates) {
    readKnown();
    dev.scriptFormatName(kInputs, "RAW");
    // A two-byte raw text logs its one tab and is then refused with the (B) line, leaving states 2
    // and 30.
    dev.scriptValue(kInputs, "128\t0");
    point.ReadNV();
    EXPECT_THAT(log.lines, ElementsAre("Delimiters in vIN=>1< tEnd=4",
                                       "SNVT_state_64.ReadNV - Error >nvoBinaryIn< not initialized (B)."));
    EXPECT_EQ(setStates(point), (std::vector<int>{2, 30}));
}

TEST_F(State64Test, RawByteThatDoesNotConvertClearsItsStates) {
    readKnown();
    dev.scriptFormatName(kInputs, "RAW");
    // 300 does not fit a byte, so it logs an overflow and byte 0 counts as zero, clearing state 2.
    // Byte 3, which is 3, sets states 30 and 31.
    dev.scriptValue(kInputs, "300\t0\t0\t3\t0\t0\t0\t0");
    point.ReadNV();
    EXPECT_EQ(log.lines.back(), "Err.Number(6)-Overflow Line 30 SNVT_state_64.ReadNV >nvoBinaryIn<");
    EXPECT_EQ(setStates(point), (std::vector<int>{30, 31}));
}

TEST_F(State64Test, FormattedWriteSendsAll64Fields) {
    dev.setFormat(kInputs, "SNVT_state_64");
    point.setBit0(true);
    point.setBit29(true);
    point.setBit31(true);
    point.WriteNV();
    // States 29 and 31 sit in byte 3 with values 4 and 1, which add up to 5. The formatted value
    // carries all 64 fields with only 0, 29 and 31 set.
    EXPECT_EQ(dev.rawText(kInputs), "128\t0\t0\t5\t0\t0\t0\t0");
    EXPECT_EQ(dev.nv(kInputs)->Value(), digits(64, {0, 29, 31}));
    // What was written reads back.
    point.setBit0(false);
    point.ReadNV();
    EXPECT_EQ(setStates(point), (std::vector<int>{0, 29, 31}));
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(State64Test, WritesSendAllStatesEvenUnchanged) {
    // A fresh point with nothing assigned still overwrites all-ones bytes with zeros under both
    // formats. A write straight after a read sends the states that were read back over the zeroed
    // bytes.
    for (const char* format : {"SNVT_state_64", "RAW"}) {
        dev.setFormat(kInputs, format);
        dev.setRawText(kInputs, "255\t255\t255\t255\t255\t255\t255\t255");
        SNVT_state_64 cleared;
        cleared.setDevice(dev.device());
        cleared.setNvName(kInputs);
        cleared.WriteNV();
        EXPECT_EQ(dev.rawText(kInputs), "0\t0\t0\t0\t0\t0\t0\t0") << format;
    }
    dev.setRawText(kInputs, "128\t0\t0\t5\t0\t0\t0\t0");
    point.ReadNV();
    dev.setRawText(kInputs, "0\t0\t0\t0\t0\t0\t0\t0");
    point.WriteNV(); // right after a read: the same states again
    EXPECT_EQ(dev.rawText(kInputs), "128\t0\t0\t5\t0\t0\t0\t0");
}

TEST_F(State64Test, RawWriteSendsEightBytes) {
    dev.setFormat(kInputs, "RAW");
    point.setBit0(true);
    point.setBit29(true);
    point.setBit31(true);
    point.setBit8(true);
    point.setBit8(false);
    // Setting state 8 and clearing it again still leaves Changed true. The write sends the net
    // states and clears Changed.
    EXPECT_TRUE(point.Changed());
    point.WriteNV();
    EXPECT_EQ(dev.rawText(kInputs), "128\t0\t0\t5\t0\t0\t0\t0");
    EXPECT_FALSE(point.Changed());
}

TEST_F(State64Test, ForcedSwitchInOtherLetterCase) {
    // A lowercase raw name returned once is refused, then RAW is forced and the read succeeds. On
    // write, the mixed-case name is refused: the first line quotes the current raw text and the
    // last line names the refused format.
    dev.setRawText(kInputs, "128\t0\t0\t0\t0\t0\t0\t0");
    dev.setFormat(kInputs, "RAW");
    dev.scriptFormatNameOnce(kInputs, "raw");
    point.ReadNV();
    EXPECT_EQ(log.lines.at(0), "SNVT_state_64.ReadNV - Unsupported DS format.");
    EXPECT_EQ(log.lines.at(3), "            Success");
    EXPECT_EQ(setStates(point), (std::vector<int>{0}));

    log.lines.clear();
    dev.scriptFormatName(kInputs, "RAw");
    point.WriteNV();
    EXPECT_EQ(log.lines.at(0).rfind("SNVT_state_64-StrToNV->RAw< not supported for >128\t0", 0), 0u);
    EXPECT_EQ(log.lines.back(), "            Failed... DSFormatType = >RAw<");
}

TEST_F(State64Test, FailedBindingReachesTheCallerAndReadsReportEachAccess) {
    // Binding throws. A read afterwards logs error 91 twice before the (B) line, and a write logs
    // its error line twice.
    SNVT_state_64 unbound;
    unbound.setDevice(dev.device());
    EXPECT_THROW(unbound.setNvName("nvoMissing"), platform::runtime::PlatformError);
    unbound.ReadNV();
    const std::string line = "Err.Number(91)-Object variable or With block variable not set Line 0 "
                             "SNVT_state_64.ReadNV >nvoMissing<";
    EXPECT_THAT(log.lines,
                ElementsAre(line, line, "SNVT_state_64.ReadNV - Error >nvoMissing< not initialized (B)."));
    log.lines.clear();
    unbound.WriteNV();
    const std::string write =
        "Error-Object variable or With block variable not set Line 0 SNVT_state_64.WriteNV";
    EXPECT_THAT(log.lines, ElementsAre(write, write));
}

} // namespace
