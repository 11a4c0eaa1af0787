#pragma once
// The on/off bits of a bit-field point (SNVT_state, SNVT_state_64,
// UCPTsoftJumpers), Bit0 first, and how they stand in the point's texts:
//   formatted: one digit a field, Bit0 first, the field of bit n at character
//     2n whatever stands between; "1" to "9" is on, anything else off;
//   raw: bit n is the bit of weight 128 >> (n % 8) in byte n / 8.
// A type may hold more fields or bytes than the point keeps: reads skip them
// and writes send them clear.

#include "points/common/raw_text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace points {

template <std::size_t N> class BitField {
  public:
    static constexpr std::size_t kBits = N;

    template <std::size_t n> bool get() const {
        static_assert(n < N, "the point holds no such bit");
        return bits_[n];
    }
    template <std::size_t n> void set(bool on) {
        static_assert(n < N, "the point holds no such bit");
        bits_[n] = on;
    }
    bool operator[](std::size_t n) const { return bits_.at(n); }

    // Every bit from its field of a formatted text; a field past the end of
    // the text reads off.
    void readDigits(const std::string& text) {
        for (std::size_t n = 0; n < N; ++n) {
            const std::size_t at = 2 * n;
            bits_[n] = at < text.size() && text[at] >= '1' && text[at] <= '9';
        }
    }

    // The formatted text of `fields` digits joined by separator.
    std::string digits(char separator, std::size_t fields = N) const {
        std::string text;
        for (std::size_t n = 0; n < fields; ++n) {
            if (n > 0)
                text.push_back(separator);
            text.push_back(n < N && bits_[n] ? '1' : '0');
        }
        return text;
    }

    // Bits 8 * index to 8 * index + 7 from one raw byte.
    void setByte(std::size_t index, std::uint8_t byte) {
        for (std::size_t n = 8 * index; n < 8 * (index + 1) && n < N; ++n)
            bits_[n] = (byte & bitWeight(static_cast<int>(n))) != 0;
    }

    // The raw bytes, `count` of them.
    std::vector<std::uint8_t> bytes(std::size_t count = (N + 7) / 8) const {
        std::vector<std::uint8_t> out(count, 0);
        for (std::size_t n = 0; n < N && n / 8 < count; ++n)
            if (bits_[n])
                out[n / 8] |= bitWeight(static_cast<int>(n));
        return out;
    }

  private:
    std::array<bool, N> bits_{};
};

} // namespace points
