#pragma once
// UCPT_Byte: a one-byte property (the device's and the unit application's
// version numbers). Unlike the other properties it keeps the object index as
// a number (0 until set), reads the property as soon as it is bound, and
// reads its own type name's format and raw text, switching any other to raw.

#include "points/cp/byte_cp.h"

#include <string>

namespace points::cp {

class UCPT_Byte final : public ByteCp {
  public:
    UCPT_Byte();

    // Binds and then reads the property.
    void setCpName(const std::string& name);

  private:
    bool isWriteName(const std::string& name) const override;
    void readFormatted(ErrorScope& scope) override;
    void writeFormatted(ErrorScope& scope) override;
};

} // namespace points::cp
