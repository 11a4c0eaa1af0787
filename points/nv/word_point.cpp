/*
 * Carries the read and write logic shared by points held in one 16-bit word, steered by the
 * subclass's Table. ReadNV takes the variable's own format as a single number, or raw text whose
 * high and low fields form a word. An unknown format is forced to raw and read again. WriteNV
 * sends the value back in the same two shapes, forcing raw the same way. The table decides
 * rounding, signedness, the scaling between the raw word and the value, the labels, the report
 * form and the tracing. Both methods clear m_Changed on exit, and WriteNV does nothing unless the
 * value changed.
 */
#include "points/nv/word_point.h"

#include "platform/lns/lns.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/log_sink.h"
#include "points/common/changed_flag.h"
#include "points/common/forced_switch.h"
#include "points/common/format_names.h"
#include "points/common/point_reports.h"
#include "points/common/raw_word.h"

#include <algorithm>

namespace points::nv {

namespace {

using platform::runtime::writeLog;

// Line label of the value conversions and of ReadNV's forced switch.
constexpr int kLabelConvert = 30;

constexpr const char* kNotInitializedHead = ".ReadNV - Error >";
constexpr const char* kNotInitializedTail = "< data not initialized.";
constexpr const char* kNamedWhereHead = " >";

} // namespace

void WordPoint::setValue(double value) {
    // Whole-number points are rounded here, so the stored value already matches what a formatted
    // write later sends as an int32.
    assignField(m_Value, table_->whole ? platform::runtime::roundToInt32(value) : value);
}

bool WordPoint::isFormatted(const std::string& name) const {
    // A table that gives no list matches only its own class name.
    return std::ranges::find(table_->formattedNames, name) != table_->formattedNames.end();
}

std::string WordPoint::where(const char* procedure) const {
    // An example: className "SNVT_count" with kReadNvTail yields the prefix used in every log and
    // report line of ReadNV.
    return table_->className + std::string(procedure);
}

void WordPoint::logUnreadable() const {
    // Which of the two lines is logged depends only on the table, not on the text that failed.
    if (table_->namesUninitialized)
        writeLog(table_->className + std::string(kNotInitializedHead) + m_NvName + kNotInitializedTail);
    else
        writeLog(table_->className + std::string(kResetInBrowserTail));
}

ErrorScope::Reporter WordPoint::readReporter() const {
    const std::string readWhere = where(kReadNvTail);
    // The ErrorLine case leaves the switch and falls through to the shared return below it.
    switch (table_->readReport) {
    case ReadReport::ErrNumber:
        return errNumberReporter(readWhere, m_NvName);
    case ReadReport::ErrorLineNamed:
        return errorLineReporter(readWhere + kNamedWhereHead + m_NvName + kLineEnd);
    case ReadReport::ErrorLine:
        break;
    }
    // Every error is logged, the value not yet available included.
    return errorLineReporter(readWhere);
}

void WordPoint::ReadNV() {
    ClearChangedOnExit clear(m_Changed);
    ErrorScope scope(readReporter());
    const std::string name = readFormatAndValue(scope, table_->formatLabel, table_->valueLabel);

    if (isFormatted(name)) {
        // A formatted text should be a single number, so a tab in it means it holds fields. It is
        // logged as unreadable and m_Value is kept.
        if (countDelimiters(vIN.str(), kTab, 1) != 0)
            logUnreadable();
        else if (table_->whole)
            scope.step(kLabelConvert, [&] { m_Value = toLong(vIN); });
        else
            scope.step(kLabelConvert, [&] { m_Value = toDouble(vIN); });
        return;
    }
    // An unknown format is forced to raw and read again. When forceRawAndReread reports failure,
    // the read ends with m_Value unchanged.
    if (!isRawFormatName(name)) {
        if (!forceRawAndReread(scope, {where(kDsUnsupportedTail)}, kLabelConvert, kLabelConvert))
            return;
    }
    parseRaw(scope);
}

void WordPoint::parseRaw(ErrorScope& scope) {
    // Raw text needs at least one tab to separate its high and low fields. Without one there is
    // nothing to split, and m_Value is kept.
    if (countDelimiters(vIN.str(), kTab, 1) == 0) {
        logUnreadable();
        return;
    }
    const auto [high, low] = readRawWord(scope, vIN.str(), kLabelConvert);
    const std::int32_t word =
        table_->kind == WordKind::Signed ? signedWord(high, low) : unsignedWord(high, low);
    // Without fromRaw the word itself becomes the value. With it, the table scales the word into
    // its unit.
    m_Value = table_->fromRaw ? table_->fromRaw(word) : word;
}

void WordPoint::WriteNV() {
    if (!m_Changed)
        return;
    ClearChangedOnExit clear(m_Changed);
    ErrorScope scope(errorLineReporter(where(kWriteNvTail)));
    const std::string name = formatNameAt(scope, table_->writeLabel);

    if (isFormatted(name)) {
        // For a whole point, m_Value comes either from setValue's rounding or from toLong, so the
        // int32 cast keeps its value.
        if (table_->whole)
            scope.step(table_->writeLabel, [&] { m_NV->setValue(static_cast<std::int32_t>(m_Value)); });
        else
            scope.step(table_->writeLabel, [&] { m_NV->setValue(m_Value); });
        return;
    }
    if (!isRawFormatName(name)) {
        // The StrToNV line carries vIN's text, not m_Value.
        const ForcedSwitchLines lines{strToNvLine(table_->strToNvPrefix, name, vIN.str())};
        if (!forceToRaw(scope, m_NV, lines, vIN.str(), table_->forceLabel, table_->forceLabel))
            return;
    }
    // toRaw maps the value back to a raw count before it is split into a word. The trace prefix
    // stays empty unless tracedWrite is set.
    const double count = table_->toRaw ? table_->toRaw(m_Value) : m_Value;
    putRawWord(scope, count, table_->kind, table_->rawLabel, table_->tracedWrite ? where(".WriteNV - ") : "");
}

} // namespace points::nv
