#pragma once
// vIN: the value text a point read last. It has two empty states: Empty,
// before any read filled it, and the empty text that a read returned. Most
// classes print both as nothing, but a byte conversion takes Empty as 0 and
// refuses the empty text.

#include "platform/runtime/conversions.h"

#include <cstdint>
#include <optional>
#include <string>

namespace points {

class VariantText {
  public:
    VariantText() = default;

    // True until the first assignment.
    bool isEmpty() const { return !text_.has_value(); }
    // The text; Empty reads as "".
    const std::string& str() const { return text_ ? *text_ : emptyText(); }

    void set(std::string text) { text_ = std::move(text); }
    VariantText& operator=(std::string text) {
        set(std::move(text));
        return *this;
    }

  private:
    static const std::string& emptyText() {
        static const std::string empty;
        return empty;
    }
    std::optional<std::string> text_;
};

// Conversions of vIN as the program made them: Empty gives 0, a text is
// converted strictly (13 Type mismatch, 6 Overflow).
inline double toDouble(const VariantText& v) {
    return v.isEmpty() ? 0.0 : platform::runtime::toNumber(v.str());
}
inline std::int32_t toLong(const VariantText& v) {
    return v.isEmpty() ? 0 : platform::runtime::textToInt32(v.str());
}
inline std::uint8_t toByte(const VariantText& v) {
    return v.isEmpty() ? 0 : platform::runtime::textToByte(v.str());
}

} // namespace points
