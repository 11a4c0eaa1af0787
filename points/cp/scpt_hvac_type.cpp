#include "points/cp/scpt_hvac_type.h"

#include "points/cp/enumeration_tables.h"

namespace points::cp {

namespace {

// Line labels.
constexpr int kLabelRead = 0;
constexpr int kLabelPut = 20;
constexpr int kLabelOther = 40;

const FormattedCp::Table kTable{
    .className = "SCPThvacType",
    .bindReport = BindReport::CpNameBox,
    .namedReads = true,
    .read = {.formatName = kLabelRead, .value = kLabelRead, .unknownFormat = kLabelRead},
    .write = {.unknownFormat = kLabelOther, .raw = kLabelPut, .afterSwitch = kLabelOther},
};

} // namespace

SCPThvacType::SCPThvacType() : FormattedCp(kTable) {}

void SCPThvacType::readFormatted(ErrorScope&) {
    m_Value = vIN.str();
    m_EnumValue = hvacTypeCode(m_Value);
}

// Raw: the decimal code goes into Value as text ("3" stays "3").
void SCPThvacType::readRaw(ErrorScope& scope) {
    scope.step(kLabelRead, [&] { m_Value = std::to_string(toByte(vIN)); });
}

void SCPThvacType::writeFormatted(ErrorScope& scope) {
    m_EnumValue = hvacTypeCode(m_Value);
    if (m_EnumValue == kHvacTypeUnknown) {
        // A text the property cannot hold goes out as a heat pump, and the
        // code follows the text written.
        m_EnumValue = kHvacTypeHeatPump;
        m_Value = std::string(kHvacTypeTexts[kHvacTypeHeatPump]);
    }
    scope.step(kLabelPut, [&] { m_CP->setValue(m_Value); });
}

void SCPThvacType::writeRaw(ErrorScope& scope, int label) {
    scope.step(label, [&] { m_CP->setValue(m_Value); });
}

} // namespace points::cp
