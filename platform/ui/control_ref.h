#pragma once
// A control named once, where the form that holds it declares it: the code
// that works on the control reaches it through this typed handle rather than
// by spelling its name again, so a misspelt name or a wrong control kind is a
// compile error instead of a wrong box at run time.

#include "platform/ui/form.h"

namespace platform::ui {

// One control, or one element of a control array.
template <class T> struct ControlRef {
    const char* name;
    int index = -1;

    // Error 438 (no such control) or 340 (no such element) when the form
    // lacks it.
    T& in(const Form& form) const { return form.get<T>(name, index); }
    T* findIn(const Form& form) const { return dynamic_cast<T*>(form.find(name, index)); }
};

// A control array, whose elements are picked by index.
template <class T> struct ControlArrayRef {
    const char* name;

    constexpr ControlRef<T> operator[](int index) const { return {name, index}; }
};

} // namespace platform::ui
