#pragma once
// The unit switch of the temperature points (SI let and get, SetFormatType).
//
// SetFormatType(si) works on the format name the last read or write saw:
// a name with a "#" that holds "#US" becomes base + "#SI" when si is set; one
// holding "#SI" becomes base + offSuffix ("#US"; the setpoint class uses
// "#US_diff") when it is not. The base is everything before the LAST "#", so
// the scoped "#0000000000000000[0].SNVT_temp_p#US_diff" keeps its scope; a
// name whose base would be empty is left alone rather than asking for a bare
// "#SI" that the server refuses on every poll. After the set the name is read
// back and a difference logged as "Failed... DSFormatType = >" name "<".

#include "platform/runtime/error_scope.h"
#include "platform/runtime/log_sink.h"
#include "points/common/bound_object.h"
#include "points/common/point_reports.h"

#include <exception>
#include <functional>
#include <string>

namespace points {

inline constexpr const char* kSiSuffix = "#SI";
inline constexpr const char* kUsSuffix = "#US";

// SI get: whether a format name is in SI units.
inline bool isSiFormatName(const std::string& name) {
    return name.find(kSiSuffix) != std::string::npos;
}

// The format name SetFormatType asks for, or "" when it leaves the name alone.
// Sets baseName whenever the name qualifies for a switch.
std::string unitSwitchTarget(const std::string& formatName, std::string& baseName, bool si,
                             const std::string& offSuffix = kUsSuffix);

// Receives an error of the switch with its label; returns true to end the
// switch at once, false to go on with the next statement.
using UnitSwitchErrorHandler = std::function<bool(const PlatformError& error, int label)>;

template <class T>
void setFormatType(const BoundObject<T>& object, const std::string& formatName, std::string& baseName,
                   bool si, const UnitSwitchErrorHandler& onError, const std::string& offSuffix = kUsSuffix) {
    const std::string target = unitSwitchTarget(formatName, baseName, si, offSuffix);
    if (target.empty())
        return;
    auto run = [&](auto&& statement) {
        try {
            statement();
            return true;
        } catch (...) {
            PlatformError e = platform::runtime::toPlatformError(std::current_exception());
            platform::runtime::Err().set(e);
            return !onError(e, 0);
        }
    };
    if (!run([&] { object->setFormatName(target); }))
        return;
    std::string readBack;
    bool differs = true;
    if (!run([&] {
            readBack = object->FormatName();
            differs = readBack != target;
        }))
        return;
    if (differs)
        run([&] { platform::runtime::writeLog(failedLine(object->FormatName())); });
}

} // namespace points
