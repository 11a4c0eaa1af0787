// SCPT_str_asc (the location text) and UCPT_Byte (version bytes).

#include "platform/lns/lns_errors.h"
#include "points/cp/scpt_str_asc.h"
#include "points/cp/ucpt_byte.h"
#include "tests/support/points/cp_fixture.h"

using platform::lns::codecs::Bytes;
using points::cp::SCPT_str_asc;
using points::cp::UCPT_Byte;

namespace test_support {
namespace {

// Used as the key for injected faults, call counts and the property node, and quoted verbatim in
// the expected log lines.
constexpr const char* kTextName = "SCPTlocation";
// Also used as a format name in the byte cases, so a format equal to the property's own name takes
// the formatted path rather than the raw one.
constexpr const char* kByteName = "SCPTdevMajVer";

class TextPropertyTest : public CpTest {
  public:
    SCPT_str_asc point;
    // bind runs in SetUp, so each test starts from a freshly bound point.
    void SetUp() override { bind(point, 2, kTextName); }
};

TEST_F(TextPropertyTest, ReadTakesTheTextAsItIs) {
    point.ReadCP();
    EXPECT_EQ(point.Value(), "Building A - Floor 2 - Rm 214");
    // A clean read logs nothing; any line at all fails the test.
    EXPECT_TRUE(log.lines.empty());
}

// Each case writes and then reads back through a second point, so the assertion covers what
// reached the property, not only the local value.
TEST_F(TextPropertyTest, WriteCutsToThirtyBytesOnAWholeCharacter) {
    const std::string twentyNine(29, 'a');
    // With 29 'a' the two-byte "é" would take bytes 30 and 31, so only the 29 'a' remain; with 28
    // 'a' the three-byte euro sign would end at byte 31, so only the 28 'a' remain.
    const struct {
        std::string value;
        std::string written;
    } cases[] = {
        {std::string(40, 'x'), std::string(30, 'x')},
        {std::string(31, 'y'), std::string(30, 'y')},
        {std::string(30, 'z'), std::string(30, 'z')},
        {"", ""},
        // "é" takes bytes 30 and 31: it goes whole, not half.
        {twentyNine + "\xC3\xA9" + "bbb", twentyNine},
        {std::string(28, 'a') + "\xE2\x82\xAC" + "c", std::string(28, 'a')},
    };
    for (const auto& c : cases) {
        point.setValue(c.value);
        point.WriteCP();
        EXPECT_EQ(point.Value(), c.written);
        // A separately bound point shows that the cut text is what the property now holds.
        SCPT_str_asc other;
        bind(other, 2, kTextName);
        other.ReadCP();
        EXPECT_EQ(other.Value(), c.written);
    }
    EXPECT_TRUE(log.lines.empty());
}

// kErrDeviceNotOnline is the one error that is swallowed: the edited value stays, Changed is
// cleared and nothing is logged, while kErrInvalidValue is logged with its number.
TEST_F(TextPropertyTest, ReadFailureIsSilentOnlyForADeviceThatCannotAnswer) {
    point.ReadCP();
    point.setValue("edited");
    // failNext arms a single failure for the named call on this property.
    failNext("ConfigProperty.Value", kTextName, platform::lns::kErrDeviceNotOnline, "Device not online");
    point.ReadCP();
    EXPECT_EQ(point.Value(), "edited");
    EXPECT_FALSE(point.Changed());
    EXPECT_TRUE(log.lines.empty());

    failNext("ConfigProperty.Value", kTextName, platform::lns::kErrInvalidValue, "Broken");
    point.ReadCP();
    EXPECT_EQ(log.lines, std::vector<std::string>{
                             "Err.Number(-2147203301)-Broken Line 0 SCPT_str_asc.ReadCP >SCPTlocation<"});
}

TEST_F(TextPropertyTest, WriteOnlyAfterAChangeAndFailuresAreLogged) {
    point.ReadCP();
    // Calls are cleared here so that callsTo counts only what the unchanged WriteCP does.
    faults().clearCalls();
    point.WriteCP();
    EXPECT_EQ(callsTo(kTextName), 0);
    failNext("ConfigProperty.Value=", kTextName, platform::lns::kErrInvalidValue, "Refused");
    point.setValue("Plant room");
    point.WriteCP();
    EXPECT_FALSE(point.Changed());
    // The refused put still clears Changed, and the log line is labelled WriteNV, not WriteCP.
    EXPECT_EQ(log.lines, std::vector<std::string>{"Error-Refused Line 0 SCPT_str_asc.WriteNV"});
}

class BytePropertyTest : public CpTest {
  public:
    UCPT_Byte point;
    void SetUp() override { bind(point, 1, kByteName); }
    // Gives tests direct access to the node bound to object 1, to change its format or raw bytes
    // under the point.
    std::shared_ptr<platform::lns::ConfigProperty> node() const { return cp(1, kByteName); }
};

TEST_F(BytePropertyTest, ReadsItsOwnFormatAndRaw) {
    // 2 is already present before any ReadCP, which shows that bind itself reads the property.
    EXPECT_EQ(point.Value(), 2); // read by the binding
    const struct {
        std::string format;
        std::string text;
        int value;
        std::string line;
    } cases[] = {
        {kByteName, "3", 3, ""},
        {kByteName, "256", 3, "SCPTdevMajVer.ReadNV-Overflow Line 30"},
        {kByteName, "x", 3, "SCPTdevMajVer.ReadNV-Type mismatch Line 30"},
        {"RAW", "12", 12, ""},
        {"RAW", "-1", 12, "SCPTdevMajVer.ReadNV-Overflow Line 40"},
    };
    // A failed parse keeps the previous value, so the expected value stays 3 after "256" and "x",
    // and 12 after "-1". The logged line number differs by path: 30 for formatted, 40 for raw.
    for (const auto& c : cases) {
        clearLog();
        node()->setFormatName(c.format);
        nextValueText(kByteName, c.text);
        point.ReadCP();
        EXPECT_EQ(point.Value(), c.value) << c.text;
        EXPECT_EQ(log.lines, c.line.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.line});
    }
}

TEST_F(BytePropertyTest, AnyOtherFormatIsSwitchedToRawAndRead) {
    // Times::Once makes FormatName report a foreign format for one call only, so the forced switch
    // to RAW succeeds and the raw byte 9 is then read.
    faults().returnText("ConfigProperty.FormatName", kByteName, "SCPTdevMinVer", platform::lns::Times::Once);
    node()->setRawValue({9});
    point.ReadCP();
    EXPECT_EQ(point.Value(), 9);
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"UCPT_Byte.ReadNV - Unsupported DS format.", "            Data = >9<",
                                        "            Attempting to force to >RAW< FormatName...",
                                        "            Success"}));
    EXPECT_EQ(node()->FormatName(), "RAW");
}

TEST_F(BytePropertyTest, WritePutsTheByteInEveryForm) {
    for (const std::string format : {kByteName, "UCPT_Byte", "RAW"}) {
        node()->setFormatName(format);
        point.setValue(7);
        point.WriteCP();
        EXPECT_FALSE(point.Changed());
        EXPECT_EQ(node()->rawValue(), Bytes{7}) << format;
        // Resetting the raw byte to 0 means the next format's check proves a fresh write, not a
        // leftover 7.
        node()->setRawValue({0});
    }
    EXPECT_TRUE(log.lines.empty());

    // With Times::Once the write silently forces RAW and puts 8.
    faults().returnText("ConfigProperty.FormatName", kByteName, "SCPTdevMinVer", platform::lns::Times::Once);
    point.setValue(8);
    point.WriteCP();
    EXPECT_EQ(node()->rawValue(), Bytes{8});
    EXPECT_TRUE(log.lines.empty()); // the switch is silent when it takes

    // With Times::Always the switch never takes, so nothing is put, the byte stays 8, and only the
    // failure line is logged.
    faults().returnText("ConfigProperty.FormatName", kByteName, "SCPTdevMinVer",
                        platform::lns::Times::Always);
    point.setValue(9);
    point.WriteCP();
    EXPECT_EQ(node()->rawValue(), Bytes{8});
    EXPECT_EQ(log.lines, std::vector<std::string>{"            Failed... FormatName = >SCPTdevMinVer<"});
}

TEST_F(BytePropertyTest, WriteThenReadGivesTheValueBack) {
    point.setValue(200);
    point.WriteCP();
    UCPT_Byte other;
    bind(other, 1, kByteName);
    // No ReadCP is needed because binding reads the property, as at the start of
    // ReadsItsOwnFormatAndRaw.
    EXPECT_EQ(other.Value(), 200);
}

} // namespace
} // namespace test_support
