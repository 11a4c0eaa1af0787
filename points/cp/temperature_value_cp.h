#pragma once
// The two properties of one temperature (UCPTtemp_p, UCPTtemp_Dif_p): Value
// in Fahrenheit under "#US" and after a raw read, in Celsius under "#SI";
// their own names are the bound name, bare or with "#US" or "#SI" (the latter
// two also under the device's program scope); the raw form is one signed
// word. Each class adds how it reads a formatted text with a comma, how it
// reads raw text and how it puts the formatted value.

#include "points/cp/temperature_cp.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace points::cp {

// Line labels of the raw read.
inline constexpr int kRawTabsLabel = 50;
inline constexpr int kRawHighLabel = 62;
inline constexpr int kRawLowLabel = 64;
inline constexpr int kRawValueLabel = 70;
// The most TABs a raw text is searched for.
inline constexpr std::size_t kRawTabsSearched = 12;

class TemperatureValueCp : public TemperatureCp {
  public:
    void setValue(double value) { assign(m_Value, value); }
    double Value() const { return m_Value; }

  protected:
    using TemperatureCp::TemperatureCp;

    bool isReadName(const std::string& name) const override;
    void writeRaw(ErrorScope& scope, int label) override;

    // The formatted text as one number, in the unit of the format.
    void takeNumber(ErrorScope& scope, int label);
    // The raw text "high TAB low" as the value.
    void takeRawWord(ErrorScope& scope);
    // A raw count as the value.
    void takeRawCount(std::int32_t count);

    double m_Value = 0;
};

} // namespace points::cp
