#pragma once
// What the General tab's command combo boxes show for the commands the unit
// holds on its switch inputs, where these differ from the shared code texts:
// the fan and humidistat commands by state and level, the proof of flow,
// and the plain enables. No text (nullopt) means the box keeps what it shows:
// a switch state outside the known rows (a raw null state, 255) has none.
// Pure: no window, no device.

#include <cstdint>
#include <optional>
#include <string_view>

namespace main_window::display {

// A commanded switch with a level: state 1 at level 0 is the first text,
// state 1 at a level above 0 and below 201 the second.
struct LevelCommandTexts {
    std::string_view zeroLevel;
    std::string_view someLevel;
};
inline constexpr LevelCommandTexts kFanCommandTexts{"Auto", "On"};
inline constexpr LevelCommandTexts kHumidistatCommandTexts{"Dry", "Humid"};
std::optional<std::string_view> levelCommandText(const LevelCommandTexts& texts, std::int16_t state,
                                                 double value);

// cbonviComprEnable: "Enabled" when flow is proven (state 1, level above 0).
std::optional<std::string_view> proofOfFlowCommandText(std::int16_t state, double value);

// cbonviAuxHeatEnable, cbonviEnergyHoldOff: by the state alone.
std::string_view enableCommandText(std::int16_t state);

} // namespace main_window::display
