/*
 * Implements each control kind on top of Control. Every constructor sets a design-default size in
 * twips and its colours, and each setter stores the value and reports the changed Property. Text
 * and combo boxes tell program writes (setText, setListIndex) apart from user input (editText,
 * pick, typeChar) with the user-edit flag, and each class's assignText raises Change. List and
 * combo boxes share ListItems, which keeps the selected index on the same item across inserts and
 * removals. The picture box records drawing operations instead of painting. Timers arm and disarm
 * themselves with the event loop. The tab container keeps a caption, visibility and enablement per
 * tab.
 */
#include "platform/ui/controls.h"

#include "platform/runtime/runtime_errors.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/form.h"
#include "platform/ui/text_metrics.h"
#include "platform/ui/ui_errors.h"

namespace platform::ui {

namespace {
// Top of the range setInterval passes to checkedProperty, in milliseconds.
constexpr std::int32_t kMaxInterval = 65535;
// A static object, so the const std::string& returns of List and ListBox::Text have an empty
// string that outlives the call.
const std::string kEmpty;
} // namespace

// Label ---------------------------------------------------------------------

Label::Label(Form& form, std::string name, int index)
    : Control(form, ControlKind::Label, std::move(name), index) {
    width_ = 1215, height_ = 255;
}

void Label::setCaption(std::string v) {
    if (v == caption_)
        return;
    caption_ = std::move(v);
    // fit runs first and reports Geometry itself when AutoSize resizes, so the new size is known
    // before Text is reported.
    fit();
    changed(Property::Text);
}

// Turning AutoSize off keeps the current size; turning it on fits at once.
void Label::setAutoSize(bool v) {
    autoSize_ = v;
    fit();
}

void Label::setAlignment(Alignment a) {
    alignment_ = a;
    changed(Property::Style);
}

void Label::setTransparent(bool v) {
    transparent_ = v;
    changed(Property::Style);
}

// A new font changes the measured caption, so the label is fitted again.
void Label::setFont(Font f) {
    Control::setFont(std::move(f));
    fit();
}

// Keeps the edge the alignment anchors. For example, with left 100, width 1000 and a measured
// width of 400: right alignment gives left 700, centre gives left 400, and left alignment keeps
// 100. No change means no notification.
void Label::fit() {
    if (!autoSize_)
        return;
    TextSize size = measureText(caption_, font_);
    float left = left_;
    if (alignment_ == Alignment::Right)
        left = left_ + width_ - size.width;
    else if (alignment_ == Alignment::Center)
        left = left_ + (width_ - size.width) / 2;
    if (left == left_ && size.width == width_ && size.height == height_)
        return;
    left_ = left, width_ = size.width, height_ = size.height;
    changed(Property::Geometry);
}

// TextBox -------------------------------------------------------------------

TextBox::TextBox(Form& form, std::string name, int index)
    : Control(form, ControlKind::TextBox, std::move(name), index) {
    width_ = 1215, height_ = 285;
    backColor_ = kWindowBackground;
    foreColor_ = kWindowText;
}

void TextBox::setText(std::string v) {
    setUserEdited(false);
    assignText(std::move(v));
}

void TextBox::editText(std::string v) {
    // Marked first, so a Change handler already sees the user's edit.
    setUserEdited(true);
    assignText(std::move(v));
}

// Truncation comes before the comparison. With maxLength 3 and text "abc", writing "abcd" becomes
// "abc", which equals the current text, so no Change is raised. A real change also clears
// selectAll_, and Change follows the Text notification.
void TextBox::assignText(std::string v) {
    if (maxLength_ > 0 && static_cast<int>(v.size()) > maxLength_)
        v.resize(static_cast<std::size_t>(maxLength_));
    if (v == text_)
        return;
    text_ = std::move(v);
    selectAll_ = false;
    changed(Property::Text);
    raiseChange();
}

void TextBox::setLocked(bool v) {
    locked_ = v;
    changed(Property::Locked);
}

void TextBox::setAlignment(Alignment a) {
    alignment_ = a;
    changed(Property::Style);
}

// A locked box ignores keys. With the whole text selected, a key replaces everything and backspace
// empties it. Otherwise a key is appended and backspace drops the last byte, doing nothing on an
// empty text. Every path goes through editText, so it counts as the user's edit.
void TextBox::typeChar(char c) {
    if (locked_)
        return;
    if (c == '\b') {
        if (selectAll_)
            editText("");
        else if (!text_.empty())
            editText(text_.substr(0, text_.size() - 1));
        return;
    }
    if (selectAll_)
        editText(std::string(1, c));
    else
        editText(text_ + c);
}

// List items ----------------------------------------------------------------

const std::string& ListItems::List(int i) const {
    // Reading past the end gives an empty text, as the original list did.
    if (i < 0 || i >= ListCount())
        return kEmpty;
    return items_[static_cast<std::size_t>(i)];
}

void ListItems::insertItem(std::string item, int index) {
    // Index -1 and index == ListCount both add at the end. An insert at or before the selection
    // shifts it: with the selection at 2, inserting at 1 moves it to 3. Appending never moves it.
    if (index < -1 || index > ListCount())
        raiseUi(runtime::kErrInvalidCall);
    if (index == -1)
        items_.push_back(std::move(item));
    else {
        items_.insert(items_.begin() + index, std::move(item));
        if (listIndex_ >= index)
            ++listIndex_;
    }
}

// Removing the selected item clears the selection to -1, and removing one before it shifts it
// down: with the selection at 3, removing 1 gives 2.
void ListItems::removeItem(int index) {
    if (index < 0 || index >= ListCount())
        raiseUi(runtime::kErrInvalidCall);
    items_.erase(items_.begin() + index);
    if (listIndex_ == index)
        listIndex_ = -1;
    else if (listIndex_ > index)
        --listIndex_;
}

void ListItems::clearItems() {
    items_.clear();
    listIndex_ = -1;
}

// -1 is allowed and means no selection.
void ListItems::checkListIndex(int i) const {
    if (i < -1 || i >= ListCount())
        raiseUi(kErrInvalidPropertyValue);
}

// ComboBox ------------------------------------------------------------------

ComboBox::ComboBox(Form& form, std::string name, int index)
    : Control(form, ControlKind::ComboBox, std::move(name), index) {
    width_ = 1215, height_ = 315;
    backColor_ = kWindowBackground;
    foreColor_ = kWindowText;
}

void ComboBox::setStyle(Style s) {
    style_ = s;
    changed(Property::Style);
}

void ComboBox::AddItem(std::string item, int index) {
    insertItem(std::move(item), index);
    changed(Property::List);
}

void ComboBox::RemoveItem(int index) {
    removeItem(index);
    changed(Property::List);
}

// A drop-down list's text must name an item, so it is emptied with the list. Other styles keep
// their typed text, yet Text is reported either way.
void ComboBox::Clear() {
    clearItems();
    setUserEdited(false);
    if (style_ == Style::DropDownList)
        text_.clear();
    changed(Property::List);
    changed(Property::Text);
}

// setListIndex is the program's choice and pick is the user's; they differ only in the edit flag.
void ComboBox::setListIndex(int i) {
    checkListIndex(i);
    setUserEdited(false);
    select(i);
}

void ComboBox::pick(int i) {
    checkListIndex(i);
    setUserEdited(true);
    select(i);
}

// Click is raised even when the index does not change. Text is reported only when it differs, and
// Change is never raised here. Index -1 gives an empty text.
void ComboBox::select(int i) {
    bool textChanged = false;
    listIndex_ = i;
    std::string text = i >= 0 ? items_[static_cast<std::size_t>(i)] : std::string();
    if (text != text_) {
        text_ = std::move(text);
        textChanged = true;
    }
    changed(Property::ListIndex);
    if (textChanged)
        changed(Property::Text);
    raiseClick();
}

void ComboBox::setText(std::string v) {
    setUserEdited(false);
    assignText(std::move(v));
}

void ComboBox::editText(std::string v) {
    setUserEdited(true);
    assignText(std::move(v));
}

// A drop-down list accepts only an item's text. A match selects that item through select, which
// raises Click rather than Change, and is skipped when it is already selected. A text matching no
// item raises kErrReadOnlyText.
void ComboBox::assignText(std::string v) {
    if (style_ == Style::DropDownList) {
        // A drop-down list only takes the text of one of its items.
        for (int i = 0; i < ListCount(); ++i)
            if (items_[static_cast<std::size_t>(i)] == v) {
                if (i != listIndex_)
                    select(i);
                return;
            }
        raiseUi(kErrReadOnlyText);
    }
    if (v == text_)
        return;
    text_ = std::move(v);
    // Other styles take any text, and the selection follows the first equal item or becomes -1.
    // For example, with items "a" and "b", "b" selects 1 and "c" selects -1.
    int match = -1;
    for (int i = 0; i < ListCount(); ++i)
        if (items_[static_cast<std::size_t>(i)] == text_) {
            match = i;
            break;
        }
    if (match != listIndex_) {
        listIndex_ = match;
        changed(Property::ListIndex);
    }
    changed(Property::Text);
    raiseChange();
}

void ComboBox::setLocked(bool v) {
    locked_ = v;
    changed(Property::Locked);
}

// ListBox -------------------------------------------------------------------

ListBox::ListBox(Form& form, std::string name, int index)
    : Control(form, ControlKind::ListBox, std::move(name), index) {
    width_ = 1215, height_ = 1035;
    backColor_ = kWindowBackground;
    foreColor_ = kWindowText;
}

void ListBox::AddItem(std::string item, int index) {
    insertItem(std::move(item), index);
    changed(Property::List);
}

void ListBox::RemoveItem(int index) {
    removeItem(index);
    // Keeps the top row inside the list: with 5 items and the top at 4, removing one moves the top
    // to 3.
    if (topIndex_ > 0 && topIndex_ >= ListCount())
        topIndex_ = ListCount() - 1;
    changed(Property::List);
}

void ListBox::Clear() {
    clearItems();
    topIndex_ = 0;
    changed(Property::List);
}

void ListBox::setListIndex(int i) {
    checkListIndex(i);
    listIndex_ = i;
    if (i >= 0) {
        // Scroll the selection into view.
        int rows = std::max(1, static_cast<int>(height_ / 195));
        if (i < topIndex_)
            topIndex_ = i;
        else if (i >= topIndex_ + rows)
            topIndex_ = i - rows + 1;
    }
    changed(Property::ListIndex);
    raiseClick();
}

const std::string& ListBox::Text() const {
    return listIndex_ >= 0 ? items_[static_cast<std::size_t>(listIndex_)] : kEmpty;
}

void ListBox::setTopIndex(int i) {
    // 0 is allowed on an empty list. Scrolling is reported as ListIndex.
    if (i < 0 || (i >= ListCount() && ListCount() > 0))
        raiseUi(kErrInvalidPropertyValue);
    topIndex_ = i;
    changed(Property::ListIndex);
}

// CommandButton -------------------------------------------------------------

CommandButton::CommandButton(Form& form, std::string name, int index)
    : Control(form, ControlKind::CommandButton, std::move(name), index) {
    width_ = 1215, height_ = 375;
}

void CommandButton::setCaption(std::string v) {
    if (v == caption_)
        return;
    caption_ = std::move(v);
    changed(Property::Text);
}

// A disabled button does nothing. When the button can take the focus, the focus must move first,
// and a Validate that cancels the move (moveFocus false) stops the Click. When it cannot take the
// focus, Click is raised without moving it.
void CommandButton::press() {
    if (!effectivelyEnabled())
        return;
    if (canTakeFocus() && !form().moveFocus(this))
        return;
    raiseClick();
}

// Frame ---------------------------------------------------------------------

Frame::Frame(Form& form, std::string name, int index)
    : Control(form, ControlKind::Frame, std::move(name), index) {
    width_ = 2000, height_ = 1500;
}

void Frame::setCaption(std::string v) {
    if (v == caption_)
        return;
    caption_ = std::move(v);
    changed(Property::Text);
}

// PictureBox ----------------------------------------------------------------

PictureBox::PictureBox(Form& form, std::string name, int index)
    : Control(form, ControlKind::PictureBox, std::move(name), index) {
    width_ = 1215, height_ = 1215;
}

// No equality check; every write reports Drawing.
void PictureBox::setPicture(std::string v) {
    picture_ = std::move(v);
    changed(Property::Drawing);
}

void PictureBox::setBorder(bool v) {
    border_ = v;
    changed(Property::Style);
}

void PictureBox::add(DrawOp op) {
    drawing_.push_back(std::move(op));
    changed(Property::Drawing);
}

// Also resets the current position, so the next Print starts at the top-left.
void PictureBox::Cls() {
    drawing_.clear();
    currentX_ = currentY_ = 0;
    changed(Property::Drawing);
}

// Each drawing call leaves the current position at its end point, which a later Print starts from.
void PictureBox::Line(float x1, float y1, float x2, float y2, Color color) {
    DrawOp op;
    op.kind = DrawOp::Kind::Line;
    op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
    op.color = color;
    op.width = drawWidth_;
    currentX_ = x2, currentY_ = y2;
    add(std::move(op));
}

// A filled box uses the outline colour for its fill too.
void PictureBox::Box(float x1, float y1, float x2, float y2, Color color, bool filled) {
    DrawOp op;
    op.kind = filled ? DrawOp::Kind::FilledBox : DrawOp::Kind::Box;
    op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
    op.color = color;
    op.fillColor = color;
    op.filled = filled;
    op.width = drawWidth_;
    currentX_ = x2, currentY_ = y2;
    add(std::move(op));
}

// x2 carries the radius. Fill style 0 marks the circle filled, using the stored fill colour rather
// than the outline colour.
void PictureBox::Circle(float x, float y, float radius, Color color) {
    DrawOp op;
    op.kind = DrawOp::Kind::Circle;
    op.x1 = x, op.y1 = y, op.x2 = radius;
    op.color = color;
    op.filled = fillStyle_ == 0;
    op.fillColor = fillColor_;
    op.width = drawWidth_;
    currentX_ = x, currentY_ = y;
    add(std::move(op));
}

// Prints at the current position, then moves to the next line: X returns to 0 and Y grows by the
// text height. An empty text is measured as a space, so a blank Print still moves down one line.
void PictureBox::Print(const std::string& text) {
    DrawOp op;
    op.kind = DrawOp::Kind::Text;
    op.x1 = currentX_, op.y1 = currentY_;
    op.color = foreColor_;
    op.text = text;
    op.font = font_;
    currentX_ = 0;
    currentY_ += measureText(text.empty() ? std::string(" ") : text, font_).height;
    add(std::move(op));
}

void PictureBox::PSet(float x, float y, Color color) {
    DrawOp op;
    op.kind = DrawOp::Kind::Point;
    op.x1 = x, op.y1 = y;
    op.color = color;
    op.width = drawWidth_;
    currentX_ = x, currentY_ = y;
    add(std::move(op));
}

// Applies to operations added later, so nothing is reported.
void PictureBox::setDrawWidth(int v) {
    drawWidth_ = checkedProperty(v, 1, 32767);
}

// Shape ---------------------------------------------------------------------

Shape::Shape(Form& form, std::string name, int index)
    : Control(form, ControlKind::Shape, std::move(name), index) {
    width_ = 1215, height_ = 1215;
    backColor_ = kWindowBackground;
}

void Shape::setShape(Kind k) {
    shape_ = k;
    changed(Property::Drawing);
}
void Shape::setFillColor(Color c) {
    if (c == fillColor_)
        return;
    fillColor_ = c;
    changed(Property::Drawing);
}
void Shape::setFillStyle(int v) {
    fillStyle_ = checkedProperty(v, 0, 7);
    changed(Property::Drawing);
}
void Shape::setBackStyle(int v) {
    backStyle_ = checkedProperty(v, 0, 1);
    changed(Property::Drawing);
}
void Shape::setBorderColor(Color c) {
    if (c == borderColor_)
        return;
    borderColor_ = c;
    changed(Property::Drawing);
}
void Shape::setBorderStyle(int v) {
    borderStyle_ = checkedProperty(v, 0, 6);
    changed(Property::Drawing);
}
void Shape::setBorderWidth(int v) {
    borderWidth_ = checkedProperty(v, 1, 8192);
    changed(Property::Drawing);
}

// Line ----------------------------------------------------------------------

Line::Line(Form& form, std::string name, int index)
    : Control(form, ControlKind::Line, std::move(name), index) {}

// Derives the bounding box from the end points. For example, (100,50)-(20,300) gives left 20, top
// 50, width 80 and height 250.
void Line::syncBox() {
    left_ = std::min(x1_, x2_);
    top_ = std::min(y1_, y2_);
    width_ = std::max(x1_, x2_) - left_;
    height_ = std::max(y1_, y2_) - top_;
    changed(Property::Geometry);
}

void Line::setX1(float v) {
    if (v == x1_)
        return;
    x1_ = v;
    syncBox();
}
void Line::setY1(float v) {
    if (v == y1_)
        return;
    y1_ = v;
    syncBox();
}
void Line::setX2(float v) {
    if (v == x2_)
        return;
    x2_ = v;
    syncBox();
}
void Line::setY2(float v) {
    if (v == y2_)
        return;
    y2_ = v;
    syncBox();
}
void Line::setBorderColor(Color c) {
    if (c == borderColor_)
        return;
    borderColor_ = c;
    changed(Property::Drawing);
}
void Line::setBorderWidth(int v) {
    borderWidth_ = checkedProperty(v, 1, 8192);
    changed(Property::Drawing);
}

// Timer ---------------------------------------------------------------------

Timer::Timer(Form& form, std::string name, int index)
    : Control(form, ControlKind::Timer, std::move(name), index) {
    setTabStop(false);
}

// Disarms so the event loop no longer holds this timer once it is gone.
Timer::~Timer() {
    disarm();
}

// rearm restarts the countdown from now, even when the interval is unchanged.
void Timer::setInterval(std::int32_t ms) {
    interval_ = checkedProperty(ms, 0, kMaxInterval);
    rearm();
}

void Timer::setEnabled(bool v) {
    bool was = Enabled();
    Control::setEnabled(v);
    // Rearms on any change of state and on every disable. Enabling a timer that is already enabled
    // does not restart its countdown.
    if (v != was || !v)
        rearm();
}

void Timer::rearm() {
    // Arms only a timer that is enabled, has a positive interval and sits on a loaded form;
    // anything else disarms.
    if (!Enabled() || interval_ <= 0 || !form().Loaded()) {
        disarm();
        return;
    }
    due_ = eventLoop().nowMs() + interval_;
    armed_ = true;
    eventLoop().armTimer(this);
}

void Timer::disarm() {
    if (!armed_)
        return;
    armed_ = false;
    eventLoop().disarmTimer(this);
}

// An unarmed timer ignores the call. The next due time is set before the handler runs. The handler
// is copied, so a handler that replaces events().Timer does not destroy the function being called.
void Timer::fire() {
    if (!armed_)
        return;
    due_ = eventLoop().nowMs() + interval_;
    auto handler = events().Timer;
    if (!handler)
        return;
    int index = Index();
    eventLoop().invoke(Name() + ".Timer", [&] { handler(index); });
}

// TabContainer --------------------------------------------------------------

TabContainer::TabContainer(Form& form, std::string name, int index, int tabs)
    : Control(form, ControlKind::TabContainer, std::move(name), index),
      captions_(static_cast<std::size_t>(std::max(tabs, 1))), visible_(captions_.size(), true),
      enabled_(captions_.size(), true) {
    // At least one tab exists, and the default captions are "Tab 0", "Tab 1" and so on.
    width_ = 6000, height_ = 4000;
    for (std::size_t i = 0; i < captions_.size(); ++i)
        captions_[i] = "Tab " + std::to_string(i);
}

void TabContainer::check(int t) const {
    if (t < 0 || t >= Tabs())
        raiseUi(kErrInvalidPropertyValue);
}

void TabContainer::setTab(int t) {
    check(t);
    if (t == tab_)
        return;
    int previous = tab_;
    // The active control is read before the tab changes, so its canTakeFocus is judged against the
    // new tab.
    Control* focus = form().ActiveControl();
    tab_ = t;
    // The focus cannot stay on a control of a tab that is no longer shown.
    if (focus && !focus->canTakeFocus())
        form().forgetControl(nullptr);
    changed(Property::Tab);
    if (auto& h = events().TabClick)
        h(Index(), previous);
}

const std::string& TabContainer::TabCaption(int t) const {
    check(t);
    return captions_[static_cast<std::size_t>(t)];
}

void TabContainer::setTabCaption(int t, std::string caption) {
    check(t);
    captions_[static_cast<std::size_t>(t)] = std::move(caption);
    changed(Property::Tab);
}

bool TabContainer::TabVisible(int t) const {
    check(t);
    return visible_[static_cast<std::size_t>(t)];
}

void TabContainer::setTabVisible(int t, bool v) {
    check(t);
    visible_[static_cast<std::size_t>(t)] = v;
    changed(Property::Tab);
    // Hiding the shown tab moves to the next visible one, wrapping around: with 4 tabs and tab 2
    // hidden, it tries 3, 0, then 1. With no other tab visible the shown tab stays.
    if (!v && t == tab_) {
        for (int i = 1; i < Tabs(); ++i) {
            int next = (t + i) % Tabs();
            if (visible_[static_cast<std::size_t>(next)]) {
                setTab(next);
                break;
            }
        }
    }
}

bool TabContainer::TabEnabled(int t) const {
    check(t);
    return enabled_[static_cast<std::size_t>(t)];
}

void TabContainer::setTabEnabled(int t, bool v) {
    check(t);
    enabled_[static_cast<std::size_t>(t)] = v;
    changed(Property::Tab);
}

// Menu ----------------------------------------------------------------------

Menu::Menu(Form& form, std::string name, int index)
    : Control(form, ControlKind::Menu, std::move(name), index) {
    setTabStop(false);
}

// No equality check; every write reports Text.
void Menu::setCaption(std::string v) {
    caption_ = std::move(v);
    changed(Property::Text);
}

void Menu::setChecked(bool v) {
    checked_ = v;
    changed(Property::Style);
}

} // namespace platform::ui
