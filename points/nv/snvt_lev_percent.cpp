#include "points/nv/snvt_lev_percent.h"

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

#include <optional>
#include <string>

namespace points::nv {

namespace {

constexpr const char* kReadNV = "SNVT_lev_percent.ReadNV";
constexpr const char* kWriteNV = "SNVT_lev_percent.WriteNV";
constexpr const char* kStrToNvPrefix = "SNVT_temp";
constexpr const char* kResetFormatLine =
    "SNVT_lev_percent.ReadNV - Unsupported format. Reset format in browser..";
constexpr const char* kUnsupportedDsLine = "SNVT_lev_percent.ReadNV - Unsupported DS format.";
constexpr const char* kVOutPrefix = "SNVT_lev_percent.WriteNV - ";
constexpr double kPercentPerStep = 0.005;
constexpr double kStepsPerPercent = 200;

bool isFormatted(const std::string& name) {
    return name == "SNVT_lev_percent" || name == "#0000000000000000[0].SNVT_lev_percent";
}

} // namespace

using platform::runtime::writeLog;

void SNVT_lev_percent::setNvName(std::string name) {
    m_NvName = std::move(name);
    m_NV.set(findNetworkVariable(m_Device, m_NvName));
}

void SNVT_lev_percent::setValue(double value) {
    m_Value = value;
    m_Changed = true;
}

void SNVT_lev_percent::setDevice(std::shared_ptr<platform::lns::AppDevice> device) {
    m_Device.set(std::move(device));
}

void SNVT_lev_percent::ReadNV() {
    ClearChangedOnExit clear(m_Changed);
    // Every error is logged, the value not yet available included.
    ErrorScope scope(errorLineReporter(kReadNV));
    std::string name;
    scope.step(0, [&] { name = m_NV->FormatName(); });
    scope.step(0, [&] { vIN = m_NV->Value(); });

    if (isFormatted(name)) {
        if (countDelimiters(vIN.str(), kTab, 5) == 0)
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

void SNVT_lev_percent::parseRaw(ErrorScope& scope) {
    if (countDelimiters(vIN.str(), kTab, 1) == 0) {
        writeLog(kResetFormatLine);
        return;
    }
    const auto [high, low] = readRawWord(scope, vIN.str(), 30);
    m_Value = signedWord(high, low) * kPercentPerStep;
}

void SNVT_lev_percent::WriteNV() {
    if (!m_Changed)
        return;
    ClearChangedOnExit clear(m_Changed);
    ErrorScope scope(errorLineReporter(kWriteNV));
    std::string name;
    scope.step(10, [&] { name = m_NV->FormatName(); });

    if (isFormatted(name)) {
        scope.step(10, [&] { m_NV->setValue(m_Value); });
        return;
    }
    if (!isRawFormatName(name)) {
        const ForcedSwitchLines lines{strToNvLine(kStrToNvPrefix, name, vIN.str())};
        if (!forceToRaw(scope, m_NV, lines, vIN.str(), 30, 30))
            return;
    }
    // The text is built and traced in a statement of its own, before the
    // put: a value that does not fit 16 bits is reported and nothing is
    // sent, and an unbound point still traces what it would have sent.
    std::optional<std::string> vOut;
    scope.step(40, [&] {
        const auto [high, low] = splitWord(m_Value * kStepsPerPercent, WordKind::Signed);
        vOut = tracedRawText({high, low}, kVOutPrefix);
    });
    if (vOut)
        scope.step(40, [&] { m_NV->setValue(*vOut); });
}

} // namespace points::nv
