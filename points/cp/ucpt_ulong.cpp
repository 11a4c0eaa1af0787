/*
 * Reads and writes one unsigned 16-bit number in a property whose formatted names are fixed to
 * UCPTbrownoutRef or the bound name; any other format is switched to raw. A formatted text is
 * taken through leadingNumber. A raw text must be "high TAB low" bytes. Writes put the number as
 * text, or as two raw bytes through putRawWord.
 */
#include "points/cp/ucpt_ulong.h"

#include "platform/runtime/conversions.h"
#include "platform/runtime/log_sink.h"
#include "points/common/format_names.h"
#include "points/common/raw_text.h"
#include "points/common/raw_word.h"

#include <algorithm>
#include <iterator>

namespace points::cp {

using platform::runtime::writeLog;

namespace {

constexpr const char* kReadAttemptingLine = "            Attempting to force to FormatName...";
// The property's formatted names are fixed to its one use.
constexpr const char* kFormattedNames[] = {"UCPTbrownoutRef", "UCPTbrownoutRef#LO",
                                           "#80C4E15503000000[4].UCPTbrownoutRef"};

// Line labels.
constexpr int kLabelFormatted = 40;
constexpr int kLabelTabs = 50;
constexpr int kLabelHigh = 62;
constexpr int kLabelLow = 64;
constexpr int kLabelRawValue = 71;
constexpr int kLabelPutText = 20;
// Shares its value with kLabelFormatted, so an unknown format on write and a formatted read fail
// under the same label.
constexpr int kLabelOther = 40;
constexpr int kLabelWriteRaw = 50;

const FormattedCp::Table kTable{
    .className = "UCPTulong",
    .read = {.unknownFormat = kLabelFormatted},
    .strToNvPrefix = "SNVT_temp",
    .write = {.unknownFormat = kLabelOther, .raw = kLabelWriteRaw, .afterSwitch = kLabelWriteRaw},
    .hexToByteClass = "SNVT_temp_Setpoint",
    .kind = WordKind::Unsigned,
};

} // namespace

UCPTulong::UCPTulong() : FormattedCp(kTable) {}

bool UCPTulong::isReadName(const std::string& name) const {
    // The bound name is also taken as a formatted name.
    return std::find(std::begin(kFormattedNames), std::end(kFormattedNames), name) !=
               std::end(kFormattedNames) ||
           name == m_CpName;
}

void UCPTulong::readFormatted(ErrorScope& scope) {
    // A comma is logged as a data format error, and the value stays as it was.
    if (vIN.str().find(',') == std::string::npos)
        scope.step(kLabelFormatted, [&] { m_Value = platform::runtime::leadingNumber(vIN.str()); });
    else
        scope.step(kLabelFormatted, [&] { writeLog(lineOf(".ReadNV") + kDataFormatErrorTail); });
}

void UCPTulong::readRaw(ErrorScope& scope) {
    std::size_t tabs = 0;
    // Counting stops at two TABs, which is enough to tell one from several.
    scope.step(kLabelTabs, [&] { tabs = countDelimiters(vIN.str(), kTab, 2); });
    if (tabs != 1) {
        scope.step(kLabelRawValue, [&] { writeLog(lineOf(".ReadNV") + kUnsupportedFormatTail); });
        return;
    }
    const auto word = readRawWord(scope, vIN.str(), kLabelHigh, kLabelLow);
    // The bytes join unsigned, so a high byte 0xFF and a low byte 0xFF give 65535, not -1.
    scope.step(kLabelRawValue, [&] { m_Value = unsignedWord(word.high, word.low); });
}

FormatSwitch UCPTulong::readSwitch() const {
    return {rawSwitchLines(lineOf(".ReadNV(") + m_CpName + ") - Unsupported Format", vIN.str(),
                           kReadAttemptingLine),
            kRawFormatName};
}

void UCPTulong::writeFormatted(ErrorScope& scope) {
    scope.step(kLabelPutText, [&] { m_CP->setValue(platform::runtime::numberToText(m_Value)); });
}

// Outside 0 to 65535 nothing is sent.
void UCPTulong::writeRaw(ErrorScope& scope, int label) {
    putRawWord(scope, m_Value, label);
}

} // namespace points::cp
