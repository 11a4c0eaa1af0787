#pragma once
// What SNVT_hvac_mode and SNVT_occupancy share: a point of one enumerated
// byte, shown by LNS as a table text in its formatted presentation and as the
// byte's decimal digits in raw text. Each class is one short header naming
// its table and formats.

#include "points/nv/nv_point.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace points::nv {

class EnumeratedPoint : public NvPoint {
  public:
    // formattedNames defaults to the class name alone.
    struct Table {
        std::string className;
        std::vector<std::string> formattedNames{className};
        std::uint8_t (*codeOf)(std::string_view text);
        std::string_view (*textOf)(std::uint8_t code);
    };

    // A failed look-up is shown in a message box; the point stays as it was.
    void setNvName(std::string name);

    // Sets Changed also when the code is the one already held.
    void setValue(std::uint8_t code);
    std::uint8_t Value() const { return m_Value; }

    void WriteNV();
    void ReadNV();

  protected:
    explicit EnumeratedPoint(const Table& table) : table_(table) {}

  private:
    bool isFormatted(const std::string& formatName) const;

    const Table& table_;

    std::uint8_t m_Value = 0;
};

} // namespace points::nv
