#pragma once
// What the three temperature properties (UCPTtemp_p, UCPTtemp_Dif_p,
// SCPTsetPnts) share beyond the formatted read and write: the unit switch
// (SI, SetFormatType), the unit a value was read in and the conversion of a
// value to and from the raw count of fractions of a degree Celsius. Each
// class gives these in its table.

#include "points/cp/cp_unit_switch.h"
#include "points/cp/formatted_cp.h"

#include <cstdint>
#include <string>

namespace points::cp {

class TemperatureCp : public FormattedCp {
  public:
    struct Table {
        FormattedCp::Table cp;
        const char* setFormatTypeHead = ""; // before "Error: " in SetFormatType's line
        UnitSwitchLabels toSi = kToSiLabels;
        UnitSwitchLabels toUs = kToUsLabels;
        // Raw counts per degree Celsius.
        double rawPerDegree;
        // Value from Celsius (absolute or difference) and Fahrenheit as raw
        // counts (fahrenheitToCelsiusSteps and the like).
        double (*fromCelsius)(double celsius);
        double (*fahrenheitToSteps)(double fahrenheit, double stepsPerDegree);
    };

    // Asks the property for the other unit's format; the name is the one the
    // last read or write saw.
    void setSI(bool si);
    // Reads the property's format name; an unbound property raises.
    bool SI();

  protected:
    explicit TemperatureCp(const Table& table) : FormattedCp(table.cp, true), table_(&table) {}

    void readUnit(ErrorScope& scope) override;
    void SetFormatType(bool bSI);

    // A raw count as the value (Fahrenheit), and a value as the raw count,
    // from the unit it was read in.
    double fromRawCount(std::int32_t count) const;
    double toRawCount(double value) const;

    bool m_SI = false;
    std::string m_BaseName;
    // The unit the value fields were last read in (True: Celsius), which is
    // the unit a raw write converts from; m_SI follows SI let instead.
    bool m_ValueInSI = false;

  private:
    const Table* table_;
};

} // namespace points::cp
