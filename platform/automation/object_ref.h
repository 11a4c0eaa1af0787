#pragma once
// A reference-counted handle on an automation object, as a client holds it.
// Copies add a reference; Release() (or the end of the handle) drops one, and
// dropping the last runs the object's Class_Terminate before the object goes.
// Release() passes an error of Class_Terminate to its caller; a handle that
// simply goes out of scope logs it instead, since a destructor cannot fail.

#include "platform/automation/automation_object.h"

#include <memory>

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
    // The object as one of its classes; null when it is of another class.
    template <class T> T* as() const { return dynamic_cast<T*>(get()); }

    // Live references on the object (0 for an empty handle).
    long refCount() const;

  private:
    struct Block;
    void releaseLogged() noexcept;
    Block* block_ = nullptr;
};

} // namespace platform::automation
