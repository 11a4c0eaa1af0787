#pragma once
// The LNS object a point holds (its AppDevice, its NetworkVariable or
// ConfigProperty). Every use goes through get() or ->, which raise error 91
// while nothing is bound, so an unbound point reports an error per access
// instead of crashing.

#include "platform/runtime/checked_ref.h"

#include <memory>

namespace points {

template <class T> class BoundObject {
  public:
    BoundObject() = default;

    // Replaces any earlier binding.
    void set(std::shared_ptr<T> ref) { ref_ = std::move(ref); }

    T& get() const { return platform::runtime::checked(ref_); }
    T* operator->() const { return &get(); }

    bool isBound() const { return ref_ != nullptr; }
    const std::shared_ptr<T>& ref() const { return ref_; }

  private:
    std::shared_ptr<T> ref_;
};

} // namespace points
