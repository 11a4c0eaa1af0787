#pragma once
// Lines the configuration-property classes share, and the switch of a
// property to another format (mostly "RAW") with its lines. The indented
// lines begin with exactly twelve blanks.

#include "platform/lns/lns.h"
#include "points/common/bound_object.h"
#include "points/common/point_reports.h"

#include <string>
#include <vector>

namespace points::cp {

inline constexpr const char* kCpAttemptingLine = "            Attempting to force to >RAW< FormatName...";
inline constexpr const char* kCpFailedPrefix = "            Failed... FormatName = >";
inline constexpr const char* kUnsupportedFormatTail = " - Unsupported format. Reset format in browser..";
inline constexpr const char* kDataFormatErrorTail = " - Data Format Error.";

// prefix + name read back + "<"
std::string cpFailedLine(const std::string& nameReadBack, const std::string& prefix = kCpFailedPrefix);

// How one class switches a property's format.
struct FormatSwitch {
    std::vector<std::string> lines; // logged before the put (none for a silent switch)
    std::string target;             // the name put and expected back
    bool logSuccess = true;
    std::string failedPrefix = kCpFailedPrefix;
};

// Logs the lines, puts the target name and reads the name back. True when the
// name read back is the target (or that read failed, which counts as taken);
// otherwise logs the failed line with the name read once more. Every statement
// is one step with the given label.
bool switchFormat(ErrorScope& scope, const BoundObject<platform::lns::ConfigProperty>& cp,
                  const FormatSwitch& how, int label);

// The raw-switch lines of the contract: "Data = >" vIN "<" and the attempt
// line, after the class's own first line.
std::vector<std::string> rawSwitchLines(const std::string& first, const std::string& vIN,
                                        const std::string& attempting = kCpAttemptingLine);

} // namespace points::cp
