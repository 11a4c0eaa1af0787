#include "points/nv/snvt_switch.h"

#include "platform/lns/lns.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/log_sink.h"
#include "platform/runtime/runtime_errors.h"
#include "points/common/changed_flag.h"
#include "points/common/forced_switch.h"
#include "points/common/format_names.h"
#include "points/common/nv_binding.h"
#include "points/common/point_reports.h"
#include "points/common/raw_text.h"

namespace points::nv {

namespace {

constexpr const char* kReadNV = "SNVT_switch.ReadNV";
constexpr const char* kWriteNV = "SNVT_switch.WriteNV >";
constexpr const char* kClass = "SNVT_switch";
constexpr const char* kResetFormatLine = "SNVT_switch.ReadNV - Unsupported format. Reset format in browser..";
constexpr const char* kUnsupportedDsLine = "SNVT_switch.ReadNV - Unsupported DS format.";
constexpr const char* kAttemptingPrefix = "            Attempting to force >";
constexpr const char* kAttemptingTail = "< to >RAW< DSformatType...";
constexpr const char* kLevelPattern = "0.0";

bool isFormatted(const std::string& name) {
    return name == "#0000000000000000[0].SNVT_switch" || name == "SNVT_switch";
}

// The state byte of a raw text: the null state -1 goes out as 255.
int stateByte(std::int16_t state) {
    if (state < -128 || state > 255)
        platform::runtime::raiseStandard(platform::runtime::kErrOverflow);
    return state < 0 ? state + 256 : state;
}

} // namespace

using platform::runtime::leadingNumber;
using platform::runtime::roundToInt16;
using platform::runtime::writeLog;

void SNVT_switch::setNvName(std::string name) {
    m_NvName = std::move(name);
    m_NV.set(findNetworkVariable(m_Device, m_NvName));
}

void SNVT_switch::setState(std::int16_t state) {
    m_State = state;
    m_Changed = true;
}

void SNVT_switch::setValue(double value) {
    m_Value = value;
    m_Changed = true;
}

void SNVT_switch::setDevice(std::shared_ptr<platform::lns::AppDevice> device) {
    m_Device.set(std::move(device));
}

void SNVT_switch::ReadNV() {
    ClearChangedOnExit clear(m_Changed);
    ErrorScope scope(errNumberReporter(kReadNV, m_NvName));
    std::string name;
    scope.step(0, [&] { name = m_NV->FormatName(); });
    scope.step(0, [&] { vIN = m_NV->Value(); });

    if (isFormatted(name)) {
        const std::string text = vIN.str();
        if (countDelimiters(text, ' ', 5) == 1) {
            const auto parts = splitAtFirst(text, ' ');
            const std::string& level = parts.first;
            const std::string& state = parts.second;
            scope.step(44, [&] { m_Value = leadingNumber(level); });
            scope.step(52, [&] { m_State = roundToInt16(leadingNumber(state)); });
        } else {
            writeLog(kResetFormatLine);
        }
        return;
    }
    if (!isRawFormatName(name)) {
        const ForcedSwitchLines lines{kUnsupportedDsLine, kAttemptingPrefix + name + kAttemptingTail};
        if (!forceToRaw(scope, m_NV, lines, vIN.str(), 52, 800))
            return;
        scope.step(800, [&] { vIN = m_NV->Value(); });
    }
    parseRaw(scope);
}

void SNVT_switch::parseRaw(ErrorScope& scope) {
    const std::string text = vIN.str();
    if (countDelimiters(text, kTab, 2) != 1) {
        writeLog(kResetFormatLine);
        return;
    }
    const auto parts = splitAtFirst(text, kTab);
    const std::string& level = parts.first;
    const std::string& state = parts.second;
    scope.step(930, [&] { m_Value = leadingNumber(level) / 2; });
    scope.step(930, [&] { m_State = roundToInt16(leadingNumber(state)); });
}

void SNVT_switch::WriteNV() {
    ClearChangedOnExit clear(m_Changed);
    ErrorScope scope(errorLineReporter(kWriteNV + m_NvName + kLineEnd));
    std::string name;
    scope.step(0, [&] { name = m_NV->FormatName(); });

    if (isFormatted(name)) {
        std::string vOut;
        if (scope.step(0, [&] {
                vOut =
                    platform::runtime::formatNumber(m_Value, kLevelPattern) + " " + std::to_string(m_State);
            }))
            scope.step(40, [&] { m_NV->setValue(vOut); });
        return;
    }
    if (!isRawFormatName(name)) {
        const ForcedSwitchLines lines{strToNvLine(kClass, name, vIN.str())};
        if (!forceToRaw(scope, m_NV, lines, vIN.str(), 50, 60))
            return;
    }
    // Only bytes go out: the level in half-percent steps rounded, the null state as 255.
    std::string vOut;
    if (scope.step(70, [&] {
            vOut = rawText({platform::runtime::roundToByte(m_Value * 2), stateByte(m_State)});
        }))
        scope.step(80, [&] { m_NV->setValue(vOut); });
}

} // namespace points::nv
