#pragma once
// How a class that is no automation object of its own is served through the
// class factory: the program holds the point classes and the device model by
// shared_ptr (the model keeps its points so, and its point properties hand
// them out and take them in), so a client's reference holds this holder and
// the holder shares the object. A client reaches the object with
// ObjectRef::as<T>() and takes a share of it with ObjectRef::share<T>().

#include "platform/automation/automation_object.h"

#include <memory>
#include <utility>

namespace platform::automation {

template <class T> class SharedObject final : public AutomationObject {
  public:
    explicit SharedObject(std::shared_ptr<T> object) : object_(std::move(object)) {}
    const std::shared_ptr<T>& object() const { return object_; }

  private:
    std::shared_ptr<T> object_;
};

} // namespace platform::automation
