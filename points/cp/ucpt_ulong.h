#pragma once
// UCPTulong: an unsigned 16-bit property held as a Double (the brownout
// reference). Formatted, one decimal number under the "UCPTbrownoutRef"
// names; raw, the high and the low byte.

#include "points/cp/formatted_cp.h"

#include <string>

namespace points::cp {

class UCPTulong final : public FormattedCp {
  public:
    UCPTulong();

    void setValue(double value) { assign(m_Value, value); }
    double Value() const { return m_Value; }

  private:
    bool isReadName(const std::string& name) const override;
    void readFormatted(ErrorScope& scope) override;
    void readRaw(ErrorScope& scope) override;
    FormatSwitch readSwitch() const override;
    void writeFormatted(ErrorScope& scope) override;
    void writeRaw(ErrorScope& scope, int label) override;

    double m_Value = 0;
};

} // namespace points::cp
