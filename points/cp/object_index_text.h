#pragma once
// ObjIdx as most property classes keep it: the index as decimal text. Getting
// it back converts the text, so an index that was never set raises Type
// mismatch to the caller (and fails the binding step that reads it).

#include "platform/runtime/conversions.h"

#include <cstdint>
#include <string>

namespace points::cp {

class ObjectIndexText {
  public:
    void set(std::int16_t index) { text_ = std::to_string(index); }
    std::int16_t get() const { return platform::runtime::textToInt16(text_); }

  private:
    std::string text_;
};

} // namespace points::cp
