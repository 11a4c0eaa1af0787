#include "points/cp/ucpt_soft_jumpers.h"

#include "platform/runtime/conversions.h"
#include "platform/runtime/log_sink.h"
#include "points/common/changed_flag.h"
#include "points/common/format_names.h"
#include "points/common/point_reports.h"
#include "points/common/raw_text.h"
#include "points/common/raw_word.h"
#include "points/cp/cp_reports.h"

namespace points::cp {

using platform::runtime::writeLog;

namespace {
// The binding's line names the setpoint class.
constexpr const char* kCantFindLine = "SCPTsetPnts-Can't find ";
constexpr const char* kReadWhere = "UCPTsoftJumpers.ReadCP";
constexpr const char* kWriteWhere = "UCPTsoftJumpers.WriteCP";
constexpr const char* kStrToNvPrefix = "UCPTsoftJumpers";
constexpr const char* kUnsupportedLine = "UCPTsoftJumpers.ReadCP - Unsupported DS format.";
constexpr const char* kReadFailedPrefix = "            Failed... CP.FormatName = >";
constexpr const char* kFormattedNames[] = {"#0000000000000000[0].UCPTsoftJumpers", "UCPTsoftJumpers"};

constexpr int kLabelRead = 0;
constexpr int kLabelParse = 30;
constexpr int kLabelWrite = 10;
constexpr std::size_t kFormattedBlanks = 15;

bool isFormattedName(const std::string& name) {
    for (const char* n : kFormattedNames)
        if (name == n)
            return true;
    return false;
}
} // namespace

void UCPTsoftJumpers::setCpName(const std::string& name) {
    m_CpName = name;
    ErrorScope scope([this](const PlatformError&, int) { writeLog(kCantFindLine + m_CpName); });
    bindOnLonMarkObject(
        scope, [this] { return ObjIdx(); }, m_CpName);
}

void UCPTsoftJumpers::ReadCP() {
    ClearChangedOnExit clear(m_Changed);
    ErrorScope scope(errorLineReporter(kReadWhere));
    std::string formatName;
    scope.step(kLabelRead, [&] { formatName = m_CP->FormatName(); });
    scope.step(kLabelRead, [&] { vIN = m_CP->Value(); });
    if (isFormattedName(formatName)) {
        readFormatted(scope);
    } else if (isRawFormatName(formatName)) {
        readRaw(scope);
    } else {
        const FormatSwitch toRaw{rawSwitchLines(kUnsupportedLine, vIN.str(), kAttemptingLine), kRawFormatName,
                                 true, kReadFailedPrefix};
        if (switchFormat(scope, m_CP, toRaw, kLabelParse)) {
            scope.step(kLabelParse, [&] { vIN = m_CP->Value(); });
            readRaw(scope);
        }
    }
}

// Digits at the odd positions 1, 3 ... 31, wherever the blanks stand.
void UCPTsoftJumpers::readFormatted(ErrorScope& scope) {
    const std::string& text = vIN.str();
    if (countDelimiters(text, ' ', kFormattedBlanks) < kFormattedBlanks) {
        scope.step(kLabelParse, [&] { writeLog(std::string(kReadWhere) + kUnsupportedFormatTail); });
        return;
    }
    for (int k = 0; k < kBits; ++k) {
        const std::size_t at = 2 * static_cast<std::size_t>(k);
        m_Bit[k] = at < text.size() && text[at] >= '1' && text[at] <= '9';
    }
}

void UCPTsoftJumpers::readRaw(ErrorScope& scope) {
    if (countDelimiters(vIN.str(), kTab, 5) != 1) {
        scope.step(kLabelParse, [&] { writeLog(std::string(kReadWhere) + kUnsupportedFormatTail); });
        return;
    }
    const auto word = readRawWord(scope, vIN.str(), kLabelParse);
    const std::array<std::uint8_t, 2> bytes{word.high, word.low};
    for (int k = 0; k < kBits; ++k)
        m_Bit[k] = (bytes[k / 8] & bitWeight(k)) != 0;
}

void UCPTsoftJumpers::WriteCP() {
    ClearChangedOnExit clear(m_Changed);
    if (!m_Changed)
        return;
    ErrorScope scope(errorLineReporter(kWriteWhere));
    std::string formatName;
    scope.step(kLabelWrite, [&] { formatName = m_CP->FormatName(); });
    if (isFormattedName(formatName)) {
        std::string vOut;
        for (int k = 0; k < kBits; ++k) {
            if (k > 0)
                vOut.push_back(kTab);
            vOut.push_back(m_Bit[k] ? '1' : '0');
        }
        scope.step(kLabelWrite, [&] { m_CP->setValue(vOut); });
    } else if (isRawFormatName(formatName)) {
        writeRaw(scope);
    } else {
        const FormatSwitch toRaw{
            rawSwitchLines(strToNvLine(kStrToNvPrefix, formatName, vIN.str()), vIN.str(), kAttemptingLine),
            kRawFormatName};
        if (switchFormat(scope, m_CP, toRaw, kLabelWrite))
            writeRaw(scope);
    }
}

void UCPTsoftJumpers::writeRaw(ErrorScope& scope) {
    std::array<int, 2> bytes{};
    for (int k = 0; k < kBits; ++k)
        if (m_Bit[k])
            bytes[k / 8] += bitWeight(k);
    scope.step(kLabelWrite, [&] { m_CP->setValue(rawText({bytes[0], bytes[1]})); });
}

} // namespace points::cp
