/*
 * SNVT_count is exercised over a bound network variable: formatted and raw reads, logged errors
 * that carry the variable name, rounding when a value is assigned, raw writes limited to 16 bits,
 * and the forced switch to RAW for unknown format names. Most cases script the next format name
 * and value text, call ReadNV or WriteNV, and then check Value, the log and the number of puts.
 * The format name "Raw" is treated as raw, just like "RAW".
 */
#include "platform/lns/lns_errors.h"
#include "points/nv/snvt_count.h"
#include "tests/support/points/nv_point_fixture.h"

using points::nv::SNVT_count;
using test_support::NvTestDevice;

namespace {
constexpr const char* kName = NvTestDevice::kCount;
// The exact line logged when the text does not fit its format; the value is left unchanged.
constexpr const char* kNotInitialized = "SNVT_count.ReadNV - Error >nviFanHours< data not initialized.";
} // namespace

class SnvtCountTest : public test_support::NvPointTest {
  protected:
    // The point is bound to kName as the fixture is built, before each test body runs.
    SNVT_count point = bound<SNVT_count>(kName);
};

TEST_F(SnvtCountTest, ReadsFormattedAndRaw) {
    // Formatted text is rounded half to even, so 12.5 gives 12 and 13.5 gives 14. Raw "1\t244" is
    // 256 + 244, which is 500.
    const std::tuple<const char*, const char*, double> cases[] = {
        {"SNVT_count", "1234", 1234}, {"SNVT_count", "12.5", 12}, {"SNVT_count", "13.5", 14},
        {"RAW", "1\t244", 500},       {"RAW", "255\t255", 65535}, {"Raw", "0\t7", 7},
    };
    for (const auto& [format, text, value] : cases) {
        nextFormatName(kName, format);
        nextValueText(kName, text);
        point.ReadNV();
        EXPECT_EQ(point.Value(), value) << text;
    }
    // Once the scripted texts are used up, the stored bytes {1,244} are decoded to 500 in the same
    // way.
    setRaw(kName, {1, 244});
    point.ReadNV();
    EXPECT_EQ(point.Value(), 500);
    EXPECT_TRUE(log.lines.empty());
}

// A tab inside formatted text, or no tab in raw text, logs the not-initialized line and keeps the
// 9 assigned before the read.
TEST_F(SnvtCountTest, TabInFormattedTextOrNoneInRawIsNotInitialized) {
    for (const auto& [format, text] : {std::pair{"SNVT_count", "1\t2"}, std::pair{"RAW", "500"}}) {
        point.setValue(9);
        nextFormatName(kName, format);
        nextValueText(kName, text);
        clearLog();
        point.ReadNV();
        EXPECT_EQ(log.lines, std::vector<std::string>{kNotInitialized}) << text;
        EXPECT_EQ(point.Value(), 9);
    }
}

// "lots" logs a type mismatch (13) and "1e20" logs an overflow (6), and both keep 9. When both
// calls fail, each is logged with its own error number and line.
TEST_F(SnvtCountTest, BadTextsAreReportedWithTheirLabels) {
    point.setValue(9);
    nextValueText(kName, "lots");
    point.ReadNV();
    EXPECT_EQ(log.lines, std::vector<std::string>{
                             "Err.Number(13)-Type mismatch Line 30 SNVT_count.ReadNV >nviFanHours<"});
    EXPECT_EQ(point.Value(), 9);
    clearLog();
    nextValueText(kName, "1e20");
    point.ReadNV();
    EXPECT_EQ(log.lines,
              std::vector<std::string>{"Err.Number(6)-Overflow Line 30 SNVT_count.ReadNV >nviFanHours<"});
    clearLog();
    failNext("NetworkVariable.FormatName", kName, platform::lns::kErrNotOpen, "closed");
    failNext("NetworkVariable.Value", kName, platform::lns::kErrInvalidValue, "bad");
    point.ReadNV();
    EXPECT_EQ(log.lines[0], "Err.Number(-2147203302)-closed Line 10 SNVT_count.ReadNV >nviFanHours<");
    EXPECT_EQ(log.lines[1], "Err.Number(-2147203301)-bad Line 15 SNVT_count.ReadNV >nviFanHours<");
}

TEST_F(SnvtCountTest, ValueLetRoundsHalfToEvenAndRefusesOverflow) {
    // An assignment rounds half to even, so 2.5 gives 2 and 3.5 gives 4.
    point.setValue(2.5);
    EXPECT_EQ(point.Value(), 2);
    point.setValue(3.5);
    EXPECT_EQ(point.Value(), 4);
    point.ReadNV();
    // The refused assignment throws and leaves both the read value 0 and the cleared Changed flag
    // untouched.
    EXPECT_THROW(point.setValue(3e10), platform::runtime::PlatformError);
    EXPECT_FALSE(point.Changed());
    EXPECT_EQ(point.Value(), 0);
}

TEST_F(SnvtCountTest, WritesFormattedAndRaw) {
    point.setValue(500);
    point.WriteNV();
    // 500 is put as the bytes {1,244}, and 65535 in RAW is put as {255,255}.
    EXPECT_EQ(rawOf(kName), (platform::lns::codecs::Bytes{1, 244}));
    setFormat(kName, "RAW");
    point.setValue(65535);
    point.WriteNV();
    EXPECT_EQ(rawOf(kName), (platform::lns::codecs::Bytes{255, 255}));
    EXPECT_TRUE(log.lines.empty());
}

// A value outside 0..65535 in RAW is logged as overflow, nothing is put, and Changed is cleared.
TEST_F(SnvtCountTest, RawWriteBeyond16BitsSendsNothing) {
    setFormat(kName, "RAW");
    for (double v : {65536.0, -1.0}) {
        clearLog();
        point.setValue(v);
        point.WriteNV();
        EXPECT_EQ(log.lines, std::vector<std::string>{"Error-Overflow Line 0 SNVT_count.WriteNV"});
        EXPECT_FALSE(point.Changed());
    }
    EXPECT_EQ(putsTo(kName), 0);
}

TEST_F(SnvtCountTest, WriteWithoutAssignmentSendsNothing) {
    point.WriteNV();
    EXPECT_EQ(putsTo(kName), 0);
}

// On the read, "Bogus" is forced to RAW and the stored bytes give 500. On the write, the switch
// fails because the name still reads "SNVT_count". The log shows the last raw text, nothing is put
// and Changed is cleared.
TEST_F(SnvtCountTest, UnknownFormatForcesRawOnReadAndWrite) {
    setRaw(kName, {1, 244});
    nextFormatName(kName, "Bogus");
    nextValueText(kName, "?");
    point.ReadNV();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"SNVT_count.ReadNV - Unsupported DS format.",
                                                   "            Data = >?<",
                                                   "            Attempting to force to >RAW< DSformatType...",
                                                   "            Success"}));
    EXPECT_EQ(point.Value(), 500);

    clearLog();
    point.setValue(7);
    nextFormatName(kName, "Bogus");
    device.faults().returnText("NetworkVariable.FormatName", kName, "SNVT_count");
    point.WriteNV();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"SNVT_count-StrToNV->Bogus< not supported for >1\t244<",
                                                   "            Data = >1\t244<",
                                                   "            Attempting to force to >RAW< DSformatType...",
                                                   "            Failed... DSFormatType = >SNVT_count<"}));
    EXPECT_EQ(putsTo(kName), 0);
    EXPECT_FALSE(point.Changed());
}
