/*
 * Turns ControlSpec rows into controls on a form. buildControls takes the rows in order. For each
 * row it looks up the container among the controls already added, creates the control through
 * addControl, and sets geometry, colours, font, texts, tag and focus order. It then applies the
 * kind's own properties through applyKindProperties and, last, visibility and enablement. setText
 * sends the row's text to Caption or Text by kind, and addItems splits a '|'-separated item list
 * into list entries.
 */
#include "platform/ui/control_rows.h"

#include "platform/ui/form.h"

#include <string_view>

namespace platform::ui {

namespace {

Control& addControl(Form& form, const ControlSpec& row, Control* container) {
    switch (row.kind) {
    case ControlKind::Label:
        return form.add<Label>(row.name, row.index, container, row.tab);
    case ControlKind::TextBox:
        return form.add<TextBox>(row.name, row.index, container, row.tab);
    case ControlKind::ComboBox:
        return form.add<ComboBox>(row.name, row.index, container, row.tab);
    case ControlKind::ListBox:
        return form.add<ListBox>(row.name, row.index, container, row.tab);
    case ControlKind::CommandButton:
        return form.add<CommandButton>(row.name, row.index, container, row.tab);
    case ControlKind::Frame:
        return form.add<Frame>(row.name, row.index, container, row.tab);
    case ControlKind::PictureBox:
        return form.add<PictureBox>(row.name, row.index, container, row.tab);
    case ControlKind::Shape:
        return form.add<Shape>(row.name, row.index, container, row.tab);
    case ControlKind::Line:
        return form.add<Line>(row.name, row.index, container, row.tab);
    case ControlKind::Timer:
        return form.add<Timer>(row.name, row.index, container, row.tab);
    case ControlKind::TabContainer:
        return form.add<TabContainer>(row.name, row.index, container, row.tab, row.tabs);
    case ControlKind::Menu:
        return form.add<Menu>(row.name, row.index, container, row.tab);
    }
    // Reached only for a value outside the enum, which then becomes a Label.
    return form.add<Label>(row.name, row.index, container, row.tab);
}

// Each '|' ends one item, and the text after the last bar is one more item. For example, "a|b|"
// adds "a", "b" and an empty item, and "" adds one empty item. Callers pass null lists past this.
template <class Box> void addItems(Box& box, const char* items) {
    std::string_view rest = items;
    for (;;) {
        const auto bar = rest.find('|');
        box.AddItem(std::string(rest.substr(0, bar)));
        if (bar == std::string_view::npos)
            break;
        rest.remove_prefix(bar + 1);
    }
}

// Kinds without a caption or text, such as list boxes, pictures, shapes, lines, timers and tab
// containers, ignore the row's text.
void setText(Control& c, const char* text) {
    switch (c.kind()) {
    case ControlKind::Label:
        static_cast<Label&>(c).setCaption(text);
        break;
    case ControlKind::TextBox:
        static_cast<TextBox&>(c).setText(text);
        break;
    case ControlKind::ComboBox:
        static_cast<ComboBox&>(c).setText(text);
        break;
    case ControlKind::CommandButton:
        static_cast<CommandButton&>(c).setCaption(text);
        break;
    case ControlKind::Frame:
        static_cast<Frame&>(c).setCaption(text);
        break;
    case ControlKind::Menu:
        static_cast<Menu&>(c).setCaption(text);
        break;
    default:
        break;
    }
}

// Label and text box settings are written every time, so a field left out of the row sets the
// spec's default rather than keeping the control's.
void applyKindProperties(Form& form, Control& c, const ControlSpec& row) {
    switch (row.kind) {
    case ControlKind::Label: {
        auto& label = static_cast<Label&>(c);
        label.setAlignment(row.alignment);
        label.setTransparent(row.transparent);
        label.setWordWrap(row.wordWrap);
        label.setAutoSize(row.autoSize);
        break;
    }
    case ControlKind::TextBox: {
        auto& box = static_cast<TextBox&>(c);
        box.setAlignment(row.alignment);
        box.setLocked(row.locked);
        box.setMultiLine(row.multiLine);
        box.setMaxLength(row.maxLength);
        break;
    }
    case ControlKind::ComboBox: {
        auto& box = static_cast<ComboBox&>(c);
        box.setLocked(row.locked);
        if (row.items)
            addItems(box, row.items);
        break;
    }
    case ControlKind::ListBox:
        if (row.items)
            addItems(static_cast<ListBox&>(c), row.items);
        break;
    case ControlKind::PictureBox: {
        auto& picture = static_cast<PictureBox&>(c);
        picture.setBorder(row.border);
        if (row.picture)
            picture.setPicture(row.picture);
        break;
    }
    // Shape fields with the keep values (-1, 0 or kDefaultColor) leave the shape's own defaults.
    // For shapes the row's foreColor becomes the border colour.
    case ControlKind::Shape: {
        auto& shape = static_cast<Shape&>(c);
        shape.setShape(row.shape);
        if (row.fillColor != kDefaultColor)
            shape.setFillColor(row.fillColor);
        if (row.fillStyle >= 0)
            shape.setFillStyle(row.fillStyle);
        if (row.backStyle >= 0)
            shape.setBackStyle(row.backStyle);
        if (row.borderStyle >= 0)
            shape.setBorderStyle(row.borderStyle);
        if (row.borderWidth > 0)
            shape.setBorderWidth(row.borderWidth);
        if (row.foreColor != kDefaultColor)
            shape.setBorderColor(row.foreColor);
        break;
    }
    case ControlKind::Line: {
        auto& line = static_cast<Line&>(c);
        if (row.borderWidth > 0)
            line.setBorderWidth(row.borderWidth);
        if (row.foreColor != kDefaultColor)
            line.setBorderColor(row.foreColor);
        break;
    }
    case ControlKind::Timer: {
        auto& timer = static_cast<Timer&>(c);
        timer.setInterval(row.interval);
        break;
    }
    case ControlKind::Menu:
        // The parent menu is looked up by name on the form, so its row must come before this one.
        if (row.parentMenu)
            static_cast<Menu&>(c).setParentMenu(&form.get<Menu>(row.parentMenu));
        break;
    default:
        break;
    }
}

} // namespace

void buildControls(Form& form, std::span<const ControlSpec> rows) {
    for (const ControlSpec& row : rows) {
        // The container must be an earlier row; form.control raises the toolkit's error when the
        // name is not yet on the form.
        Control* container = row.container ? &form.control(row.container, row.containerIndex) : nullptr;
        Control& c = addControl(form, row, container);
        // For a Line the four geometry fields are end points. Each setX1/setY1/setX2/setY2
        // recomputes the bounding box through syncBox.
        if (row.kind == ControlKind::Line) {
            auto& line = static_cast<Line&>(c);
            line.setX1(row.left);
            line.setY1(row.top);
            line.setX2(row.width);
            line.setY2(row.height);
        } else {
            c.Move(row.left, row.top, row.width, row.height);
        }
        // Shapes and lines take foreColor as their border colour in applyKindProperties instead.
        if (row.foreColor != kDefaultColor && row.kind != ControlKind::Shape && row.kind != ControlKind::Line)
            c.setForeColor(row.foreColor);
        if (row.backColor != kDefaultColor)
            c.setBackColor(row.backColor);
        // The font is copied, changed and set in one step, so there is one Font notification. Bold
        // is copied from the row whenever this block runs, so a row that names only a size gets a
        // non-bold font.
        if (row.fontSize > 0 || row.bold || row.fontName) {
            Font font = c.font();
            if (row.fontName)
                font.Name = row.fontName;
            if (row.fontSize > 0)
                font.Size = row.fontSize;
            font.Bold = row.bold;
            c.setFont(font);
        }
        if (row.text)
            setText(c, row.text);
        if (row.toolTip)
            c.setToolTipText(row.toolTip);
        if (row.tag)
            c.setTag(row.tag);
        if (row.tabIndex >= 0)
            c.setTabIndex(row.tabIndex);
        // Always written, so a row left at its default gives the control a tab stop.
        c.setTabStop(row.tabStop);
        applyKindProperties(form, c, row);
        // Written after the kind's properties, so a timer already has its interval when its
        // enablement is applied; setEnabled(false) on a timer disarms it.
        c.setVisible(row.visible);
        c.setEnabled(row.enabled);
    }
}

} // namespace platform::ui
