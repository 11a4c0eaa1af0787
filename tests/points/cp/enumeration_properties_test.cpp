// SCPThvacType and UCPT_Boolean: enumeration texts under the property's own
// format, the decimal byte in raw, a switch to raw for any other format.

#include "platform/lns/lns_errors.h"
#include "points/cp/scpt_hvac_type.h"
#include "points/cp/ucpt_boolean.h"
#include "tests/support/points/cp_fixture.h"

using platform::lns::codecs::Bytes;
using points::cp::SCPThvacType;
using points::cp::UCPT_Boolean;

namespace test_support {
namespace {

constexpr const char* kHvacName = "SCPThvacType";
constexpr const char* kBoolName = "UCPTlocSptEnable";

// Binds the hvac type property on object 2 before each test.
class HvacTypeTest : public CpTest {
  public:
    SCPThvacType point;
    void SetUp() override { bind(point, 2, kHvacName); }
};

TEST_F(HvacTypeTest, OwnFormatReadsTheTextAndItsCode) {
    // Texts outside the table, including a lowercase form of a table text, give code 255, while
    // Value keeps the text as read.
    const struct {
        std::string text;
        int code;
    } cases[] = {{"HVT_GENERIC", 0}, {"HVT_HEAT_PUMP", 3},   {"HVT_AHU", 8},     {"HVT_SELF_CONT", 9},
                 {"HVT_NUL", 255},   {"hvt_heat_pump", 255}, {"Geothermal", 255}};
    for (const auto& c : cases) {
        nextValueText(kHvacName, c.text);
        point.ReadCP();
        EXPECT_EQ(point.Value(), c.text);
        EXPECT_EQ(point.EnumValue(), c.code) << c.text;
    }
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(HvacTypeTest, RawReadsTheDecimalCodeIntoValueOnly) {
    // The first read under the property's own format gives code 3.
    point.ReadCP();
    ASSERT_EQ(point.EnumValue(), 3);
    wshp(kHvacName)->setFormatName("RAW");
    wshp(kHvacName)->setRawValue({8});
    // In raw, Value takes the decimal byte as text while EnumValue keeps its last code.
    point.ReadCP();
    EXPECT_EQ(point.Value(), "8");
    EXPECT_EQ(point.EnumValue(), 3);

    // Text that is not a number fails the raw read at label 0 and leaves Value at "8".
    nextValueText(kHvacName, "x");
    point.ReadCP();
    EXPECT_EQ(point.Value(), "8");
    EXPECT_EQ(log.lines, std::vector<std::string>{"SCPThvacType.ReadNV-Type mismatch Line 0"});

    point.setValue("8");
    wshp(kHvacName)->setRawValue({0});
    // The write sends Value's number as the byte, replacing the 0 set just before.
    point.WriteCP();
    EXPECT_EQ(wshp(kHvacName)->rawValue(), Bytes{8});
}

TEST_F(HvacTypeTest, OwnFormatWriteSendsATableTextAndAHeatPumpForAnyOther) {
    point.setValue("HVT_AHU");
    point.WriteCP();
    EXPECT_EQ(point.EnumValue(), 8);
    EXPECT_EQ(wshp(kHvacName)->rawValue(), Bytes{8});

    // "3" is not a table text, so the heat pump is sent and Value is rewritten to its text.
    point.setValue("3");
    point.WriteCP();
    EXPECT_EQ(point.Value(), "HVT_HEAT_PUMP");
    EXPECT_EQ(point.EnumValue(), 3);
    EXPECT_EQ(wshp(kHvacName)->rawValue(), Bytes{3});
    // A completed write clears the changed flag.
    EXPECT_FALSE(point.Changed());
}

TEST_F(HvacTypeTest, AnyOtherFormatIsSwitchedToRaw) {
    // Times::Once fakes the foreign format for the next name read only. The read then switches to
    // raw, logs the switch and gets the byte as decimal text, "3".
    faults().returnText("ConfigProperty.FormatName", kHvacName, "SNVT_hvac_type", platform::lns::Times::Once);
    point.ReadCP();
    EXPECT_EQ(point.Value(), "3");
    EXPECT_EQ(log.lines, (std::vector<std::string>{"SCPThvacType.ReadNV - Unsupported DS format.",
                                                   "            Data = >HVT_HEAT_PUMP<",
                                                   "            Attempting to force to >RAW< FormatName...",
                                                   "            Success"}));
    clearLog();
    wshp(kHvacName)->setFormatName(kHvacName);
    // On a write the same switch to raw happens without any log line, and the byte 4 is stored.
    faults().returnText("ConfigProperty.FormatName", kHvacName, "SNVT_hvac_type", platform::lns::Times::Once);
    point.setValue("4");
    point.WriteCP();
    EXPECT_EQ(wshp(kHvacName)->rawValue(), Bytes{4});
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(HvacTypeTest, WriteOnlyAfterAChangeAndTheValueComesBack) {
    point.ReadCP();
    // The calls are cleared so the test can show that an unchanged WriteCP does not touch the
    // property at all.
    faults().clearCalls();
    point.WriteCP();
    EXPECT_EQ(callsTo(kHvacName), 0);
    point.setEnumValue(9); // not written: only Value is
    EXPECT_TRUE(point.Changed());
    point.setValue("HVT_VAV");
    point.WriteCP();
    SCPThvacType other;
    bind(other, 2, kHvacName);
    other.ReadCP();
    // HVT_VAV reads back as code 2.
    EXPECT_EQ(other.Value(), "HVT_VAV");
    EXPECT_EQ(other.EnumValue(), 2);
}

class BooleanTest : public CpTest {
  public:
    UCPT_Boolean point;
    // Binds the Boolean property UCPTlocSptEnable on object 2 before each test.
    void SetUp() override { bind(point, 2, kBoolName); }
};

TEST_F(BooleanTest, OwnFormatReadsTheTable) {
    // Only BOOL_TRUE, BOOL_FALSE and BOOL_NUL have codes. Any other text, lowercase included,
    // reads as 0.
    const struct {
        std::string text;
        int code;
    } cases[] = {{"BOOL_TRUE", 1}, {"BOOL_FALSE", 0}, {"BOOL_NUL", 255}, {"BOOL_MAYBE", 0}, {"bool_true", 0}};
    for (const auto& c : cases) {
        // 77 is outside the table, so each case shows that the read replaced it.
        point.setValue(77);
        nextValueText(kBoolName, c.text);
        point.ReadCP();
        EXPECT_EQ(point.Value(), c.code) << c.text;
        EXPECT_FALSE(point.Changed());
    }
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(BooleanTest, RawReadsTheByte) {
    wshp(kBoolName)->setFormatName("RAW");
    // In raw, 256 overflows and "x" is a type mismatch. Both are logged at label 40 and leave the
    // value at the 1 read before.
    const struct {
        std::string text;
        int code;
        std::vector<std::string> lines;
    } cases[] = {{"1", 1, {}},
                 {"256", 1, {"UCPTlocSptEnable.ReadNV-Overflow Line 40"}},
                 {"x", 1, {"UCPTlocSptEnable.ReadNV-Type mismatch Line 40"}},
                 {"255", 255, {}}};
    for (const auto& c : cases) {
        clearLog();
        nextValueText(kBoolName, c.text);
        point.ReadCP();
        EXPECT_EQ(point.Value(), c.code) << c.text;
        EXPECT_EQ(log.lines, c.lines) << c.text;
    }
}

TEST_F(BooleanTest, WriteSendsTheTextOfTheCode) {
    // Under its own format a code outside the table is stored as 0, while raw stores the byte as
    // given.
    const struct {
        std::string format;
        int code;
        int stored;
    } cases[] = {{kBoolName, 1, 1}, {kBoolName, 255, 255}, {kBoolName, 0, 0},
                 {kBoolName, 7, 0}, {"RAW", 1, 1},         {"RAW", 7, 7}};
    for (const auto& c : cases) {
        wshp(kBoolName)->setFormatName(c.format);
        // 42 is preset so that each case's stored byte can only come from this write.
        wshp(kBoolName)->setRawValue({42});
        point.setValue(static_cast<std::uint8_t>(c.code));
        point.WriteCP();
        EXPECT_EQ(wshp(kBoolName)->rawValue(), Bytes{static_cast<std::uint8_t>(c.stored)})
            << c.format << " " << c.code;
    }
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(BooleanTest, AnyOtherFormatIsSwitchedToRaw) {
    // The foreign format shows up once, the switch to raw succeeds, and BOOL_TRUE still reads as
    // 1.
    faults().returnText("ConfigProperty.FormatName", kBoolName, "SNVT_switch", platform::lns::Times::Once);
    point.ReadCP();
    EXPECT_EQ(point.Value(), 1);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"UCPT_Boolean.ReadNV - Unsupported DS format.",
                                                   "            Data = >BOOL_TRUE<",
                                                   "            Attempting to force to >RAW< FormatName...",
                                                   "            Success"}));
    clearLog();
    // With the foreign name returned every time, the read-back keeps it. The failure is logged,
    // the byte stays 1 and the flag is still cleared.
    faults().returnText("ConfigProperty.FormatName", kBoolName, "SNVT_switch", platform::lns::Times::Always);
    point.setValue(0);
    point.WriteCP();
    EXPECT_EQ(wshp(kBoolName)->rawValue(), Bytes{1});
    EXPECT_EQ(log.lines, std::vector<std::string>{"            Failed... FormatName = >SNVT_switch<"});
    EXPECT_FALSE(point.Changed());
}

TEST_F(BooleanTest, FailedPutIsLoggedWithItsLabel) {
    // A refused put of the value is logged with label 22.
    failNext("ConfigProperty.Value=", kBoolName, platform::lns::kErrInvalidValue, "Refused");
    point.setValue(1);
    point.WriteCP();
    EXPECT_EQ(log.lines, std::vector<std::string>{"Error-Refused Line 22 UCPT_Boolean.WriteNV"});
}

TEST_F(BooleanTest, WriteThenReadGivesTheValueBack) {
    // Codes 0, 1 and 255 survive a write followed by a fresh point's read, under both formats.
    for (const std::string format : {kBoolName, "RAW"}) {
        wshp(kBoolName)->setFormatName(format);
        for (std::uint8_t code : {0, 1, 255}) {
            point.setValue(code);
            point.WriteCP();
            UCPT_Boolean other;
            bind(other, 2, kBoolName);
            other.ReadCP();
            EXPECT_EQ(other.Value(), code) << format;
        }
    }
}

} // namespace
} // namespace test_support
