/*
 * Reads and writes a Boolean byte property. It supplies only the formatted text parse and the
 * formatted put; the rest comes from ByteCp and the table.
 */
#include "points/cp/ucpt_boolean.h"

#include "points/cp/enumeration_tables.h"

#include <string>

namespace points::cp {

namespace {

// Line labels of the formatted put.
constexpr int kLabelPutFalse = 20;
constexpr int kLabelPutTrue = 22;
constexpr int kLabelPutOther = 24;

const FormattedCp::Table kTable{
    .className = "UCPT_Boolean",
    .bindReport = BindReport::CpNameLine,
    .namedReads = true,
    .read = kByteReadLabels,
    .write = {.unknownFormat = kByteOtherFormatLabel,
              .raw = kLabelPutOther,
              .afterSwitch = kByteOtherFormatLabel},
};

// The label of the formatted write, by the text put.
int putLabel(std::uint8_t code) {
    // Each text put has its own label, so a failed write's line tells which text it was: 0 gives
    // 20, 1 gives 22, and anything else (such as 255) gives 24.
    return code == 0 ? kLabelPutFalse : code == 1 ? kLabelPutTrue : kLabelPutOther;
}

} // namespace

UCPT_Boolean::UCPT_Boolean() : ByteCp(kTable) {}

void UCPT_Boolean::readFormatted(ErrorScope&) {
    m_Value = booleanCode(vIN.str());
}

void UCPT_Boolean::writeFormatted(ErrorScope& scope) {
    scope.step(putLabel(m_Value), [&] { m_CP->setValue(std::string(booleanText(m_Value))); });
}

} // namespace points::cp
