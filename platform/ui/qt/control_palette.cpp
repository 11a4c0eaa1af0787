#include "platform/ui/qt/control_palette.h"

#include <QApplication>
#include <QWidget>
#include <map>
#include <tuple>

namespace platform::ui::qt {

namespace {

// Halfway from the text colour to the colour behind it: greyed on any back,
// light or dark, and never the same as the enabled text unless the design
// made text and back one colour.
QColor greyed(const QColor& text, const QColor& behind) {
    return QColor((text.red() + behind.red()) / 2, (text.green() + behind.green()) / 2,
                  (text.blue() + behind.blue()) / 2);
}

} // namespace

QColor toQColor(Color c) {
    Color rgbValue = resolveColor(c);
    return QColor(redOf(rgbValue), greenOf(rgbValue), blueOf(rgbValue));
}

QPalette controlPalette(QPalette pal, Color fore, Color back) {
    const QColor text = toQColor(fore), face = toQColor(back);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::WindowText, text);
        pal.setColor(group, QPalette::Text, text);
        pal.setColor(group, QPalette::ButtonText, text);
        pal.setColor(group, QPalette::Window, face);
        pal.setColor(group, QPalette::Base, face);
        pal.setColor(group, QPalette::Button, face);
    }
    // Disabled: labels, frames and buttons keep their back colour; the field
    // of a text, combo or list box turns button face, as the classic desktop
    // draws a box that takes no input.
    const QColor field = toQColor(kButtonFace);
    pal.setColor(QPalette::Disabled, QPalette::Window, face);
    pal.setColor(QPalette::Disabled, QPalette::Button, face);
    pal.setColor(QPalette::Disabled, QPalette::Base, field);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, greyed(text, face));
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, greyed(text, face));
    pal.setColor(QPalette::Disabled, QPalette::Text, greyed(text, field));
    return pal;
}

void applyControlColors(QWidget* w, Color fore, Color back, bool fill) {
    // A window has a few hundred controls in a handful of colour pairs: each
    // pair's palette is made once and shared. It is made from the palette
    // Qt gives the widget's class: the roles not set here are Qt's own
    // whatever the widget held before, and a palette shared by many
    // widgets compares equal at once.
    static std::map<std::tuple<qint64, Color, Color>, QPalette> made;
    const QPalette& natural = QApplication::palette(w);
    auto key = std::make_tuple(natural.cacheKey(), fore, back);
    auto it = made.find(key);
    if (it == made.end())
        it = made.emplace(key, controlPalette(natural, fore, back)).first;
    w->setPalette(it->second);
    w->setAutoFillBackground(fill);
}

} // namespace platform::ui::qt
