#include "points/cp/ucpt_temp_p.h"

#include "platform/runtime/conversions.h"
#include "platform/runtime/log_sink.h"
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
constexpr const char* kClassName = "UCPTtemp_p";
constexpr const char* kReadWhere = "UCPTtemp_p.ReadNV";
constexpr const char* kWriteWhere = "UCPTtemp_p.WriteNV";
constexpr const char* kStrToNvPrefix = "UCPTtemp";

// Line labels.
constexpr int kLabelRead = 0;
constexpr int kLabelFormatted = 30;
constexpr int kLabelTabs = 50;
constexpr int kLabelHigh = 62;
constexpr int kLabelLow = 64;
constexpr int kLabelRawValue = 70;
constexpr int kLabelWrite = 10;

// Tenths of a degree Celsius in the raw form.
constexpr double kRawPerDegree = 10.0;
} // namespace

UCPTtemp_p::UCPTtemp_p() : TemperatureCp({kClassName, "", kClassName, kToSiLabels, kToUsLabels}) {}

void UCPTtemp_p::setValue(double value) {
    m_Value = value;
    m_Changed = true;
}

void UCPTtemp_p::ReadCP() {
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
        // The attempt line names RAW, but the property is asked for its "#US"
        // form; the raw parse of that one number then fails and the value
        // arrives with the next read, under the new name.
        const FormatSwitch toUs{rawSwitchLines(lineOf(".ReadNV - Unsupported Format"), vIN.str()),
                                m_CpName + kUsSuffix};
        if (switchFormat(scope, m_CP, toUs, kLabelFormatted)) {
            scope.step(kLabelFormatted, [&] { vIN = m_CP->Value(); });
            readRaw(scope);
        }
    }
}

void UCPTtemp_p::readFormatted(ErrorScope& scope) {
    const auto commas = findDelimiters(vIN.str(), ',', 1);
    if (commas.empty()) {
        scope.step(kLabelFormatted, [&] {
            m_Value = platform::runtime::toNumber(vIN.str());
            m_ValueInSI = m_SI;
        });
        return;
    }
    // A comma is taken for a decimal comma: ask for the "#US" form instead.
    scope.step(kLabelFormatted, [&] {
        writeLog(lineOf(" - Delimiters in vIN=>") + std::to_string(commas.size()) +
                 "< tEnd=" + std::to_string(commas.front()));
    });
    scope.step(kLabelFormatted,
               [&] { writeLog(lineOf(".ReadNV - Attempting to force to ") + m_CpName + kUsSuffix); });
    scope.step(kLabelFormatted, [&] { m_CP->setFormatName(m_CpName + kUsSuffix); });
    scope.step(kLabelFormatted, [&] { writeLog(lineOf(".ReadNV") + kDataFormatErrorTail); });
}

void UCPTtemp_p::readRaw(ErrorScope& scope) {
    std::size_t tabs = 0;
    scope.step(kLabelTabs, [&] { tabs = countDelimiters(vIN.str(), kTab, 12); });
    if (tabs != 1) {
        scope.step(kLabelRawValue, [&] {
            writeLog(lineOf(".ReadNV(") + m_CP->Name() + ")-Unsupported format " + m_CP->FormatName() +
                     ". Reset format in browser..");
        });
        return;
    }
    const auto word = readRawWord(scope, vIN.str(), kLabelHigh, kLabelLow);
    scope.step(kLabelRawValue, [&] {
        m_Value = celsiusToFahrenheit(signedWord(word.high, word.low) / kRawPerDegree);
        m_ValueInSI = false;
    });
}

void UCPTtemp_p::WriteCP() {
    ClearChangedOnExit clear(m_Changed);
    if (!m_Changed)
        return;
    ErrorScope scope(errorLineReporter(kWriteWhere));
    scope.step(kLabelWrite, [&] { m_FormatName = m_CP->FormatName(); });
    if (isFormattedName(m_FormatName)) {
        scope.step(kLabelWrite, [&] { m_CP->setValue(platform::runtime::numberToText(m_Value)); });
    } else if (isRawFormatName(m_FormatName)) {
        writeRaw(scope);
    } else {
        const FormatSwitch toRaw{
            rawSwitchLines(strToNvLine(kStrToNvPrefix, m_FormatName, vIN.str()), vIN.str()), kRawFormatName};
        if (switchFormat(scope, m_CP, toRaw, kLabelWrite))
            writeRaw(scope);
    }
}

// The exact inverse of the raw read, from the unit the value was read in, so
// a value written raw reads back unchanged (68 F is 200 tenths).
void UCPTtemp_p::writeRaw(ErrorScope& scope) {
    const double count =
        m_ValueInSI ? m_Value * kRawPerDegree : fahrenheitToCelsiusSteps(m_Value, kRawPerDegree);
    std::uint8_t high = 0;
    std::uint8_t low = 0;
    if (!scope.step(kLabelWrite, [&] { ValueToBytes(count, high, low); }))
        return; // a value the field cannot hold is not sent at all
    std::string vOut;
    scope.step(kLabelWrite, [&] { vOut = tracedRawText({high, low}, lineOf(".WriteNV - ")); });
    scope.step(kLabelWrite, [&] { m_CP->setValue(vOut); });
}

} // namespace points::cp
