#include "points/nv/unvt_byte.h"

#include "platform/lns/lns.h"
#include "platform/runtime/log_sink.h"
#include "points/common/changed_flag.h"
#include "points/common/forced_switch.h"
#include "points/common/format_names.h"
#include "points/common/point_reports.h"

namespace points::nv {

namespace {

constexpr const char* kNvName = "UNVT_Byte.NvName";
constexpr const char* kReadNV = "UNVT_Byte.ReadNV";
constexpr const char* kWriteNV = "UNVT_Byte.WriteNV";
// "Error - (" name ")" description " Line " label
constexpr const char* kBindBoxOpen = "Error - (";
constexpr const char* kBindBoxClose = ")";
constexpr const char* kBindBoxLine = " Line ";
constexpr int kBindLabel = 0;

bool isFormatted(const std::string& name) {
    return name == "UNVT_Byte" || name == "UNVTkrnHPUnitStat" || name == "UNVTheatCoolAuto";
}

} // namespace

using platform::runtime::writeLog;

void UNVT_Byte::setNvName(std::string name) {
    try {
        NvPoint::setNvName(std::move(name));
    } catch (...) {
        const auto e = platform::runtime::toPlatformError(std::current_exception());
        platform::runtime::Err().set(e);
        showErrorBox(kNvName, kBindBoxOpen + m_NvName + kBindBoxClose + e.description + kBindBoxLine +
                                  std::to_string(kBindLabel));
    }
}

void UNVT_Byte::setValue(std::uint8_t value) {
    m_Value = value;
    m_Changed = true;
}

void UNVT_Byte::ReadNV() {
    ClearChangedOnExit clear(m_Changed);
    ErrorScope scope(errNumberReporter(kReadNV, m_NvName));
    std::string name;
    scope.step(0, [&] { name = m_NV->FormatName(); });
    // Raw text only; the name is not read back, the text is taken as raw.
    if (name != kRawFormatName)
        scope.step(0, [&] { m_NV->setFormatName(kRawFormatName); });
    scope.step(0, [&] { vIN = m_NV->Value(); });
    scope.step(0, [&] { m_Value = toByte(vIN); });
}

void UNVT_Byte::WriteNV() {
    if (!m_Changed)
        return;
    ClearChangedOnExit clear(m_Changed);
    ErrorScope scope(errorLineReporter(kWriteNV));
    std::string name;
    scope.step(10, [&] { name = m_NV->FormatName(); });

    if (isFormatted(name)) {
        scope.step(20, [&] { m_NV->setValue(m_Value); });
    } else if (isRawFormatName(name)) {
        scope.step(20, [&] { m_NV->setValue(std::to_string(m_Value)); });
    } else if (setRawAndCheck(scope, m_NV, 40)) {
        scope.step(40, [&] { m_NV->setValue(std::to_string(m_Value)); });
    } else {
        scope.step(40, [&] { writeLog(failedLine(m_NV->FormatName())); });
    }
}

} // namespace points::nv
