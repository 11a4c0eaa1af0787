#pragma once
// SCPT_str_asc: a text property (the unit's location). The value text is
// taken as it comes and written back cut to what the property holds; the
// class never reads or changes the property's format.

#include "points/cp/cp_binding.h"
#include "points/cp/object_index_text.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace points::cp {

// The most bytes a written text may take on the device: the property's 31
// bytes end in the string's terminator.
inline constexpr std::size_t kMaxTextBytes = 30;

// The longest start of text that takes at most maxBytes and ends on a whole
// character (the text is UTF-8; a cut never splits a character).
std::string cutToWholeCharacters(const std::string& text, std::size_t maxBytes);

class SCPT_str_asc : private CpBinding {
  public:
    void setCpName(const std::string& name);
    const std::string& CpName() const { return m_CpName; }
    void setObjIdx(std::int16_t index) { m_ObjIdx.set(index); }
    std::int16_t ObjIdx() const { return m_ObjIdx.get(); }
    void setValue(const std::string& value);
    const std::string& Value() const { return m_Value; }
    bool Changed() const { return m_Changed; }
    void WriteCP();
    void ReadCP();
    void setDevice(std::shared_ptr<AppDevice> device) { keepDevice(std::move(device)); }

  private:
    bool m_Changed = false;
    std::string m_Value;
    std::string m_CpName;
    ObjectIndexText m_ObjIdx;
};

} // namespace points::cp
