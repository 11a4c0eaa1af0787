#include "points/nv/snvt_state.h"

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

constexpr const char* kReadNV = "SNVT_state.ReadNV";
constexpr const char* kWriteNV = "SNVT_state.WriteNV";
constexpr const char* kClass = "SNVT_state";
constexpr const char* kResetFormatLine = "SNVT_state.ReadNV - Unsupported format. Reset format in browser..";
constexpr const char* kUnsupportedDsLine = "SNVT_state.ReadNV - Unsupported DS format.";
// The server shows the bits with commas; the class sends them with TABs.
constexpr char kSeparator = ',';
constexpr char kWriteSeparator = '\t';
constexpr std::size_t kSeparators = 15;
constexpr int kBits = 16;

bool isFormatted(const std::string& name) {
    return name == "#0000000000000000[0].SNVT_state" || name == "SNVT_state";
}

} // namespace

using platform::runtime::writeLog;

void SNVT_state::setNvName(std::string name) {
    m_NvName = std::move(name);
    m_NV.set(findNetworkVariable(m_Device, m_NvName));
}

void SNVT_state::setDevice(std::shared_ptr<platform::lns::AppDevice> device) {
    m_Device.set(std::move(device));
}

void SNVT_state::ReadNV() {
    ClearChangedOnExit clear(m_Changed);
    ErrorScope scope(errNumberReporter(kReadNV, m_NvName));
    std::string name;
    scope.step(0, [&] { name = m_NV->FormatName(); });
    scope.step(0, [&] { vIN = m_NV->Value(); });

    if (isFormatted(name)) {
        const std::string& text = vIN.str();
        if (countDelimiters(text, kSeparator, kSeparators) == kSeparators) {
            for (int n = 0; n < kBits; ++n) {
                const std::size_t at = 2 * static_cast<std::size_t>(n);
                m_Bit[n] = at < text.size() && text[at] >= '1' && text[at] <= '9';
            }
        } else {
            writeLog(kResetFormatLine);
        }
        return;
    }
    if (!isRawFormatName(name)) {
        if (!forceToRaw(scope, m_NV, {kUnsupportedDsLine}, vIN.str(), 30, 30))
            return;
        scope.step(30, [&] { vIN = m_NV->Value(); });
    }
    parseRaw(scope);
}

void SNVT_state::parseRaw(ErrorScope& scope) {
    const std::string text = vIN.str();
    if (countDelimiters(text, kTab, 5) != 1) {
        writeLog(kResetFormatLine);
        return;
    }
    const auto [first, second] = readRawWord(scope, text, 30);
    setBitsFromBytes(first, second);
}

void SNVT_state::setBitsFromBytes(std::uint8_t first, std::uint8_t second) {
    for (int n = 0; n < kBits; ++n)
        m_Bit[n] = ((n < 8 ? first : second) & bitWeight(n)) != 0;
}

void SNVT_state::WriteNV() {
    ClearChangedOnExit clear(m_Changed);
    ErrorScope scope(errorLineReporter(kWriteNV));
    std::string name;
    scope.step(0, [&] { name = m_NV->FormatName(); });

    if (isFormatted(name)) {
        std::string vOut;
        for (int n = 0; n < kBits; ++n) {
            if (n > 0)
                vOut.push_back(kWriteSeparator);
            vOut.push_back(m_Bit[n] ? '1' : '0');
        }
        scope.step(0, [&] { m_NV->setValue(vOut); });
        return;
    }
    if (!isRawFormatName(name)) {
        const ForcedSwitchLines lines{strToNvLine(kClass, name, vIN.str())};
        if (!forceToRaw(scope, m_NV, lines, vIN.str(), 0, 0))
            return;
    }
    int bytes[2] = {0, 0};
    for (int n = 0; n < kBits; ++n)
        if (m_Bit[n])
            bytes[n / 8] += bitWeight(n);
    const std::string vOut = rawText({bytes[0], bytes[1]});
    scope.step(0, [&] { m_NV->setValue(vOut); });
}

} // namespace points::nv
