/*
 * Implements TempPoint, a temperature point driven by its class's table. ReadNV reads names in
 * group 1 as they stand and names in group 2 as absolute Fahrenheit, minus kFahrenheitZero for a
 * difference point. Raw text is decoded from a signed word of hundredths of a degree Celsius, and
 * any other format is forced to raw and read again. WriteNV mirrors these paths. SetFormatType
 * switches units, logging or showing errors as the table says.
 */
#include "points/nv/temp_point.h"

#include "platform/lns/lns.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/log_sink.h"
#include "points/common/changed_flag.h"
#include "points/common/fahrenheit.h"
#include "points/common/forced_switch.h"
#include "points/common/format_names.h"
#include "points/common/point_reports.h"
#include "points/common/raw_word.h"
#include "points/common/unit_switch.h"
#include "points/nv/temp_p_format_names.h"

namespace points::nv {

namespace {

using platform::runtime::writeLog;

constexpr const char* kStrToNvPrefix = "SNVT_temp";
constexpr const char* kUnsupportedFormatTail = "< is an unsupported Format";
constexpr const char* kCase1 = "Case 1-Delimiters in vIN=>";
constexpr const char* kCase2 = "Case 2-Delimiters in vIN=>";
constexpr const char* kTEnd = "< tEnd=";
// A formatted value should hold no TAB; up to this many are found so they can be traced.
constexpr std::size_t kMaxTabs = 5;

// Line labels.
constexpr int kLabelRead = 0;
constexpr int kLabelGroup1 = 30;
constexpr int kLabelGroup2 = 40;
constexpr int kLabelRaw = 40;
constexpr int kLabelWrite = 10;
constexpr int kLabelWriteGroup2 = 22;
constexpr int kLabelForce = 30;

constexpr double kHundredths = 100;

// Raw hundredths to Fahrenheit: 2150 is taken as 21.50 °C and converted as a temperature, or as a
// difference for a difference point.
double fromRaw(std::int32_t hundredths, bool difference) {
    const double celsius = hundredths / kHundredths;
    return difference ? celsiusDiffToFahrenheit(celsius) : celsiusToFahrenheit(celsius);
}

double toRaw(double fahrenheit, bool difference) {
    return difference ? fahrenheitDiffToCelsiusSteps(fahrenheit, kHundredths)
                      : fahrenheitToCelsiusSteps(fahrenheit, kHundredths);
}

} // namespace

std::string TempPoint::where(const char* procedure) const {
    return table_->className + std::string(procedure);
}

void TempPoint::setValue(double value) {
    assignField(m_Value, value);
}

void TempPoint::ReadNV() {
    ClearChangedOnExit clear(m_Changed);
    // Without the Err.Number form every error is logged, the value not yet
    // available included.
    ErrorScope scope(table_->errNumberReads ? errNumberReporter(where(kReadNvTail), m_NvName)
                                            : errorLineReporter(where(kReadNvTail)));
    scope.step(kLabelRead, [&] { m_FormatName = m_NV->FormatName(); });
    scope.step(kLabelRead, [&] { m_SI = isSiFormatName(m_NV->FormatName()); });
    scope.step(kLabelRead, [&] { vIN = m_NV->Value(); });

    // Group 1 is tested first, and its value is taken as it stands.
    const bool group1 = inTempPGroup1(m_FormatName);
    if (group1 || inTempPGroup2(m_FormatName)) {
        const auto tabs = findDelimiters(vIN.str(), kTab, kMaxTabs);
        if (table_->tracesDelimiters) {
            for (std::size_t n = 0; n < tabs.size(); ++n)
                writeLog((group1 ? kCase1 : kCase2) + std::to_string(n + 1) + kTEnd +
                         std::to_string(tabs[n]));
        }
        // Any TAB means raw-shaped text under a formatted name, so nothing is read and the reset
        // line is logged.
        if (!tabs.empty())
            writeLog(where(kResetInBrowserTail));
        else if (group1)
            scope.step(kLabelGroup1, [&] { m_Value = toDouble(vIN); });
        else
            scope.step(kLabelGroup2, [&] {
                const double fahrenheit = toDouble(vIN);
                // Group 2 shows a difference point as an absolute temperature, so kFahrenheitZero
                // is taken off to get the difference back.
                m_Value = table_->difference ? fahrenheit - kFahrenheitZero : fahrenheit;
            });
        return;
    }
    if (!isRawFormatName(m_FormatName)) {
        // The log line names the unknown format; only after a successful switch and reread does
        // the raw parse run.
        if (!forceRawAndReread(scope, {">" + m_FormatName + kUnsupportedFormatTail}, kLabelRaw, kLabelRaw))
            return;
    }
    parseRaw(scope, kLabelRaw);
}

void TempPoint::parseRaw(ErrorScope& scope, int label) {
    // The raw word has two byte fields, so at least one TAB is needed.
    if (countDelimiters(vIN.str(), kTab, 1) == 0) {
        writeLog(where(kResetInBrowserTail));
        return;
    }
    const auto [high, low] = readRawWord(scope, vIN.str(), label);
    // The two bytes are read as a signed word, so temperatures below zero Celsius decode as
    // negative hundredths.
    m_Value = fromRaw(signedWord(high, low), table_->difference);
}

void TempPoint::WriteNV() {
    if (!m_Changed)
        return;
    ClearChangedOnExit clear(m_Changed);
    ErrorScope scope(errorLineReporter(where(kWriteNvTail)));
    // A failed read keeps the name the last read or write saw.
    scope.step(kLabelWrite, [&] { m_FormatName = m_NV->FormatName(); });
    // Group 1 sends the value as it stands, matching the read.
    if (inTempPGroup1(m_FormatName)) {
        scope.step(kLabelWrite, [&] { m_NV->setValue(m_Value); });
        return;
    }
    if (inTempPGroup2(m_FormatName)) {
        // An absolute point sends its value as it stands in group 2; a difference point adds
        // kFahrenheitZero back, so a value read and written unchanged arrives unchanged.
        if (!table_->difference) {
            scope.step(kLabelWriteGroup2, [&] { m_NV->setValue(m_Value); });
            return;
        }
        // Whole degrees; a sum that does not fit is reported and nothing is sent.
        std::int32_t absolute = 0;
        if (scope.step(kLabelWrite,
                       [&] { absolute = platform::runtime::roundToInt32(m_Value + kFahrenheitZero); }))
            scope.step(kLabelWriteGroup2, [&] { m_NV->setValue(absolute); });
        return;
    }
    if (!isRawFormatName(m_FormatName)) {
        const ForcedSwitchLines lines{strToNvLine(kStrToNvPrefix, m_FormatName, vIN.str())};
        // Any other format is switched to raw first, and a failed switch sends nothing.
        if (!forceToRaw(scope, m_NV, lines, vIN.str(), kLabelForce, kLabelForce))
            return;
    }
    // Sent as a signed word of hundredths of a degree Celsius; traced with this class's prefix
    // only when the table asks.
    putRawWord(scope, toRaw(m_Value, table_->difference), WordKind::Signed, kLabelRaw,
               table_->tracedWrite ? where(".WriteNV - ") : "");
}

void TempPoint::SetFormatType(bool si) {
    const std::string switchWhere = where(".SetFormatType");
    setFormatType(m_NV, m_FormatName, m_BaseName, si, [&](const PlatformError& e, int label) {
        // For tables with logsNegativeSwitchErrors, a negative error number is logged and the
        // handler returns true; every other error is shown in a box and returns false.
        if (table_->logsNegativeSwitchErrors && e.number < 0) {
            writeLog(errNumberLine(e, label, switchWhere, m_NvName));
            return true;
        }
        showErrorBox(switchWhere, errorBoxText(e, label));
        return false;
    });
}

} // namespace points::nv
