#include "points/nv/snvt_time_sec.h"

#include "platform/lns/lns.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/log_sink.h"
#include "points/common/changed_flag.h"
#include "points/common/forced_switch.h"
#include "points/common/format_names.h"
#include "points/common/nv_binding.h"
#include "points/common/point_reports.h"
#include "points/common/raw_text.h"
#include "points/common/raw_word.h"

namespace points::nv {

namespace {

constexpr const char* kReadNV = "SNVT_time_sec.ReadNV >";
constexpr const char* kWriteNV = "SNVT_time_sec.WriteNV";
constexpr const char* kClass = "SNVT_time_sec";
constexpr const char* kFormatName = "SNVT_time_sec";
constexpr const char* kResetFormatLine =
    "SNVT_time_sec.ReadNV - Unsupported format. Reset format in browser..";
constexpr const char* kUnsupportedDsLine = "SNVT_time_sec.ReadNV - Unsupported DS format.";

} // namespace

using platform::runtime::writeLog;

void SNVT_time_sec::setNvName(std::string name) {
    m_NvName = std::move(name);
    m_NV.set(findNetworkVariable(m_Device, m_NvName));
}

void SNVT_time_sec::setValue(double value) {
    m_Value = value;
    m_Changed = true;
}

void SNVT_time_sec::setDevice(std::shared_ptr<platform::lns::AppDevice> device) {
    m_Device.set(std::move(device));
}

void SNVT_time_sec::ReadNV() {
    ClearChangedOnExit clear(m_Changed);
    // Every error is logged, the value not yet available included.
    ErrorScope scope(errorLineReporter(kReadNV + m_NvName + kLineEnd));
    std::string name;
    scope.step(0, [&] { name = m_NV->FormatName(); });
    scope.step(0, [&] { vIN = m_NV->Value(); });

    if (name == kFormatName) {
        if (countDelimiters(vIN.str(), kTab, 1) == 0)
            scope.step(30, [&] { m_Value = toDouble(vIN); });
        else
            writeLog(kResetFormatLine);
        return;
    }
    if (!isRawFormatName(name)) {
        if (!forceToRaw(scope, m_NV, {kUnsupportedDsLine}, vIN.str(), 30, 30))
            return;
        scope.step(30, [&] { vIN = m_NV->Value(); });
    }
    parseRaw(scope);
}

void SNVT_time_sec::parseRaw(ErrorScope& scope) {
    if (countDelimiters(vIN.str(), kTab, 1) == 0) {
        writeLog(kResetFormatLine);
        return;
    }
    const auto [high, low] = readRawWord(scope, vIN.str(), 30);
    m_Value = (high * 256 + low) / 10.0;
}

void SNVT_time_sec::WriteNV() {
    if (!m_Changed)
        return;
    ClearChangedOnExit clear(m_Changed);
    ErrorScope scope(errorLineReporter(kWriteNV));
    std::string name;
    scope.step(0, [&] { name = m_NV->FormatName(); });

    if (name == kFormatName) {
        scope.step(0, [&] { m_NV->setValue(m_Value); });
        return;
    }
    if (!isRawFormatName(name)) {
        const ForcedSwitchLines lines{strToNvLine(kClass, name, vIN.str())};
        if (!forceToRaw(scope, m_NV, lines, vIN.str(), 0, 0))
            return;
    }
    // One statement: tenths of a second beyond 16 bits are reported and nothing is sent.
    scope.step(0, [&] {
        const auto [high, low] = splitWord(m_Value * 10, WordKind::Unsigned);
        m_NV->setValue(rawText({high, low}));
    });
}

} // namespace points::nv
