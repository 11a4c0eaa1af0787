/*
 * Implements the part every control shares. Each setter ignores a value equal to the current one,
 * stores a new one and reports the Property through changed() to the owning form's notifyControl.
 * Effective visibility and enablement walk up the container chain. Focus questions go to the form.
 * Each raise method calls the matching handler in the shared events object, when one is set, and
 * passes the control's array index.
 */
#include "platform/ui/control.h"

#include "platform/runtime/runtime_errors.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/ui_errors.h"

namespace platform::ui {

// Each control starts with its own events object; shareEvents later swaps in the one a control
// array holds in common.
Control::Control(Form& form, ControlKind kind, std::string name, int index)
    : form_(form), kind_(kind), name_(std::move(name)), index_(index),
      events_(std::make_shared<ControlEvents>()) {}

// Tells the form this control is going, so the form can drop what it holds about it.
Control::~Control() {
    form_.forgetControl(this);
}

void Control::changed(Property p) {
    form_.notifyControl(*this, p);
}

// Sets no notification and no checks. A tab of -1 puts the control on every tab of a tab
// container.
void Control::setContainer(Control* container, int tab) {
    container_ = container;
    containerTab_ = tab;
}

void Control::setLeft(float v) {
    if (v == left_)
        return;
    left_ = v;
    changed(Property::Geometry);
}
void Control::setTop(float v) {
    if (v == top_)
        return;
    top_ = v;
    changed(Property::Geometry);
}
void Control::setWidth(float v) {
    if (v < 0)
        raiseUi(kErrInvalidPropertyValue);
    if (v == width_)
        return;
    width_ = v;
    changed(Property::Geometry);
}
void Control::setHeight(float v) {
    if (v < 0)
        raiseUi(kErrInvalidPropertyValue);
    if (v == height_)
        return;
    height_ = v;
    changed(Property::Geometry);
}

// Unlike the single setters, Move never skips an unchanged value and always reports Geometry. Both
// sizes are checked before any field is written, so a negative size leaves all four as they were.
void Control::Move(float left, float top, float width, float height) {
    if (width < 0 || height < 0)
        raiseUi(kErrInvalidPropertyValue);
    left_ = left, top_ = top, width_ = width, height_ = height;
    changed(Property::Geometry);
}

void Control::setVisible(bool v) {
    if (v == visible_)
        return;
    visible_ = v;
    changed(Property::Visible);
    // The focus cannot stay on a control that is no longer shown.
    if (!v && form_.ActiveControl() && !form_.ActiveControl()->canTakeFocus())
        form_.forgetControl(nullptr);
}

void Control::setEnabled(bool v) {
    if (v == enabled_)
        return;
    enabled_ = v;
    changed(Property::Enabled);
    // The check looks at the active control, not at this one. Disabling a frame therefore also
    // drops the focus from a text box inside it, since the child's effectivelyEnabled fails
    // through its container.
    if (!v && form_.ActiveControl() && !form_.ActiveControl()->canTakeFocus())
        form_.forgetControl(nullptr);
}

bool Control::effectivelyVisible() const {
    if (!visible_)
        return false;
    if (!container_)
        return true;
    // The kind check makes the downcast match. For example, a control on tab 2 of a container
    // showing tab 0 is hidden, while containerTab -1 shows on any tab.
    if (container_->kind() == ControlKind::TabContainer) {
        auto* tabs = static_cast<const TabContainer*>(container_);
        if (containerTab_ >= 0 && containerTab_ != tabs->Tab())
            return false;
    }
    return container_->effectivelyVisible();
}

bool Control::effectivelyEnabled() const {
    return enabled_ && (!container_ || container_->effectivelyEnabled());
}

void Control::setToolTipText(std::string v) {
    if (v == toolTip_)
        return;
    toolTip_ = std::move(v);
    changed(Property::ToolTipText);
}

void Control::setForeColor(Color c) {
    if (c == foreColor_)
        return;
    foreColor_ = c;
    changed(Property::ForeColor);
}

void Control::setBackColor(Color c) {
    if (c == backColor_)
        return;
    backColor_ = c;
    changed(Property::BackColor);
}

void Control::setFont(Font f) {
    if (f == font_)
        return;
    font_ = std::move(f);
    changed(Property::Font);
}

bool Control::hasFocus() const {
    return form_.ActiveControl() == this;
}

bool Control::SetFocus() {
    if (!canTakeFocus())
        raiseUi(runtime::kErrInvalidCall);
    // Returns what the form's moveFocus returns; the header calls false a cancelled Validate.
    return form_.moveFocus(this);
}

void Control::raiseClick() {
    if (auto& h = events_->Click)
        h(index_);
}
void Control::raiseDblClick() {
    if (auto& h = events_->DblClick)
        h(index_);
}
void Control::raiseChange() {
    if (auto& h = events_->Change)
        h(index_);
}
void Control::raiseGotFocus() {
    if (auto& h = events_->GotFocus)
        h(index_);
}
void Control::raiseLostFocus() {
    if (auto& h = events_->LostFocus)
        h(index_);
}
bool Control::raiseValidate() {
    // Starts false, so with no handler the move is never cancelled.
    bool cancel = false;
    if (auto& h = events_->Validate)
        h(index_, cancel);
    return cancel;
}
// keyCode is passed by reference, so a handler can change or zero the key and the caller sees the
// new value.
void Control::raiseKeyDown(int& keyCode, int shift) {
    if (auto& h = events_->KeyDown)
        h(index_, keyCode, shift);
}
void Control::raiseKeyUp(int& keyCode, int shift) {
    if (auto& h = events_->KeyUp)
        h(index_, keyCode, shift);
}
void Control::raiseKeyPress(int& keyAscii) {
    if (auto& h = events_->KeyPress)
        h(index_, keyAscii);
}
void Control::raiseMouseMove(int button, int shift, float x, float y) {
    if (auto& h = events_->MouseMove)
        h(index_, button, shift, x, y);
}
void Control::raiseMouseDown(int button, int shift, float x, float y) {
    if (auto& h = events_->MouseDown)
        h(index_, button, shift, x, y);
}
void Control::raiseMouseUp(int button, int shift, float x, float y) {
    if (auto& h = events_->MouseUp)
        h(index_, button, shift, x, y);
}

} // namespace platform::ui
