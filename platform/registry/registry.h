#pragma once
// The registry, in the shape of the Reg* calls the program was written
// against. The hive lives in SQLite at $LNS_ROOT/registry.sqlite; each call is
// one transaction, so two processes can write at once without losing an
// update.
//
// Ordinary outcomes (a missing key or value, the end of a walk, a key that
// still has subkeys) come back as status codes, as the original calls did.
// A hive that cannot be used (corrupt, not a hive, unreadable, locked for too
// long) raises a PlatformError naming the file; such a file is never
// overwritten.
//
// Key paths use "\" between keys; empty components are skipped. Key and
// value names are compared without case (ASCII letters) and keep the spelling
// they were created with. Texts are UTF-8 and stored byte for byte.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform::registry {

using HKEY = std::int32_t;
using LONG = std::int32_t;
using DWORD = std::uint32_t;

// The predefined roots, with the original platform's handle values.
inline constexpr HKEY HKEY_CLASSES_ROOT = static_cast<HKEY>(0x80000000u);
inline constexpr HKEY HKEY_CURRENT_USER = static_cast<HKEY>(0x80000001u);
inline constexpr HKEY HKEY_LOCAL_MACHINE = static_cast<HKEY>(0x80000002u);

// Value types.
inline constexpr DWORD REG_NONE = 0;
inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_BINARY = 3;
inline constexpr DWORD REG_DWORD = 4;

// Access mask for RegOpenKeyEx; every mask grants all access here.
inline constexpr DWORD KEY_ALL_ACCESS = 0xF003F;

// Status codes.
inline constexpr LONG ERROR_SUCCESS = 0;
inline constexpr LONG ERROR_FILE_NOT_FOUND = 2;
inline constexpr LONG ERROR_ACCESS_DENIED = 5;
inline constexpr LONG ERROR_INVALID_HANDLE = 6;
inline constexpr LONG ERROR_INVALID_PARAMETER = 87;
inline constexpr LONG ERROR_MORE_DATA = 234;
inline constexpr LONG ERROR_NO_MORE_ITEMS = 259;
inline constexpr LONG ERROR_KEY_DELETED = 1018;

// Numbers of the PlatformErrors a hive that cannot be used raises.
inline constexpr std::int32_t kErrHiveCorrupt = 1009;
inline constexpr std::int32_t kErrHiveFailed = 1016;

// Where the hive of the current $LNS_ROOT lives.
std::filesystem::path hiveFile();

// Opens an existing key below `key`; an empty path opens `key` itself.
LONG RegOpenKey(HKEY key, std::string_view subKey, HKEY* result);
LONG RegOpenKeyEx(HKEY key, std::string_view subKey, DWORD options, DWORD samDesired, HKEY* result);
// Opens the key, creating it and any missing keys above it.
LONG RegCreateKey(HKEY key, std::string_view subKey, HKEY* result);
LONG RegCloseKey(HKEY key);

// Type and size probe when `data` is null; otherwise reads into `data`,
// whose room `*size` gives (ERROR_MORE_DATA and the needed size when it is too
// small). `type` may be null. The empty name is the key's default value.
LONG RegQueryValueEx(HKEY key, std::string_view valueName, DWORD* type, std::uint8_t* data, DWORD* size);
// Stores `size` bytes of `data` as the value, replacing what was there.
LONG RegSetValueEx(HKEY key, std::string_view valueName, DWORD type, const std::uint8_t* data, DWORD size);

// Removes one value; ERROR_FILE_NOT_FOUND when it is not there.
LONG RegDeleteValue(HKEY key, std::string_view valueName);

// The default value of a subkey as text. `*size` counts the terminating zero;
// a subkey without a default value reads as the empty text. Probe with a null
// `data`.
LONG RegQueryValue(HKEY key, std::string_view subKey, char* data, LONG* size);
// Sets a subkey's default value (REG_SZ only), creating the subkey.
LONG RegSetValue(HKEY key, std::string_view subKey, DWORD type, const char* data, DWORD size);

// The name of the subkey at `index` (in name order, without case), with a
// terminating zero, into a buffer of `nameSize` characters. ERROR_NO_MORE_ITEMS
// past the last.
LONG RegEnumKey(HKEY key, DWORD index, char* name, DWORD nameSize);

// Deletes a key below `key` (or `key` itself for an empty path) with its
// values. A key that has subkeys is refused with ERROR_ACCESS_DENIED; the
// roots cannot be deleted.
LONG RegDeleteKey(HKEY key, std::string_view subKey);

} // namespace platform::registry
