#pragma once
// UCPT_Boolean: a Boolean setting (local setpoint enable) held as a byte: 0
// false, 1 true, 255 null. Formatted, the texts "BOOL_FALSE", "BOOL_TRUE" and
// "BOOL_NUL"; raw, the decimal byte.

#include "points/cp/byte_cp.h"

namespace points::cp {

class UCPT_Boolean final : public ByteCp {
  public:
    UCPT_Boolean();

  private:
    void readFormatted(ErrorScope& scope) override;
    void writeFormatted(ErrorScope& scope) override;
};

} // namespace points::cp
