#include "points/cp/temperature_cp.h"

#include "platform/runtime/log_sink.h"
#include "points/common/point_reports.h"
#include "points/common/raw_text.h"
#include "points/common/unit_switch.h"
#include "points/cp/cp_raw_text.h"

namespace points::cp {

using platform::runtime::writeLog;

namespace {
constexpr const char* kScopePrefix = "#80C4E15503000000[4].";
} // namespace

void TemperatureCp::setCpName(const std::string& name) {
    m_CpName = name;
    ErrorScope scope([this](const PlatformError&, int) { writeLog(lineOf("-Can't find ") + m_CpName); });
    bindOnLonMarkObject(
        scope, [this] { return ObjIdx(); }, m_CpName);
}

bool TemperatureCp::isFormattedName(const std::string& name) const {
    return name == m_CpName || name == m_CpName + kUsSuffix || name == m_CpName + kSiSuffix ||
           name == kScopePrefix + m_CpName + kUsSuffix || name == kScopePrefix + m_CpName + kSiSuffix;
}

void TemperatureCp::setSI(bool si) {
    m_SI = si;
    SetFormatType(m_SI);
}

bool TemperatureCp::SI() {
    m_SI = isSiFormatName(m_CP->FormatName());
    return m_SI;
}

void TemperatureCp::SetFormatType(bool bSI) {
    ErrorScope scope([this](const PlatformError& e, int label) {
        writeLog(std::string(texts_.setFormatTypeHead) + "Error: " + std::to_string(e.number) + ". " +
                 e.description + " Line " + std::to_string(label) + " " + texts_.className +
                 ".SetFormatType");
    });
    switchUnit(scope, m_CP, m_FormatName, m_BaseName, bSI, texts_.toSi, texts_.toUs);
}

std::uint8_t TemperatureCp::HexToByte(const std::string& text) const {
    return hexToByte(text, texts_.hexToByteClass);
}

void TemperatureCp::ValueToBytes(double value, std::uint8_t& hi, std::uint8_t& lo) const {
    valueToBytes(
        value, WordKind::Signed, [this](const std::string& hex) { return HexToByte(hex); }, hi, lo);
}

} // namespace points::cp
