#pragma once
// The two time properties (SCPT_time_sec, SCPTbypassTime): one number taken
// from the value text whatever its format, and put back as a number after a
// change. The classes never read or change the property's format. A failure
// is logged as "Error-" description " Line 0 " where, and the value stays.

#include "points/cp/cp_point.h"

namespace points::cp {

class NumberCp : public CpPoint {
  public:
    void setValue(double value) { assign(m_Value, value); }
    double Value() const { return m_Value; }
    // Reports "<class>.ReadCP >" name "<".
    void ReadCP();
    // Reports "<class>.WriteNV".
    void WriteCP();

  protected:
    explicit NumberCp(const char* className) : CpPoint(className, BindReport::LetCpNameOf) {}

  private:
    double m_Value = 0;
};

} // namespace points::cp
