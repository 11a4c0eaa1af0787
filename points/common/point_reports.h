#pragma once
// How point classes report errors, and the lines they share.
//
// Report forms (where = "SNVT_temp_p.ReadNV" and the like; each class passes
// its own, with whatever tail its report carries):
//   errNumberLine:  "Err.Number(" n ")-" description " Line " label " " where " >" name "<"
//   errorLine:      "Error-" description " Line " label " " where
//   errorBoxText:   "Error - " description " Line " label   (message box, error icon, OK)
//   hexToByteLine:  "Error: " n ". " description where     (no blank before where)
//   namedReadLine:  name ".ReadNV-" description " Line " label
// The reporters below plug those forms into platform::runtime::ErrorScope.

#include "platform/runtime/error_scope.h"
#include "platform/runtime/platform_error.h"

#include <cstdint>
#include <string>

namespace points {

using platform::runtime::ErrorScope;
using platform::runtime::PlatformError;

// A value read of a device that cannot answer yet; most reads stay silent on it.
inline constexpr std::int32_t kErrValueNotAvailable = -2147203304;

// Lines of the forced switch to raw text and of the unit switch. The
// indented ones begin with exactly twelve blanks.
inline constexpr const char* kDataLinePrefix = "            Data = >";
inline constexpr const char* kAttemptingLine = "            Attempting to force to >RAW< DSformatType...";
inline constexpr const char* kSuccessLine = "            Success";
inline constexpr const char* kFailedLinePrefix = "            Failed... DSFormatType = >";
inline constexpr const char* kLineEnd = "<";

std::string errNumberLine(const PlatformError& e, int label, const std::string& where,
                          const std::string& name);
std::string errorLine(const PlatformError& e, int label, const std::string& where);
std::string errorBoxText(const PlatformError& e, int label);
std::string hexToByteLine(const PlatformError& e, const std::string& where);
std::string namedReadLine(const PlatformError& e, int label, const std::string& name);

// "Data = >" vIN "<"
std::string dataLine(const std::string& vIN);
// "Failed... DSFormatType = >" name "<"
std::string failedLine(const std::string& nameReadBack);
// cls "-StrToNV->" formatName "< not supported for >" vIN "<"
std::string strToNvLine(const std::string& prefix, const std::string& formatName, const std::string& vIN);

// A modal message box with the error icon and an OK button.
void showErrorBox(const std::string& title, const std::string& text);

// Reporter: errNumberLine for every error but kErrValueNotAvailable. name is
// read when a report is made.
ErrorScope::Reporter errNumberReporter(std::string where, const std::string& name);
// Reporter: errorLine for every error, kErrValueNotAvailable included.
ErrorScope::Reporter errorLineReporter(std::string where);
// Reporter: namedReadLine for every error. name is read when a report is made.
ErrorScope::Reporter namedReadReporter(const std::string& name);
// Reporter: errorBoxText in a box titled title.
ErrorScope::Reporter errorBoxReporter(std::string title);

} // namespace points
