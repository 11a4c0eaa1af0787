/*
 * Checks SNVT_state, a point of sixteen bits, through the shared NV test fixture. A raw text is
 * two tab-separated bytes, with bit 0 as the top bit of the first byte; a formatted text is
 * sixteen comma-separated digits. The tests cover accepted and refused texts, a byte that does not
 * convert, raw and formatted writes, a write with nothing assigned, forcing an unknown format to
 * RAW, and failing reads and writes.
 */
#include "platform/lns/lns_errors.h"
#include "points/nv/snvt_state.h"
#include "tests/support/points/nv_point_fixture.h"

#include <array>

using points::nv::SNVT_state;
using test_support::NvTestDevice;

namespace {
constexpr const char* kName = NvTestDevice::kState;
constexpr const char* kReset = "SNVT_state.ReadNV - Unsupported format. Reset format in browser..";

// Gathers the sixteen getters in order so expectations can compare whole arrays.
std::array<bool, 16> bitsOf(const SNVT_state& p) {
    return {p.Bit0(), p.Bit1(), p.Bit2(),  p.Bit3(),  p.Bit4(),  p.Bit5(),  p.Bit6(),  p.Bit7(),
            p.Bit8(), p.Bit9(), p.Bit10(), p.Bit11(), p.Bit12(), p.Bit13(), p.Bit14(), p.Bit15()};
}

// Builds the expected array with only the listed bits set. The array is indexed directly, so the
// numbers must lie in 0 to 15.
std::array<bool, 16> only(std::initializer_list<int> set) {
    std::array<bool, 16> bits{};
    for (int n : set)
        bits[n] = true;
    return bits;
}
} // namespace

class SnvtStateTest : public test_support::NvPointTest {
  protected:
    SNVT_state point = bound<SNVT_state>(kName);
};

struct StateReadCase {
    const char* format;
    const char* text;
    std::array<bool, 16> bits;
};

TEST_F(SnvtStateTest, ReadsRawAndFormattedBits) {
    std::array<bool, 16> all;
    all.fill(true);
    // 129 is 128 plus 1, giving bits 0 and 7, and 2 in the second byte is bit 14. Spaces around
    // raw bytes are accepted. In formatted texts a digit from 1 to 9 sets a bit, while x or an
    // empty last field clears it.
    const StateReadCase cases[] = {
        {"RAW", "128\t0", only({0})},
        {"RAW", "0\t1", only({15})},
        {"RAW", "255\t255", all},
        {"RAW", "0\t0", only({})},
        {"RAW", "129\t2", only({0, 7, 14})},
        {"RAW", " 128 \t 0 ", only({0})},
        {"SNVT_state", "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1", only({0, 15})},
        {"SNVT_state", "9,x,0,0,0,0,0,0,0,0,0,0,0,0,0,", only({0})},
        {"#0000000000000000[0].SNVT_state", "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,5", only({15})},
    };
    for (const auto& c : cases) {
        nextFormatName(kName, c.format);
        nextValueText(kName, c.text);
        point.ReadNV();
        EXPECT_EQ(bitsOf(point), c.bits) << c.text;
    }
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(SnvtStateTest, ReadsTheServersOwnText) {
    // The stored bytes 0x80 0x01 read as bits 0 and 15 through the server's own text, first under
    // the default format and then under RAW.
    setRaw(kName, {0x80, 0x01});
    point.ReadNV();
    EXPECT_EQ(bitsOf(point), only({0, 15}));
    setFormat(kName, "RAW");
    setRaw(kName, {0x01, 0x80});
    point.ReadNV();
    EXPECT_EQ(bitsOf(point), only({7, 8}));
}

TEST_F(SnvtStateTest, TextsOfTheWrongShapeLeaveTheBits) {
    const std::pair<const char*, const char*> cases[] = {
        {"RAW", "128"},
        {"RAW", "1\t2\t3"},
        {"RAW", ""},
        {"SNVT_state", "1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"},
        {"SNVT_state", "1,0,0"},
    };
    for (const auto& [format, text] : cases) {
        // Each case first reads 128 0 so that only bit 0 is set, and a refused text must leave
        // exactly that. One byte, three bytes, empty text, blanks instead of commas and three
        // fields all log only the reset line.
        nextFormatName(kName, "RAW");
        nextValueText(kName, "128\t0");
        point.ReadNV();
        clearLog();
        nextFormatName(kName, format);
        nextValueText(kName, text);
        point.ReadNV();
        EXPECT_EQ(log.lines, std::vector<std::string>{kReset}) << text;
        EXPECT_EQ(bitsOf(point), only({0})) << text;
    }
}

TEST_F(SnvtStateTest, AByteThatDoesNotConvertCountsAsZero) {
    nextFormatName(kName, "RAW");
    // 300 overflows a byte, so the first byte counts as zero and only bit 15, from the second
    // byte, is set.
    nextValueText(kName, "300\t1");
    point.ReadNV();
    EXPECT_EQ(log.lines,
              std::vector<std::string>{"Err.Number(6)-Overflow Line 30 SNVT_state.ReadNV >nvoBinaryOut<"});
    EXPECT_EQ(bitsOf(point), only({15}));
}

TEST_F(SnvtStateTest, WritesRawAndFormatted) {
    point.setBit0(true);
    point.setBit8(true);
    setFormat(kName, "RAW");
    point.WriteNV();
    // Bits 0 and 8 are the top bits of the two bytes, giving 128 128.
    EXPECT_EQ(rawOf(kName), (platform::lns::codecs::Bytes{128, 128}));

    point.setBit8(false);
    point.setBit15(true);
    setFormat(kName, "SNVT_state");
    point.WriteNV();
    EXPECT_EQ(rawOf(kName), (platform::lns::codecs::Bytes{128, 1}));
    // The value reads back comma-separated, although the next test shows it was sent with tabs.
    EXPECT_EQ(nv(kName)->Value(), "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1");
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(SnvtStateTest, FormattedWriteSendsTheBitsWithTabs) {
    point.setBit0(true);
    point.setBit15(true);
    setFormat(kName, "SNVT_state");
    device.faults().clearCalls();
    point.WriteNV();
    std::string sent;
    // Keeps the last Value= put to this variable, so the check sees the text actually sent.
    for (const auto& call : device.faults().calls())
        if (call.operation == "NetworkVariable.Value=" && call.objectName == kName)
            sent = call.argument;
    EXPECT_EQ(sent, "1\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t1");
}

TEST_F(SnvtStateTest, WritesWithoutAnAssignmentAndReadsBackWhatItWrote) {
    setRaw(kName, {0x81, 0x02});
    point.ReadNV();
    // The device is zeroed after the read. The write, with nothing assigned, sends the bits that
    // were read, 0x81 0x02, back.
    setRaw(kName, {0, 0});
    point.WriteNV();
    EXPECT_EQ(rawOf(kName), (platform::lns::codecs::Bytes{0x81, 0x02}));
}

TEST_F(SnvtStateTest, UnknownFormatForcesRaw) {
    nextFormatName(kName, "Bogus");
    // Two value texts are queued: the question mark is used up by the refused read, and 128 0 by
    // the read after RAW is forced.
    nextValueText(kName, "?");
    nextValueText(kName, "128\t0");
    point.ReadNV();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"SNVT_state.ReadNV - Unsupported DS format.",
                                                   "            Data = >?<",
                                                   "            Attempting to force to >RAW< DSformatType...",
                                                   "            Success"}));
    EXPECT_EQ(bitsOf(point), only({0}));
    clearLog();
    nextFormatName(kName, "Bogus2");
    point.WriteNV();
    // On write, the unsupported-format line quotes the raw text already on the device, and the
    // bytes stay 128 0.
    EXPECT_EQ(log.lines.front(), "SNVT_state-StrToNV->Bogus2< not supported for >128\t0<");
    EXPECT_EQ(rawOf(kName), (platform::lns::codecs::Bytes{128, 0}));
}

TEST_F(SnvtStateTest, FailuresAreReportedAndClearChanged) {
    point.setBit3(true);
    // A failed put logs one error line and still clears Changed; a failed value read clears it
    // too.
    failNext("NetworkVariable.Value=", kName, platform::lns::kErrDeviceNotOnline, "Device not online");
    point.WriteNV();
    EXPECT_EQ(log.lines, std::vector<std::string>{"Error-Device not online Line 0 SNVT_state.WriteNV"});
    EXPECT_FALSE(point.Changed());
    clearLog();
    point.setBit3(true);
    failNext("NetworkVariable.Value", kName, platform::lns::kErrDeviceNotOnline, "Device not online");
    point.ReadNV();
    EXPECT_FALSE(point.Changed());
    EXPECT_EQ(log.lines, std::vector<std::string>{kReset}); // silent; the never-read text has no separators
}
