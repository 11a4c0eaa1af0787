#pragma once
// SCPThvacType: the unit's HVAC type. Under the property's own format the
// text is a member name (Value) with its code (EnumValue); raw, Value holds
// the decimal code and EnumValue is left alone. The two members are
// independent; only Value is written. Each failing binding step shows an
// error box titled "SCPThvacType.CpName".

#include "points/cp/formatted_cp.h"

#include <cstdint>
#include <string>

namespace points::cp {

class SCPThvacType final : public FormattedCp {
  public:
    SCPThvacType();

    void setValue(const std::string& value) { assign(m_Value, value); }
    const std::string& Value() const { return m_Value; }
    void setEnumValue(std::uint8_t value) { assign(m_EnumValue, value); }
    std::uint8_t EnumValue() const { return m_EnumValue; }

  private:
    void readFormatted(ErrorScope& scope) override;
    void readRaw(ErrorScope& scope) override;
    void writeFormatted(ErrorScope& scope) override;
    void writeRaw(ErrorScope& scope, int label) override;

    std::string m_Value;
    std::uint8_t m_EnumValue = 0;
};

} // namespace points::cp
