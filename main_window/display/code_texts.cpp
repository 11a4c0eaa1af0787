/*
 * Turns the device's codes into display texts. Most codes go through small code/text tables that
 * lookup searches, with each caller giving its own fallback: "Unknown" for HVAC modes and unit
 * states, "NULL" for the mode choice box, "Error" or "ERROR" for occupancy and heat/cool/auto.
 * Two-position switches are decided by three tests taken in kTwoPositionTests order, and the first
 * test that holds gives the text. Pump request and flow use switches on the state instead of
 * tables.
 */
#include "main_window/display/code_texts.h"

#include <algorithm>
#include <array>
#include <span>

namespace main_window::display {

namespace {

// 255 is the null value of a byte code. States use -1, and pumpRequestText also reads 255 as null.
constexpr std::uint8_t kNullCode = 255;
constexpr std::int16_t kNullState = -1;
constexpr std::int16_t kRawNullState = 255;

constexpr std::string_view kNull = "NULL";
constexpr std::string_view kUnknown = "Unknown";
constexpr std::string_view kError = "Error";
constexpr std::string_view kErrorUpper = "ERROR";

struct CodeText {
    std::uint8_t code;
    std::string_view text;
};

// The text of the code's row, or the fallback.
std::string_view lookup(std::span<const CodeText> rows, std::uint8_t code, std::string_view fallback) {
    // Linear search in which the first matching row wins. For example, hvacModeText(255) reaches
    // the last row and gives "NULL", while hvacModeText(18) finds no row and gives "Unknown".
    const auto row =
        std::find_if(rows.begin(), rows.end(), [code](const CodeText& r) { return r.code == code; });
    return row == rows.end() ? fallback : row->text;
}

constexpr std::array<CodeText, 19> kHvacModes{{
    {0, "Automatic"},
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
    {kNullCode, kNull},
}};

// Holds only the six offered modes. Code 2 gives "NULL" here although kHvacModes has a text for
// it, and 255 also gives "NULL" through the fallback.
constexpr std::array<CodeText, 6> kHvacModeChoices{{
    {0, "Auto"},
    {1, "Heating"},
    {3, "Cooling"},
    {6, "Off"},
    {9, "Fan Only"},
    {14, "Dehumid"},
}};

// There is no null row, so 255 gives "Unknown".
constexpr std::array<CodeText, 10> kUnitStates{{
    {0, "Off Alarm"},
    {1, "Off"},
    {2, "Start"},
    {3, "Fan Only"},
    {4, "Prepare To Heat"},
    {5, "Heating"},
    {6, "Prepare To Cool"},
    {7, "Cooling"},
    {8, "Prepare To Dehumidify"},
    {9, "Dehumidification"},
}};

constexpr std::array<CodeText, 5> kOccupancyFull{{
    {0, "Occupied"},
    {1, "Unoccupied"},
    {2, "Bypass"},
    {3, "Standby"},
    {kNullCode, kNull},
}};
// A schedule never commands bypass.
constexpr std::array<CodeText, 4> kOccupancySchedule{{
    {0, "Occupied"},
    {1, "Unoccupied"},
    {3, "Standby"},
    {kNullCode, kNull},
}};
// A sensor only tells occupied from unoccupied.
constexpr std::array<CodeText, 3> kOccupancySensor{{
    {0, "Occupied"},
    {1, "Unoccupied"},
    {kNullCode, kNull},
}};

constexpr std::array<CodeText, 5> kHeatCoolAuto{{
    {0, "OFF"},
    {1, "Heat"},
    {2, "Cool"},
    {3, "Auto"},
    {kNullCode, kNull},
}};

} // namespace

std::string_view hvacModeText(std::uint8_t code) {
    return lookup(kHvacModes, code, kUnknown);
}

std::string_view hvacModeChoiceText(std::uint8_t code) {
    return lookup(kHvacModeChoices, code, kNull);
}

std::string_view unitStateText(std::uint8_t code) {
    return lookup(kUnitStates, code, kUnknown);
}

std::string_view occupancyText(Occupancy source, std::uint8_t code) {
    // Schedule code 2 gives "Error" because its table has no bypass row. ManualCommand and
    // Effective share the full table.
    switch (source) {
    case Occupancy::Schedule:
        return lookup(kOccupancySchedule, code, kError);
    case Occupancy::SensorStatusTab:
        return lookup(kOccupancySensor, code, kError);
    case Occupancy::SensorGeneralTab:
        // Uses the same table as the Status tab; only the fallback's case differs. Code 3 gives
        // "ERROR" here and "Error" there.
        return lookup(kOccupancySensor, code, kErrorUpper);
    case Occupancy::ManualCommand:
    case Occupancy::Effective:
        break;
    }
    return lookup(kOccupancyFull, code, kError);
}

std::string_view heatCoolAutoText(std::uint8_t code) {
    return lookup(kHeatCoolAuto, code, kErrorUpper);
}

bool twoPositionHolds(TwoPositionTest test, std::int16_t state, double value) {
    switch (test) {
    case TwoPositionTest::Off:
        // Both the state and the level must match. State 1 with level 99.5 holds none of the three
        // tests, so twoPositionText returns "ERROR".
        return state == 0 && value == 0;
    case TwoPositionTest::On:
        return state == 1 && value == 100.0;
    case TwoPositionTest::Null:
        break;
    }
    // The Null test looks at the state alone, so -1 gives "NULL" at any level.
    return state == kNullState;
}

std::string_view twoPositionTestText(const TwoPositionTexts& texts, TwoPositionTest test) {
    switch (test) {
    case TwoPositionTest::Off:
        return texts.off;
    case TwoPositionTest::On:
        return texts.on;
    case TwoPositionTest::Null:
        break;
    }
    return kNull;
}

std::string_view twoPositionOtherText() {
    return kErrorUpper;
}

// With kFanOnAutoTexts: (0, 0) gives "On", (1, 100) gives "Auto", (-1, 50) gives "NULL", and (2,
// 0) gives "ERROR".
std::string_view twoPositionText(const TwoPositionTexts& texts, std::int16_t state, double value) {
    for (const TwoPositionTest test : kTwoPositionTests)
        if (twoPositionHolds(test, state, value))
            return twoPositionTestText(texts, test);
    return twoPositionOtherText();
}

std::string_view pumpRequestText(std::int16_t state) {
    switch (state) {
    case 0:
        return "Off";
    case 1:
        return "On";
    case kNullState:
    case kRawNullState:
        return kNull;
    default:
        return kError;
    }
}

std::string_view flowText(std::int16_t state, double value) {
    switch (state) {
    case 0:
        return "No Flow";
    case 1:
        // State 1 proves flow only with a level above 0, so (1, 0) gives "No Flow".
        return value > 0 ? "Flow" : "No Flow";
    case kNullState:
        return kNull;
    default:
        return kError;
    }
}

bool flowStateHasText(std::int16_t state) {
    // True exactly for the states that flowText gives a text of their own; every other state
    // yields "Error".
    return state == 0 || state == 1 || state == kNullState;
}

} // namespace main_window::display
