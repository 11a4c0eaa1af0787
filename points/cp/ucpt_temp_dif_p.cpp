#include "points/cp/ucpt_temp_dif_p.h"

#include "platform/runtime/conversions.h"
#include "platform/runtime/log_sink.h"
#include "platform/runtime/runtime_errors.h"
#include "points/common/changed_flag.h"
#include "points/common/fahrenheit.h"
#include "points/common/format_names.h"
#include "points/common/point_reports.h"
#include "points/common/raw_text.h"
#include "points/common/raw_word.h"
#include "points/common/unit_switch.h"
#include "points/cp/cp_raw_text.h"
#include "points/cp/cp_reports.h"

namespace points::cp {

using platform::runtime::writeLog;

namespace {
constexpr const char* kClassName = "UCPTtemp_Dif_p";
constexpr const char* kReadWhere = "UCPTtemp_Dif_p.ReadNV";
constexpr const char* kWriteWhere = "UCPTtemp_Dif_p.WriteNV";
constexpr const char* kStrToNvPrefix = "UCPTtemp";
constexpr const char* kRawNotYetLine =
    "UCPTtemp_Dif_p.ReadNV - RAW type not yet supported force to another type?";

// Line labels.
constexpr int kLabelRead = 0;
constexpr int kLabelFormatted = 30;
constexpr int kLabelPutNumber = 40;
constexpr int kLabelTabs = 50;
constexpr int kLabelHigh = 62;
constexpr int kLabelLow = 64;
constexpr int kLabelRawValue = 70;
constexpr int kLabelHexValue = 75;
constexpr int kLabelWrite = 10;
constexpr int kLabelWriteRaw = 50;

// Hundredths of a degree Celsius in the raw form.
constexpr double kRawPerDegree = 100.0;

// Up to four hexadecimal digits as a signed 16-bit number ("00C8" is 200,
// "FFFF" is -1); anything else is a Type mismatch.
std::int32_t hexWord(const std::string& text) {
    if (text.empty() || text.size() > 4)
        platform::runtime::raiseStandard(platform::runtime::kErrTypeMismatch);
    std::int32_t value = 0;
    for (char c : text)
        value = value * 16 + hexDigit(c);
    return text.size() == 4 && value >= 32768 ? value - 65536 : value;
}
} // namespace

UCPTtemp_Dif_p::UCPTtemp_Dif_p() : TemperatureCp({kClassName, "", kClassName, kToSiLabels, kToUsLabels}) {}

void UCPTtemp_Dif_p::setValue(double value) {
    m_Value = value;
    m_Changed = true;
}

void UCPTtemp_Dif_p::ReadCP() {
    ClearChangedOnExit clear(m_Changed);
    ErrorScope scope(errorLineReporter(kReadWhere));
    scope.step(kLabelRead, [&] { m_FormatName = m_CP->FormatName(); });
    scope.step(kLabelRead, [&] { m_SI = isSiFormatName(m_CP->FormatName()); });
    scope.step(kLabelRead, [&] { vIN = m_CP->Value(); });
    if (isFormattedName(m_FormatName)) {
        readFormatted(scope);
    } else if (isRawFormatName(m_FormatName)) {
        readRaw(scope);
    } else {
        const FormatSwitch toRaw{
            rawSwitchLines(lineOf(".ReadCP - Unsupported Format <") + m_FormatName + ">", vIN.str()),
            kRawFormatName};
        if (switchFormat(scope, m_CP, toRaw, kLabelFormatted)) {
            scope.step(kLabelFormatted, [&] { vIN = m_CP->Value(); });
            readRaw(scope);
        }
    }
}

void UCPTtemp_Dif_p::readFormatted(ErrorScope& scope) {
    if (vIN.str().find(',') == std::string::npos) {
        scope.step(kLabelFormatted, [&] {
            m_Value = platform::runtime::toNumber(vIN.str());
            m_ValueInSI = m_SI;
        });
        return;
    }
    scope.step(kLabelFormatted, [&] { writeLog(lineOf(".ReadCP") + kUnsupportedFormatTail); });
    scope.step(kLabelFormatted, [&] { writeLog(lineOf(".ReadCP") + kDataFormatErrorTail); });
}

void UCPTtemp_Dif_p::readRaw(ErrorScope& scope) {
    scope.step(kLabelTabs, [&] { writeLog(kRawNotYetLine); });
    std::size_t tabs = 0;
    scope.step(kLabelTabs, [&] { tabs = countDelimiters(vIN.str(), kTab, 12); });
    if (tabs == 1) {
        const auto word = readRawWord(scope, vIN.str(), kLabelHigh, kLabelLow);
        scope.step(kLabelRawValue, [&] {
            m_Value = celsiusDiffToFahrenheit(signedWord(word.high, word.low) / kRawPerDegree);
            m_ValueInSI = false;
        });
    } else if (tabs == 0) {
        // The server's packed hexadecimal form of the two bytes.
        scope.step(kLabelHexValue, [&] {
            m_Value = celsiusDiffToFahrenheit(hexWord(vIN.str()) / kRawPerDegree);
            m_ValueInSI = false;
        });
    } else {
        scope.step(kLabelHexValue, [&] { writeLog(lineOf(".ReadCP") + kUnsupportedFormatTail); });
    }
}

void UCPTtemp_Dif_p::WriteCP() {
    ClearChangedOnExit clear(m_Changed);
    if (!m_Changed)
        return;
    ErrorScope scope(errorLineReporter(kWriteWhere));
    scope.step(kLabelWrite, [&] { m_FormatName = m_CP->FormatName(); });
    if (isFormattedName(m_FormatName)) {
        scope.step(kLabelPutNumber, [&] { m_CP->setValue(m_Value); });
    } else if (isRawFormatName(m_FormatName)) {
        writeRaw(scope);
    } else {
        const FormatSwitch toRaw{
            rawSwitchLines(strToNvLine(kStrToNvPrefix, m_FormatName, vIN.str()), vIN.str()), kRawFormatName};
        if (switchFormat(scope, m_CP, toRaw, kLabelWriteRaw))
            writeRaw(scope);
    }
}

// The exact inverse of the raw read, from the unit the value was read in
// (3.6 F degrees is 200 hundredths of a Celsius degree).
void UCPTtemp_Dif_p::writeRaw(ErrorScope& scope) {
    const double count =
        m_ValueInSI ? m_Value * kRawPerDegree : fahrenheitDiffToCelsiusSteps(m_Value, kRawPerDegree);
    std::uint8_t high = 0;
    std::uint8_t low = 0;
    if (!scope.step(kLabelWriteRaw, [&] { ValueToBytes(count, high, low); }))
        return; // a value the field cannot hold is not sent at all
    std::string vOut;
    scope.step(kLabelWriteRaw, [&] { vOut = tracedRawText({high, low}, lineOf(".WriteNV - ")); });
    scope.step(kLabelWriteRaw, [&] { m_CP->setValue(vOut); });
}

} // namespace points::cp
