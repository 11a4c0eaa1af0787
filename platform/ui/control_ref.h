#pragma once
// A control named once, where the form that holds it declares it: the code
// that works on the control reaches it through this typed handle rather than
// by spelling its name again, so a misspelt name or a wrong control kind is a
// compile error instead of a wrong box at run time.

#include "platform/ui/form.h"

#include <type_traits>

namespace platform::ui {

template <class T> struct ControlArrayRef;

// One control, or one element of a control array.
template <class T> struct ControlRef {
    const char* name;
    int index = -1;

    explicit constexpr ControlRef(const char* n, int i = -1) : name(n), index(i) {}
    // A handle of a particular kind serves where any control of a wider kind will do.
    template <class U>
    requires std::is_base_of_v<T, U>
    constexpr ControlRef(ControlRef<U> other) : name(other.name), index(other.index) {}

    // Error 438 (no such control) or 340 (no such element) when the form
    // lacks it.
    T& in(const Form& form) const { return form.get<T>(name, index); }
    T* findIn(const Form& form) const { return dynamic_cast<T*>(form.find(name, index)); }
    // The array an element (index >= 0) belongs to.
    constexpr ControlArrayRef<T> array() const { return ControlArrayRef<T>(name); }
};

// A control array, whose elements are picked by index.
template <class T> struct ControlArrayRef {
    const char* name;

    explicit constexpr ControlArrayRef(const char* n) : name(n) {}
    template <class U>
    requires std::is_base_of_v<T, U>
    constexpr ControlArrayRef(ControlArrayRef<U> other) : name(other.name) {}

    constexpr ControlRef<T> operator[](int index) const { return ControlRef<T>(name, index); }
    // The array itself, for the handlers all its elements raise.
    ControlArray& in(Form& form) const { return form.array(name); }
};

} // namespace platform::ui
