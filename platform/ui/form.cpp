/*
 * Models one window: it owns its controls in add order, finds them by name or by array and index,
 * and runs the load, show, hide and unload cycle against the shared screen and its timers. Changes
 * reach the screen's observers through notifyForm and notifyControl, and only while the form is
 * loaded. Focus moves only through moveFocus, which raises Validate, LostFocus and GotFocus in
 * turn. A key goes through keyDown, then keyPress, then keyUp, either straight from the front end
 * or queued by SendKeys on the event loop.
 */
#include "platform/ui/form.h"

#include "platform/runtime/runtime_errors.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/screen.h"
#include "platform/ui/ui_errors.h"

#include <algorithm>
#include <cctype>

namespace platform::ui {

namespace {
// Border and caption of a window with a fixed single border, in twips.
constexpr float kFrameWidth = 2 * 4 * kTwipsPerPixel;
// The frame is 8 pixels wide (two 4-pixel borders) and 31 pixels tall (two 4-pixel borders plus a
// 23-pixel caption), scaled to twips.
constexpr float kFrameHeight = (4 * 2 + 23) * kTwipsPerPixel;
} // namespace

// ControlArray --------------------------------------------------------------

Control* ControlArray::find(int index) const {
    // Indexes 0 to 4095 are looked up in dense_, which adopt pads with nulls, so a gap or an index
    // past its end gives null. Negative indexes and larger ones go to the map.
    if (index >= 0 && index < kDenseIndexes)
        return static_cast<std::size_t>(index) < dense_.size() ? dense_[static_cast<std::size_t>(index)]
                                                               : nullptr;
    auto it = elements_.find(index);
    return it == elements_.end() ? nullptr : it->second;
}

// find gives null for both gaps and unknown indexes, so either one raises the no-such-element
// error here.
Control& ControlArray::operator[](int index) const {
    if (auto* c = find(index))
        return *c;
    raiseNoSuchElement(index);
}

// The bounds are the smallest and largest keys of the ordered map, so gaps do not count. For
// elements 2, 5 and 9, LBound is 2, UBound is 9 and Count is 3. An empty array gives 0 and -1, so
// a loop from LBound to UBound runs zero times.
int ControlArray::LBound() const {
    return elements_.empty() ? 0 : elements_.begin()->first;
}
int ControlArray::UBound() const {
    return elements_.empty() ? -1 : elements_.rbegin()->first;
}

// Form ----------------------------------------------------------------------

Form::Form(std::string name) : name_(std::move(name)) {}

// The screen only hears about a form that is still loaded. The focus pointer is cleared before the
// controls are destroyed so it never points at a freed control while they go.
Form::~Form() {
    if (loaded_)
        screen().formUnloaded(*this);
    activeControl_ = nullptr;
    controls_.clear();
}

// An element with an index gets the array of its name, which is made on the first element. Adding
// the same index twice throws. Adding a second plain control under a name already used by a plain
// control also throws.
void Form::adopt(std::unique_ptr<Control> control, Control* container, int tab) {
    Control* c = control.get();
    c->setContainer(container, tab);
    if (c->Index() >= 0) {
        auto& arr = arrays_[c->Name()];
        if (!arr)
            arr = std::make_unique<ControlArray>(c->Name());
        if (arr->exists(c->Index()))
            throw std::logic_error("duplicate control array element " + c->Name() + "(" +
                                   std::to_string(c->Index()) + ")");
        // Every element raises the one handler set owned by its array.
        c->shareEvents(arr->events_);
        arr->elements_[c->Index()] = c;
        if (c->Index() < ControlArray::kDenseIndexes) {
            const auto at = static_cast<std::size_t>(c->Index());
            if (arr->dense_.size() <= at)
                arr->dense_.resize(at + 1, nullptr);
            arr->dense_[at] = c;
        }
    } else if (find(c->Name())) {
        throw std::logic_error("duplicate control " + c->Name());
    }
    // The tab index is the control's position in add order (first control 0), so the default tab
    // order follows the order of adding.
    c->setTabIndex(static_cast<int>(controls_.size()));
    byName_.emplace(c->Name(), c);
    controls_.push_back(std::move(control));
}

// Array elements share their name in byName_, which is why it is a multimap. A plain look-up skips
// entries whose Index is 0 or more and returns the first plain control.
Control* Form::find(std::string_view name, int index) const {
    if (index >= 0) {
        auto it = arrays_.find(name);
        return it == arrays_.end() ? nullptr : it->second->find(index);
    }
    auto range = byName_.equal_range(name);
    for (auto it = range.first; it != range.second; ++it)
        if (it->second->Index() < 0)
            return it->second;
    return nullptr;
}

// An array that exists but lacks the index raises the element error. Everything else raises
// no-such-member, including an index given for a name that has no array.
Control& Form::control(std::string_view name, int index) const {
    if (auto* c = find(name, index))
        return *c;
    if (index >= 0 && arrays_.find(name) != arrays_.end())
        raiseNoSuchElement(index);
    runtime::raiseStandard(runtime::kErrNoSuchMember);
}

// Makes an empty array on first use, so a name with no elements still gets an array whose Count is
// 0.
ControlArray& Form::array(const std::string& name) {
    auto& arr = arrays_[name];
    if (!arr)
        arr = std::make_unique<ControlArray>(name);
    return *arr;
}

// A null argument also clears the focus. Any other control clears it only if it holds the focus.
void Form::forgetControl(Control* c) {
    if (!c || c == activeControl_)
        activeControl_ = nullptr;
}

// Changes made to an unloaded form are never sent to observers; the front end reads the whole
// state when the form loads.
void Form::notifyControl(Control& c, Property p) {
    if (!loaded_)
        return;
    for (auto* o : screen().observers())
        o->controlChanged(c, p);
}

void Form::notifyForm(FormProperty p) {
    if (!loaded_)
        return;
    for (auto* o : screen().observers())
        o->formChanged(*this, p);
}

// Life cycle ----------------------------------------------------------------

void Form::Load() {
    // Setting loaded_ before any handler runs makes a nested Load return at once. The Done guard
    // resets loading_ even when a handler throws. Timers are rearmed after the screen registers
    // the form, and the Load event comes last.
    if (loaded_)
        return;
    loaded_ = true;
    loading_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{loading_};
    screen().formLoaded(*this);
    for (auto& c : controls_)
        if (c->kind() == ControlKind::Timer)
            static_cast<Timer&>(*c).rearm();
    if (events_.Load)
        events_.Load();
}

void Form::Show(bool modal) {
    Load();
    // A modal Show of a form that is already visible raises. A modeless Show of a visible form
    // just activates it again.
    if (modal && visible_)
        raiseUi(kErrAlreadyShown);
    if (!visible_) {
        visible_ = true;
        notifyForm(FormProperty::Visible);
    }
    screen().setActiveForm(this);
    // Focus goes to the first control in tab order only when nothing holds the focus or the
    // focused control can no longer take it.
    if (!activeControl_ || !activeControl_->canTakeFocus())
        if (Control* first = nextInTabOrder(nullptr, false))
            moveFocus(first);
    if (modal) {
        modal_ = true;
        struct Done {
            bool& flag;
            ~Done() { flag = false; }
        } done{modal_};
        // Blocks while the event loop keeps running, and returns once Hide or Unload clears
        // visible_ or loaded_. The guard resets modal_ even when this throws.
        eventLoop().waitWhile([this] { return loaded_ && visible_; });
    }
}

void Form::Hide() {
    // Hiding an unloaded form loads it, so its Load handler runs, but the form is not shown.
    if (!loaded_)
        Load();
    if (!visible_)
        return;
    visible_ = false;
    notifyForm(FormProperty::Visible);
    if (screen().ActiveForm() == this)
        screen().setActiveForm(nullptr);
}

// QueryUnload runs first and gets the reason, then Unload. If either one cancels, nothing is torn
// down and the result is false. Unloading a form that is not loaded succeeds and does nothing.
bool Form::Unload(int reason) {
    if (!loaded_)
        return true;
    bool cancel = false;
    if (events_.QueryUnload)
        events_.QueryUnload(cancel, reason);
    if (cancel)
        return false;
    if (events_.Unload)
        events_.Unload(cancel);
    if (cancel)
        return false;
    if (visible_) {
        visible_ = false;
        notifyForm(FormProperty::Visible);
    }
    if (screen().ActiveForm() == this)
        screen().setActiveForm(nullptr);
    // Timers are disarmed so none fires into an unloaded form; Load rearms them.
    for (auto& c : controls_)
        if (c->kind() == ControlKind::Timer)
            static_cast<Timer&>(*c).disarm();
    activeControl_ = nullptr;
    screen().formUnloaded(*this);
    // loaded_ is cleared last because the Visible notification above only goes out while it is
    // still true.
    loaded_ = false;
    return true;
}

void Form::setVisible(bool v) {
    if (v)
        Show(false);
    else
        Hide();
}

void Form::setCaption(std::string v) {
    // Setting the same caption sends no notification.
    if (v == caption_)
        return;
    caption_ = std::move(v);
    notifyForm(FormProperty::Caption);
}

void Form::checkMovable() const {
    // Any state other than Normal raises the can't-move error.
    if (windowState_ != WindowState::Normal)
        raiseUi(kErrCantMoveMinimized);
}

void Form::setLeft(float v) {
    checkMovable();
    left_ = v;
    notifyForm(FormProperty::Geometry);
}
void Form::setTop(float v) {
    checkMovable();
    top_ = v;
    notifyForm(FormProperty::Geometry);
}
void Form::setWidth(float v) {
    checkMovable();
    // A width of zero is allowed, a negative one raises. Resize is raised on every set, even when
    // the value is unchanged. Setting Left or Top raises no Resize.
    if (v < 0)
        raiseUi(kErrInvalidPropertyValue);
    width_ = v;
    notifyForm(FormProperty::Geometry);
    if (events_.Resize)
        events_.Resize();
}
void Form::setHeight(float v) {
    checkMovable();
    if (v < 0)
        raiseUi(kErrInvalidPropertyValue);
    height_ = v;
    notifyForm(FormProperty::Geometry);
    if (events_.Resize)
        events_.Resize();
}

void Form::Move(float left, float top, float width, float height) {
    checkMovable();
    // Both sizes are checked before anything is assigned, so a failed Move changes nothing. A good
    // Move sends one notification and raises Resize once.
    if (width < 0 || height < 0)
        raiseUi(kErrInvalidPropertyValue);
    left_ = left, top_ = top, width_ = width, height_ = height;
    notifyForm(FormProperty::Geometry);
    if (events_.Resize)
        events_.Resize();
}

float Form::ScaleWidth() const {
    // Style 0 subtracts nothing. Every other border style subtracts the same fixed-single frame. A
    // form smaller than the frame gives 0, not a negative size.
    return std::max(0.0f, width_ - (borderStyle_ == 0 ? 0 : kFrameWidth));
}
float Form::ScaleHeight() const {
    return std::max(0.0f, height_ - (borderStyle_ == 0 ? 0 : kFrameHeight));
}

void Form::centerOnScreen() {
    // Centering skips checkMovable and raises no Resize; it only sets Left and Top.
    left_ = (screen().Width() - width_) / 2;
    top_ = (screen().Height() - height_) / 2;
    notifyForm(FormProperty::Geometry);
}

void Form::Refresh() {
    notifyForm(FormProperty::Repaint);
}

void Form::setWindowState(WindowState s) {
    // The range check catches any int cast into the enum. Setting the same state again raises no
    // Resize.
    if (static_cast<int>(s) < 0 || static_cast<int>(s) > 2)
        raiseUi(kErrInvalidPropertyValue);
    if (s == windowState_)
        return;
    windowState_ = s;
    notifyForm(FormProperty::WindowState);
    if (events_.Resize)
        events_.Resize();
}

void Form::setBorderStyle(int v) {
    // Values outside 0 to 5 raise. Style is notified even when the value is unchanged.
    borderStyle_ = checkedProperty(v, 0, 5);
    notifyForm(FormProperty::Style);
}

void Form::setBackColor(Color c) {
    backColor_ = c;
    notifyForm(FormProperty::Style);
}

// Focus ---------------------------------------------------------------------

bool Form::moveFocus(Control* target) {
    // Validate is raised only when there is both an old control and a target and the target causes
    // validation; a true result from raiseValidate means cancelled. A null target just drops the
    // focus and raises LostFocus.
    if (target == activeControl_)
        return true;
    Control* old = activeControl_;
    if (old && target && target->CausesValidation() && old->raiseValidate()) {
        // Cancelled: the focus stays; let a front end put its widget focus back.
        notifyForm(FormProperty::Focus);
        return false;
    }
    // The focus is set before LostFocus runs, so a LostFocus handler that moves the focus
    // elsewhere stops GotFocus below from reaching the target.
    activeControl_ = target;
    if (old)
        old->raiseLostFocus();
    notifyForm(FormProperty::Focus);
    if (target && activeControl_ == target) {
        target->forgetUserEdit();
        target->raiseGotFocus();
    }
    return true;
}

// Only tab stops that can take the focus count. stable_sort keeps add order among equal TabIndex
// values. A from that is not in the list, such as null, gives the first control, or the last when
// going backwards. With 3 controls and from at position 0, backwards gives (0+3-1)%3, which is 2,
// the last.
Control* Form::nextInTabOrder(Control* from, bool backwards) const {
    std::vector<Control*> order;
    for (auto& c : controls_)
        if (c->TabStop() && c->canTakeFocus())
            order.push_back(c.get());
    if (order.empty())
        return nullptr;
    std::stable_sort(order.begin(), order.end(),
                     [](Control* a, Control* b) { return a->TabIndex() < b->TabIndex(); });
    auto it = std::find(order.begin(), order.end(), from);
    if (it == order.end())
        return backwards ? order.back() : order.front();
    auto pos = static_cast<std::size_t>(it - order.begin());
    std::size_t n = order.size();
    return order[backwards ? (pos + n - 1) % n : (pos + 1) % n];
}

// Returns false when no control can take the focus or when Validate cancels the move.
bool Form::focusNext(bool backwards) {
    Control* next = nextInTabOrder(activeControl_, backwards);
    if (!next)
        return false;
    return moveFocus(next);
}

// Keyboard ------------------------------------------------------------------

CommandButton* Form::findButton(bool defaultButton) const {
    // Returns the first button in add order that is flagged Default (or Cancel) and is visible and
    // enabled along with its containers.
    for (auto& c : controls_)
        if (c->kind() == ControlKind::CommandButton) {
            auto* b = static_cast<CommandButton*>(c.get());
            if ((defaultButton ? b->Default() : b->Cancel()) && b->effectivelyVisible() &&
                b->effectivelyEnabled())
                return b;
        }
    return nullptr;
}

bool Form::keyDown(int keyCode, int shift) {
    // Tab is used up even when focusNext does not move the focus; a held shift goes backwards.
    if (keyCode == kKeyTab) {
        // Focus navigation takes Tab: no key event sees it.
        focusNext((shift & kShiftMask) != 0);
        return true;
    }
    if (keyCode == kKeyReturn || keyCode == kKeyEscape) {
        CommandButton* b = nullptr;
        // Enter on a focused command button presses that button, not the default one. If no button
        // matches, Enter and Escape fall through to the key handlers.
        if (keyCode == kKeyReturn && activeControl_ && activeControl_->kind() == ControlKind::CommandButton)
            b = static_cast<CommandButton*>(activeControl_);
        else
            b = findButton(keyCode == kKeyReturn);
        if (b) {
            b->press();
            return true;
        }
    }
    int code = keyCode;
    // With key preview the form's handler runs first and is not run again later. A handler that
    // sets the code to 0 ends the key.
    if (keyPreview_ && events_.KeyDown) {
        events_.KeyDown(code, shift);
        if (code == 0)
            return true;
    }
    if (activeControl_) {
        activeControl_->raiseKeyDown(code, shift);
        if (code == 0)
            return true;
    } else if (!keyPreview_ && events_.KeyDown) {
        events_.KeyDown(code, shift);
        if (code == 0)
            return true;
    }
    // Space presses the focused button only after the handlers have seen it and left the code
    // unchanged.
    if (code == kKeySpace && activeControl_ && activeControl_->kind() == ControlKind::CommandButton) {
        static_cast<CommandButton*>(activeControl_)->press();
        return true;
    }
    return false;
}

// Uses the same routing as keyDown: preview first, then the focused control, else the form's own
// handler.
void Form::keyUp(int keyCode, int shift) {
    int code = keyCode;
    if (keyPreview_ && events_.KeyUp) {
        events_.KeyUp(code, shift);
        if (code == 0)
            return;
    }
    if (activeControl_)
        activeControl_->raiseKeyUp(code, shift);
    else if (!keyPreview_ && events_.KeyUp)
        events_.KeyUp(code, shift);
}

// Without a focused control the form's handler runs once and its result is returned. With key
// preview the form's result is what the control's handler receives.
int Form::raiseKeyPress(int keyAscii) {
    int a = keyAscii;
    if (keyPreview_ && events_.KeyPress) {
        events_.KeyPress(a);
        if (a == 0)
            return 0;
    }
    if (!activeControl_) {
        if (!keyPreview_ && events_.KeyPress)
            events_.KeyPress(a);
        return a;
    }
    activeControl_->raiseKeyPress(a);
    return a;
}

void Form::keyPress(int keyAscii) {
    int a = raiseKeyPress(keyAscii);
    // Nothing is inserted when no control has the focus, for 0, for any control character other
    // than backspace (8), or for any value above 255.
    if (!activeControl_ || a == 0 || !(a >= 32 || a == 8) || a > 255)
        return;
    if (activeControl_->kind() == ControlKind::TextBox)
        static_cast<TextBox*>(activeControl_)->typeChar(static_cast<char>(a));
    else if (activeControl_->kind() == ControlKind::ComboBox) {
        auto* cbo = static_cast<ComboBox*>(activeControl_);
        // A combo box takes typing unless it is a drop-down list or locked. Backspace on "ab"
        // gives "a", and on an empty text it does nothing.
        if (cbo->style() != ComboBox::Style::DropDownList && !cbo->Locked()) {
            std::string t = cbo->Text();
            if (a == 8) {
                if (!t.empty())
                    t.pop_back();
            } else
                t.push_back(static_cast<char>(a));
            cbo->editText(t);
        }
    }
}

// The character is only delivered when keyDown did not use the key. keyUp is skipped if a handler
// unloaded the form on the way.
void Form::deliverKey(int keyCode, int shift, int ascii) {
    if (!loaded_)
        return;
    bool used = keyDown(keyCode, shift);
    if (!used && ascii)
        keyPress(ascii);
    if (loaded_)
        keyUp(keyCode, shift);
}

// + and ^ apply only to the next key and are reset after it. For example, "+{TAB}a" queues Tab
// with shift, then a with code 'A', character 'a' and no shift. {TAB} has no character, so it
// never reaches keyPress. A one-letter brace such as {+} sends that character as it is. An
// unclosed or unknown brace raises, but the keys before it are already queued.
void Form::SendKeys(const std::string& keys) {
    int shift = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        char ch = keys[i];
        int code = 0, ascii = 0;
        if (ch == '+') {
            shift |= kShiftMask;
            continue;
        }
        if (ch == '^') {
            shift |= kCtrlMask;
            continue;
        }
        if (ch == '~') {
            code = ascii = kKeyReturn;
        } else if (ch == '{') {
            auto end = keys.find('}', i + 1);
            if (end == std::string::npos)
                raiseUi(runtime::kErrInvalidCall);
            std::string name = keys.substr(i + 1, end - i - 1);
            for (auto& c : name)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            i = end;
            if (name == "TAB")
                code = kKeyTab;
            else if (name == "ENTER")
                code = ascii = kKeyReturn;
            else if (name == "ESC" || name == "ESCAPE")
                code = ascii = kKeyEscape;
            else if (name == "BS" || name == "BACKSPACE" || name == "BKSP")
                code = ascii = 8;
            else if (name.size() == 1)
                code = std::toupper(static_cast<unsigned char>(name[0])),
                ascii = static_cast<unsigned char>(name[0]);
            else
                raiseUi(runtime::kErrInvalidCall);
        } else {
            ascii = static_cast<unsigned char>(ch);
            code = std::isalpha(static_cast<unsigned char>(ch)) ? std::toupper(static_cast<unsigned char>(ch))
                                                                : ascii;
        }
        int s = shift;
        shift = 0;
        // Each key is its own event-loop job, so none is delivered before SendKeys returns.
        eventLoop().post([this, code, s, ascii] { deliverKey(code, s, ascii); }, name_ + ".SendKeys");
    }
}

// Activation and mouse ------------------------------------------------------

bool Form::isActive() const {
    return screen().ActiveForm() == this;
}

void Form::activate() {
    screen().setActiveForm(this);
}

// Only the form's own handler is raised; no control sees the move.
void Form::raiseMouseMove(int button, int shift, float x, float y) {
    if (events_.MouseMove)
        events_.MouseMove(button, shift, x, y);
}

} // namespace platform::ui
