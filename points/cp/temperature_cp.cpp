/*
 * Holds the unit handling that the temperature properties share. SI and readUnit take the unit
 * from the property's format name, setSI asks the property for the other unit's format, and the
 * raw conversions go through the class's table.
 */
#include "points/cp/temperature_cp.h"

#include "platform/runtime/log_sink.h"
#include "points/common/unit_switch.h"

namespace points::cp {

void TemperatureCp::setSI(bool si) {
    m_SI = si;
    SetFormatType(m_SI);
}

// Also updates m_SI, so later work uses the unit just read from the property.
bool TemperatureCp::SI() {
    m_SI = isSiFormatName(m_CP->FormatName());
    return m_SI;
}

void TemperatureCp::readUnit(ErrorScope& scope) {
    scope.step(table_->cp.read.formatName, [&] { m_SI = isSiFormatName(m_CP->FormatName()); });
}

void TemperatureCp::SetFormatType(bool bSI) {
    ErrorScope scope([this](const PlatformError& e, int label) {
        platform::runtime::writeLog(std::string(table_->setFormatTypeHead) +
                                    "Error: " + std::to_string(e.number) + ". " + e.description + " Line " +
                                    std::to_string(label) + " " + lineOf(".SetFormatType"));
    });
    switchUnit(scope, m_CP, m_FormatName, m_BaseName, bSI, table_->toSi, table_->toUs);
}

double TemperatureCp::fromRawCount(std::int32_t count) const {
    return table_->fromCelsius(count / table_->rawPerDegree);
}

double TemperatureCp::toRawCount(double value) const {
    // Converts from m_ValueInSI, not m_SI. A value read under "#SI" is already Celsius and is only
    // scaled; 21.5 at 100 counts per degree gives 2150. Otherwise the value is Fahrenheit and the
    // table converts it.
    return m_ValueInSI ? value * table_->rawPerDegree
                       : table_->fahrenheitToSteps(value, table_->rawPerDegree);
}

} // namespace points::cp
