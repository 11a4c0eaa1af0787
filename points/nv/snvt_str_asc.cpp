#include "points/nv/snvt_str_asc.h"

#include "platform/lns/lns.h"
#include "platform/runtime/log_sink.h"
#include "points/common/changed_flag.h"
#include "points/common/point_reports.h"

namespace points::nv {

namespace {

// The class, its format and the StrToNV line's prefix share one name.
constexpr const char* kClass = "SNVT_str_asc";
constexpr const char* kFormatName = kClass;
constexpr std::size_t kMaxLength = 30;
// Every statement has the one line label.
constexpr int kLabel = 0;

} // namespace

using platform::runtime::writeLog;

void SNVT_str_asc::setValue(std::string value) {
    assignField(m_Value, std::move(value));
}

void SNVT_str_asc::ReadNV() {
    ClearChangedOnExit clear(m_Changed);
    ErrorScope scope(errNumberReporter(kClass + std::string(kReadNvTail), m_NvName));
    std::string name = formatNameAt(scope, kLabel);
    // The text is only read in its own format; raw text is never parsed.
    if (name != kFormatName) {
        scope.step(kLabel, [&] { m_NV->setFormatName(kFormatName); });
        name = formatNameAt(scope, kLabel);
    }
    scope.step(kLabel, [&] { vIN = m_NV->Value(); });

    if (name != kFormatName) {
        writeLog(kClass + std::string(kDsUnsupportedTail));
        return;
    }
    if (vIN.str().size() > kMaxLength)
        writeLog(kClass + std::string(kResetInBrowserTail));
    else
        m_Value = vIN.str();
}

void SNVT_str_asc::WriteNV() {
    if (!m_Changed)
        return;
    ClearChangedOnExit clear(m_Changed);
    ErrorScope scope(errorLineReporter(kClass + std::string(kWriteNvTail)));
    const std::string name = formatNameAt(scope, kLabel);
    if (name == kFormatName)
        scope.step(kLabel, [&] { m_NV->setValue(m_Value); });
    else
        writeLog(strToNvLine(kClass, name, vIN.str()));
}

} // namespace points::nv
