// UCPTulong: one unsigned 16-bit number, formatted or as its byte pair.

#include "points/cp/ucpt_ulong.h"
#include "tests/support/points/cp_fixture.h"

using platform::lns::codecs::Bytes;
using points::cp::UCPTulong;

namespace test_support {
namespace {

// The property name, used both as the formatted format name and as the name given in the log
// lines.
constexpr const char* kName = "UCPTbrownoutRef";
// The exact log line for RAW text that does not split into exactly two byte fields.
constexpr const char* kUnsupported = "UCPTulong.ReadNV - Unsupported format. Reset format in browser..";

class UCPTulongTest : public WshpPropertyTest<UCPTulong> {
  protected:
    UCPTulongTest() : WshpPropertyTest(kName) {}
};

// A formatted read takes the leading number. " 12abc" gives 12 and "" gives 0. "8,50" reads as 850
// but also logs a format error.
TEST_F(UCPTulongTest, FormattedReadTakesTheLeadingNumber) {
    const struct {
        std::string text;
        double value;
        std::vector<std::string> lines;
    } cases[] = {
        {"850", 850, {}},
        {"8,50", 850, {"UCPTulong.ReadNV - Data Format Error."}},
        {" 12abc", 12, {}},
        {"", 0, {}},
    };
    for (const auto& c : cases) {
        clearLog();
        nextValueText(kName, c.text);
        point.ReadCP();
        EXPECT_DOUBLE_EQ(point.Value(), c.value) << c.text;
        EXPECT_EQ(log.lines, c.lines) << c.text;
    }
}

// The value is the high byte × 256 plus the low byte, so 3 × 256 + 82 = 850. The cases run in
// order: the refused texts keep 32768 from the case before them. In "300\t5" the byte that is not
// a byte counts as 0, which gives 5.
TEST_F(UCPTulongTest, RawReadIsTheBytePair) {
    setFormat("RAW");
    const struct {
        std::string text;
        double value;
        std::vector<std::string> lines;
    } cases[] = {
        {"3\t82", 850, {}},
        {"255\t255", 65535, {}},
        {"128\t0", 32768, {}},
        {"3", 32768, {kUnsupported}},
        {"0\t3\t82", 32768, {kUnsupported}},
        {"300\t5", 5, {"Error-Overflow Line 62 UCPTulong.ReadNV"}},
    };
    for (const auto& c : cases) {
        clearLog();
        nextValueText(kName, c.text);
        point.ReadCP();
        EXPECT_DOUBLE_EQ(point.Value(), c.value) << c.text;
        EXPECT_EQ(log.lines, c.lines) << c.text;
    }
}

// An unknown format name is switched, and the read still yields 850, the value the fixture holds.
TEST_F(UCPTulongTest, AnyOtherFormatIsSwitchedToRawAndParsed) {
    faults().returnText("ConfigProperty.FormatName", kName, "SNVT_count", platform::lns::Times::Once);
    point.ReadCP();
    EXPECT_DOUBLE_EQ(point.Value(), 850);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"UCPTulong.ReadNV(UCPTbrownoutRef) - Unsupported Format",
                                                   "            Data = >850<",
                                                   "            Attempting to force to FormatName...",
                                                   "            Success"}));
}

// The first write has no change and so makes no calls. 8573 is 33 × 256 + 125. The RAW write logs
// the high byte first and then both bytes.
TEST_F(UCPTulongTest, WriteSendsTheNumberOrItsBytes) {
    point.ReadCP();
    faults().clearCalls();
    point.WriteCP();
    EXPECT_EQ(callsTo(kName), 0);
    EXPECT_TRUE(log.lines.empty());

    point.setValue(8573);
    point.WriteCP();
    EXPECT_EQ(raw(), (Bytes{33, 125}));
    EXPECT_TRUE(log.lines.empty());

    setFormat("RAW");
    point.setValue(850);
    point.WriteCP();
    EXPECT_FALSE(point.Changed());
    EXPECT_EQ(raw(), (Bytes{3, 82}));
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"UCPTulong.WriteNV - vOut>3\t<", "UCPTulong.WriteNV - vOut>3\t82<"}));
}

// Values outside 0..65535 are logged as overflow and nothing is put, so the fixture's stored
// {3,82} remains.
TEST_F(UCPTulongTest, RawWriteOfAValueOutsideTheFieldPutsNothing) {
    setFormat("RAW");
    for (double value : {65536.0, -1.0, 70000.0}) {
        clearLog();
        point.setValue(value);
        point.WriteCP();
        EXPECT_EQ(log.lines, std::vector<std::string>{"Error-Overflow Line 50 UCPTulong.WriteNV"}) << value;
    }
    EXPECT_EQ(putsTo(kName), 0);
    EXPECT_EQ(raw(), (Bytes{3, 82}));
}

// The unknown format seen on the write forces RAW, and 25 is then written as {0,25}.
TEST_F(UCPTulongTest, UnknownFormatOnWriteGoesRaw) {
    point.ReadCP();
    faults().returnText("ConfigProperty.FormatName", kName, "SNVT_count", platform::lns::Times::Once);
    point.setValue(25);
    point.WriteCP();
    EXPECT_EQ(raw(), (Bytes{0, 25}));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"SNVT_temp-StrToNV->SNVT_count< not supported for >850<",
                                                   "            Data = >850<",
                                                   "            Attempting to force to >RAW< FormatName...",
                                                   "            Success", "UCPTulong.WriteNV - vOut>0\t<",
                                                   "UCPTulong.WriteNV - vOut>0\t25<"}));
}

// The round trip uses 65535, the top of the raw field, and 1234 in the formatted form.
TEST_F(UCPTulongTest, WriteThenReadGivesTheValueBack) {
    for (const std::string format : {kName, "RAW"}) {
        setFormat(format);
        point.setValue(format == "RAW" ? 65535 : 1234);
        point.WriteCP();
        UCPTulong other;
        bind(other, 2, kName);
        other.ReadCP();
        EXPECT_DOUBLE_EQ(other.Value(), point.Value()) << format;
    }
}

} // namespace
} // namespace test_support
