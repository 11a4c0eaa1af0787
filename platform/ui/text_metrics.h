#pragma once
// How big a text is in a font, for auto-sized labels. The headless model uses
// an estimate; the Qt front end installs real font metrics.

#include "platform/ui/font.h"

#include <functional>
#include <string>

namespace platform::ui {

struct TextSize {
    float width = 0;  // twips
    float height = 0; // twips
};

using TextMeasure = std::function<TextSize(const std::string& text, const Font& font)>;

TextSize measureText(const std::string& text, const Font& font);
// Installs a measure; returns the one it replaces. An empty one restores the estimate.
TextMeasure setTextMeasure(TextMeasure measure);
// The estimate: average glyph width half the pixel size, line height a third
// above it (an Arial 6.75 point line is 180 twips).
TextSize estimateText(const std::string& text, const Font& font);

} // namespace platform::ui
