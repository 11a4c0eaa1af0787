/*
 * The byte property's raw text is its decimal byte: reading converts vIN (Empty gives 0), writing
 * sends Value's decimal text.
 */
#include "points/cp/byte_cp.h"

#include <string>

namespace points::cp {

void ByteCp::readRaw(ErrorScope& scope) {
    scope.step(kByteOtherFormatLabel, [&] { m_Value = toByte(vIN); });
}

void ByteCp::writeRaw(ErrorScope& scope, int label) {
    scope.step(label, [&] { m_CP->setValue(std::to_string(m_Value)); });
}

} // namespace points::cp
