#pragma once
// Our .XFB file: a device interface as UTF-8 text, one record per line.
//
//   XFB 1
//   PROGRAM_ID <16 hex digits>
//   SELFDOC <text>
//   LMO <index> <name> <profile key>
//   NV <index> <name> IN|OUT <type> <size> <self-doc text>
//   CP <type name> <LonMark type> <size> <owner> <default bytes in hex, "0A 1F">
//
// Fields are separated by one TAB. Texts escape "\" as "\\", TAB as "\t",
// line feed as "\n" and carriage return as "\r". The owner of a configuration
// property is "DEVICE", "LMO:<index>" or "NV:<name>". Empty lines are skipped.
// A record that does not fit raises a PlatformError naming the file and line.

#include "platform/lns/xfb/device_interface.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace platform::lns::xfb {

inline constexpr std::int32_t kErrBadXfb = 32100;
inline constexpr const char* kXfbSource = "XFB";

// What the reader accepts, and so what a converter may write: the size of a
// network variable or configuration property value in bytes, an index or
// profile key, the length of a name, and the whole file.
inline constexpr int kMaxValueSize = 4096;
inline constexpr int kMaxIndex = 65535;
inline constexpr std::size_t kMaxNameLength = 1024;
inline constexpr std::size_t kMaxFileSize = 16u << 20;

// The .XFB text of an interface.
std::string formatXfb(const DeviceInterface& iface);

// Reads .XFB text; fileName only names the source in error descriptions.
// Network variable names and indices, and LonMark object indices, are
// unique.
DeviceInterface parseXfb(const std::string& text, const std::string& fileName);

// Writes the file through a temporary file beside it and a rename, so a
// reader never sees half a file; a target that is no regular file is refused.
void writeXfbFile(const std::filesystem::path& path, const DeviceInterface& iface);

DeviceInterface readXfbFile(const std::filesystem::path& path);

} // namespace platform::lns::xfb
