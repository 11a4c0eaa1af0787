/*
 * Reads and writes a one-byte network variable value. ReadNV switches the variable's format to raw
 * when it is anything else, then reads the text and converts it to a byte. WriteNV runs only after
 * a change and picks one of three routes: the variable's own format takes the byte directly, raw
 * takes it as decimal text, and any other format is switched to raw first. Both methods hold a
 * ClearChangedOnExit on m_Changed, and each statement runs as a step of an ErrorScope that tags a
 * failure with its line label.
 */
#include "points/nv/unvt_byte.h"

#include "platform/lns/lns.h"
#include "platform/runtime/log_sink.h"
#include "points/common/changed_flag.h"
#include "points/common/forced_switch.h"
#include "points/common/format_names.h"
#include "points/common/point_reports.h"

namespace points::nv {

namespace {

constexpr const char* kClass = "UNVT_Byte";
constexpr const char* kNvName = "UNVT_Byte.NvName";
// "Error - (" name ")" description " Line " label
constexpr const char* kBindBoxOpen = "Error - (";
constexpr const char* kBindBoxClose = ")";
constexpr const char* kBindBoxLine = " Line ";

// Line labels: NvName and every statement of ReadNV; WriteNV's opening, its
// put and the forced switch with the put after it.
constexpr int kBindLabel = 0;
constexpr int kLabelRead = 0;
constexpr int kLabelWrite = 10;
constexpr int kLabelPut = 20;
constexpr int kLabelForcedPut = 40;

// These are the format names under which the variable takes the byte as a number instead of as
// text.
bool isFormatted(const std::string& name) {
    return name == "UNVT_Byte" || name == "UNVTkrnHPUnitStat" || name == "UNVTheatCoolAuto";
}

} // namespace

using platform::runtime::writeLog;

void UNVT_Byte::setNvName(std::string name) {
    try {
        NvPoint::setNvName(std::move(name));
    } catch (...) {
        // The caught exception becomes one platform error, which is both set as the pending error
        // and the source of the description shown in the box.
        const auto e = platform::runtime::toPlatformError(std::current_exception());
        platform::runtime::Err().set(e);
        showErrorBox(kNvName, kBindBoxOpen + m_NvName + kBindBoxClose + e.description + kBindBoxLine +
                                  std::to_string(kBindLabel));
    }
}

void UNVT_Byte::setValue(std::uint8_t value) {
    assignField(m_Value, value);
}

void UNVT_Byte::ReadNV() {
    ClearChangedOnExit clear(m_Changed);
    // Errors are reported in the Err.Number form, together with the variable's name.
    ErrorScope scope(errNumberReporter(kClass + std::string(kReadNvTail), m_NvName));
    // Raw text only; the name is not read back, the text is taken as raw.
    if (formatNameAt(scope, kLabelRead) != kRawFormatName)
        scope.step(kLabelRead, [&] { m_NV->setFormatName(kRawFormatName); });
    // vIN keeps the text that was read, and the next step converts it, so a failed read leaves the
    // old m_Value in place.
    scope.step(kLabelRead, [&] { vIN = m_NV->Value(); });
    scope.step(kLabelRead, [&] { m_Value = toByte(vIN); });
}

void UNVT_Byte::WriteNV() {
    if (!m_Changed)
        return;
    ClearChangedOnExit clear(m_Changed);
    ErrorScope scope(errorLineReporter(kClass + std::string(kWriteNvTail)));
    const std::string name = formatNameAt(scope, kLabelWrite);

    if (isFormatted(name)) {
        scope.step(kLabelPut, [&] { m_NV->setValue(m_Value); });
    } else if (isRawFormatName(name)) {
        // In raw form the byte goes out as its decimal text, so 200 is sent as "200".
        scope.step(kLabelPut, [&] { m_NV->setValue(std::to_string(m_Value)); });
    } else if (setRawAndCheck(scope, m_NV, kLabelForcedPut)) {
        scope.step(kLabelForcedPut, [&] { m_NV->setValue(std::to_string(m_Value)); });
    } else {
        scope.step(kLabelForcedPut, [&] { writeLog(failedLine(m_NV->FormatName())); });
    }
}

} // namespace points::nv
