#pragma once
// Bit fields (SNVT_state, SNVT_state_64, UCPTsoftJumpers): state n lives in
// byte n / 8 with weight 0x80 >> (n % 8), shown as one digit per state, state
// 0 first, "1" set and "0" clear.

#include "platform/lns/codecs/value_codec.h"

#include <cstddef>
#include <memory>

namespace platform::lns::codecs {

struct BitFieldShape {
    std::size_t bits;      // 16 or 64
    char separator;        // between the digits produced
    std::size_t minFields; // fewest digits a text may give; missing states clear
};

// Digits are produced with shape.separator. A text may separate its digits by
// commas, TABs or blanks (one kind per text, blanks allowed around a comma or
// TAB); each field is one digit, 0 clear and 1..9 set.
std::shared_ptr<const ValueCodec> bitFieldCodec(BitFieldShape shape);

} // namespace platform::lns::codecs
