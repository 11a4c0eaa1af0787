#pragma once
// A form: a window of the program as a model, holding its named controls and
// control arrays, its life cycle (load, show, hide, unload), its focus and
// keyboard handling. The front end mirrors a loaded form into a real window.

#include "platform/ui/control.h"
#include "platform/ui/controls.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {

// Key codes the program uses.
inline constexpr int kKeyTab = 9;
inline constexpr int kKeyReturn = 13;
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeySpace = 32;

enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

// Border styles: 0 none, 1 fixed single, 2 sizable, 3 fixed dialog,
// 4 fixed tool window, 5 sizable tool window.
inline constexpr int kBorderNone = 0;
inline constexpr int kBorderFixedSingle = 1;
inline constexpr int kBorderSizable = 2;
inline constexpr int kBorderFixedDialog = 3;
inline constexpr int kBorderFixedToolWindow = 4;

enum class FormProperty { Caption, Geometry, Visible, WindowState, Style, Active, Focus, Repaint };

struct FormEvents {
    std::function<void()> Load;
    // Unload reason 0: the program's own Unload; 1: the window's close box.
    std::function<void(bool& cancel, int reason)> QueryUnload;
    std::function<void(bool& cancel)> Unload;
    std::function<void()> Activate;
    std::function<void()> Deactivate;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    std::function<void(int& keyCode, int shift)> KeyDown;
    std::function<void(int& keyCode, int shift)> KeyUp;
    std::function<void(int& keyAscii)> KeyPress;
    std::function<void(int button, int shift, float x, float y)> MouseMove;
    std::function<void()> Resize;
};

// The elements of one control array, by index (indexes may have gaps).
class ControlArray {
  public:
    explicit ControlArray(std::string name)
        : name_(std::move(name)), events_(std::make_shared<ControlEvents>()) {}
    const std::string& Name() const { return name_; }
    // Error 340 for an index the array does not hold.
    Control& operator[](int index) const;
    Control* find(int index) const;
    bool exists(int index) const { return find(index) != nullptr; }
    int Count() const { return static_cast<int>(elements_.size()); }
    int LBound() const;
    int UBound() const;
    const std::map<int, Control*>& elements() const { return elements_; }
    // The handlers every element raises.
    ControlEvents& events() { return *events_; }

  private:
    friend class Form;
    std::string name_;
    std::shared_ptr<ControlEvents> events_;
    std::map<int, Control*> elements_;
    // The same by index, for the indexes below kDenseIndexes: a refresh
    // reaches its boxes by index many times a second.
    static constexpr int kDenseIndexes = 4096;
    std::vector<Control*> dense_;
};

class Form {
  public:
    explicit Form(std::string name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& Name() const { return name_; }

    // Design: adds a control (index >= 0 makes it an element of the array of
    // that name) inside a container (null: the form; a tab container with the
    // tab it sits on).
    template <class T, class... Args>
    T& add(std::string name, int index = -1, Control* container = nullptr, int tab = -1, Args&&... args) {
        auto owned = std::make_unique<T>(*this, name, index, std::forward<Args>(args)...);
        T& ref = *owned;
        adopt(std::move(owned), container, tab);
        return ref;
    }

    // Look-ups by name (and index for an array element); null when absent.
    // A name the code spells as a literal is looked up as it stands, with
    // no string made of it.
    Control* find(std::string_view name, int index = -1) const;
    // Throws error 340 (element) or 438 (no such control) when absent.
    Control& control(std::string_view name, int index = -1) const;
    template <class T> T& get(std::string_view name, int index = -1) const {
        return dynamic_cast<T&>(control(name, index));
    }
    ControlArray& array(const std::string& name);
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }

    // Life cycle.
    bool Loaded() const { return loaded_; }
    // Runs the Load handler once; nothing is shown.
    void Load();
    // Shows the form (loading it first); modal waits, yielding, until it is hidden.
    void Show(bool modal = false);
    void Hide();
    // Raises QueryUnload and Unload (either may cancel: false); hides the form,
    // stops its timers and drops it from the loaded forms.
    bool Unload(int reason = 0);

    bool Visible() const { return visible_; }
    void setVisible(bool v);
    bool isModal() const { return modal_; }

    const std::string& Caption() const { return caption_; }
    void setCaption(std::string v);
    float Left() const { return left_; }
    float Top() const { return top_; }
    float Width() const { return width_; }
    float Height() const { return height_; }
    // Moving or sizing a minimized or maximized form raises error 384.
    void setLeft(float v);
    void setTop(float v);
    void setWidth(float v);
    void setHeight(float v);
    void Move(float left, float top, float width, float height);
    // Client area (inside the border and caption), for laying out controls.
    float ScaleWidth() const;
    float ScaleHeight() const;
    void centerOnScreen();
    // Redraws the window now (the front end paints it at once).
    void Refresh();

    WindowState windowState() const { return windowState_; }
    void setWindowState(WindowState s);
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int v);
    bool ControlBox() const { return controlBox_; }
    void setControlBox(bool v) { controlBox_ = v; }
    bool MinButton() const { return minButton_; }
    void setMinButton(bool v) { minButton_ = v; }
    bool MaxButton() const { return maxButton_; }
    void setMaxButton(bool v) { maxButton_ = v; }
    bool ShowInTaskbar() const { return showInTaskbar_; }
    void setShowInTaskbar(bool v) { showInTaskbar_ = v; }
    Color BackColor() const { return backColor_; }
    void setBackColor(Color c);

    // Keyboard: with key preview the form's key handlers see a key before the
    // control with the focus; a handler that zeroes the key ends it there.
    bool KeyPreview() const { return keyPreview_; }
    void setKeyPreview(bool v) { keyPreview_ = v; }

    // Focus manager.
    Control* ActiveControl() const { return activeControl_; }
    // Moves the focus: Validate on the control losing it (when the target
    // causes validation; a cancel keeps the focus and returns false), then
    // LostFocus on it, then GotFocus on the target.
    bool moveFocus(Control* target);
    // Tab order: the next (or previous) control that can take the focus.
    Control* nextInTabOrder(Control* from, bool backwards) const;
    bool focusNext(bool backwards = false);

    // A key that reaches the window now (the front end's input). Tab moves the
    // focus and raises no key event; Enter clicks the default button when
    // there is one, Escape the cancel button. Returns true when the key was
    // used up (a handler zeroed it, or it moved the focus or clicked).
    bool keyDown(int keyCode, int shift = 0);
    void keyUp(int keyCode, int shift = 0);
    // The character of a key (after keyDown); a text box with the focus takes
    // it unless a handler zeroed it.
    void keyPress(int keyAscii);
    // Only the KeyPress handlers (form first with key preview, then the
    // control); returns the character they leave, 0 when they ate it. For a
    // front end whose widget inserts the character itself.
    int raiseKeyPress(int keyAscii);
    // A keystroke the program sends to its own window: queued and delivered
    // from the event loop. Takes "{TAB}", "{ENTER}", "~", "{ESC}" and plain
    // characters.
    void SendKeys(const std::string& keys);

    // Activation.
    bool isActive() const;
    void activate();
    void raiseMouseMove(int button, int shift, float x, float y);

    FormEvents& events() { return events_; }

    // Front-end data slot.
    void* frontEndData = nullptr;

    // For controls: report a change to observers.
    void notifyControl(Control& c, Property p);
    void notifyForm(FormProperty p);
    // Called when a control is destroyed or unloaded.
    void forgetControl(Control* c);

  private:
    void adopt(std::unique_ptr<Control> control, Control* container, int tab);
    CommandButton* findButton(bool defaultButton) const;
    void deliverKey(int keyCode, int shift, int ascii);
    void checkMovable() const;

    std::string name_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::multimap<std::string, Control*, std::less<>> byName_;
    std::map<std::string, std::unique_ptr<ControlArray>, std::less<>> arrays_;
    FormEvents events_;
    bool loaded_ = false;
    bool loading_ = false;
    bool visible_ = false;
    bool modal_ = false;
    std::string caption_;
    float left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;
    WindowState windowState_ = WindowState::Normal;
    int borderStyle_ = kBorderSizable;
    bool controlBox_ = true, minButton_ = true, maxButton_ = true, showInTaskbar_ = true;
    Color backColor_ = kButtonFace;
    bool keyPreview_ = false;
    Control* activeControl_ = nullptr;
};

} // namespace platform::ui
