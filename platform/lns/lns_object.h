#pragma once
// Common base of every object of the object server. Objects are held in
// std::shared_ptr; a getter that returns an object returns a new handle that
// reads its data from the network database on every call, so two handles
// (or two processes) on one network always see each other's changes.

#include <memory>

namespace platform::lns {

namespace detail {
class Session;
}

class LnsObject : public std::enable_shared_from_this<LnsObject> {
  public:
    virtual ~LnsObject() = default;
    LnsObject(const LnsObject&) = delete;
    LnsObject& operator=(const LnsObject&) = delete;

    // The object's kind as the platform names it: "AppDevice", "LonMarkObjects" ...
    virtual const char* objectKind() const = 0;

  protected:
    friend class ReadScope;
    explicit LnsObject(std::shared_ptr<detail::Session> session) : session_(std::move(session)) {}
    std::shared_ptr<detail::Session> session_;
};

} // namespace platform::lns
