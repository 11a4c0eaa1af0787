#pragma once
// The resource catalog: the list of folders that hold resource files, kept in
// the catalog's root (the LonWorks folder's "\Types"), and an index of the
// resource files found in them, rebuilt by Refresh. Paths are given in the
// program's own form ("\" separators) and matched on disk without case.
//
// Every call reports a status in its last argument (catalog_status.h). Only
// Open raises, and only for a catalog file it cannot go on with (a failure
// of the call, which the caller shows, not a status it may take for "not
// found"). Handles are process-wide; an object closes the catalogs it opened
// when it goes.

#include <cstdint>
#include <string>
#include <vector>

namespace platform::catalog {

class ResourceCatalog {
  public:
    ResourceCatalog() = default;
    ~ResourceCatalog();
    ResourceCatalog(const ResourceCatalog&) = delete;
    ResourceCatalog& operator=(const ResourceCatalog&) = delete;

    // mode kOpenForUpdate or kOpenForLookup. A root that is no folder gives
    // kStatusNoSuchFolder; a catalog not written yet opens empty. Raises
    // PlatformError 75 naming the catalog file when it cannot be read (not
    // a regular file, a read error) and, for a look-up, when it is damaged
    // (a line that is no entry). Opened for update, a damaged catalog is
    // written whole again at once from the lines that could be read (or
    // refused, naming it, when that write fails).
    void Open(const std::string& catalogRoot, std::int16_t mode, std::int32_t& catalogHandle,
              std::int32_t& status);

    // The first indexed resource file of the scope whose program-ID template
    // fits programId (resource_text.h). kind kFindResourceSet gives the set's
    // path without extension, kFindProfileFile the file's path; firstValue
    // the file's version, secondValue its scope. kStatusNotFound when none.
    void Find(std::int32_t catalogHandle, const std::string& programId, std::int16_t scope, std::int32_t kind,
              std::int32_t reserved, std::string& fileName, std::int32_t& firstValue,
              std::int32_t& secondValue, std::int32_t& status);

    // Lists a folder (once); it must exist. Needs Refresh to be searched.
    void AddDirectory(std::int32_t catalogHandle, const std::string& folder, std::int32_t& status);

    // Indexes the resource files of every listed folder again.
    void Refresh(std::int32_t catalogHandle, std::int32_t& status);

    void Close(std::int32_t catalogHandle, std::int32_t& status);

  private:
    std::vector<std::int32_t> opened_;
};

// The file inside the catalog's root that holds the catalog.
inline constexpr const char* kCatalogFileName = "resource_catalog.txt";

} // namespace platform::catalog
