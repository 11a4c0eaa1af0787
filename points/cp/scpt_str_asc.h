#pragma once
// SCPT_str_asc: a text property (the unit's location). The value text is
// taken as it comes and written back cut to what the property holds; the
// class never reads or changes the property's format.

#include "points/cp/cp_point.h"

#include <cstddef>
#include <string>

namespace points::cp {

// The most bytes a written text may take on the device: the property's 31
// bytes end in the string's terminator.
inline constexpr std::size_t kMaxTextBytes = 30;

// The longest start of text that takes at most maxBytes and ends on a whole
// character (the text is UTF-8; a cut never splits a character).
std::string cutToWholeCharacters(const std::string& text, std::size_t maxBytes);

class SCPT_str_asc final : public CpPoint {
  public:
    SCPT_str_asc() : CpPoint("SCPT_str_asc", BindReport::LetCpName) {}

    void setValue(const std::string& value) { assign(m_Value, value); }
    const std::string& Value() const { return m_Value; }
    void WriteCP();
    void ReadCP();

  private:
    std::string m_Value;
};

} // namespace points::cp
