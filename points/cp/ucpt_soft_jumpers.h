#pragma once
// UCPTsoftJumpers: sixteen on/off settings in one property. Bit0 (the
// master/slave setting) is the first digit of the formatted text and the most
// significant bit of the first raw byte.

#include "points/common/bit_accessors.h"
#include "points/cp/formatted_cp.h"

#include <string>

namespace points::cp {

class UCPTsoftJumpers final : public FormattedCp {
  public:
    UCPTsoftJumpers();

    WSHP_BIT_ACCESSORS_16

    const BitField<16>& Bits() const { return m_Bits; }

  private:
    bool isReadName(const std::string& name) const override;
    FormatSwitch readSwitch() const override;
    void readFormatted(ErrorScope& scope) override;
    void readRaw(ErrorScope& scope) override;
    void writeFormatted(ErrorScope& scope) override;
    void writeRaw(ErrorScope& scope, int label) override;

    BitField<16> m_Bits;
};

} // namespace points::cp
