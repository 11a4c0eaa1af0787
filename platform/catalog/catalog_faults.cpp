#include "platform/catalog/catalog_faults.h"

namespace platform::catalog {

namespace {
constexpr const char* kCatalogSource = "ResourceCatalog";
} // namespace

runtime::FaultInjector& catalogFaults() {
    static runtime::FaultInjector faults(kCatalogSource);
    return faults;
}

namespace detail {

bool scriptedStatus(std::string_view operation, std::string_view objectName, std::int32_t& status) {
    auto scripted = catalogFaults().enterNumber(operation, objectName);
    if (!scripted)
        return false;
    status = *scripted;
    return true;
}

} // namespace detail

} // namespace platform::catalog
