/*
 * Reads a temperature difference from its property. A formatted text is taken as one number unless
 * it holds a comma. A raw text is either "high TAB low" bytes or up to four packed hexadecimal
 * digits; both are hundredths of a Celsius degree, converted to Fahrenheit degrees. Writes put the
 * number formatted, or go through the shared raw path. The write paths in the table use label 50,
 * and the formatted put uses 40.
 */
#include "points/cp/ucpt_temp_dif_p.h"

#include "platform/runtime/log_sink.h"
#include "platform/runtime/runtime_errors.h"
#include "platform/runtime/word16.h"
#include "points/common/fahrenheit.h"
#include "points/common/format_names.h"
#include "points/common/point_reports.h"
#include "points/common/raw_text.h"

namespace points::cp {

using platform::runtime::writeLog;

namespace {

constexpr const char* kRawNotYetLine =
    "UCPTtemp_Dif_p.ReadNV - RAW type not yet supported force to another type?";

// Line labels.
constexpr int kLabelFormatted = 30;
constexpr int kLabelPutNumber = 40;
constexpr int kLabelHexValue = 75;
constexpr int kLabelWriteRaw = 50;

const TemperatureCp::Table kTable{
    .cp =
        {
            .className = "UCPTtemp_Dif_p",
            .read = {.unknownFormat = kLabelFormatted},
            .strToNvPrefix = "UCPTtemp",
            .write = {kLabelWriteRaw, kLabelWriteRaw, kLabelWriteRaw},
        },
    // Hundredths of a degree Celsius in the raw form.
    .rawPerDegree = 100,
    .fromCelsius = celsiusDiffToFahrenheit,
    .fahrenheitToSteps = fahrenheitDiffToCelsiusSteps,
};

// Up to four hexadecimal digits as a signed 16-bit number ("00C8" is 200,
// "FFFF" is -1); anything else is a Type mismatch.
std::int32_t hexWord(const std::string& text) {
    // An empty text or one with more than four digits raises Type mismatch before any digit is
    // read.
    if (text.empty() || text.size() > 4)
        platform::runtime::raiseStandard(platform::runtime::kErrTypeMismatch);
    std::int32_t value = 0;
    for (char c : text)
        value = value * 16 + hexDigit(c);
    // Fewer than four digits cannot reach the sign bit, so the sum is already the value. Four
    // digits are split into bytes and rejoined as signed: "FF38" sums to 65336 and becomes -200, a
    // difference of -2 Celsius degrees.
    if (text.size() < 4)
        return value;
    const auto [high, low] = platform::runtime::wordBytes(value);
    return platform::runtime::signedWord(high, low);
}

} // namespace

UCPTtemp_Dif_p::UCPTtemp_Dif_p() : TemperatureValueCp(kTable) {}

void UCPTtemp_Dif_p::readFormatted(ErrorScope& scope) {
    // A comma means a form this class does not parse. Two lines are logged, and the value is left
    // as it was.
    if (vIN.str().find(',') == std::string::npos) {
        takeNumber(scope, kLabelFormatted);
        return;
    }
    scope.step(kLabelFormatted, [&] { writeLog(lineOf(".ReadCP") + kUnsupportedFormatTail); });
    scope.step(kLabelFormatted, [&] { writeLog(lineOf(".ReadCP") + kDataFormatErrorTail); });
}

void UCPTtemp_Dif_p::readRaw(ErrorScope& scope) {
    // This notice is logged on every raw read, before the text is looked at.
    scope.step(kRawTabsLabel, [&] { writeLog(kRawNotYetLine); });
    std::size_t tabs = 0;
    scope.step(kRawTabsLabel, [&] { tabs = countDelimiters(vIN.str(), kTab, kRawTabsSearched); });
    // One TAB gives "high TAB low" bytes, none gives packed hexadecimal, and two or more are
    // logged as unsupported with the value unchanged.
    if (tabs == 1) {
        takeRawWord(scope);
    } else if (tabs == 0) {
        // The server's packed hexadecimal form of the two bytes.
        scope.step(kLabelHexValue, [&] { takeRawCount(hexWord(vIN.str())); });
    } else {
        scope.step(kLabelHexValue, [&] { writeLog(lineOf(".ReadCP") + kUnsupportedFormatTail); });
    }
}

FormatSwitch UCPTtemp_Dif_p::readSwitch() const {
    // On an unsupported format the property is switched to the raw format name, and the logged
    // line names the format it had.
    return {rawSwitchLines(lineOf(".ReadCP - Unsupported Format <") + m_FormatName + ">", vIN.str()),
            kRawFormatName};
}

void UCPTtemp_Dif_p::writeFormatted(ErrorScope& scope) {
    scope.step(kLabelPutNumber, [&] { m_CP->setValue(m_Value); });
}

} // namespace points::cp
