#pragma once
// Reading the two bytes of a raw text "high TAB low" (all after the first TAB
// is the low byte). Each byte is converted in its own step, so a byte that
// fails is reported under its label, stays 0, and the read goes on.

#include "platform/runtime/conversions.h"
#include "platform/runtime/error_scope.h"
#include "points/common/raw_text.h"

#include <cstdint>
#include <string>

namespace points {

struct RawWord {
    std::uint8_t high = 0;
    std::uint8_t low = 0;
};

inline RawWord readRawWord(platform::runtime::ErrorScope& scope, const std::string& text, int highLabel,
                           int lowLabel) {
    const auto texts = splitAtFirst(text, kTab);
    RawWord word;
    scope.step(highLabel, [&] { word.high = platform::runtime::textToByte(texts.first); });
    scope.step(lowLabel, [&] { word.low = platform::runtime::textToByte(texts.second); });
    return word;
}

inline RawWord readRawWord(platform::runtime::ErrorScope& scope, const std::string& text, int label) {
    return readRawWord(scope, text, label, label);
}

} // namespace points
