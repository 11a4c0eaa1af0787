#include "points/cp/temperature_value_cp.h"

#include "platform/runtime/conversions.h"
#include "points/common/raw_word.h"
#include "points/common/unit_switch.h"

namespace points::cp {

namespace {
constexpr const char* kScopePrefix = "#80C4E15503000000[4].";
} // namespace

bool TemperatureValueCp::isReadName(const std::string& name) const {
    return name == m_CpName || name == m_CpName + kUsSuffix || name == m_CpName + kSiSuffix ||
           name == kScopePrefix + m_CpName + kUsSuffix || name == kScopePrefix + m_CpName + kSiSuffix;
}

void TemperatureValueCp::takeNumber(ErrorScope& scope, int label) {
    scope.step(label, [&] {
        m_Value = platform::runtime::toNumber(vIN.str());
        m_ValueInSI = m_SI;
    });
}

void TemperatureValueCp::takeRawWord(ErrorScope& scope) {
    const auto word = readRawWord(scope, vIN.str(), kRawHighLabel, kRawLowLabel);
    scope.step(kRawValueLabel, [&] { takeRawCount(signedWord(word.high, word.low)); });
}

void TemperatureValueCp::takeRawCount(std::int32_t count) {
    m_Value = fromRawCount(count);
    m_ValueInSI = false;
}

// The exact inverse of the raw read, from the unit the value was read in, so
// a value written raw reads back unchanged.
void TemperatureValueCp::writeRaw(ErrorScope& scope, int label) {
    putRawWord(scope, toRawCount(m_Value), label);
}

} // namespace points::cp
