#pragma once
// vIN: the value text a point read last. It has two empty states: Empty,
// before any read filled it, and the empty text that a read returned. Most
// classes print both as nothing, but a byte conversion takes Empty as 0 and
// refuses the empty text.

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

} // namespace points
