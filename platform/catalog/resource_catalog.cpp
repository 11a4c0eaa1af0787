#include "platform/catalog/resource_catalog.h"

#include "platform/catalog/catalog_faults.h"
#include "platform/catalog/catalog_status.h"
#include "platform/catalog/handles.h"
#include "platform/catalog/resource_text.h"
#include "platform/runtime/native_path.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unistd.h>

namespace platform::catalog {
namespace {

namespace fs = std::filesystem;
using detail::CatalogData;
using detail::IndexedFile;

constexpr const char* kFolderWord = "folder";
constexpr const char* kFileWord = "file";

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t tab = line.find('\t', start);
        parts.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return parts;
        start = tab + 1;
    }
}

std::string upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Lines we do not understand are left out: a damaged line costs its entry,
// not the catalog.
void readCatalog(CatalogData& data) {
    std::ifstream in(data.file);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        auto parts = splitTabs(line);
        if (parts.size() == 2 && parts[0] == kFolderWord && !parts[1].empty()) {
            data.folders.push_back(parts[1]);
        } else if (parts.size() == 5 && parts[0] == kFileWord) {
            IndexedFile file;
            file.path = parts[1];
            try {
                file.scope = static_cast<std::int16_t>(std::stoi(parts[2]));
                file.version = std::stoi(parts[4]);
            } catch (...) {
                continue;
            }
            file.programId = parts[3];
            if (isProgramId(file.programId))
                data.index.push_back(std::move(file));
        }
    }
}

// Through a temporary file and a rename, so a failed write leaves the old
// catalog whole.
bool writeCatalog(const CatalogData& data) {
    std::ostringstream out;
    for (const auto& folder : data.folders)
        out << kFolderWord << '\t' << folder << '\n';
    for (const auto& file : data.index)
        out << kFileWord << '\t' << file.path << '\t' << file.scope << '\t' << file.programId << '\t'
            << file.version << '\n';
    fs::path temp = data.file;
    temp += ".tmp" + std::to_string(::getpid());
    {
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        file << out.str();
        file.flush();
        if (!file)
            return false;
    }
    std::error_code ec;
    fs::rename(temp, data.file, ec);
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

bool sameFolder(const std::string& a, const std::string& b) {
    std::error_code ec;
    return fs::equivalent(runtime::toNativePath(a), runtime::toNativePath(b), ec);
}

std::string stripTrailingSeparators(std::string folder) {
    while (folder.size() > 1 && (folder.back() == '\\' || folder.back() == '/'))
        folder.pop_back();
    return folder;
}

void indexFolder(const std::string& folder, std::vector<IndexedFile>& index) {
    std::error_code ec;
    const fs::path native = runtime::toNativePath(folder);
    std::vector<fs::path> found;
    for (fs::directory_iterator it(native, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code typeEc;
        if (it->is_regular_file(typeEc) && upper(it->path().extension().string()) == kProfileFileExtension)
            found.push_back(it->path());
    }
    std::sort(found.begin(), found.end());
    for (const auto& path : found) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        auto parsed = parseResourceText(text.str());
        if (!parsed)
            continue; // not one of ours
        IndexedFile file;
        file.path = folder + "\\" + path.filename().string();
        file.scope = parsed->scope;
        file.programId = parsed->programId;
        file.version = parsed->version;
        index.push_back(std::move(file));
    }
}

} // namespace

ResourceCatalog::~ResourceCatalog() {
    for (auto handle : opened_)
        detail::closeCatalog(handle);
}

void ResourceCatalog::Open(const std::string& catalogRoot, std::int16_t mode, std::int32_t& catalogHandle,
                           std::int32_t& status) {
    catalogHandle = 0;
    detail::CatalogCall call("ResourceCatalog.Open", catalogRoot, status, mode);
    if (call.scripted())
        return;
    if (mode != kOpenForUpdate && mode != kOpenForLookup) {
        status = kStatusBadArgument;
        return;
    }
    std::error_code ec;
    const fs::path root = runtime::toNativePath(catalogRoot);
    if (catalogRoot.empty() || !fs::is_directory(root, ec)) {
        status = kStatusNoSuchFolder;
        return;
    }
    CatalogData data;
    data.file = root / kCatalogFileName;
    data.mode = mode;
    if (fs::exists(data.file, ec)) {
        std::ifstream probe(data.file);
        if (!probe) {
            status = kStatusIoError;
            return;
        }
        readCatalog(data);
    }
    catalogHandle = detail::openCatalog(std::move(data));
    opened_.push_back(catalogHandle);
    status = kStatusSuccess;
}

void ResourceCatalog::Find(std::int32_t catalogHandle, const std::string& programId, std::int16_t scope,
                           std::int32_t kind, std::int32_t reserved, std::string& fileName,
                           std::int32_t& firstValue, std::int32_t& secondValue, std::int32_t& status) {
    detail::CatalogCall call("ResourceCatalog.Find", programId, status, catalogHandle, scope, kind, reserved);
    if (call.scripted())
        return;
    if (kind != kFindResourceSet && kind != kFindProfileFile) {
        status = kStatusBadArgument;
        return;
    }
    if (!isProgramId(programId)) {
        status = kStatusBadArgument;
        return;
    }
    status = kStatusNotFound;
    const bool open = detail::withCatalog(catalogHandle, [&](CatalogData& data) {
        for (const auto& file : data.index) {
            if (file.scope != scope || !programIdFits(file.programId, scope, programId))
                continue;
            fileName = file.path;
            if (kind == kFindResourceSet) {
                const auto dot = fileName.find_last_of('.');
                const auto slash = fileName.find_last_of('\\');
                if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
                    fileName.erase(dot);
            }
            firstValue = file.version;
            secondValue = file.scope;
            status = kStatusSuccess;
            call.found(fileName, firstValue, secondValue);
            return;
        }
    });
    if (!open)
        status = kStatusBadHandle;
}

void ResourceCatalog::AddDirectory(std::int32_t catalogHandle, const std::string& folder,
                                   std::int32_t& status) {
    detail::CatalogCall call("ResourceCatalog.AddDirectory", folder, status, catalogHandle);
    if (call.scripted())
        return;
    const std::string wanted = stripTrailingSeparators(folder);
    status = kStatusBadHandle;
    detail::withCatalog(catalogHandle, [&](CatalogData& data) {
        if (data.mode != kOpenForUpdate) {
            status = kStatusReadOnly;
            return;
        }
        std::error_code ec;
        if (wanted.empty() || !fs::is_directory(runtime::toNativePath(wanted), ec)) {
            status = kStatusNoSuchFolder;
            return;
        }
        for (const auto& listed : data.folders) {
            if (sameFolder(listed, wanted)) {
                status = kStatusSuccess;
                return;
            }
        }
        data.folders.push_back(wanted);
        if (writeCatalog(data)) {
            status = kStatusSuccess;
        } else {
            data.folders.pop_back();
            status = kStatusIoError;
        }
    });
}

void ResourceCatalog::Refresh(std::int32_t catalogHandle, std::int32_t& status) {
    detail::CatalogCall call("ResourceCatalog.Refresh", "", status, catalogHandle);
    if (call.scripted())
        return;
    status = kStatusBadHandle;
    detail::withCatalog(catalogHandle, [&](CatalogData& data) {
        if (data.mode != kOpenForUpdate) {
            status = kStatusReadOnly;
            return;
        }
        std::vector<IndexedFile> index;
        for (const auto& folder : data.folders)
            indexFolder(folder, index);
        auto previous = std::move(data.index);
        data.index = std::move(index);
        if (writeCatalog(data)) {
            status = kStatusSuccess;
        } else {
            data.index = std::move(previous);
            status = kStatusIoError;
        }
    });
}

void ResourceCatalog::Close(std::int32_t catalogHandle, std::int32_t& status) {
    detail::CatalogCall call("ResourceCatalog.Close", "", status, catalogHandle);
    if (call.scripted())
        return;
    status = detail::closeCatalog(catalogHandle) ? kStatusSuccess : kStatusBadHandle;
    opened_.erase(std::remove(opened_.begin(), opened_.end(), catalogHandle), opened_.end());
}

} // namespace platform::catalog
