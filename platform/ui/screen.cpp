/*
 * Holds the one screen's pointer, active form, loaded forms, observers and kept unloaded forms.
 * Each change updates that state first, then reaches every observer in the order it was added.
 */
#include "platform/ui/screen.h"

#include <algorithm>

namespace platform::ui {

Screen& Screen::instance() {
    // Never destroyed: form handles may unload forms during static destruction.
    static Screen* s = new Screen();
    return *s;
}

void Screen::setMousePointer(MousePointer p) {
    pointer_ = p;
    for (auto* o : observers_)
        o->mousePointerChanged(p);
}

void Screen::setActiveForm(Form* form) {
    if (form == active_)
        return;
    Form* old = active_;
    active_ = form;
    if (old) {
        old->notifyForm(FormProperty::Active);
        // Deactivate runs only on a form that is still loaded.
        if (old->Loaded() && old->events().Deactivate)
            old->events().Deactivate();
    }
    // The old form's Deactivate may have chosen another form; then this one gets neither its
    // notification nor Activate.
    if (form && active_ == form) {
        form->notifyForm(FormProperty::Active);
        if (form->events().Activate)
            form->events().Activate();
    }
}

void Screen::addObserver(UiObserver* o) {
    // A second add is ignored, so no observer hears a change twice.
    if (std::find(observers_.begin(), observers_.end(), o) == observers_.end())
        observers_.push_back(o);
}

void Screen::removeObserver(UiObserver* o) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), o), observers_.end());
}

void Screen::keepUnloaded(std::unique_ptr<Form> form) {
    if (form)
        unloaded_.push_back(std::move(form));
}

void Screen::collectUnloaded() {
    unloaded_.clear();
}

void Screen::reset() {
    pointer_ = MousePointer::Default;
    active_ = nullptr;
    // Observers and kept unloaded forms survive a reset.
    forms_.clear();
}

void Screen::formLoaded(Form& f) {
    forms_.push_back(&f);
    for (auto* o : observers_)
        o->formLoaded(f);
}

void Screen::formUnloaded(Form& f) {
    forms_.erase(std::remove(forms_.begin(), forms_.end(), &f), forms_.end());
    // Unloading the active form leaves no form active, and no Deactivate runs.
    if (active_ == &f)
        active_ = nullptr;
    for (auto* o : observers_)
        o->formUnloaded(f);
}

} // namespace platform::ui
