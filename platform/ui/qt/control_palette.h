#pragma once
// The colours a control's widget is drawn in. The model gives a fore and a
// back colour; an enabled control shows them as given, a disabled one must
// still look disabled: its text greyed, and a box's field no longer white.

#include "platform/ui/color.h"

#include <QColor>
#include <QPalette>

class QWidget;

namespace platform::ui::qt {

QColor toQColor(Color c);

// `base` with the control's colours in the active and inactive groups and
// their greyed form in the disabled group.
QPalette controlPalette(QPalette base, Color fore, Color back);

// Sets that palette on the widget; `fill` paints the back colour behind it.
void applyControlColors(QWidget* w, Color fore, Color back, bool fill);

} // namespace platform::ui::qt
