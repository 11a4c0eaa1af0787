#pragma once
// Who the plug-in is: the names a director, the registry and the windows
// know it by.

namespace shell {

// The value of LNSPlugInAPI.Name, the source of every error raised to a
// director, the last part of the plug-in's registry key, and the caption of
// the progress and register windows.
inline constexpr const char* kPlugInName = "Orvane VANTORX_WSHP TQ5M Plug-In";
inline constexpr const char* kProgId = "VANTORX_WSHP_TQ5M.LNSPlugInAPI";
// The title of every message box that gives none of its own.
inline constexpr const char* kAppTitle = "LNS Plug-In for VANTORX WSHP-TQ5M";
// The program file's base name.
inline constexpr const char* kProgramName = "VANTORX_WSHP_TQ5M";
// What a director reads of the plug-in (LNSPlugInAPI and the plug-in's
// registry values) and what its component applications carry.
inline constexpr const char* kManufacturerID = "50401";
inline constexpr const char* kManufacturerName = "Orvane Applied";
inline constexpr const char* kPlugInVersion = "1.1";
inline constexpr const char* kLcaVersion = "3.0";

} // namespace shell
