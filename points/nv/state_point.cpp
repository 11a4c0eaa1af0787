/*
 * Implements StatePoint for 16 and 32 bits, with the class table supplying names, shapes and log
 * tails. ReadNV reads the format name and value. It parses the class's own formatted text into
 * m_Bits digit by digit, or raw text byte by byte; an unknown format is first forced to raw and
 * read again. WriteNV chooses the same way and sends either the digits or the raw bytes built from
 * m_Bits. A text of the wrong shape is logged and leaves m_Bits as it was.
 */
#include "points/nv/state_point.h"

#include "platform/lns/lns.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/log_sink.h"
#include "points/common/changed_flag.h"
#include "points/common/forced_switch.h"
#include "points/common/format_names.h"
#include "points/common/point_reports.h"
#include "points/common/raw_text.h"
#include "points/nv/value_fields.h"

#include <cstdint>

namespace points::nv {

namespace {

using platform::runtime::textToByte;
using platform::runtime::writeLog;

// Line labels: ReadNV's reads of format name and value; its parse, forced
// switch and second read; every statement of WriteNV.
constexpr int kLabelRead = 0;
// Labels the parse, the forced switch and the read after it.
constexpr int kLabelParse = 30;
constexpr int kLabelWrite = 0;

// A raw read looks at no more TABs than this (and traces no more).
constexpr std::size_t kRawTabLimit = 125;

// A scoped form of the format name, accepted as formatted alongside the bare class name.
constexpr const char* kScopedPrefix = "#0000000000000000[0].";
constexpr const char* kResetFormatTail = ".ReadNV - Unsupported format. Reset format in browser..";
constexpr const char* kUnsupportedDsTail = ".ReadNV - Unsupported DS format.";
constexpr const char* kNotInitializedHead = ".ReadNV - Error >";
constexpr const char* kDelimitersPrefix = "Delimiters in vIN=>";
constexpr const char* kDelimitersInfix = "< tEnd=";

} // namespace

template <std::size_t N> std::string StatePoint<N>::where(const char* procedure) const {
    return table_->className + std::string(procedure);
}

template <std::size_t N> bool StatePoint<N>::isFormatted(const std::string& name) const {
    // Both the bare class name and its scoped form count as formatted.
    return name == table_->className || name == kScopedPrefix + std::string(table_->className);
}

template <std::size_t N> void StatePoint<N>::logUnreadable(const char* tail) const {
    // A table tail produces a line that names the variable; without one, the generic reset-format
    // line is written.
    if (tail)
        writeLog(where(kNotInitializedHead) + m_NvName + tail);
    else
        writeLog(where(kResetFormatTail));
}

template <std::size_t N> void StatePoint<N>::ReadNV() {
    ClearChangedOnExit clear(m_Changed);
    ErrorScope scope(errNumberReporter(where(".ReadNV"), m_NvName));
    std::string name;
    scope.step(kLabelRead, [&] { name = m_NV->FormatName(); });
    scope.step(kLabelRead, [&] { vIN = m_NV->Value(); });

    if (isFormatted(name)) {
        parseFormatted();
        return;
    }
    if (!isRawFormatName(name)) {
        const ForcedSwitchLines lines{where(kUnsupportedDsTail)};
        // If the switch fails the read stops; on success vIN is read again so parseRaw sees raw
        // text.
        if (!forceToRaw(scope, m_NV, lines, vIN.str(), kLabelParse, kLabelParse))
            return;
        scope.step(kLabelParse, [&] { vIN = m_NV->Value(); });
    }
    parseRaw(scope);
}

template <std::size_t N> void StatePoint<N>::parseFormatted() {
    // Fields less one separators: 16 fields need 15.
    const std::size_t separators = table_->typeFields - 1;
    if (countDelimiters(vIN.str(), table_->readSeparator, separators) != separators) {
        logUnreadable(table_->formattedUnreadableTail);
        return;
    }
    // Only text of the right shape reaches readDigits.
    m_Bits.readDigits(vIN.str());
}

template <std::size_t N> void StatePoint<N>::parseRaw(ErrorScope& scope) {
    const std::string& text = vIN.str();
    const auto tabs = findDelimiters(text, kTab, kRawTabLimit);
    if (table_->tracesTabs)
        for (std::size_t i = 0; i < tabs.size(); ++i)
            writeLog(kDelimitersPrefix + std::to_string(i + 1) + kDelimitersInfix + std::to_string(tabs[i]));
    // The raw text holds typeFields / 8 bytes, so 16 fields give 2 bytes separated by one TAB.
    if (tabs.size() != table_->typeFields / 8 - 1) {
        logUnreadable(table_->rawUnreadableTail);
        return;
    }
    const auto fields = fieldsAt(text, tabs);
    // The loop runs over N / 8 bytes, each stored into its slot of m_Bits in order.
    for (std::size_t b = 0; b < N / 8; ++b) {
        // A byte that does not convert is reported and its bits read clear.
        std::uint8_t byte = 0;
        scope.step(kLabelParse, [&] { byte = textToByte(fields[b]); });
        // Every byte is set, so a failed conversion clears that byte's bits rather than keeping
        // the old ones.
        m_Bits.setByte(b, byte);
    }
}

template <std::size_t N> void StatePoint<N>::WriteNV() {
    ClearChangedOnExit clear(m_Changed);
    ErrorScope scope(errorLineReporter(where(".WriteNV")));
    std::string name;
    scope.step(kLabelWrite, [&] { name = m_NV->FormatName(); });

    if (isFormatted(name)) {
        // Digits joined by the table's write separator, one per formatted field.
        const std::string vOut = m_Bits.digits(table_->writeSeparator, table_->typeFields);
        scope.step(kLabelWrite, [&] { m_NV->setValue(vOut); });
        return;
    }
    if (!isRawFormatName(name)) {
        const ForcedSwitchLines lines{strToNvLine(table_->className, name, vIN.str())};
        // If the switch fails nothing is sent; otherwise the bits go out as raw bytes.
        if (!forceToRaw(scope, m_NV, lines, vIN.str(), kLabelWrite, kLabelWrite))
            return;
    }
    // One byte for each eight fields, the count parseRaw expects.
    const std::string vOut = rawText(m_Bits.bytes(table_->typeFields / 8));
    scope.step(kLabelWrite, [&] { m_NV->setValue(vOut); });
}

// Explicit instantiations for the widths the header declares extern; the member definitions exist
// only here.
template class StatePoint<16>;
template class StatePoint<32>;

} // namespace points::nv
