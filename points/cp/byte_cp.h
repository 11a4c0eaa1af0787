#pragma once
// The two one-byte properties (UCPT_Boolean, UCPT_Byte): Value is the byte;
// raw, the decimal byte both ways. Each class adds how it reads and puts the
// byte under its own names.

#include "points/cp/formatted_cp.h"

#include <cstdint>

namespace points::cp {

// The labels both classes read with; every statement on a format other than
// their own (raw, or one switched to raw) has the last.
inline constexpr int kByteOtherFormatLabel = 40;
inline constexpr FormattedCp::ReadLabels kByteReadLabels{
    .formatName = 10, .value = 20, .unknownFormat = kByteOtherFormatLabel};

class ByteCp : public FormattedCp {
  public:
    void setValue(std::uint8_t value) { assign(m_Value, value); }
    std::uint8_t Value() const { return m_Value; }

  protected:
    using FormattedCp::FormattedCp;

    void readRaw(ErrorScope& scope) override;
    void writeRaw(ErrorScope& scope, int label) override;

    std::uint8_t m_Value = 0;
};

} // namespace points::cp
