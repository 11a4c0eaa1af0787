#pragma once
// A reference-counted handle on an automation object, as a client holds it.
// Copies add a reference; Release() (or the end of the handle) drops one, and
// dropping the last runs the object's Class_Terminate before the object goes.
// Release() passes an error of Class_Terminate to its caller; a handle that
// simply goes out of scope logs it instead, since a destructor cannot fail.

#include "platform/automation/automation_object.h"
#include "platform/automation/shared_object.h"

#include <memory>
#include <type_traits>

namespace platform::automation {

class ObjectRef {
  public:
    ObjectRef() = default;
    // Takes the object with one reference.
    explicit ObjectRef(std::unique_ptr<AutomationObject> object);
    ObjectRef(const ObjectRef& other);
    ObjectRef(ObjectRef&& other) noexcept;
    ObjectRef& operator=(const ObjectRef& other);
    ObjectRef& operator=(ObjectRef&& other) noexcept;
    ~ObjectRef();

    // Drops this handle's reference; the handle is empty afterwards.
    void Release();

    explicit operator bool() const { return block_ != nullptr; }
    AutomationObject* get() const;
    // The object as one of its classes (also one served through a
    // SharedObject); null when it is of another class.
    template <class T> T* as() const {
        if constexpr (std::is_base_of_v<AutomationObject, T>) {
            return dynamic_cast<T*>(get());
        } else {
            auto* holder = held<T>();
            return holder ? holder->object().get() : nullptr;
        }
    }
    // A share of an object served through a SharedObject<T>, which lives on
    // after this handle's reference is released; null for any other object.
    template <class T> std::shared_ptr<T> share() const {
        auto* holder = held<T>();
        return holder ? holder->object() : nullptr;
    }

    // Live references on the object (0 for an empty handle).
    long refCount() const;

  private:
    template <class T> SharedObject<T>* held() const { return dynamic_cast<SharedObject<T>*>(get()); }

    struct Block;
    void releaseLogged() noexcept;
    Block* block_ = nullptr;
};

} // namespace platform::automation
