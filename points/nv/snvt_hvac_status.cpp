/*
 * Reads the unit's HVAC status in either of two text forms. ReadNV reads the format name and value
 * text. The class's own format goes to ParseFormatted, with seven comma-separated fields: mode
 * text, five output percents and the alarm. A raw format goes to ParseRaw, with twelve
 * TAB-separated fields: the mode byte, five signed words as byte pairs and the alarm. Any other
 * format is forced to raw first. A text with the wrong delimiter count is logged and leaves every
 * field as it was.
 */
#include "points/nv/snvt_hvac_status.h"

#include "platform/lns/lns.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/log_sink.h"
#include "points/common/changed_flag.h"
#include "points/common/forced_switch.h"
#include "points/common/format_names.h"
#include "points/common/hvac_tables.h"
#include "points/common/point_reports.h"
#include "points/common/raw_text.h"
#include "points/nv/value_fields.h"

#include <array>
#include <cstddef>

namespace points::nv {

namespace {

using platform::runtime::leadingNumber;
using platform::runtime::roundToByte;
using platform::runtime::textToByte;

constexpr const char* kClass = "SNVT_hvac_status";
// The two refusals differ by the full stop only; the log tells them apart.
constexpr const char* kFormattedError = "SNVT_hvac_status.ReadNV - Data Format Error";
constexpr const char* kRawError = "SNVT_hvac_status.ReadNV - Data Format Error.";
constexpr const char* kNotImplementedPrefix = "SNVT_hvac_status.WriteNV(";
constexpr const char* kNotImplementedSuffix = ") ***NOT IMPLEMENTED***";

constexpr std::size_t kFormattedCommas = 6;
constexpr std::size_t kRawTabs = 11;
// One step of an output level is 0.005 percent.
constexpr double kPercentPerStep = 0.005;
// Line labels: the opening statements, then everything after them.
constexpr int kReadLabel = 0;
constexpr int kParseLabel = 40;

// The alarm field: the number at its start, rounded half to even to a byte.
std::uint8_t alarmByte(const std::string& field) {
    return roundToByte(leadingNumber(field));
}

} // namespace

void SNVT_hvac_status::ReadNV() {
    ClearChangedOnExit clear(m_Changed);
    ErrorScope scope(errNumberReporter(kClass + std::string(kReadNvTail), m_NvName));
    const std::string formatName = readFormatAndValue(scope, kReadLabel, kReadLabel);

    if (formatName == kClass)
        ParseFormatted(scope);
    else if (isRawFormatName(formatName) ||
             forceRawAndReread(scope, {kClass + std::string(kDsUnsupportedTail)}, kParseLabel, kParseLabel))
        ParseRaw(scope);
}

std::array<double*, 5> SNVT_hvac_status::Outputs() {
    return {&m_heat_output_primary, &m_heat_output_secondary, &m_cool_output, &m_econ_output, &m_fan_output};
}

void SNVT_hvac_status::ParseFormatted(ErrorScope& scope) {
    const std::string& text = vIN.str();
    // The limit is one above the expected count, so extra commas fail the size check just as too
    // few do.
    const auto commas = findDelimiters(text, ',', kFormattedCommas + 1);
    if (commas.size() != kFormattedCommas) {
        platform::runtime::writeLog(kFormattedError);
        return;
    }
    const auto fields = fieldsAt(text, commas);
    m_ModeText = fields[0];
    // The mode code comes from the table look-up of the first field, and m_ModeText keeps that
    // text as read.
    m_Mode = hvacModeCode(m_ModeText);
    const auto outputs = Outputs();
    for (std::size_t i = 0; i < outputs.size(); ++i)
        scope.step(kParseLabel, [&] { *outputs[i] = leadingNumber(fields[i + 1]); });
    scope.step(kParseLabel, [&] { m_in_alarm = alarmByte(fields[6]); });
}

void SNVT_hvac_status::ParseRaw(ErrorScope& scope) {
    const std::string& text = vIN.str();
    const auto tabs = findDelimiters(text, kTab, kRawTabs + 1);
    if (tabs.size() != kRawTabs) {
        platform::runtime::writeLog(kRawError);
        return;
    }
    const auto fields = fieldsAt(text, tabs);
    // A byte that does not convert is reported and counts as 0.
    std::array<std::uint8_t, kRawTabs> bytes{};
    for (std::size_t i = 0; i < kRawTabs; ++i) {
        // m_Mode takes byte 0 only when it converted, so a failed mode byte leaves the previous
        // mode, while a failed output byte counts as 0.
        const bool converted = scope.step(kParseLabel, [&] { bytes[i] = textToByte(fields[i]); });
        if (i == 0 && converted)
            m_Mode = bytes[0];
    }
    const auto outputs = Outputs();
    for (std::size_t i = 0; i < outputs.size(); ++i)
        *outputs[i] = signedWord(bytes[1 + 2 * i], bytes[2 + 2 * i]) * kPercentPerStep;
    // The twelfth field is the alarm, parsed from its text rather than taken from the converted
    // bytes.
    scope.step(kParseLabel, [&] { m_in_alarm = alarmByte(fields[kRawTabs]); });
}

void SNVT_hvac_status::WriteNV() {
    ClearChangedOnExit clear(m_Changed);
    if (!m_Changed)
        return;
    ErrorScope scope(errorLineReporter(kClass + std::string(kWriteNvTail)));
    const std::string formatName = formatNameAt(scope, kReadLabel);
    // Nothing is sent; the format name is read only for the log line.
    platform::runtime::writeLog(kNotImplementedPrefix + formatName + kNotImplementedSuffix);
}

} // namespace points::nv
