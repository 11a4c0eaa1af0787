#include "platform/catalog/resource_catalog.h"

#include "platform/catalog/catalog_faults.h"
#include "platform/catalog/catalog_status.h"
#include "platform/catalog/handles.h"
#include "platform/catalog/resource_text.h"
#include "platform/runtime/file_replace.h"
#include "platform/runtime/log_sink.h"
#include "platform/runtime/native_path.h"
#include "platform/runtime/platform_error.h"
#include "platform/runtime/runtime_errors.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

namespace platform::catalog {
namespace {

namespace fs = std::filesystem;
using detail::CatalogData;
using detail::IndexedFile;

constexpr const char* kCatalogSource = "ResourceCatalog";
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

// Raised by Open for a catalog it cannot go on with; the description names
// the file, as the box that shows it is all the user sees.
[[noreturn]] void refuseCatalog(const fs::path& file, const std::string& what) {
    throw runtime::PlatformError(runtime::kErrPathFileAccess, kCatalogSource,
                                 "The resource catalog " + file.string() + " " + what);
}

// The system's reason for the read that just failed.
[[noreturn]] void refuseUnreadable(const fs::path& file) {
    const int error = errno;
    refuseCatalog(file, std::string("cannot be read: ") + std::strerror(error));
}

// Reads the entries. A line that is neither empty nor an entry (a damaged
// one) is left out and counted: its folder may be one the catalog should
// list, so the caller decides what a damaged catalog means. A file that
// cannot be read at all is refused, never taken for an empty catalog.
std::size_t readCatalog(CatalogData& data, std::size_t& firstDamagedLine) {
    std::ifstream in(data.file, std::ios::binary);
    if (!in)
        refuseUnreadable(data.file);
    std::size_t damaged = 0;
    std::size_t number = 0;
    std::string line;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        auto parts = splitTabs(line);
        bool read = false;
        if (parts.size() == 2 && parts[0] == kFolderWord && !parts[1].empty()) {
            data.folders.push_back(parts[1]);
            read = true;
        } else if (parts.size() == 5 && parts[0] == kFileWord) {
            IndexedFile file;
            file.path = parts[1];
            file.programId = parts[3];
            try {
                file.scope = static_cast<std::int16_t>(std::stoi(parts[2]));
                file.version = std::stoi(parts[4]);
                read = isProgramId(file.programId);
            } catch (...) {
            }
            if (read)
                data.index.push_back(std::move(file));
        }
        if (!read && damaged++ == 0)
            firstDamagedLine = number;
    }
    if (in.bad())
        refuseUnreadable(data.file);
    return damaged;
}

// Replaced whole, so a failed write leaves the old catalog whole; never
// through a link at the catalog's name or a temporary one. A refusal is
// logged with the file it names: the status alone cannot say which.
std::string catalogText(const CatalogData& data) {
    std::ostringstream out;
    for (const auto& folder : data.folders)
        out << kFolderWord << '\t' << folder << '\n';
    for (const auto& file : data.index)
        out << kFileWord << '\t' << file.path << '\t' << file.scope << '\t' << file.programId << '\t'
            << file.version << '\n';
    return out.str();
}

bool writeCatalog(const CatalogData& data) {
    try {
        runtime::replaceFileAtomically(data.file, catalogText(data));
    } catch (const runtime::PlatformError& e) {
        runtime::writeLog(e.description);
        return false;
    }
    return true;
}

// A damaged catalog opened to be changed is written whole again from the
// lines that could be read, so the registration that opens it leaves a
// catalog every look-up can read. What was left out goes to the log; a
// catalog that cannot be written again is refused naming both.
void rewriteDamaged(const CatalogData& data, const std::string& damage, std::size_t leftOut) {
    const std::string what = "is damaged: " + damage;
    try {
        runtime::replaceFileAtomically(data.file, catalogText(data));
    } catch (const runtime::PlatformError& e) {
        runtime::writeLog(e.description);
        refuseCatalog(data.file, what + ", and it cannot be written again: " + e.description);
    }
    runtime::writeLog("The resource catalog " + data.file.string() + " was damaged (" + damage +
                      "); it is written again from the lines that could be read, " + std::to_string(leftOut) +
                      (leftOut == 1 ? " line" : " lines") + " left out");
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
    // Through a link as before; anything but a regular file there (a
    // folder, a pipe) is no catalog to read or to write over.
    const auto type = fs::status(data.file, ec).type();
    if (type != fs::file_type::not_found && type != fs::file_type::none) {
        if (type != fs::file_type::regular)
            refuseCatalog(data.file, "cannot be read: it is not a regular file");
        std::size_t firstDamaged = 0;
        if (const std::size_t damaged = readCatalog(data, firstDamaged)) {
            const std::string damage = "line " + std::to_string(firstDamaged) + " cannot be read";
            // A look-up cannot tell whether the lost line held what it looks
            // for, so it does not answer "not found" for it.
            if (mode == kOpenForLookup)
                refuseCatalog(data.file, "is damaged: " + damage);
            rewriteDamaged(data, damage, damaged);
        }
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
