#pragma once
// The control types of the forms.

#include "platform/ui/control.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform::ui {

enum class Alignment { Left = 0, Right = 1, Center = 2 };

class Label : public Control {
  public:
    Label(Form& form, std::string name, int index);
    const std::string& Caption() const { return caption_; }
    void setCaption(std::string v);
    // An auto-sized label takes the size of its text and keeps its anchor:
    // the left edge when left-aligned, the right edge when right-aligned,
    // the centre when centred.
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool v);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment a);
    bool transparent() const { return transparent_; } // BackStyle 0
    void setTransparent(bool v);
    bool WordWrap() const { return wordWrap_; }
    void setWordWrap(bool v) { wordWrap_ = v; }
    void setFont(Font f) override;

  private:
    void fit();
    std::string caption_;
    bool autoSize_ = false;
    Alignment alignment_ = Alignment::Left;
    bool transparent_ = false;
    bool wordWrap_ = false;
};

class TextBox : public Control {
  public:
    TextBox(Form& form, std::string name, int index);
    bool focusable() const override { return true; }
    const std::string& Text() const { return text_; }
    // The program's write: raises Change when the text differs; the box no
    // longer holds a user's edit.
    void setText(std::string v);
    // The user's edit (typing, pasting, deleting), as the front end passes
    // the whole new text: as setText, but the box counts as edited, also
    // when the text comes out as it was.
    void editText(std::string v);
    bool Locked() const { return locked_; }
    void setLocked(bool v);
    bool MultiLine() const { return multiLine_; }
    void setMultiLine(bool v) { multiLine_ = v; }
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment a);
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int v) { maxLength_ = v; }
    // Typing a character (after KeyPress): the user's edit that replaces the
    // selection, or appends.
    void typeChar(char c);
    void selectAll() { selectAll_ = true; }

  private:
    void assignText(std::string v);
    std::string text_;
    bool locked_ = false;
    bool multiLine_ = false;
    Alignment alignment_ = Alignment::Left;
    int maxLength_ = 0;
    bool selectAll_ = false;
};

// The items and the selection that combo and list boxes share. The owner
// says which properties changed; these only keep the list and the index in step.
class ListItems {
  public:
    int ListCount() const { return static_cast<int>(items_.size()); }
    const std::string& List(int i) const; // error 381-like 5 when out of range
    const std::vector<std::string>& items() const { return items_; }
    int ListIndex() const { return listIndex_; }

  protected:
    // AddItem's and RemoveItem's list work: error 5 outside the list, and the
    // selection stays on the item it was on (none when that item goes).
    void insertItem(std::string item, int index);
    void removeItem(int index);
    // No items, nothing selected.
    void clearItems();
    // Error 380 outside -1..ListCount-1.
    void checkListIndex(int i) const;

    std::vector<std::string> items_;
    int listIndex_ = -1;
};

class ComboBox : public Control, public ListItems {
  public:
    enum class Style { DropDownCombo = 0, SimpleCombo = 1, DropDownList = 2 };
    ComboBox(Form& form, std::string name, int index);
    bool focusable() const override { return true; }
    Style style() const { return style_; }
    void setStyle(Style s);
    void AddItem(std::string item, int index = -1);
    void RemoveItem(int index);
    void Clear();
    // The program selects an item (-1 none), sets the text to it and raises
    // Click; error 380 outside -1..ListCount-1. No user's edit remains.
    void setListIndex(int i);
    // The user's pick from the list: as setListIndex, and the box counts as
    // edited, also when the item was already shown.
    void pick(int i);
    const std::string& Text() const { return text_; }
    // The program's write: the edit field takes any text; the list index
    // follows an exact match. No user's edit remains.
    void setText(std::string v);
    // The user's typing in the edit field: as setText, and the box counts
    // as edited.
    void editText(std::string v);
    bool Locked() const { return locked_; }
    void setLocked(bool v);

  private:
    void select(int i);
    void assignText(std::string v);
    Style style_ = Style::DropDownCombo;
    std::string text_;
    bool locked_ = false;
};

class ListBox : public Control, public ListItems {
  public:
    ListBox(Form& form, std::string name, int index);
    bool focusable() const override { return true; }
    void AddItem(std::string item, int index = -1);
    void RemoveItem(int index);
    void Clear();
    // Selects an item and scrolls it into view; raises Click. Error 380
    // outside -1..ListCount-1.
    void setListIndex(int i);
    const std::string& Text() const; // the selected item, or ""
    int TopIndex() const { return topIndex_; }
    void setTopIndex(int i);

  private:
    int topIndex_ = 0;
};

class CommandButton : public Control {
  public:
    CommandButton(Form& form, std::string name, int index);
    bool focusable() const override { return true; }
    const std::string& Caption() const { return caption_; }
    void setCaption(std::string v);
    // Enter anywhere on the form clicks the default button; Escape the cancel one.
    bool Default() const { return default_; }
    void setDefault(bool v) { default_ = v; }
    bool Cancel() const { return cancel_; }
    void setCancel(bool v) { cancel_ = v; }
    // A user's click: takes the focus (validating the control that had it)
    // and raises Click unless a Validate cancelled.
    void press();

  private:
    std::string caption_;
    bool default_ = false;
    bool cancel_ = false;
};

class Frame : public Control {
  public:
    Frame(Form& form, std::string name, int index);
    const std::string& Caption() const { return caption_; }
    void setCaption(std::string v);

  private:
    std::string caption_;
};

// One item of a picture box's drawing, coordinates in twips inside the box.
struct DrawOp {
    enum class Kind { Line, Box, FilledBox, Circle, Text, Point };
    Kind kind = Kind::Line;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0; // circle: centre x1,y1 and radius x2
    Color color = kBlack;
    Color fillColor = kBlack; // Circle: used when filled
    bool filled = false;
    int width = 1; // pixels
    std::string text;
    Font font;

    bool operator==(const DrawOp&) const = default;
};

class PictureBox : public Control {
  public:
    PictureBox(Form& form, std::string name, int index);
    bool focusable() const override { return false; }

    // A named image (resource) shown under the drawing; empty for none.
    const std::string& Picture() const { return picture_; }
    void setPicture(std::string v);
    bool hasBorder() const { return border_; }
    void setBorder(bool v);

    // Drawing methods.
    void Cls();
    void Line(float x1, float y1, float x2, float y2, Color color);
    void Box(float x1, float y1, float x2, float y2, Color color, bool filled);
    void Circle(float x, float y, float radius, Color color);
    void Print(const std::string& text); // at CurrentX, CurrentY; moves to the next line
    void PSet(float x, float y, Color color);
    int DrawWidth() const { return drawWidth_; }
    void setDrawWidth(int v);
    // Fill of circles: FillStyle 0 solid, 1 transparent.
    int FillStyle() const { return fillStyle_; }
    void setFillStyle(int v) { fillStyle_ = v; }
    Color FillColor() const { return fillColor_; }
    void setFillColor(Color c) { fillColor_ = c; }
    float CurrentX() const { return currentX_; }
    float CurrentY() const { return currentY_; }
    void setCurrentX(float v) { currentX_ = v; }
    void setCurrentY(float v) { currentY_ = v; }
    const std::vector<DrawOp>& drawing() const { return drawing_; }

  private:
    void add(DrawOp op);
    std::string picture_;
    bool border_ = true;
    int drawWidth_ = 1;
    int fillStyle_ = 1;
    Color fillColor_ = kBlack;
    float currentX_ = 0, currentY_ = 0;
    std::vector<DrawOp> drawing_;
};

class Shape : public Control {
  public:
    enum class Kind {
        Rectangle = 0,
        Square = 1,
        Oval = 2,
        Circle = 3,
        RoundedRectangle = 4,
        RoundedSquare = 5
    };
    Shape(Form& form, std::string name, int index);
    Kind shape() const { return shape_; }
    void setShape(Kind k);
    Color FillColor() const { return fillColor_; }
    void setFillColor(Color c);
    // 0 solid, 1 transparent (no fill), 2..7 hatches.
    int FillStyle() const { return fillStyle_; }
    void setFillStyle(int v);
    // 0 transparent, 1 opaque: whether BackColor paints the inside.
    int BackStyle() const { return backStyle_; }
    void setBackStyle(int v);
    Color BorderColor() const { return borderColor_; }
    void setBorderColor(Color c);
    // 0 no border, 1 solid.
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int v);
    int BorderWidth() const { return borderWidth_; }
    void setBorderWidth(int v);

  private:
    Kind shape_ = Kind::Rectangle;
    Color fillColor_ = kBlack;
    int fillStyle_ = 1;
    int backStyle_ = 0;
    Color borderColor_ = kWindowText;
    int borderStyle_ = 1;
    int borderWidth_ = 1;
};

// A line; its geometry is its two end points (Left/Top/Width/Height follow them).
class Line : public Control {
  public:
    Line(Form& form, std::string name, int index);
    float X1() const { return x1_; }
    float Y1() const { return y1_; }
    float X2() const { return x2_; }
    float Y2() const { return y2_; }
    void setX1(float v);
    void setY1(float v);
    void setX2(float v);
    void setY2(float v);
    Color BorderColor() const { return borderColor_; }
    void setBorderColor(Color c);
    int BorderWidth() const { return borderWidth_; } // pixels
    void setBorderWidth(int v);

  private:
    void syncBox();
    float x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    Color borderColor_ = kWindowText;
    int borderWidth_ = 1;
};

// Ticks every Interval ms while enabled and its form is loaded; interval 0
// never ticks. Setting Enabled or Interval restarts the count from now. A
// tick that falls due while the loop is busy runs once when it can (missed
// ticks coalesce); the next is due one interval after that dispatch.
class Timer : public Control {
  public:
    Timer(Form& form, std::string name, int index);
    ~Timer() override;
    std::int32_t Interval() const { return interval_; }
    // 0..65535, else error 380.
    void setInterval(std::int32_t ms);
    void setEnabled(bool v) override;

    // Event-loop side.
    std::int64_t due() const { return due_; }
    bool armed() const { return armed_; }
    void rearm();
    void disarm();
    void fire(); // raises the Timer event; the next tick is due one interval from now

  private:
    std::int32_t interval_ = 0;
    std::int64_t due_ = 0;
    bool armed_ = false;
};

// The tabbed container: tabs with captions, each visible or not; Tab is the
// tab shown. Children name their tab through setContainer(container, tab).
class TabContainer : public Control {
  public:
    TabContainer(Form& form, std::string name, int index, int tabs);
    bool focusable() const override { return true; }
    int Tabs() const { return static_cast<int>(captions_.size()); }
    int Tab() const { return tab_; }
    // Shows a tab (error 380 out of range) and raises Click with the tab shown before.
    void setTab(int t);
    const std::string& TabCaption(int t) const;
    void setTabCaption(int t, std::string caption);
    bool TabVisible(int t) const;
    // Hiding the tab shown moves to the next visible one.
    void setTabVisible(int t, bool v);
    bool TabEnabled(int t) const;
    void setTabEnabled(int t, bool v);

  private:
    void check(int t) const;
    int tab_ = 0;
    std::vector<std::string> captions_;
    std::vector<bool> visible_;
    std::vector<bool> enabled_;
};

// A menu entry; a top-level one has no parent menu.
class Menu : public Control {
  public:
    Menu(Form& form, std::string name, int index);
    const std::string& Caption() const { return caption_; }
    void setCaption(std::string v);
    bool Checked() const { return checked_; }
    void setChecked(bool v);
    Menu* parentMenu() const { return parent_; }
    void setParentMenu(Menu* m) { parent_ = m; }

  private:
    std::string caption_;
    bool checked_ = false;
    Menu* parent_ = nullptr;
};

} // namespace platform::ui
