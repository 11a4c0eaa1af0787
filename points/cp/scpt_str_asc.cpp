/*
 * Reads the text property into m_Value as it comes. A write sends only a changed value, first cut
 * to kMaxTextBytes on a character boundary. Both paths clear the changed flag on exit.
 */
#include "points/cp/scpt_str_asc.h"

#include "points/common/changed_flag.h"
#include "points/common/point_reports.h"

namespace points::cp {

namespace {
constexpr int kLabel = 0;

bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
} // namespace

std::string cutToWholeCharacters(const std::string& text, std::size_t maxBytes) {
    if (text.size() <= maxBytes)
        return text;
    std::size_t end = maxBytes;
    // text[end] is the first byte left out, and it exists because the text is longer than
    // maxBytes. A continuation byte there means its character began earlier, so end steps back to
    // that character's lead byte and drops it whole.
    while (end > 0 && isContinuationByte(text[end]))
        --end;
    return text.substr(0, end);
}

void SCPT_str_asc::ReadCP() {
    ClearChangedOnExit clear(m_Changed);
    ErrorScope scope(errNumberReporter(lineOf(".ReadCP"), m_CpName));
    scope.step(kLabel, [&] { m_Value = m_CP->Value(); });
}

void SCPT_str_asc::WriteCP() {
    ClearChangedOnExit clear(m_Changed);
    if (!m_Changed)
        return;
    ErrorScope scope(errorLineReporter(lineOf(".WriteNV")));
    m_Value = cutToWholeCharacters(m_Value, kMaxTextBytes);
    scope.step(kLabel, [&] { m_CP->setValue(m_Value); });
}

} // namespace points::cp
