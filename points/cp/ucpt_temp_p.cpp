#include "points/cp/ucpt_temp_p.h"

#include "platform/runtime/conversions.h"
#include "platform/runtime/log_sink.h"
#include "points/common/fahrenheit.h"
#include "points/common/format_names.h"
#include "points/common/point_reports.h"
#include "points/common/raw_text.h"
#include "points/common/unit_switch.h"

namespace points::cp {

using platform::runtime::writeLog;

namespace {

// Line labels.
constexpr int kLabelFormatted = 30;
constexpr int kLabelWrite = 10;

const TemperatureCp::Table kTable{
    .cp =
        {
            .className = "UCPTtemp_p",
            .read = {.unknownFormat = kLabelFormatted},
            .strToNvPrefix = "UCPTtemp",
            .write = {kLabelWrite, kLabelWrite, kLabelWrite},
        },
    // Tenths of a degree Celsius in the raw form.
    .rawPerDegree = 10,
    .fromCelsius = celsiusToFahrenheit,
    .fahrenheitToSteps = fahrenheitToCelsiusSteps,
};

} // namespace

UCPTtemp_p::UCPTtemp_p() : TemperatureValueCp(kTable) {}

void UCPTtemp_p::readFormatted(ErrorScope& scope) {
    const auto commas = findDelimiters(vIN.str(), ',', 1);
    if (commas.empty()) {
        takeNumber(scope, kLabelFormatted);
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
    scope.step(kRawTabsLabel, [&] { tabs = countDelimiters(vIN.str(), kTab, kRawTabsSearched); });
    if (tabs == 1) {
        takeRawWord(scope);
        return;
    }
    scope.step(kRawValueLabel, [&] {
        writeLog(lineOf(".ReadNV(") + m_CP->Name() + ")-Unsupported format " + m_CP->FormatName() +
                 ". Reset format in browser..");
    });
}

// The attempt line names RAW, but the property is asked for its "#US" form;
// the raw parse of that one number then fails and the value arrives with the
// next read, under the new name.
FormatSwitch UCPTtemp_p::readSwitch() const {
    return {rawSwitchLines(lineOf(".ReadNV - Unsupported Format"), vIN.str()), m_CpName + kUsSuffix};
}

void UCPTtemp_p::writeFormatted(ErrorScope& scope) {
    scope.step(kLabelWrite, [&] { m_CP->setValue(platform::runtime::numberToText(m_Value)); });
}

} // namespace points::cp
