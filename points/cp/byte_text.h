#pragma once
// The byte conversion of the enumeration and byte properties: the decimal
// text of a whole number from 0 to 255. A value text never read yet (Empty)
// converts to 0, as an empty variant did; the empty text is refused.

#include "platform/runtime/conversions.h"
#include "points/common/value_text.h"

#include <cstdint>

namespace points::cp {

inline std::uint8_t byteOf(const VariantText& text) {
    return text.isEmpty() ? 0 : platform::runtime::textToByte(text.str());
}

} // namespace points::cp
