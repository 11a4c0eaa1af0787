#include "points/nv/snvt_temp_setpt.h"

#include "platform/lns/lns.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/log_sink.h"
#include "points/common/changed_flag.h"
#include "points/common/fahrenheit.h"
#include "points/common/forced_switch.h"
#include "points/common/format_names.h"
#include "points/common/point_reports.h"
#include "points/common/raw_text.h"
#include "points/common/unit_switch.h"
#include "points/nv/value_fields.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

namespace points::nv {

namespace {

using platform::runtime::leadingNumber;
using platform::runtime::numberToText;
using platform::runtime::textToByte;

using platform::runtime::writeLog;

constexpr const char* kClass = "SNVT_temp_setpt";
constexpr const char* kShiftVariable = "nvoSetptShift";
// The presentations of a difference take the values as they are; the
// absolute Fahrenheit ones carry the shift variable's values 32 F up.
constexpr std::array<std::string_view, 2> kDifferenceNames{"SNVT_temp_setpt#SI", "SNVT_temp_setpt#US_diff"};
constexpr std::array<std::string_view, 2> kAbsoluteNames{"SNVT_temp_setpt#US", "SNVT_temp_setpt"};
constexpr const char* kUsDiffSuffix = "#US_diff";

constexpr const char* kCantFind = "SNVT_temp_setpt-Can't find ";
constexpr const char* kSetFormatTypeTitle = "SNVT_temp_setpt.SetFormatType";
constexpr const char* kStrToNvPrefix = "SNVT_temp";
constexpr const char* kDataFormatError = "SNVT_temp_setpt.ReadNV - Data Format Error.";
constexpr const char* kRawNotSupported =
    "SNVT_temp_setpt.ReadNV - RAW type not yet supported force to another type???";
constexpr const char* kOccupiedCoolPrefix = "SNVT_temp_setpt.ReadNV - m_occupied_cool=>";
constexpr const char* kVOutPrefix = "SNVT_temp_setpt.WriteNV - ";

constexpr std::size_t kFields = 6;
constexpr std::size_t kRawTabs = 11;

// Read labels: format name, value and unit flag; the parse under "#SI" and
// "#US_diff"; everything after it.
constexpr int kReadLabel = 0;
constexpr int kDiffParseLabel = 40;
constexpr int kLaterLabel = 60;
constexpr int kWriteLabel = 10;

// Hundredths of a degree Celsius as degrees Fahrenheit, or as a Fahrenheit
// difference for the shift variable.
double fromHundredthsCelsius(int hundredths, bool difference) {
    const double celsius = hundredths / 100.0;
    return difference ? celsiusDiffToFahrenheit(celsius) : celsiusToFahrenheit(celsius);
}

double toHundredthsCelsius(double value, bool difference) {
    return difference ? fahrenheitDiffToCelsiusSteps(value, 100) : fahrenheitToCelsiusSteps(value, 100);
}

} // namespace

void SNVT_temp_setpt::setNvName(std::string name) {
    try {
        NvPoint::setNvName(std::move(name));
    } catch (...) {
        writeLog(kCantFind + m_NvName);
    }
}

void SNVT_temp_setpt::SetFormatType(bool si) {
    // Every error of the switch, the server's included, is shown and the
    // switch goes on.
    auto show = [](const PlatformError& e, int label) {
        showErrorBox(kSetFormatTypeTitle, errorBoxText(e, label));
        return false;
    };
    setFormatType(m_NV, m_FormatName, m_BaseName, si, show, kUsDiffSuffix);
}

std::array<double*, 6> SNVT_temp_setpt::StructureFields() {
    return {&m_occupied_cool, &m_standby_cool, &m_unoccupied_cool,
            &m_occupied_heat, &m_standby_heat, &m_unoccupied_heat};
}

bool SNVT_temp_setpt::IsShiftVariable(ErrorScope& scope, int label) const {
    return scope.test(label, [&] { return m_NV->Name() == kShiftVariable; });
}

bool SNVT_temp_setpt::WritesShiftVariable() const {
    // Only the writes add the offset back; an unbound point has nothing to
    // write to, and its failed put is reported on its own.
    try {
        return m_NV.isBound() && m_NV->Name() == kShiftVariable;
    } catch (...) {
        return false;
    }
}

void SNVT_temp_setpt::ReadNV() {
    ClearChangedOnExit clear(m_Changed);
    ErrorScope scope(errNumberReporter(kClass + std::string(kReadNvTail), m_NvName));

    scope.step(kReadLabel, [&] { m_FormatName = m_NV->FormatName(); });
    scope.step(kReadLabel, [&] { m_SI = isSiFormatName(m_NV->FormatName()); });
    SetFormatType(m_SI);
    scope.step(kReadLabel, [&] { vIN = m_NV->Value(); });

    if (isOneOf(kDifferenceNames, m_FormatName)) {
        ParseFormatted(scope, kDiffParseLabel, false);
    } else if (isOneOf(kAbsoluteNames, m_FormatName)) {
        ParseFormatted(scope, kLaterLabel, true);
    } else if (isRawFormatName(m_FormatName)) {
        ReadRaw(scope);
    } else if (forceRawAndReread(scope, {kClass + std::string(kDsUnsupportedTail)}, kLaterLabel,
                                 kLaterLabel)) {
        ReadRaw(scope);
    }
}

void SNVT_temp_setpt::ParseFormatted(ErrorScope& scope, int label, bool absoluteFahrenheit) {
    const std::string& text = vIN.str();
    const auto commas = findDelimiters(text, ',', kFields);
    if (commas.size() != kFields - 1) {
        writeLog(kDataFormatError);
        return;
    }
    const auto fields = fieldsAt(text, commas);
    const auto targets = StructureFields();
    for (std::size_t i = 0; i < kFields; ++i) {
        double value = 0;
        if (!scope.step(label, [&] { value = leadingNumber(fields[i]); }))
            continue;
        if (absoluteFahrenheit && IsShiftVariable(scope, label))
            value -= kFahrenheitZero;
        *targets[i] = value;
    }
}

void SNVT_temp_setpt::ReadRaw(ErrorScope& scope) {
    writeLog(kRawNotSupported);
    const std::string& text = vIN.str();
    const auto tabs = findDelimiters(text, kTab, kRawTabs + 1);
    if (tabs.size() != kRawTabs) {
        writeLog(kClass + std::string(kResetInBrowserTail));
        return;
    }
    const auto fields = fieldsAt(text, tabs);
    // A byte that does not convert is reported and counts as 0.
    std::array<std::uint8_t, 2 * kFields> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        scope.step(kLaterLabel, [&] { bytes[i] = textToByte(fields[i]); });

    // All six setpoints, decoded as the formatted read gives them, so the
    // values do not jump when the server forced a point to raw text.
    const auto targets = StructureFields();
    for (std::size_t i = 0; i < kFields; ++i) {
        const bool shift = IsShiftVariable(scope, kLaterLabel);
        *targets[i] = fromHundredthsCelsius(signedWord(bytes[2 * i], bytes[2 * i + 1]), shift);
    }
    writeLog(kOccupiedCoolPrefix + numberToText(m_occupied_cool) + kLineEnd);
}

void SNVT_temp_setpt::WriteNV() {
    ClearChangedOnExit clear(m_Changed);
    if (!m_Changed)
        return;
    ErrorScope scope(errorLineReporter(kClass + std::string(kWriteNvTail)));

    scope.step(kWriteLabel, [&] { m_FormatName = m_NV->FormatName(); });

    const bool absoluteFahrenheit = isOneOf(kAbsoluteNames, m_FormatName);
    if (absoluteFahrenheit || isOneOf(kDifferenceNames, m_FormatName)) {
        // The shift goes back through the absolute presentation it was read
        // from, so a value written back unchanged arrives unchanged.
        const bool shift = absoluteFahrenheit && WritesShiftVariable();
        // A field that has no number text (out of range) fails the write
        // here, before anything is sent.
        scope.step(kWriteLabel, [&] {
            std::string vOut;
            for (double* field : StructureFields()) {
                if (!vOut.empty())
                    vOut += ',';
                vOut += numberToText(shift ? *field + kFahrenheitZero : *field);
            }
            m_NV->setValue(vOut);
        });
    } else if (isRawFormatName(m_FormatName)) {
        WriteRaw(scope);
    } else if (forceToRaw(scope, m_NV, {strToNvLine(kStrToNvPrefix, m_FormatName, vIN.str())}, vIN.str(),
                          kWriteLabel, kWriteLabel)) {
        WriteRaw(scope);
    }
}

void SNVT_temp_setpt::WriteRaw(ErrorScope& scope) {
    // The shift variable's raw bytes are Celsius differences, the exact
    // inverse of its raw read: a raw read written back unchanged sends the
    // same bytes, as the formatted write does with its 32 F added back.
    const bool shift = WritesShiftVariable();
    // All twelve bytes first: a setpoint its signed 16-bit field cannot hold
    // is reported and nothing is sent, rather than its low bits or the bytes
    // of the setpoint before it.
    std::array<std::uint8_t, 2 * kFields> bytes{};
    const bool split = scope.step(kWriteLabel, [&] {
        const auto sources = StructureFields();
        for (std::size_t i = 0; i < kFields; ++i) {
            const auto [high, low] = splitWord(toHundredthsCelsius(*sources[i], shift), WordKind::Signed);
            bytes[2 * i] = high;
            bytes[2 * i + 1] = low;
        }
    });
    if (!split)
        return;
    const std::string vOut = tracedRawText({bytes.begin(), bytes.end()}, kVOutPrefix);
    scope.step(kWriteLabel, [&] { m_NV->setValue(vOut); });
}

} // namespace points::nv
