/*
 * Each function switches on the switch state: -1 gives "NULL", 0 a disabled word, and 1 a word
 * chosen by the level or by the state alone. The two level functions give no text for any other
 * state.
 */
#include "main_window/display/general_command_texts.h"

namespace main_window::display {

namespace {
constexpr std::int16_t kNullState = -1;
constexpr std::int16_t kOff = 0;
constexpr std::int16_t kOn = 1;
// A switch carries at most 200 percent.
constexpr double kLevelLimit = 201;

constexpr std::string_view kNull = "NULL";
constexpr std::string_view kError = "ERROR";
constexpr std::string_view kDisabled = "Disabled";
constexpr std::string_view kEnabled = "Enabled";
constexpr std::string_view kDisable = "Disable";
constexpr std::string_view kEnable = "Enable";
} // namespace

std::optional<std::string_view> levelCommandText(const LevelCommandTexts& texts, std::int16_t state,
                                                 double value) {
    switch (state) {
    case kNullState:
        return kNull;
    case kOff:
        return kDisabled;
    case kOn:
        // Example with the fan texts: level 0 gives "Auto", 100 gives "On", and 201 or -5 gives
        // "ERROR".
        if (value == 0)
            return texts.zeroLevel;
        if (value > 0 && value < kLevelLimit)
            return texts.someLevel;
        return kError;
    default:
        return std::nullopt;
    }
}

std::optional<std::string_view> proofOfFlowCommandText(std::int16_t state, double value) {
    switch (state) {
    case kNullState:
        return kNull;
    case kOff:
        return kDisabled;
    case kOn:
        // State 1 at level 0 or below shows "Disabled", the same as state 0.
        return value > 0 ? kEnabled : kDisabled;
    default:
        return std::nullopt;
    }
}

std::string_view enableCommandText(std::int16_t state) {
    switch (state) {
    case kOff:
        return kDisable;
    case kOn:
        return kEnable;
    // Here any other state, -1 included, shows "NULL" instead of giving no text.
    default:
        return kNull;
    }
}

} // namespace main_window::display
