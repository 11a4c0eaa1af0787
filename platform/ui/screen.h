#pragma once
// The screen: its size, the mouse pointer the program shows over all its
// windows, which form is active, the loaded forms, and the observers (the
// front end) that mirror forms into real windows.

#include "platform/ui/control.h"
#include "platform/ui/form.h"
#include "platform/ui/twips.h"

#include <memory>
#include <vector>

namespace platform::ui {

enum class MousePointer { Default = 0, Arrow = 1, Hourglass = 11 };

// Receives every change of a loaded form; the Qt front end is one.
class UiObserver {
  public:
    virtual ~UiObserver() = default;
    virtual void formLoaded(Form&) {}
    virtual void formUnloaded(Form&) {}
    virtual void formChanged(Form&, FormProperty) {}
    virtual void controlChanged(Control&, Property) {}
    virtual void mousePointerChanged(MousePointer) {}
};

class Screen {
  public:
    static Screen& instance();

    MousePointer mousePointer() const { return pointer_; }
    void setMousePointer(MousePointer p);

    int TwipsPerPixelX() const { return kTwipsPerPixel; }
    int TwipsPerPixelY() const { return kTwipsPerPixel; }
    // Screen size in twips (the front end sets the real one).
    float Width() const { return width_; }
    float Height() const { return height_; }
    void setSize(float width, float height) { width_ = width, height_ = height; }

    Form* ActiveForm() const { return active_; }
    // Makes a form the active one: Deactivate on the one before, Activate on it.
    void setActiveForm(Form* form);

    const std::vector<Form*>& loadedForms() const { return forms_; }

    void addObserver(UiObserver* o);
    void removeObserver(UiObserver* o);
    const std::vector<UiObserver*>& observers() const { return observers_; }

    // Unloaded forms stay alive (code of theirs may still be on the stack)
    // until this is called from the top level.
    void keepUnloaded(std::unique_ptr<Form> form);
    void collectUnloaded();

    // Forgets forms and pointer state (between tests).
    void reset();

    // Form bookkeeping.
    void formLoaded(Form& f);
    void formUnloaded(Form& f);

  private:
    Screen() = default;
    MousePointer pointer_ = MousePointer::Default;
    float width_ = 1920.0f * kTwipsPerPixel;
    float height_ = 1080.0f * kTwipsPerPixel;
    Form* active_ = nullptr;
    std::vector<Form*> forms_;
    std::vector<UiObserver*> observers_;
    std::vector<std::unique_ptr<Form>> unloaded_;
};

inline Screen& screen() {
    return Screen::instance();
}

} // namespace platform::ui
