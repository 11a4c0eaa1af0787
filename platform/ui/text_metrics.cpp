/*
 * measureText uses the installed measure when there is one, else the estimate; setTextMeasure
 * swaps it.
 */
#include "platform/ui/text_metrics.h"

#include "platform/ui/twips.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

namespace {
TextMeasure& current() {
    static TextMeasure measure;
    return measure;
}
} // namespace

TextSize estimateText(const std::string& text, const Font& font) {
    // Points to pixels at 96 dpi: 6.75 pt is 9 px, so a line is round(12) = 12 px, 180 twips, and
    // "abc" is ceil(3 * 9 * 0.5) = 14 px, 210 twips wide.
    double px = font.Size * 96.0 / 72.0;
    double lineHeightPx = std::round(px * 4.0 / 3.0);
    std::size_t longest = 0, lines = 1, run = 0;
    for (char c : text) {
        if (c == '\n') {
            ++lines;
            longest = std::max(longest, run);
            run = 0;
        } else if (c != '\r') {
            ++run;
        }
    }
    longest = std::max(longest, run);
    double widthPx = std::ceil(longest * px * (font.Bold ? 0.55 : 0.5));
    return {static_cast<float>(widthPx * kTwipsPerPixel),
            static_cast<float>(lineHeightPx * lines * kTwipsPerPixel)};
}

TextSize measureText(const std::string& text, const Font& font) {
    auto& m = current();
    return m ? m(text, font) : estimateText(text, font);
}

TextMeasure setTextMeasure(TextMeasure measure) {
    auto previous = std::move(current());
    current() = std::move(measure);
    return previous;
}

} // namespace platform::ui
