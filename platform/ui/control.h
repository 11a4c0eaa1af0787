#pragma once
// The common part of every control: geometry in twips relative to its
// container, visibility, colours, font, tag, tooltip, focus order and the
// events. Elements of one control array share one set of event handlers, and
// every handler receives the element's index (-1 for a control that is not
// in an array).

#include "platform/ui/color.h"
#include "platform/ui/font.h"

#include <functional>
#include <memory>
#include <string>

namespace platform::ui {

class Form;

enum class ControlKind {
    Label,
    TextBox,
    ComboBox,
    ListBox,
    CommandButton,
    Frame,
    PictureBox,
    Shape,
    Line,
    Timer,
    TabContainer,
    Menu,
};

// What changed, for observers that mirror the model (the Qt front end).
enum class Property {
    Geometry,
    Visible,
    Enabled,
    Text, // Caption or Text
    ForeColor,
    BackColor,
    Font,
    ToolTipText,
    List,      // items of a list or combo box
    ListIndex, // selection
    Drawing,   // picture box drawing list, shape and line looks
    Style,     // alignment, border, fill and other looks
    Tab,       // current tab, tab captions and tab visibility
    Locked,
    Repaint, // Refresh: draw now
};

// Mouse buttons and shift state as the events pass them.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;

struct ControlEvents {
    std::function<void(int index)> Click;
    std::function<void(int index)> DblClick;
    std::function<void(int index)> Change;
    std::function<void(int index)> GotFocus;
    std::function<void(int index)> LostFocus;
    std::function<void(int index, bool& cancel)> Validate;
    std::function<void(int index, int& keyCode, int shift)> KeyDown;
    std::function<void(int index, int& keyCode, int shift)> KeyUp;
    std::function<void(int index, int& keyAscii)> KeyPress;
    std::function<void(int index, int button, int shift, float x, float y)> MouseMove;
    std::function<void(int index, int button, int shift, float x, float y)> MouseDown;
    std::function<void(int index, int button, int shift, float x, float y)> MouseUp;
    std::function<void(int index)> Timer;
    // The tab container's Click passes the tab shown before.
    std::function<void(int index, int previousTab)> TabClick;
};

class Control {
  public:
    Control(Form& form, ControlKind kind, std::string name, int index);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    ControlKind kind() const { return kind_; }
    const std::string& Name() const { return name_; }
    int Index() const { return index_; }
    bool inArray() const { return index_ >= 0; }
    Form& form() const { return form_; }

    // Where the control sits: a frame, picture box or tab container (null for
    // the form itself); on a tab container, the tab it belongs to.
    Control* Container() const { return container_; }
    int containerTab() const { return containerTab_; }
    void setContainer(Control* container, int tab = -1);

    float Left() const { return left_; }
    float Top() const { return top_; }
    float Width() const { return width_; }
    float Height() const { return height_; }
    virtual void setLeft(float v);
    virtual void setTop(float v);
    virtual void setWidth(float v);
    virtual void setHeight(float v);
    void Move(float left, float top, float width, float height);

    bool Visible() const { return visible_; }
    void setVisible(bool v);
    bool Enabled() const { return enabled_; }
    virtual void setEnabled(bool v);
    // Visible itself and every container up to the form is visible, and on
    // a tab container the control's tab is the one shown.
    bool effectivelyVisible() const;
    bool effectivelyEnabled() const;
    // Redraws the control now.
    void Refresh() { changed(Property::Repaint); }

    const std::string& Tag() const { return tag_; }
    void setTag(std::string v) { tag_ = std::move(v); }
    const std::string& ToolTipText() const { return toolTip_; }
    void setToolTipText(std::string v);

    Color ForeColor() const { return foreColor_; }
    void setForeColor(Color c);
    Color BackColor() const { return backColor_; }
    void setBackColor(Color c);
    const Font& font() const { return font_; }
    virtual void setFont(Font f);

    // Focus order.
    int TabIndex() const { return tabIndex_; }
    void setTabIndex(int v) { tabIndex_ = v; }
    bool TabStop() const { return tabStop_; }
    void setTabStop(bool v) { tabStop_ = v; }
    // When the focus moves to this control, the control losing it is validated.
    bool CausesValidation() const { return causesValidation_; }
    void setCausesValidation(bool v) { causesValidation_ = v; }
    // The control kind can hold the focus at all.
    virtual bool focusable() const { return false; }
    bool canTakeFocus() const { return focusable() && effectivelyVisible() && effectivelyEnabled(); }
    bool hasFocus() const;
    // Moves the focus here (raising Validate, LostFocus, GotFocus); error 5
    // when the control cannot take it. False when a Validate cancelled.
    bool SetFocus();

    // The user typed or picked in the control since it last got the focus or
    // the program last wrote its text or selection. A text the program put
    // there (a refresh showing the device's value) is no edit, so a check
    // that runs as the focus moves on can leave it alone. Only text and
    // combo boxes take the user's edits.
    bool userEdited() const { return userEdited_; }
    // The focus manager starts each visit to the control afresh.
    void forgetUserEdit() { userEdited_ = false; }

    // Handlers, shared by the elements of a control array.
    ControlEvents& events() { return *events_; }
    const std::shared_ptr<ControlEvents>& sharedEvents() const { return events_; }
    void shareEvents(std::shared_ptr<ControlEvents> events) { events_ = std::move(events); }

    // Raising events (the front end and the focus manager call these).
    void raiseClick();
    void raiseDblClick();
    void raiseChange();
    void raiseGotFocus();
    void raiseLostFocus();
    bool raiseValidate(); // true when cancelled
    void raiseKeyDown(int& keyCode, int shift);
    void raiseKeyUp(int& keyCode, int shift);
    void raiseKeyPress(int& keyAscii);
    void raiseMouseMove(int button, int shift, float x, float y);
    void raiseMouseDown(int button, int shift, float x, float y);
    void raiseMouseUp(int button, int shift, float x, float y);

    // Front-end data slot (the widget mirroring this control).
    void* frontEndData = nullptr;

  protected:
    void changed(Property p);
    void setUserEdited(bool v) { userEdited_ = v; }

    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    Color foreColor_ = kButtonText;
    Color backColor_ = kButtonFace;
    Font font_;

  private:
    Form& form_;
    ControlKind kind_;
    std::string name_;
    int index_;
    Control* container_ = nullptr;
    int containerTab_ = -1;
    bool visible_ = true;
    bool enabled_ = true;
    std::string tag_;
    std::string toolTip_;
    int tabIndex_ = 0;
    bool tabStop_ = true;
    bool causesValidation_ = true;
    bool userEdited_ = false;
    std::shared_ptr<ControlEvents> events_;
};

} // namespace platform::ui
