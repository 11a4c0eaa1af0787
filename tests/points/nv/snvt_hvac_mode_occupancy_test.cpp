// SNVT_hvac_mode and SNVT_occupancy through the object server: table texts
// matched whole, 255 for unknown texts, the null text for unknown codes, the
// device's "UNVTheatCoolAuto" names, raw bytes and the binding's box.

#include "platform/ui/scripted_message_boxes.h"
#include "points/common/hvac_tables.h"
#include "points/nv/snvt_hvac_mode.h"
#include "points/nv/snvt_occupancy.h"
#include "tests/support/points/structured_device.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

namespace {

using points::nv::SNVT_hvac_mode;
using points::nv::SNVT_occupancy;
using ::testing::ElementsAre;

// The variable names the structured device serves for the mode and occupancy points.
constexpr const char* kMode = "nviApplicMode";
constexpr const char* kOccupancy = "nviOccManCmd";

// The message boxes are scripted, so the tests can count and inspect the boxes the points show
// instead of showing them.
class EnumeratedTest : public ::testing::Test {
  protected:
    points_test::StructuredDevice dev;
    test_support::LogCapture log;
    platform::ui::ScriptedMessageBoxScope boxes;

    // The device is set before the name, because setNvName looks the name up on that device and
    // shows a box when the lookup fails.
    template <class Point> void bind(Point& p, const char* name) {
        p.setDevice(dev.device());
        p.setNvName(name);
    }
    // How many values were put on the variable.
    int putCount(const char* name) const {
        int count = 0;
        for (const auto& call : dev.faults().calls())
            if (call.operation == "NetworkVariable.Value=" && call.objectName == name)
                ++count;
        return count;
    }
};

// Texts match only whole and with the same case. Any other text gives 255. Codes past the table,
// 18 for the mode and 4 for occupancy, map to the null text, and so does 255.
TEST(HvacTables, TextsMatchWholeAndWithCase) {
    EXPECT_EQ(points::hvacModeCode("HVAC_AUTO"), 0);
    EXPECT_EQ(points::hvacModeCode("HVAC_DEHUMID"), 14);
    EXPECT_EQ(points::hvacModeCode("HVAC_EMERG_STEAM"), 17);
    EXPECT_EQ(points::hvacModeCode("HVAC_NUL"), 255);
    EXPECT_EQ(points::hvacModeCode("hvac_auto"), 255);
    EXPECT_EQ(points::hvacModeCode("HVAC_AUTO "), 255);
    EXPECT_EQ(points::hvacModeCode(""), 255);
    EXPECT_EQ(points::hvacModeText(3), "HVAC_COOL");
    EXPECT_EQ(points::hvacModeText(17), "HVAC_EMERG_STEAM");
    EXPECT_EQ(points::hvacModeText(18), "HVAC_NUL");
    EXPECT_EQ(points::hvacModeText(255), "HVAC_NUL");
    EXPECT_EQ(points::occupancyCode("OC_STANDBY"), 3);
    EXPECT_EQ(points::occupancyCode("OC_NUL"), 255);
    EXPECT_EQ(points::occupancyText(4), "OC_NUL");
    EXPECT_EQ(points::occupancyText(255), "OC_NUL");
    EXPECT_EQ(points::HVAC_DEHUMID, 14);
    EXPECT_EQ(points::HVAC_NUL, 255);
}

struct ModeReadCase {
    const char* text;
    int code;
};

class HvacModeRead : public EnumeratedTest, public ::testing::WithParamInterface<ModeReadCase> {};

// Formatted text must be a table text. A digit string such as "3", or a name outside the table,
// reads as 255.
TEST_P(HvacModeRead, FormattedTextGivesItsCode) {
    SNVT_hvac_mode mode;
    bind(mode, kMode);
    dev.scriptValue(kMode, GetParam().text);
    mode.ReadNV();
    EXPECT_EQ(mode.Value(), GetParam().code);
    EXPECT_TRUE(log.lines.empty());
}

INSTANTIATE_TEST_SUITE_P(Texts, HvacModeRead,
                         ::testing::Values(ModeReadCase{"HVAC_DEHUMID", 14},
                                           ModeReadCase{"HVAC_EMERG_STEAM", 17}, ModeReadCase{"HVAC_AUTO", 0},
                                           ModeReadCase{"HVAC_NUL", 255}, ModeReadCase{"hvac_auto", 255},
                                           ModeReadCase{"HVAC_AUTO ", 255},
                                           ModeReadCase{"HVAC_MAX_COOL", 255}, ModeReadCase{"3", 255}));

TEST_F(EnumeratedTest, OccupancyTextsReadAndUnknownOnesRead255) {
    SNVT_occupancy occupancy;
    bind(occupancy, kOccupancy);
    // Each case clears the fault script and recorded calls before it scripts its text.
    for (const auto& [text, code] : std::vector<std::pair<std::string, int>>{
             {"OC_STANDBY", 3}, {"OC_OCCUPIED", 0}, {"OC_NUL", 255}, {"OC_standby", 255}, {"", 255}}) {
        dev.faults().clear();
        dev.scriptValue(kOccupancy, text);
        occupancy.ReadNV();
        EXPECT_EQ(occupancy.Value(), code) << text;
    }
}

// Codes 0..17 are stored as they are. 18 and 200 go out as the null text and are stored as 255.
// For occupancy, 2 is kept and 4 becomes 255.
TEST_F(EnumeratedTest, WritesTheTableTextOrTheNullText) {
    SNVT_hvac_mode mode;
    bind(mode, kMode);
    // The server takes a decimal too; only the null text stores 255 for 18.
    for (int code : {0, 3, 14, 17, 18, 200, 255}) {
        mode.setValue(static_cast<std::uint8_t>(code));
        mode.WriteNV();
        const int stored = dev.nv(kMode)->rawValue().at(0);
        EXPECT_EQ(stored, code <= 17 ? code : 255) << code;
        EXPECT_FALSE(mode.Changed());
    }
    SNVT_occupancy occupancy;
    bind(occupancy, kOccupancy);
    for (int code : {2, 4, 255}) {
        occupancy.setValue(static_cast<std::uint8_t>(code));
        occupancy.WriteNV();
        EXPECT_EQ(dev.nv(kOccupancy)->rawValue().at(0), code <= 3 ? code : 255) << code;
    }
    EXPECT_TRUE(log.lines.empty());
}

// The mode point accepts the device's "UNVTheatCoolAuto" format name, both bare and as the last
// part of a dotted name. The occupancy point does not, and its forced switch fails.
TEST_F(EnumeratedTest, DeviceHeatCoolAutoNamesAreFormattedForTheModeOnly) {
    SNVT_hvac_mode mode;
    bind(mode, kMode);
    for (const char* name : {"UNVTheatCoolAuto", "#80C4E15503000000[4].UNVTheatCoolAuto"}) {
        dev.faults().clear();
        dev.scriptFormatName(kMode, name);
        dev.scriptValue(kMode, "HVAC_COOL");
        mode.ReadNV();
        EXPECT_EQ(mode.Value(), 3) << name;
    }
    EXPECT_TRUE(log.lines.empty());

    SNVT_occupancy occupancy;
    bind(occupancy, kOccupancy);
    dev.faults().clear();
    dev.scriptFormatName(kOccupancy, "UNVTheatCoolAuto");
    occupancy.ReadNV();
    EXPECT_EQ(log.lines.at(0), "SNVT_occupancy.ReadNV - Unsupported DS format.");
    EXPECT_EQ(log.lines.back(), "            Failed... DSFormatType = >UNVTheatCoolAuto<");
}

// In RAW the byte 14 reads as 14, and a write puts the decimal text "9".
TEST_F(EnumeratedTest, RawBytesReadAndWriteAsDecimalDigits) {
    dev.setFormat(kMode, "RAW");
    dev.nv(kMode)->setRawValue({14});
    SNVT_hvac_mode mode;
    bind(mode, kMode);
    mode.ReadNV();
    EXPECT_EQ(mode.Value(), 14);

    mode.setValue(9);
    mode.WriteNV();
    EXPECT_EQ(dev.nv(kMode)->Value(), "9");
    EXPECT_TRUE(log.lines.empty());
}

// The raw text "300" does not fit a byte. It is logged as overflow, and the code 6 from the first
// read stays.
TEST_F(EnumeratedTest, RawTextOutOfRangeIsReportedAndKeepsTheCode) {
    dev.setFormat(kMode, "RAW");
    dev.nv(kMode)->setRawValue({6});
    SNVT_hvac_mode mode;
    bind(mode, kMode);
    mode.ReadNV();
    dev.scriptValue(kMode, "300");
    mode.ReadNV();
    EXPECT_THAT(log.lines,
                ElementsAre("Err.Number(6)-Overflow Line 0 SNVT_hvac_mode.ReadNV >nviApplicMode<"));
    EXPECT_EQ(mode.Value(), 6);
}

// "raw" in lower case is not taken as raw, so the forced switch runs, succeeds and reads the
// stored 2.
TEST_F(EnumeratedTest, RawInOtherLetterCaseTakesTheForcedSwitch) {
    dev.nv(kOccupancy)->setRawValue({2});
    dev.setFormat(kOccupancy, "RAW");
    dev.scriptFormatNameOnce(kOccupancy, "raw");
    SNVT_occupancy occupancy;
    bind(occupancy, kOccupancy);
    occupancy.ReadNV();
    EXPECT_THAT(log.lines,
                ElementsAre("SNVT_occupancy.ReadNV - Unsupported DS format.", "            Data = >2<",
                            "            Attempting to force to >RAW< DSformatType...",
                            "            Success"));
    EXPECT_EQ(occupancy.Value(), 2);
}

// The unsupported name seen on the write forces RAW, and then the code 3 is written as its single
// byte.
TEST_F(EnumeratedTest, ForcedSwitchOnWriteSendsTheDigits) {
    SNVT_hvac_mode mode;
    bind(mode, kMode);
    mode.ReadNV(); // vIN "HVAC_AUTO"
    dev.scriptFormatNameOnce(kMode, "SNVT_hvac_mode#XX");
    mode.setValue(3);
    mode.WriteNV();
    EXPECT_THAT(log.lines,
                ElementsAre("SNVT_hvac_mode-StrToNV->SNVT_hvac_mode#XX< not supported for >HVAC_AUTO<",
                            "            Data = >HVAC_AUTO<",
                            "            Attempting to force to >RAW< DSformatType...",
                            "            Success"));
    EXPECT_EQ(dev.nv(kMode)->FormatName(), "RAW");
    EXPECT_EQ(dev.nv(kMode)->rawValue().at(0), 3);
}

// A write with no change makes no calls. Assigning the same code again counts as a change and
// leads to exactly one put.
TEST_F(EnumeratedTest, SameCodeAgainIsChangedAndSent) {
    SNVT_occupancy occupancy;
    bind(occupancy, kOccupancy);
    occupancy.ReadNV();
    dev.faults().clearCalls();
    occupancy.WriteNV();
    EXPECT_TRUE(dev.faults().calls().empty());
    occupancy.setValue(occupancy.Value());
    EXPECT_TRUE(occupancy.Changed());
    occupancy.WriteNV();
    EXPECT_EQ(putCount(kOccupancy), 1);
}

// The read replaces the assigned 6 with the device's HVAC_HEAT code, 1, and clears Changed.
TEST_F(EnumeratedTest, ReadAfterAssignmentKeepsTheDevicesCode) {
    SNVT_hvac_mode mode;
    bind(mode, kMode);
    dev.scriptValue(kMode, "HVAC_HEAT");
    mode.setValue(6);
    mode.ReadNV();
    EXPECT_EQ(mode.Value(), 1);
    EXPECT_FALSE(mode.Changed());
}

// A name the device lacks does not throw. It shows one critical box titled by the class and its
// NvName. Later reads only log, twice per read, and the value counts as 0. A point with no device
// shows a second box.
TEST_F(EnumeratedTest, NameTheDeviceLacksShowsABoxOnce) {
    SNVT_hvac_mode mode;
    mode.setDevice(dev.device());
    EXPECT_NO_THROW(mode.setNvName("nviMissing"));
    ASSERT_EQ(boxes->shown().size(), 1u);
    EXPECT_EQ(boxes->shown()[0].title, "SNVT_hvac_mode.NvName");
    EXPECT_EQ(boxes->shown()[0].text.rfind("Error - ", 0), 0u);
    EXPECT_EQ(boxes->shown()[0].text.substr(boxes->shown()[0].text.size() - 7), " Line 0");
    EXPECT_EQ(boxes->shown()[0].icon, platform::ui::MsgBoxIcon::Critical);
    EXPECT_TRUE(log.lines.empty());

    mode.setValue(7);
    mode.ReadNV();
    const std::string line = "Err.Number(91)-Object variable or With block variable not set Line 0 "
                             "SNVT_hvac_mode.ReadNV >nviMissing<";
    EXPECT_THAT(log.lines, ElementsAre(line, line));
    EXPECT_EQ(mode.Value(), 0); // never read: the empty value counts 0
    EXPECT_EQ(boxes->shown().size(), 1u);

    SNVT_occupancy occupancy;
    occupancy.setNvName(kOccupancy); // no device either
    ASSERT_EQ(boxes->shown().size(), 2u);
    EXPECT_EQ(boxes->shown()[1].title, "SNVT_occupancy.NvName");
    EXPECT_EQ(boxes->shown()[1].text, "Error - Object variable or With block variable not set Line 0");
}

} // namespace
