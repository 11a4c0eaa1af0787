/*
 * Handles a byte property that reads itself once it is bound. Formatted reads take the value text
 * as a byte. Writes put the byte under the bound name or any of three fixed format names, so those
 * names are not switched to raw.
 */
#include "points/cp/ucpt_byte.h"

#include <algorithm>
#include <iterator>

namespace points::cp {

namespace {

// Names under which the byte itself is put, besides the bound name.
constexpr const char* kByteFormatNames[] = {"UCPT_Byte", "UNVTkrnHPUnitStat", "UNVTheatCoolAuto"};

// Line labels.
constexpr int kLabelOwnFormat = 30;
constexpr int kLabelBindRead = 60;
constexpr int kLabelPut = 20;

const FormattedCp::Table kTable{
    .className = "UCPT_Byte",
    .bindReport = BindReport::CpNameBound,
    .namedReads = true,
    .read = kByteReadLabels,
    .write = {.unknownFormat = kByteOtherFormatLabel, .raw = kLabelPut, .afterSwitch = kByteOtherFormatLabel},
};

} // namespace

UCPT_Byte::UCPT_Byte() : ByteCp(kTable) {
    // The object index starts as the number 0 rather than unset.
    m_ObjIdx.set(0);
}

void UCPT_Byte::setCpName(const std::string& name) {
    ByteCp::setCpName(name);
    ErrorScope scope(bindReporter());
    // ReadCP comes after the bind because it needs the bound property. A failed read is reported
    // through the binding's reporter at kLabelBindRead.
    scope.step(kLabelBindRead, [&] { ReadCP(); });
}

bool UCPT_Byte::isWriteName(const std::string& name) const {
    return name == m_CpName || std::find(std::begin(kByteFormatNames), std::end(kByteFormatNames), name) !=
                                   std::end(kByteFormatNames);
}

void UCPT_Byte::readFormatted(ErrorScope& scope) {
    scope.step(kLabelOwnFormat, [&] { m_Value = toByte(vIN); });
}

void UCPT_Byte::writeFormatted(ErrorScope& scope) {
    scope.step(kLabelPut, [&] { m_CP->setValue(m_Value); });
}

} // namespace points::cp
