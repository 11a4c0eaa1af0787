/*
 * Opens resource files by reading the whole file into memory, parsing it as resource text and
 * registering the result under an integer handle from detail::openFile, and Close releases a
 * handle. Each handle Open returns stays in opened_ until Close, and the destructor closes any
 * still listed there. Both methods first go through detail::CatalogCall, which may answer the call
 * in their place.
 */
#include "platform/catalog/resource_file.h"

#include "platform/catalog/catalog_faults.h"
#include "platform/catalog/catalog_status.h"
#include "platform/catalog/handles.h"
#include "platform/catalog/resource_text.h"
#include "platform/runtime/native_path.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace platform::catalog {

ResourceFile::~ResourceFile() {
    for (auto handle : opened_)
        detail::closeFile(handle);
}

void ResourceFile::Open(const std::string& fileName, std::int32_t accessKind, std::int32_t version,
                        std::int32_t reserved, std::int32_t& fileHandle, std::int32_t& status) {
    // Zeroed first, so every early return, scripted or failed, leaves the caller with handle 0.
    fileHandle = 0;
    detail::CatalogCall call("ResourceFile.Open", fileName, status, accessKind, version, reserved);
    if (call.scripted())
        return;
    std::ifstream in(runtime::toNativePath(fileName), std::ios::binary);
    if (fileName.empty() || !in) {
        status = kStatusIoError;
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = parseResourceText(text.str());
    if (!parsed) {
        status = kStatusBadFile;
        return;
    }
    fileHandle = detail::openFile(std::move(*parsed));
    opened_.push_back(fileHandle);
    status = kStatusSuccess;
}

void ResourceFile::Close(std::int32_t fileHandle, std::int32_t& status) {
    detail::CatalogCall call("ResourceFile.Close", "", status, fileHandle);
    if (call.scripted())
        return;
    status = detail::closeFile(fileHandle) ? kStatusSuccess : kStatusBadHandle;
    // The handle leaves opened_ whether or not closeFile knew it, so the destructor never closes
    // it a second time.
    opened_.erase(std::remove(opened_.begin(), opened_.end(), fileHandle), opened_.end());
}

} // namespace platform::catalog
