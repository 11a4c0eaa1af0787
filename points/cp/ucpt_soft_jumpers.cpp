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
    m_Bits.readDigits(text);
}

void UCPTsoftJumpers::readRaw(ErrorScope& scope) {
    if (countDelimiters(vIN.str(), kTab, 5) != 1) {
        scope.step(kLabelParse, [&] { writeLog(std::string(kReadWhere) + kUnsupportedFormatTail); });
        return;
    }
    const auto word = readRawWord(scope, vIN.str(), kLabelParse);
    m_Bits.setByte(0, word.high);
    m_Bits.setByte(1, word.low);
}

void UCPTsoftJumpers::WriteCP() {
    ClearChangedOnExit clear(m_Changed);
    if (!m_Changed)
        return;
    ErrorScope scope(errorLineReporter(kWriteWhere));
    std::string formatName;
    scope.step(kLabelWrite, [&] { formatName = m_CP->FormatName(); });
    if (isFormattedName(formatName)) {
        const std::string vOut = m_Bits.digits(kTab);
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
    scope.step(kLabelWrite, [&] { m_CP->setValue(rawText(m_Bits.bytes())); });
}

} // namespace points::cp
