#pragma once
// The forced switch to raw text: a point that meets a format name it does not
// know logs why, sets the object's format name to "RAW" and reads it back.
// Each statement is one ErrorScope step, so the procedure goes on after a
// failing one; a read-back that fails counts as taken (a failing branch test
// runs the branch). Works on a NetworkVariable or a ConfigProperty alike.
//
//   if (forceToRaw(scope, m_NV, {firstLine, kAttemptingLine}, vIN.str(), 40, 40))
//       scope.step(40, [&] { vIN = m_NV->Value(); });   // ReadNV reads again

#include "platform/runtime/log_sink.h"
#include "points/common/bound_object.h"
#include "points/common/format_names.h"
#include "points/common/point_reports.h"

#include <string>

namespace points {

struct ForcedSwitchLines {
    std::string first;                        // the class's own line
    std::string attempting = kAttemptingLine; // SNVT_switch.ReadNV names the format here
};

// Sets "RAW" and tests the name read back; no lines. True when it took (or the
// test failed).
template <class T> bool setRawAndCheck(ErrorScope& scope, const BoundObject<T>& object, int label) {
    scope.step(label, [&] { object->setFormatName(kRawFormatName); });
    return scope.test(label, [&] { return object->FormatName() == kRawFormatName; });
}

// The whole switch with its lines: first, "Data", attempting (linesLabel),
// then set, read back and "Success" or "Failed..." with the name read once
// more (switchLabel). True when the caller goes on with raw text.
template <class T>
bool forceToRaw(ErrorScope& scope, const BoundObject<T>& object, const ForcedSwitchLines& lines,
                const std::string& vIN, int linesLabel, int switchLabel) {
    using platform::runtime::writeLog;
    scope.step(linesLabel, [&] { writeLog(lines.first); });
    scope.step(linesLabel, [&] { writeLog(dataLine(vIN)); });
    scope.step(linesLabel, [&] { writeLog(lines.attempting); });
    if (setRawAndCheck(scope, object, switchLabel)) {
        scope.step(switchLabel, [&] { writeLog(kSuccessLine); });
        return true;
    }
    scope.step(switchLabel, [&] { writeLog(failedLine(object->FormatName())); });
    return false;
}

} // namespace points
