#pragma once
// One scaled number in one or two bytes: counts, times, percentages, bytes.
// The text is the raw value times a step, printed with a fixed number of
// decimals; reading rounds to the nearest step and refuses what does not fit.

#include "platform/lns/codecs/value_codec.h"

#include <cstdint>
#include <memory>

namespace platform::lns::codecs {

struct NumberField {
    int bytes;               // 1 or 2
    bool isSigned;           // two's complement
    std::int64_t stepScaled; // one step in units of 10^-decimals
    int decimals;
    std::int64_t low; // raw range a text may give
    std::int64_t high;
    bool wholeOnly; // refuse a fraction instead of rounding it
};

// SNVT_count, UCPTbrownoutRef: 0..65535, whole numbers only.
inline constexpr NumberField kCountField{2, false, 1, 0, 0, 65535, true};
// SNVT_time_min, SCPTbypassTime: whole minutes, a fraction rounds.
inline constexpr NumberField kMinutesField{2, false, 1, 0, 0, 65535, false};
// SNVT_time_sec and the time CPs: tenths of a second; 6553.5, the highest and
// the invalid value, can be written too.
inline constexpr NumberField kTenthSecondsField{2, false, 1, 1, 0, 65535, false};
// SNVT_lev_percent and the outputs of SNVT_hvac_status: 0.005 % steps.
inline constexpr NumberField kLevelPercentField{2, true, 5, 3, -32768, 32767, false};
// One unsigned byte.
inline constexpr NumberField kByteField{1, false, 1, 0, 0, 255, true};

std::shared_ptr<const ValueCodec> numberCodec(NumberField field);

// The field's value from its bytes at offset, and its text; shared with the
// structure codecs.
std::int64_t readNumber(const NumberField& field, const Bytes& raw, std::size_t offset);
std::string numberText(const NumberField& field, std::int64_t value);
// The raw value of a text field (text is the whole value text, for errors).
std::int64_t numberValue(const NumberField& field, std::string_view part, std::string_view text);
void writeNumber(const NumberField& field, Bytes& raw, std::size_t offset, std::int64_t value);

} // namespace platform::lns::codecs
