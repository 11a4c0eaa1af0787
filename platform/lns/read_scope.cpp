#include "platform/lns/read_scope.h"

#include "platform/lns/session.h"

namespace platform::lns {

ReadScope::ReadScope(const LnsObject* object) {
    if (!object || !object->session_ || !object->session_->store)
        return;
    try {
        object->session_->store->beginRead();
        store_ = object->session_->store;
    } catch (const runtime::PlatformError&) {
        // The reads go on one by one, as without a scope.
    }
}

ReadScope::~ReadScope() {
    if (store_)
        store_->endRead();
}

} // namespace platform::lns
