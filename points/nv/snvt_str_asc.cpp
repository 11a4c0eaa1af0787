#include "points/nv/snvt_str_asc.h"

#include "platform/lns/lns.h"
#include "platform/runtime/log_sink.h"
#include "points/common/changed_flag.h"
#include "points/common/point_reports.h"

namespace points::nv {

namespace {

constexpr const char* kReadNV = "SNVT_str_asc.ReadNV";
constexpr const char* kWriteNV = "SNVT_str_asc.WriteNV";
constexpr const char* kClass = "SNVT_str_asc";
constexpr const char* kFormatName = "SNVT_str_asc";
constexpr const char* kResetFormatLine =
    "SNVT_str_asc.ReadNV - Unsupported format. Reset format in browser..";
constexpr const char* kUnsupportedDsLine = "SNVT_str_asc.ReadNV - Unsupported DS format.";
constexpr std::size_t kMaxLength = 30;

} // namespace

using platform::runtime::writeLog;

void SNVT_str_asc::setValue(std::string value) {
    m_Value = std::move(value);
    m_Changed = true;
}

void SNVT_str_asc::ReadNV() {
    ClearChangedOnExit clear(m_Changed);
    ErrorScope scope(errNumberReporter(kReadNV, m_NvName));
    std::string name;
    scope.step(0, [&] { name = m_NV->FormatName(); });
    // The text is only read in its own format; raw text is never parsed.
    if (name != kFormatName) {
        scope.step(0, [&] { m_NV->setFormatName(kFormatName); });
        scope.step(0, [&] { name = m_NV->FormatName(); });
    }
    scope.step(0, [&] { vIN = m_NV->Value(); });

    if (name != kFormatName) {
        writeLog(kUnsupportedDsLine);
        return;
    }
    if (vIN.str().size() > kMaxLength)
        writeLog(kResetFormatLine);
    else
        m_Value = vIN.str();
}

void SNVT_str_asc::WriteNV() {
    if (!m_Changed)
        return;
    ClearChangedOnExit clear(m_Changed);
    ErrorScope scope(errorLineReporter(kWriteNV));
    std::string name;
    scope.step(0, [&] { name = m_NV->FormatName(); });
    if (name == kFormatName)
        scope.step(0, [&] { m_NV->setValue(m_Value); });
    else
        writeLog(strToNvLine(kClass, name, vIN.str()));
}

} // namespace points::nv
