#pragma once
// One resource file, opened by the path ResourceCatalog::Find gave. The
// handle is what FunctionalProfileReader reads from.

#include <cstdint>
#include <string>
#include <vector>

namespace platform::catalog {

class ResourceFile {
  public:
    ResourceFile() = default;
    ~ResourceFile();
    ResourceFile(const ResourceFile&) = delete;
    ResourceFile& operator=(const ResourceFile&) = delete;

    // fileName in the program's own form. accessKind and reserved are taken
    // as given; version is the value Find reported (not checked here).
    void Open(const std::string& fileName, std::int32_t accessKind, std::int32_t version,
              std::int32_t reserved, std::int32_t& fileHandle, std::int32_t& status);
    void Close(std::int32_t fileHandle, std::int32_t& status);

  private:
    std::vector<std::int32_t> opened_;
};

} // namespace platform::catalog
