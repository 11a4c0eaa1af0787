/*
 * Keeps the component's open catalogs and resource files in two maps keyed by handle, all guarded
 * by one mutex. The open functions insert under a new handle, the with functions run a callback on
 * the entry while holding the lock, and the close functions erase the entry. Because std::mutex is
 * not recursive, a callback must not call back into these functions.
 */
#include "platform/catalog/handles.h"

#include <map>
#include <mutex>

namespace platform::catalog::detail {
namespace {

std::mutex& lock() {
    // These are function-local statics, created on first use and shared by the whole process.
    static std::mutex m;
    return m;
}
std::map<std::int32_t, CatalogData>& catalogs() {
    static std::map<std::int32_t, CatalogData> open;
    return open;
}
std::map<std::int32_t, ResourceText>& files() {
    static std::map<std::int32_t, ResourceText> open;
    return open;
}
// One counter for both kinds, so a file handle is never taken for a catalog.
std::int32_t nextHandle() {
    // This is only called with lock() held. Handles start at 1, so 0 never names an open catalog
    // or file.
    static std::int32_t next = 0;
    return ++next;
}

} // namespace

std::int32_t openCatalog(CatalogData data) {
    std::lock_guard guard(lock());
    const std::int32_t handle = nextHandle();
    // The handle is fresh, so emplace always inserts a new entry.
    catalogs().emplace(handle, std::move(data));
    return handle;
}

bool withCatalog(std::int32_t handle, const std::function<void(CatalogData&)>& fn) {
    std::lock_guard guard(lock());
    auto it = catalogs().find(handle);
    if (it == catalogs().end())
        return false;
    // fn runs while the lock is held, so no other thread can close or change the entry meanwhile.
    fn(it->second);
    return true;
}

bool closeCatalog(std::int32_t handle) {
    std::lock_guard guard(lock());
    // erase returns how many entries it removed, so closing the same handle a second time gives
    // false.
    return catalogs().erase(handle) > 0;
}

std::int32_t openFile(ResourceText text) {
    std::lock_guard guard(lock());
    const std::int32_t handle = nextHandle();
    files().emplace(handle, std::move(text));
    return handle;
}

bool withFile(std::int32_t handle, const std::function<void(const ResourceText&)>& fn) {
    std::lock_guard guard(lock());
    auto it = files().find(handle);
    if (it == files().end())
        return false;
    fn(it->second);
    return true;
}

bool closeFile(std::int32_t handle) {
    std::lock_guard guard(lock());
    return files().erase(handle) > 0;
}

} // namespace platform::catalog::detail
