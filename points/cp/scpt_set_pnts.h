#pragma once
// SCPTsetPnts: the six occupancy temperature setpoints held in one property.
// Fields, value text and raw bytes keep the standard structure order
// (occupied, standby, unoccupied cool; then the same three heat), which
// differs from the order of the public members. Temperatures are in degrees
// Fahrenheit under "#US" and after a raw read, in degrees Celsius under "#SI";
// the raw form is six signed 16-bit counts of hundredths of a degree Celsius.

#include "points/cp/temperature_cp.h"

#include <array>

namespace points::cp {

class SCPTsetPnts final : public TemperatureCp {
  public:
    SCPTsetPnts();

    // Binding anew forgets the values read from the earlier property.
    void setCpName(const std::string& name) {
        m_AllRead = false;
        TemperatureCp::setCpName(name);
    }
    void setoccupied_cool(double value) { assign(m_occupied_cool, value); }
    double occupied_cool() const { return m_occupied_cool; }
    void setunoccupied_cool(double value) { assign(m_unoccupied_cool, value); }
    double unoccupied_cool() const { return m_unoccupied_cool; }
    void setstandby_cool(double value) { assign(m_standby_cool, value); }
    double standby_cool() const { return m_standby_cool; }
    void setoccupied_heat(double value) { assign(m_occupied_heat, value); }
    double occupied_heat() const { return m_occupied_heat; }
    void setunoccupied_heat(double value) { assign(m_unoccupied_heat, value); }
    double unoccupied_heat() const { return m_unoccupied_heat; }
    void setstandby_heat(double value) { assign(m_standby_heat, value); }
    double standby_heat() const { return m_standby_heat; }

  private:
    // The six fields in structure order.
    std::array<double*, 6> fields();
    bool isReadName(const std::string& name) const override;
    bool isWriteName(const std::string& name) const override;
    void readFormatted(ErrorScope& scope) override;
    void readDifference(ErrorScope& scope);
    void readSetpoints(ErrorScope& scope);
    void readRaw(ErrorScope& scope) override;
    FormatSwitch readSwitch() const override;
    void writeFormatted(ErrorScope& scope) override;
    void writeRaw(ErrorScope& scope, int label) override;

    double m_occupied_cool = 0;
    double m_standby_cool = 0;
    double m_unoccupied_cool = 0;
    double m_occupied_heat = 0;
    double m_standby_heat = 0;
    double m_unoccupied_heat = 0;
    // Set while all six fields hold what one read of the device gave, so a
    // raw write (which must send all six) never sends zeros or stale values.
    bool m_AllRead = false;
};

} // namespace points::cp
