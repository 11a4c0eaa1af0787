#pragma once
// Status numbers of the resource catalog component. Every operation reports
// one in its last argument; callers rely on 0 (success) and, for
// ResourceCatalog::Find, 4 (nothing found). The rest name the failure.

#include <cstdint>

namespace platform::catalog {

inline constexpr std::int32_t kStatusSuccess = 0;
// A handle that is not open.
inline constexpr std::int32_t kStatusBadHandle = 1;
// The catalog or a resource file cannot be read or written.
inline constexpr std::int32_t kStatusIoError = 2;
// A folder (the catalog's root, a folder to add) that does not exist.
inline constexpr std::int32_t kStatusNoSuchFolder = 3;
inline constexpr std::int32_t kStatusNotFound = 4;
// A change asked of a catalog opened for look-ups only.
inline constexpr std::int32_t kStatusReadOnly = 5;
// A resource file that is not in our format.
inline constexpr std::int32_t kStatusBadFile = 6;
// An argument out of its range (mode, kind, program ID).
inline constexpr std::int32_t kStatusBadArgument = 7;

// ResourceCatalog::Open modes.
inline constexpr std::int16_t kOpenForUpdate = 0;
inline constexpr std::int16_t kOpenForLookup = 1;

// ResourceCatalog::Find kinds: a resource set (its path without extension
// comes back) or its functional profile file (the file's path).
inline constexpr std::int32_t kFindResourceSet = 3;
inline constexpr std::int32_t kFindProfileFile = 4;

} // namespace platform::catalog
