#pragma once
// The component's open catalogs and resource files, process-wide, by handle.

#include "platform/catalog/resource_text.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace platform::catalog::detail {

struct IndexedFile {
    std::string path; // program's own form
    std::int16_t scope = 0;
    std::string programId;
    std::int32_t version = 0;
};

struct CatalogData {
    std::filesystem::path file; // the catalog file (native)
    std::int16_t mode = 0;
    std::vector<std::string> folders; // program's own form
    std::vector<IndexedFile> index;
};

std::int32_t openCatalog(CatalogData data);
// Runs fn on the catalog under the lock; false when the handle is not open.
bool withCatalog(std::int32_t handle, const std::function<void(CatalogData&)>& fn);
bool closeCatalog(std::int32_t handle);

std::int32_t openFile(ResourceText text);
bool withFile(std::int32_t handle, const std::function<void(const ResourceText&)>& fn);
bool closeFile(std::int32_t handle);

} // namespace platform::catalog::detail
