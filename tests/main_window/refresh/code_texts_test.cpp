/*
 * Checks the rules that turn device codes into the texts the window shows: one per kind of point,
 * given a byte, or a state and a level. Byte rules go through expectTable; the occupancy rule also
 * takes where the text appears, and the two-position rule takes its pair of texts. Each test pins
 * the named codes and what the codes around them fall back to: Unknown, NULL or Error.
 */
#include "main_window/display/code_texts.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace main_window::display;

struct ByteCase {
    int code;
    std::string text;
};

// Codes are held as int so rows can write 255 plainly; each is narrowed to a byte before the call,
// and a mismatch reports its code.
void expectTable(std::string_view (*rule)(std::uint8_t), const std::vector<ByteCase>& cases) {
    for (const auto& c : cases)
        EXPECT_EQ(rule(static_cast<std::uint8_t>(c.code)), c.text) << "code " << c.code;
}

// Codes 0 to 17 are named; 18 up to 254 read Unknown and only 255 reads NULL.
TEST(CodeTexts, HvacModeTextsCoverEveryCode) {
    expectTable(hvacModeText, {{0, "Automatic"},
                               {1, "Heating"},
                               {2, "Morning Warmup"},
                               {3, "Cooling"},
                               {4, "Night Purge"},
                               {5, "PreCool"},
                               {6, "Off"},
                               {7, "Test"},
                               {8, "Emergency Heat"},
                               {9, "Fan Only"},
                               {10, "Free Cool"},
                               {11, "Ice"},
                               {12, "Max Heat"},
                               {13, "Economy"},
                               {14, "Dehumid"},
                               {15, "Calibrate"},
                               {16, "Emergency Cool"},
                               {17, "Emergency Steam"},
                               {18, "Unknown"},
                               {200, "Unknown"},
                               {254, "Unknown"},
                               {255, "NULL"}});
}

// Only 0, 1, 3, 6, 9 and 14 have a choice text, 0 being Auto rather than Automatic; every other
// code, named mode or not, reads NULL.
TEST(CodeTexts, ModeChoiceOffersOnlyItsSixModes) {
    expectTable(hvacModeChoiceText, {{0, "Auto"},
                                     {1, "Heating"},
                                     {2, "NULL"},
                                     {3, "Cooling"},
                                     {6, "Off"},
                                     {9, "Fan Only"},
                                     {14, "Dehumid"},
                                     {17, "NULL"},
                                     {255, "NULL"}});
}

// Every code past 9, 255 included, reads Unknown.
TEST(CodeTexts, UnitStateHasNoNullRow) {
    expectTable(unitStateText, {{0, "Off Alarm"},
                                {1, "Off"},
                                {2, "Start"},
                                {3, "Fan Only"},
                                {4, "Prepare To Heat"},
                                {5, "Heating"},
                                {6, "Prepare To Cool"},
                                {7, "Cooling"},
                                {8, "Prepare To Dehumidify"},
                                {9, "Dehumidification"},
                                {10, "Unknown"},
                                {255, "Unknown"}});
}

TEST(CodeTexts, HeatCoolAutoErrorIsUpperCase) {
    expectTable(heatCoolAutoText,
                {{0, "OFF"}, {1, "Heat"}, {2, "Cool"}, {3, "Auto"}, {4, "ERROR"}, {255, "NULL"}});
}

// Code 2 is Bypass only for the manual command and effective occupancy, code 3 is Standby except
// for the two sensor variants, and the General tab's sensor writes its error in capitals.
TEST(CodeTexts, OccupancyVariantsDifferInBypassStandbyAndCase) {
    struct Row {
        int code;
        const char* schedule;
        const char* manual;
        const char* sensorStatus;
        const char* sensorGeneral;
        const char* effective;
    };
    const Row rows[] = {
        {0, "Occupied", "Occupied", "Occupied", "Occupied", "Occupied"},
        {1, "Unoccupied", "Unoccupied", "Unoccupied", "Unoccupied", "Unoccupied"},
        {2, "Error", "Bypass", "Error", "ERROR", "Bypass"},
        {3, "Standby", "Standby", "Error", "ERROR", "Standby"},
        {4, "Error", "Error", "Error", "ERROR", "Error"},
        {255, "NULL", "NULL", "NULL", "NULL", "NULL"},
    };
    for (const auto& r : rows) {
        const auto code = static_cast<std::uint8_t>(r.code);
        SCOPED_TRACE(r.code);
        EXPECT_EQ(occupancyText(Occupancy::Schedule, code), r.schedule);
        EXPECT_EQ(occupancyText(Occupancy::ManualCommand, code), r.manual);
        EXPECT_EQ(occupancyText(Occupancy::SensorStatusTab, code), r.sensorStatus);
        EXPECT_EQ(occupancyText(Occupancy::SensorGeneralTab, code), r.sensorGeneral);
        EXPECT_EQ(occupancyText(Occupancy::Effective, code), r.effective);
    }
}

TEST(CodeTexts, TwoPositionSwitchNeedsExactLevels) {
    struct Row {
        int state;
        double value;
        const char* humidistat;
        const char* fan;
    };
    // Only state 0 at level 0 and state 1 at exactly 100 give the off and on texts; any other
    // pairing, or a level such as 99.5, is ERROR. State -1 is NULL at any level, but 255 narrowed
    // to int16 stays 255 and is ERROR.
    const Row rows[] = {
        {0, 0, "False", "On"},     {1, 100.0, "True", "Auto"},     {1, 99.5, "ERROR", "ERROR"},
        {1, 50, "ERROR", "ERROR"}, {0, 100, "ERROR", "ERROR"},     {-1, 42, "NULL", "NULL"},
        {-1, 0, "NULL", "NULL"},   {255, 127.5, "ERROR", "ERROR"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.state << " " << r.value);
        EXPECT_EQ(twoPositionText(kHumidistatTexts, static_cast<std::int16_t>(r.state), r.value),
                  r.humidistat);
        EXPECT_EQ(twoPositionText(kFanOnAutoTexts, static_cast<std::int16_t>(r.state), r.value), r.fan);
    }
}

// Both -1 and 255 read NULL here, unlike the two-position rule.
TEST(CodeTexts, PumpRequestReadsNullForBothInvalidStates) {
    EXPECT_EQ(pumpRequestText(0), "Off");
    EXPECT_EQ(pumpRequestText(1), "On");
    EXPECT_EQ(pumpRequestText(-1), "NULL");
    EXPECT_EQ(pumpRequestText(255), "NULL");
    EXPECT_EQ(pumpRequestText(2), "Error");
    EXPECT_EQ(pumpRequestText(-2), "Error");
}

// State 1 needs a level above 0, as little as 0.5, to read Flow; state 0 reads No Flow even at
// level 100.
TEST(CodeTexts, FlowNeedsStateOneAndALevel) {
    EXPECT_EQ(flowText(0, 100), "No Flow");
    EXPECT_EQ(flowText(1, 0), "No Flow");
    EXPECT_EQ(flowText(1, 0.5), "Flow");
    EXPECT_EQ(flowText(1, 100), "Flow");
    EXPECT_EQ(flowText(-1, 100), "NULL");
    EXPECT_EQ(flowText(5, 100), "Error");
    EXPECT_EQ(flowText(2, 0), "Error");
    // flowStateHasText is true for -1 but false for 255, so flow has no second null state as the
    // pump does.
    EXPECT_TRUE(flowStateHasText(-1));
    EXPECT_FALSE(flowStateHasText(255));
}

} // namespace
