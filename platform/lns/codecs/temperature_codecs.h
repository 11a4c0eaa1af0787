#pragma once
// Temperatures stored as signed 16-bit steps of a degree Celsius (hundredths
// for the standard types, tenths for the device's absolute CPs), shown in
// Celsius, in absolute Fahrenheit (C * 1.8 + 32) or as a Fahrenheit
// difference (C * 1.8). A structure of several such fields is shown as the
// fields in structure order joined by commas.

#include "platform/lns/codecs/value_codec.h"

#include <cstdint>
#include <memory>

namespace platform::lns::codecs {

enum class TemperatureUnit { Celsius, Fahrenheit, FahrenheitDifference };

struct TemperatureField {
    int stepsPerDegree; // 100 or 10
    std::int64_t low;   // lowest raw value a text may give
    std::int64_t high;  // highest (0x7FFF, the invalid value, included)
};

// Hundredths, -273.17 .. 327.67 degC (SNVT_temp_p and the setpoint structures).
inline constexpr TemperatureField kTempHundredths{100, -27317, 32767};
// Tenths, -273.2 .. 3276.7 degC (the device's absolute temperature CPs).
inline constexpr TemperatureField kTempTenths{10, -2732, 32767};
// Hundredths, -10 .. 35 degC: each of SCPTsetPnts' six setpoints.
inline constexpr TemperatureField kSetpointHundredths{100, -1000, 3500};
// Hundredths of a difference, the whole signed range.
inline constexpr TemperatureField kTempDiffHundredths{100, -32768, 32767};

// fields temperatures of 2 bytes each. Celsius shows as many decimals as the
// step needs; Fahrenheit always two, which keeps text -> bytes -> text exact.
std::shared_ptr<const ValueCodec> temperatureCodec(TemperatureField field, TemperatureUnit unit,
                                                   int fields = 1);

} // namespace platform::lns::codecs
