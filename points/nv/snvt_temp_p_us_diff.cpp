#include "points/nv/snvt_temp_p_us_diff.h"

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
#include "points/common/unit_switch.h"
#include "points/nv/temp_p_format_names.h"

namespace points::nv {

namespace {

constexpr const char* kReadNV = "SNVT_temp_p_US_diff.ReadNV";
constexpr const char* kWriteNV = "SNVT_temp_p_US_diff.WriteNV";
constexpr const char* kSetFormatType = "SNVT_temp_p_US_diff.SetFormatType";
constexpr const char* kStrToNvPrefix = "SNVT_temp";
constexpr const char* kResetFormatLine =
    "SNVT_temp_p_US_diff.ReadNV - Unsupported format. Reset format in browser..";
constexpr const char* kUnsupportedFormatTail = "< is an unsupported Format";
constexpr double kFahrenheitOffset = 32;

} // namespace

using platform::runtime::writeLog;

void SNVT_temp_p_US_diff::setNvName(std::string name) {
    m_NvName = std::move(name);
    m_NV.set(findNetworkVariable(m_Device, m_NvName));
}

void SNVT_temp_p_US_diff::setValue(double value) {
    m_Value = value;
    m_Changed = true;
}

void SNVT_temp_p_US_diff::setSI(bool si) {
    m_SI = si;
    SetFormatType(si);
}

bool SNVT_temp_p_US_diff::SI() {
    m_SI = isSiFormatName(m_NV->FormatName());
    return m_SI;
}

void SNVT_temp_p_US_diff::setDevice(std::shared_ptr<platform::lns::AppDevice> device) {
    m_Device.set(std::move(device));
}

void SNVT_temp_p_US_diff::ReadNV() {
    ClearChangedOnExit clear(m_Changed);
    // Every error is logged, the value not yet available included.
    ErrorScope scope(errorLineReporter(kReadNV));
    scope.step(0, [&] { m_FormatName = m_NV->FormatName(); });
    scope.step(0, [&] { m_SI = isSiFormatName(m_NV->FormatName()); });
    scope.step(0, [&] { vIN = m_NV->Value(); });

    const bool group1 = inTempPGroup1(m_FormatName);
    if (group1 || inTempPGroup2(m_FormatName)) {
        if (countDelimiters(vIN.str(), kTab, 5) != 0) {
            writeLog(kResetFormatLine);
            return;
        }
        if (group1)
            scope.step(30, [&] { m_Value = toDouble(vIN); });
        else
            scope.step(40, [&] { m_Value = toDouble(vIN) - kFahrenheitOffset; });
        return;
    }
    if (!isRawFormatName(m_FormatName)) {
        const ForcedSwitchLines lines{">" + m_FormatName + kUnsupportedFormatTail};
        if (!forceToRaw(scope, m_NV, lines, vIN.str(), 40, 40))
            return;
        scope.step(40, [&] { vIN = m_NV->Value(); });
    }
    parseRaw(scope, 40);
}

void SNVT_temp_p_US_diff::parseRaw(ErrorScope& scope, int label) {
    if (countDelimiters(vIN.str(), kTab, 1) == 0) {
        writeLog(kResetFormatLine);
        return;
    }
    const auto [high, low] = readRawWord(scope, vIN.str(), label);
    m_Value = signedWord(high, low) / 100.0 * 1.8;
}

void SNVT_temp_p_US_diff::WriteNV() {
    if (!m_Changed)
        return;
    ClearChangedOnExit clear(m_Changed);
    ErrorScope scope(errorLineReporter(kWriteNV));
    scope.step(10, [&] { m_FormatName = m_NV->FormatName(); });
    if (inTempPGroup1(m_FormatName)) {
        scope.step(10, [&] { m_NV->setValue(m_Value); });
        return;
    }
    if (inTempPGroup2(m_FormatName)) {
        // Whole degrees Fahrenheit; a sum that does not fit is reported and nothing is sent.
        std::int32_t absolute = 0;
        if (scope.step(10, [&] { absolute = platform::runtime::roundToInt32(m_Value + kFahrenheitOffset); }))
            scope.step(22, [&] { m_NV->setValue(absolute); });
        return;
    }
    if (!isRawFormatName(m_FormatName)) {
        const ForcedSwitchLines lines{strToNvLine(kStrToNvPrefix, m_FormatName, vIN.str())};
        if (!forceToRaw(scope, m_NV, lines, vIN.str(), 30, 30))
            return;
    }
    // One statement: a difference beyond 16 bits is reported and nothing is sent.
    scope.step(40, [&] {
        const auto [high, low] = splitWord(m_Value * 100 / 1.8, WordKind::Signed);
        m_NV->setValue(rawText({high, low}));
    });
}

void SNVT_temp_p_US_diff::SetFormatType(bool si) {
    setFormatType(m_NV, m_FormatName, m_BaseName, si, [&](const PlatformError& e, int label) {
        showErrorBox(kSetFormatType, errorBoxText(e, label));
        return false;
    });
}

} // namespace points::nv
