#pragma once
// The forms name the faces of the old desktop ("MS Sans Serif", "Arial").
// They are not installed here; each is drawn in a face with the same widths,
// so a text fits its box as the design measured it.

#include "platform/ui/font.h"

#include <QFont>
#include <QString>
#include <QStringList>
#include <string_view>

namespace platform::ui::qt {

// The installed face a design face is drawn in; any other name stays as it is.
QString installedFace(std::string_view designFace);

// The Qt font for a model font: its face mapped, its size and style kept.
QFont toQFont(const Font& f);

} // namespace platform::ui::qt
