/*
 * Reads and writes sixteen on/off settings, accepting the formatted text only under two fixed
 * names; any other format goes through the raw switch. A formatted text is parsed as digits with
 * blanks between them. A raw text is parsed as two bytes split by one TAB. Both fill m_Bits, which
 * the writes turn back into digit text or raw byte text. A text of the wrong shape is logged and
 * leaves m_Bits as it was.
 */
#include "points/cp/ucpt_soft_jumpers.h"

#include "platform/runtime/log_sink.h"
#include "points/common/point_reports.h"
#include "points/common/raw_text.h"
#include "points/common/raw_word.h"

#include <algorithm>
#include <iterator>

namespace points::cp {

using platform::runtime::writeLog;

namespace {

constexpr const char* kFormattedNames[] = {"#0000000000000000[0].UCPTsoftJumpers", "UCPTsoftJumpers"};

constexpr const char* kReadMethod = ".ReadCP";
// The label of every statement on the value text (the write's all have
// kWriteFormatLabel).
constexpr int kLabelParse = 30;
constexpr std::size_t kFormattedBlanks = 15;

const FormattedCp::Table kTable{
    .className = "UCPTsoftJumpers",
    // The binding's line names the setpoint class.
    .bindClass = "SCPTsetPnts",
    .readMethod = kReadMethod,
    .writeMethod = ".WriteCP",
    .read = {.unknownFormat = kLabelParse},
    .strToNvPrefix = "UCPTsoftJumpers",
    .attempting = kAttemptingLine,
    .write = {.unknownFormat = kWriteFormatLabel, .raw = kWriteFormatLabel, .afterSwitch = kWriteFormatLabel},
};

} // namespace

UCPTsoftJumpers::UCPTsoftJumpers() : FormattedCp(kTable) {}

bool UCPTsoftJumpers::isReadName(const std::string& name) const {
    return std::find(std::begin(kFormattedNames), std::end(kFormattedNames), name) !=
           std::end(kFormattedNames);
}

// The read's failed line names the property's format as CP.FormatName.
FormatSwitch UCPTsoftJumpers::readSwitch() const {
    FormatSwitch toRaw = FormattedCp::readSwitch();
    // Only the failure prefix differs from the base switch; the rest of the switch is kept.
    toRaw.failedPrefix = "            Failed... CP.FormatName = >";
    return toRaw;
}

// Digits at the odd positions 1, 3 ... 31, wherever the blanks stand.
void UCPTsoftJumpers::readFormatted(ErrorScope& scope) {
    const std::string& text = vIN.str();
    // Sixteen digits need fifteen blanks between them. With fewer, the text is rejected before any
    // bit changes.
    if (countDelimiters(text, ' ', kFormattedBlanks) < kFormattedBlanks) {
        scope.step(kLabelParse, [&] { writeLog(lineOf(kReadMethod) + kUnsupportedFormatTail); });
        return;
    }
    m_Bits.readDigits(text);
}

void UCPTsoftJumpers::readRaw(ErrorScope& scope) {
    // Exactly one TAB among the first five looked for means the "high TAB low" form. None, or
    // several, is logged as unsupported.
    if (countDelimiters(vIN.str(), kTab, 5) != 1) {
        scope.step(kLabelParse, [&] { writeLog(lineOf(kReadMethod) + kUnsupportedFormatTail); });
        return;
    }
    const auto word = readRawWord(scope, vIN.str(), kLabelParse);
    // The first raw byte becomes byte 0, whose most significant bit is Bit0.
    m_Bits.setByte(0, word.high);
    m_Bits.setByte(1, word.low);
}

void UCPTsoftJumpers::writeFormatted(ErrorScope& scope) {
    // The digits are put joined by TAB.
    const std::string vOut = m_Bits.digits(kTab);
    scope.step(kWriteFormatLabel, [&] { m_CP->setValue(vOut); });
}

void UCPTsoftJumpers::writeRaw(ErrorScope& scope, int label) {
    scope.step(label, [&] { m_CP->setValue(rawText(m_Bits.bytes())); });
}

} // namespace points::cp
