#include "points/nv/snvt_state_64.h"

#include "platform/lns/lns.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/log_sink.h"
#include "points/common/changed_flag.h"
#include "points/common/forced_switch.h"
#include "points/common/format_names.h"
#include "points/common/nv_binding.h"
#include "points/common/point_reports.h"
#include "points/common/raw_text.h"
#include "points/nv/value_fields.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace points::nv {

namespace {

using platform::runtime::textToByte;

using platform::runtime::writeLog;

constexpr const char* kScopedName = "#0000000000000000[0].SNVT_state_64";
constexpr const char* kFormattedName = "SNVT_state_64";
constexpr const char* kReadWhere = "SNVT_state_64.ReadNV";
constexpr const char* kWriteWhere = "SNVT_state_64.WriteNV";
constexpr const char* kUnsupportedDsFormat = "SNVT_state_64.ReadNV - Unsupported DS format.";
constexpr const char* kStrToNvPrefix = "SNVT_state_64";
constexpr const char* kNotInitializedPrefix = "SNVT_state_64.ReadNV - Error >";
constexpr const char* kFormattedNotInitialized = "< not initialized. (A)";
constexpr const char* kRawNotInitialized = "< not initialized (B).";
constexpr const char* kDelimitersPrefix = "Delimiters in vIN=>";
constexpr const char* kDelimitersInfix = "< tEnd=";

// The type holds 64 states: 64 one-digit fields, 63 blanks between them.
constexpr std::size_t kTypeStates = 64;
constexpr std::size_t kFormattedBlanks = kTypeStates - 1;
constexpr std::size_t kRawBytes = kTypeStates / 8;
constexpr std::size_t kHeldBytes = SNVT_state_64::kHeldStates / 8;
constexpr std::size_t kRawTabLimit = 125;

constexpr int kReadLabel = 0;
constexpr int kParseLabel = 30;
constexpr int kWriteLabel = 0;

bool isFormatted(const std::string& formatName) {
    return formatName == kScopedName || formatName == kFormattedName;
}

} // namespace

void SNVT_state_64::setNvName(std::string name) {
    m_NvName = std::move(name);
    m_NV.set(findNetworkVariable(m_Device, m_NvName));
}

void SNVT_state_64::setDevice(std::shared_ptr<platform::lns::AppDevice> device) {
    m_Device.set(std::move(device));
}

void SNVT_state_64::ReadNV() {
    ClearChangedOnExit clear(m_Changed);
    ErrorScope scope(errNumberReporter(kReadWhere, m_NvName));

    std::string formatName;
    scope.step(kReadLabel, [&] { formatName = m_NV->FormatName(); });
    scope.step(kReadLabel, [&] { vIN = m_NV->Value(); });

    if (isFormatted(formatName)) {
        ParseFormatted();
    } else if (isRawFormatName(formatName)) {
        ParseRaw(scope);
    } else if (forceToRaw(scope, m_NV, {kUnsupportedDsFormat}, vIN.str(), kParseLabel, kParseLabel)) {
        scope.step(kParseLabel, [&] { vIN = m_NV->Value(); });
        ParseRaw(scope);
    }
}

void SNVT_state_64::ParseFormatted() {
    const std::string& text = vIN.str();
    if (countDelimiters(text, ' ', kFormattedBlanks) != kFormattedBlanks) {
        writeLog(kNotInitializedPrefix + m_NvName + kFormattedNotInitialized);
        return;
    }
    for (int n = 0; n < kHeldStates; ++n) {
        const std::size_t position = 2 * static_cast<std::size_t>(n);
        const char c = position < text.size() ? text[position] : ' ';
        m_Bit[n] = c >= '1' && c <= '9';
    }
}

void SNVT_state_64::ParseRaw(ErrorScope& scope) {
    const std::string& text = vIN.str();
    const auto tabs = findDelimiters(text, kTab, kRawTabLimit);
    for (std::size_t i = 0; i < tabs.size(); ++i)
        writeLog(kDelimitersPrefix + std::to_string(i + 1) + kDelimitersInfix + std::to_string(tabs[i]));
    if (tabs.size() != kRawBytes - 1) {
        writeLog(kNotInitializedPrefix + m_NvName + kRawNotInitialized);
        return;
    }
    const auto fields = fieldsAt(text, tabs);
    for (std::size_t b = 0; b < kHeldBytes; ++b) {
        // A byte that does not convert is reported and its states read clear.
        std::uint8_t byte = 0;
        scope.step(kParseLabel, [&] { byte = textToByte(fields[b]); });
        for (int n = static_cast<int>(8 * b); n < static_cast<int>(8 * (b + 1)); ++n)
            m_Bit[n] = (byte & bitWeight(n)) != 0;
    }
}

void SNVT_state_64::WriteNV() {
    ClearChangedOnExit clear(m_Changed);
    ErrorScope scope(errorLineReporter(kWriteWhere));

    std::string formatName;
    scope.step(kWriteLabel, [&] { formatName = m_NV->FormatName(); });

    if (isFormatted(formatName)) {
        // All 64 fields, the form a read takes; the states not held go clear,
        // as in raw text.
        std::string vOut;
        for (std::size_t n = 0; n < kTypeStates; ++n) {
            if (n > 0)
                vOut += ' ';
            vOut += n < static_cast<std::size_t>(kHeldStates) && m_Bit[n] ? '1' : '0';
        }
        scope.step(kWriteLabel, [&] { m_NV->setValue(vOut); });
    } else if (isRawFormatName(formatName)) {
        WriteRaw(scope);
    } else if (forceToRaw(scope, m_NV, {strToNvLine(kStrToNvPrefix, formatName, vIN.str())}, vIN.str(),
                          kWriteLabel, kWriteLabel)) {
        WriteRaw(scope);
    }
}

void SNVT_state_64::WriteRaw(ErrorScope& scope) {
    std::vector<std::uint8_t> bytes(kRawBytes, 0);
    for (int n = 0; n < kHeldStates; ++n)
        if (m_Bit[n])
            bytes[n / 8] |= bitWeight(n);
    const std::string vOut = rawText(bytes);
    scope.step(kWriteLabel, [&] { m_NV->setValue(vOut); });
}

} // namespace points::nv
