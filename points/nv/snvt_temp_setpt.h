#pragma once
// The present shift of the six setpoints (nvoSetptShift): occupied, standby
// and unoccupied, each for cooling and heating. Fields, value text and raw
// bytes follow the structure order (occupied, standby, unoccupied); the
// interface lists occupied, unoccupied, standby.
//
// LNS shows the shift on "nvoSetptShift" through an absolute Fahrenheit
// format, so under "#US" and the bare name the point takes 32 off what it
// reads and adds it back when it writes; raw text is decoded the same way,
// so the six values never depend on the presentation the server chose.

#include "points/nv/unit_switch_point.h"

#include <array>
#include <string>

namespace points::nv {

class SNVT_temp_setpt final : public UnitSwitchPoint {
  public:
    // Logs a name the device does not have and stays as it was.
    void setNvName(std::string name);

    void setoccupied_cool(double value) { assignField(m_occupied_cool, value); }
    double occupied_cool() const { return m_occupied_cool; }
    void setunoccupied_cool(double value) { assignField(m_unoccupied_cool, value); }
    double unoccupied_cool() const { return m_unoccupied_cool; }
    void setstandby_cool(double value) { assignField(m_standby_cool, value); }
    double standby_cool() const { return m_standby_cool; }
    void setoccupied_heat(double value) { assignField(m_occupied_heat, value); }
    double occupied_heat() const { return m_occupied_heat; }
    void setunoccupied_heat(double value) { assignField(m_unoccupied_heat, value); }
    double unoccupied_heat() const { return m_unoccupied_heat; }
    void setstandby_heat(double value) { assignField(m_standby_heat, value); }
    double standby_heat() const { return m_standby_heat; }

    void WriteNV();
    void ReadNV();

  private:
    // True switches a "#US" or "#US_diff" presentation to "#SI", False an
    // "#SI" one to "#US_diff".
    void SetFormatType(bool si) override;
    std::array<double*, 6> StructureFields();
    bool IsShiftVariable(platform::runtime::ErrorScope& scope, int label) const;
    bool WritesShiftVariable() const;
    void ParseFormatted(platform::runtime::ErrorScope& scope, int label, bool absoluteFahrenheit);
    void ReadRaw(platform::runtime::ErrorScope& scope);
    void WriteRaw(platform::runtime::ErrorScope& scope);

    double m_occupied_cool = 0;
    double m_standby_cool = 0;
    double m_unoccupied_cool = 0;
    double m_occupied_heat = 0;
    double m_standby_heat = 0;
    double m_unoccupied_heat = 0;
};

} // namespace points::nv
