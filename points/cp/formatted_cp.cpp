/*
 * Runs ReadCP and WriteCP for the formatted properties. Each picks its path from the format name
 * it reads first: one of the class's own names, raw, or any other name, which is switched before
 * the value is handled. The class's table gives the texts of the error lines and the step labels,
 * and its overrides parse or put the value itself.
 */
#include "points/cp/formatted_cp.h"

#include "points/common/changed_flag.h"
#include "points/common/format_names.h"
#include "points/common/point_reports.h"
#include "points/cp/cp_raw_text.h"

namespace points::cp {

void FormattedCp::ReadCP() {
    ClearChangedOnExit clear(m_Changed);
    ErrorScope scope(table_->namedReads ? namedReadReporter(m_CpName)
                                        : errorLineReporter(lineOf(table_->readMethod)));
    if (!keepsFormatName_)
        m_FormatName.clear();
    scope.step(table_->read.formatName, [&] { m_FormatName = m_CP->FormatName(); });
    readUnit(scope);
    // The value text is read before the branch, so every path has it, including the data line of
    // the switch.
    scope.step(table_->read.value, [&] { vIN = m_CP->Value(); });
    if (isReadName(m_FormatName)) {
        readFormatted(scope);
    } else if (isRawFormatName(m_FormatName)) {
        readRaw(scope);
    } else if (switchFormat(scope, m_CP, readSwitch(), table_->read.unknownFormat)) {
        scope.step(table_->read.unknownFormat, [&] { vIN = m_CP->Value(); });
        if (table_->parsesAfterSwitch)
            readRaw(scope);
    }
}

void FormattedCp::WriteCP() {
    ClearChangedOnExit clear(m_Changed);
    // Without a pending change nothing is read or written.
    if (!m_Changed)
        return;
    ErrorScope scope(errorLineReporter(lineOf(table_->writeMethod)));
    if (!keepsFormatName_)
        m_FormatName.clear();
    scope.step(kWriteFormatLabel, [&] { m_FormatName = m_CP->FormatName(); });
    if (isWriteName(m_FormatName))
        writeFormatted(scope);
    else if (isRawFormatName(m_FormatName))
        writeRaw(scope, table_->write.raw);
    else if (switchFormat(scope, m_CP, writeSwitch(), table_->write.unknownFormat))
        writeRaw(scope, table_->write.afterSwitch);
}

FormatSwitch FormattedCp::readSwitch() const {
    return {rawSwitchLines(lineOf(table_->readMethod + std::string(" - Unsupported DS format.")), vIN.str(),
                           table_->attempting),
            kRawFormatName};
}

FormatSwitch FormattedCp::writeSwitch() const {
    // Without a StrToNV prefix the switch logs nothing, not even its success line.
    if (table_->strToNvPrefix == nullptr)
        return {{}, kRawFormatName, false};
    return {rawSwitchLines(strToNvLine(table_->strToNvPrefix, m_FormatName, vIN.str()), vIN.str(),
                           table_->attempting),
            kRawFormatName};
}

std::uint8_t FormattedCp::HexToByte(const std::string& text) const {
    // The error line names hexToByteClass when it is set, for example SNVT_temp_Setpoint for
    // SCPTsetPnts.
    return hexToByte(text, table_->hexToByteClass ? table_->hexToByteClass : table_->className);
}

void FormattedCp::ValueToBytes(double value, std::uint8_t& hi, std::uint8_t& lo) const {
    valueToBytes(
        value, table_->kind, [this](const std::string& hex) { return HexToByte(hex); }, hi, lo);
}

void FormattedCp::putTracedRaw(ErrorScope& scope, const std::vector<std::uint8_t>& bytes, int label) {
    std::string vOut;
    scope.step(label, [&] { vOut = tracedRawText(bytes, lineOf(table_->writeMethod + std::string(" - "))); });
    scope.step(label, [&] { m_CP->setValue(vOut); });
}

void FormattedCp::putRawWord(ErrorScope& scope, double count, int label) {
    std::uint8_t high = 0;
    std::uint8_t low = 0;
    // The put runs only when the split succeeded, so a count that overflows sends nothing.
    if (scope.step(label, [&] { ValueToBytes(count, high, low); }))
        putTracedRaw(scope, {high, low}, label);
}

} // namespace points::cp
