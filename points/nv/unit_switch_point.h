#pragma once
// What the network variables with a unit switch (SNVT_temp_p and its
// difference, SNVT_temp_setpt) share: SI let asks the variable for the other
// unit's format, SI get reads whether its format is in SI units. Each class
// says how it switches (the format it switches off to, how it reports an
// error).

#include "points/nv/nv_point.h"

#include <string>

namespace points::nv {

class UnitSwitchPoint : public NvPoint {
  public:
    // Switches the name the last read or write saw.
    void setSI(bool si);
    // Reads the current format name; errors reach the caller.
    bool SI();

  protected:
    UnitSwitchPoint() = default;
    ~UnitSwitchPoint() = default;
    UnitSwitchPoint(const UnitSwitchPoint&) = default;
    UnitSwitchPoint& operator=(const UnitSwitchPoint&) = default;

    virtual void SetFormatType(bool si) = 0;

    bool m_SI = false;
    std::string m_FormatName;
    std::string m_BaseName;
};

} // namespace points::nv
