/*
 * Holds the catalog component's single fault injector and the out-of-line parts of CatalogCall.
 * start fixes whether the call is recorded and applies a scripted status. found keeps Find's
 * result, and the destructor writes the record of the status.
 */
#include "platform/catalog/catalog_faults.h"

namespace platform::catalog {

namespace {
constexpr const char* kCatalogSource = "ResourceCatalog";
} // namespace

runtime::FaultInjector& catalogFaults() {
    // Built on first use, and its initialization is thread-safe as a function-local static.
    static runtime::FaultInjector faults(kCatalogSource);
    return faults;
}

namespace detail {

void CatalogCall::start(const std::string& objectName, const std::string& types, const std::string& texts) {
    // listening() is read once here, so found and the destructor agree on whether this call is
    // recorded.
    recording_ = catalogFaults().listening();
    if (auto scripted = catalogFaults().enterNumber(operation_, objectName, types, texts)) {
        // status_ refers to the caller's status, so the scripted number reaches the caller
        // directly.
        status_ = *scripted;
        scripted_ = true;
    }
}

void CatalogCall::found(const std::string& fileName, std::int32_t firstValue, std::int32_t secondValue) {
    if (recording_)
        found_ = "\t" + fileName + "\t" + std::to_string(firstValue) + "\t" + std::to_string(secondValue);
}

CatalogCall::~CatalogCall() {
    if (!recording_)
        return;
    // The destructor must not throw, so a failure to record is swallowed.
    try {
        catalogFaults().recordResult(operation_, std::to_string(status_) + found_);
    } catch (...) {
        // A record that cannot grow loses this result, never the call.
    }
}

} // namespace detail

} // namespace platform::catalog
