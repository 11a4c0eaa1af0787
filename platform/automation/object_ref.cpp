/*
 * Copies of a handle share one heap Block holding the object and a count that starts at one.
 * Copies add to the count and moves hand the block over. Release empties the handle and, on the
 * last reference, runs Class_Terminate and then frees the block even if it throws. Assignment and
 * destruction release through releaseLogged, which logs an error instead of passing it on.
 */
#include "platform/automation/object_ref.h"

#include "platform/runtime/error_scope.h"
#include "platform/runtime/log_sink.h"

#include <exception>
#include <utility>

namespace platform::automation {

struct ObjectRef::Block {
    std::unique_ptr<AutomationObject> object;
    long refs = 1;
};

ObjectRef::ObjectRef(std::unique_ptr<AutomationObject> object) {
    if (object)
        block_ = new Block{std::move(object)};
}

ObjectRef::ObjectRef(const ObjectRef& other) : block_(other.block_) {
    if (block_)
        ++block_->refs;
}

ObjectRef::ObjectRef(ObjectRef&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}

ObjectRef& ObjectRef::operator=(const ObjectRef& other) {
    if (this != &other) {
        // Copying before releasing keeps a shared block alive. For example, if a and b share refs
        // 2, then a = b raises it to 3, the release drops it to 2, and the move leaves it at 2.
        ObjectRef copy(other);
        *this = std::move(copy);
    }
    return *this;
}

ObjectRef& ObjectRef::operator=(ObjectRef&& other) noexcept {
    if (this != &other) {
        releaseLogged();
        block_ = std::exchange(other.block_, nullptr);
    }
    return *this;
}

ObjectRef::~ObjectRef() {
    releaseLogged();
}

void ObjectRef::Release() {
    // The handle is emptied before counting down, so it stays empty even if Class_Terminate
    // throws.
    Block* block = std::exchange(block_, nullptr);
    if (!block || --block->refs > 0)
        return;
    // The object is gone whatever its release behaviour does.
    std::unique_ptr<Block> owned(block);
    owned->object->Class_Terminate();
}

void ObjectRef::releaseLogged() noexcept {
    try {
        Release();
    } catch (...) {
        // The log line carries the error's number and description.
        auto error = runtime::toPlatformError(std::current_exception());
        runtime::writeLog("Release of an automation object failed: " + std::to_string(error.number) + " " +
                          error.description);
    }
}

AutomationObject* ObjectRef::get() const {
    return block_ ? block_->object.get() : nullptr;
}

long ObjectRef::refCount() const {
    return block_ ? block_->refs : 0;
}

} // namespace platform::automation
