#include "points/nv/snvt_temp_p.h"

#include "platform/lns/lns.h"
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

#include <optional>
#include <string>

namespace points::nv {

namespace {

constexpr const char* kReadNV = "SNVT_temp_p.ReadNV";
constexpr const char* kWriteNV = "SNVT_temp_p.WriteNV";
constexpr const char* kSetFormatType = "SNVT_temp_p.SetFormatType";
constexpr const char* kStrToNvPrefix = "SNVT_temp";
constexpr const char* kResetFormatLine = "SNVT_temp_p.ReadNV - Unsupported format. Reset format in browser..";
constexpr const char* kUnsupportedFormatTail = "< is an unsupported Format";
constexpr const char* kCase1 = "Case 1-Delimiters in vIN=>";
constexpr const char* kCase2 = "Case 2-Delimiters in vIN=>";
constexpr const char* kTEnd = "< tEnd=";
constexpr const char* kVOutPrefix = "SNVT_temp_p.WriteNV - ";
constexpr std::size_t kMaxTabs = 5;

} // namespace

using platform::runtime::writeLog;

void SNVT_temp_p::setNvName(std::string name) {
    m_NvName = std::move(name);
    m_NV.set(findNetworkVariable(m_Device, m_NvName));
}

void SNVT_temp_p::setValue(double value) {
    m_Value = value;
    m_Changed = true;
}

void SNVT_temp_p::setSI(bool si) {
    m_SI = si;
    SetFormatType(si);
}

bool SNVT_temp_p::SI() {
    m_SI = isSiFormatName(m_NV->FormatName());
    return m_SI;
}

void SNVT_temp_p::setDevice(std::shared_ptr<platform::lns::AppDevice> device) {
    m_Device.set(std::move(device));
}

void SNVT_temp_p::ReadNV() {
    ClearChangedOnExit clear(m_Changed);
    ErrorScope scope(errNumberReporter(kReadNV, m_NvName));
    scope.step(0, [&] { m_FormatName = m_NV->FormatName(); });
    scope.step(0, [&] { m_SI = isSiFormatName(m_NV->FormatName()); });
    scope.step(0, [&] { vIN = m_NV->Value(); });

    const bool group1 = inTempPGroup1(m_FormatName);
    if (group1 || inTempPGroup2(m_FormatName)) {
        const int label = group1 ? 30 : 40;
        const auto tabs = findDelimiters(vIN.str(), kTab, kMaxTabs);
        for (std::size_t n = 0; n < tabs.size(); ++n)
            writeLog((group1 ? kCase1 : kCase2) + std::to_string(n + 1) + kTEnd + std::to_string(tabs[n]));
        if (tabs.empty())
            scope.step(label, [&] { m_Value = toDouble(vIN); });
        else
            writeLog(kResetFormatLine);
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

void SNVT_temp_p::parseRaw(ErrorScope& scope, int label) {
    if (countDelimiters(vIN.str(), kTab, 1) == 0) {
        writeLog(kResetFormatLine);
        return;
    }
    const auto [high, low] = readRawWord(scope, vIN.str(), label);
    m_Value = signedWord(high, low) / 100.0 * 1.8 + 32;
}

void SNVT_temp_p::WriteNV() {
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
        scope.step(22, [&] { m_NV->setValue(m_Value); });
        return;
    }
    if (!isRawFormatName(m_FormatName)) {
        const ForcedSwitchLines lines{strToNvLine(kStrToNvPrefix, m_FormatName, vIN.str())};
        if (!forceToRaw(scope, m_NV, lines, vIN.str(), 30, 30))
            return;
    }
    // The text is built and traced in a statement of its own, before the
    // put: a value that does not fit 16 bits is reported and nothing is
    // sent, and an unbound point still traces what it would have sent.
    std::optional<std::string> vOut;
    scope.step(40, [&] {
        const auto [high, low] = splitWord((m_Value - 32) * 100 / 1.8, WordKind::Signed);
        vOut = tracedRawText({high, low}, kVOutPrefix);
    });
    if (vOut)
        scope.step(40, [&] { m_NV->setValue(*vOut); });
}

void SNVT_temp_p::SetFormatType(bool si) {
    setFormatType(m_NV, m_FormatName, m_BaseName, si, [&](const PlatformError& e, int label) {
        if (e.number < 0) {
            writeLog(errNumberLine(e, label, kSetFormatType, m_NvName));
            return true;
        }
        showErrorBox(kSetFormatType, errorBoxText(e, label));
        return false;
    });
}

} // namespace points::nv
