// Formatted names of the network variable types. Each type keeps the names
// its point class reads; the bare temperature names show Fahrenheit, as the
// point classes read them.

#include "platform/lns/codecs/bit_field_codecs.h"
#include "platform/lns/codecs/enumeration_codecs.h"
#include "platform/lns/codecs/number_codecs.h"
#include "platform/lns/codecs/standard_formats.h"
#include "platform/lns/codecs/string_codec.h"
#include "platform/lns/codecs/structure_codecs.h"
#include "platform/lns/codecs/switch_codec.h"
#include "platform/lns/codecs/temperature_codecs.h"

namespace platform::lns::codecs {

namespace {

constexpr std::size_t kStringSize = 31;
constexpr std::size_t kStringLength = 30;

void addTemperatures(CodecRegistry& registry) {
    // The setpoint offset point is a SNVT_temp_p that its class reads as a difference.
    const std::vector<std::string> types{"SNVT_temp_p", "SNVT_temp_p_US_diff"};
    addScoped(registry, {"SNVT_temp_p#SI"}, types,
              temperatureCodec(kTempHundredths, TemperatureUnit::Celsius));
    addScoped(registry, {"SNVT_temp_p#US", "SNVT_temp_p"}, types,
              temperatureCodec(kTempHundredths, TemperatureUnit::Fahrenheit));
    addScoped(registry, {"SNVT_temp_p#US_diff"}, types,
              temperatureCodec(kTempHundredths, TemperatureUnit::FahrenheitDifference));

    const std::vector<std::string> setpoints{"SNVT_temp_setpt"};
    addScoped(registry, {"SNVT_temp_setpt#SI"}, setpoints,
              temperatureCodec(kTempHundredths, TemperatureUnit::Celsius, 6));
    addScoped(registry, {"SNVT_temp_setpt#US", "SNVT_temp_setpt"}, setpoints,
              temperatureCodec(kTempHundredths, TemperatureUnit::Fahrenheit, 6));
    addScoped(registry, {"SNVT_temp_setpt#US_diff"}, setpoints,
              temperatureCodec(kTempHundredths, TemperatureUnit::FahrenheitDifference, 6));
}

void addStates(CodecRegistry& registry) {
    // Commas, because the SNVT_state class reads commas (it writes TABs,
    // which the codec takes as well).
    addScoped(registry, {"SNVT_state"}, {"SNVT_state"}, bitFieldCodec({16, ',', 16}));
    // All 64 states out; the class writes only the first 32, the rest clear.
    addScoped(registry, {"SNVT_state_64"}, {"SNVT_state_64"}, bitFieldCodec({64, ' ', 1}));
    addScoped(registry, {"SNVT_switch"}, {"SNVT_switch"}, switchCodec());
}

void addNumbers(CodecRegistry& registry) {
    addScoped(registry, {"SNVT_count"}, {"SNVT_count"}, numberCodec(kCountField));
    addScoped(registry, {"SNVT_time_min"}, {"SNVT_time_min"}, numberCodec(kMinutesField));
    addScoped(registry, {"SNVT_time_sec"}, {"SNVT_time_sec"}, numberCodec(kTenthSecondsField));
    addScoped(registry, {"SNVT_lev_percent"}, {"SNVT_lev_percent"}, numberCodec(kLevelPercentField));
    addScoped(registry, {"SNVT_str_asc"}, {"SNVT_str_asc"}, stringCodec(kStringSize, kStringLength));
}

void addEnumerations(CodecRegistry& registry) {
    addScoped(registry, {"SNVT_hvac_mode"}, {"SNVT_hvac_mode"}, enumerationCodec(hvacModeTable()));
    addScoped(registry, {"SNVT_occupancy"}, {"SNVT_occupancy"}, enumerationCodec(occupancyTable()));
    addScoped(registry, {"SNVT_hvac_status"}, {"SNVT_hvac_status"}, hvacStatusCodec());
    addScoped(registry, {"SNVT_tod_event"}, {"SNVT_tod_event"}, todEventCodec());
}

void addDeviceBytes(CodecRegistry& registry) {
    // How the device presents its own byte types is not known; the plain
    // decimal byte is what their point class reads.
    auto byte = numberCodec(kByteField);
    addScoped(registry, {"UNVTkrnHPUnitStat"}, {"UNVTkrnHPUnitStat"}, byte);
    addScoped(registry, {"UNVTheatCoolAuto"}, {"UNVTheatCoolAuto"}, byte);
    addScoped(registry, {"UNVT_Byte"}, {"UNVTkrnHPUnitStat", "UNVTheatCoolAuto", "UNVT_Byte"}, byte);
}

} // namespace

void addNetworkVariableFormats(CodecRegistry& registry) {
    addTemperatures(registry);
    addStates(registry);
    addNumbers(registry);
    addEnumerations(registry);
    addDeviceBytes(registry);
}

} // namespace platform::lns::codecs
