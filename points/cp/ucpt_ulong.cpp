#include "points/cp/ucpt_ulong.h"

#include "platform/runtime/conversions.h"
#include "platform/runtime/log_sink.h"
#include "points/common/changed_flag.h"
#include "points/common/format_names.h"
#include "points/common/point_reports.h"
#include "points/common/raw_text.h"
#include "points/common/raw_word.h"
#include "points/cp/cp_raw_text.h"
#include "points/cp/cp_reports.h"

namespace points::cp {

using platform::runtime::writeLog;

namespace {
constexpr const char* kCantFindLine = "UCPTulong-Can't find ";
constexpr const char* kReadWhere = "UCPTulong.ReadNV";
constexpr const char* kWriteWhere = "UCPTulong.WriteNV";
constexpr const char* kStrToNvPrefix = "SNVT_temp";
constexpr const char* kHexToByteClass = "SNVT_temp_Setpoint";
constexpr const char* kReadAttemptingLine = "            Attempting to force to FormatName...";
constexpr const char* kVOutPrefix = "UCPTulong.WriteNV - ";
// The property's formatted names are fixed to its one use.
constexpr const char* kFormattedNames[] = {"UCPTbrownoutRef", "UCPTbrownoutRef#LO",
                                           "#80C4E15503000000[4].UCPTbrownoutRef"};

constexpr int kLabelRead = 0;
constexpr int kLabelFormatted = 40;
constexpr int kLabelTabs = 50;
constexpr int kLabelHigh = 62;
constexpr int kLabelLow = 64;
constexpr int kLabelRawValue = 71;
constexpr int kLabelWrite = 10;
constexpr int kLabelPutText = 20;
constexpr int kLabelOther = 40;
constexpr int kLabelWriteRaw = 50;
} // namespace

void UCPTulong::setCpName(const std::string& name) {
    m_CpName = name;
    ErrorScope scope([this](const PlatformError&, int) { writeLog(kCantFindLine + m_CpName); });
    bindOnLonMarkObject(
        scope, [this] { return ObjIdx(); }, m_CpName);
}

void UCPTulong::setValue(double value) {
    m_Value = value;
    m_Changed = true;
}

bool UCPTulong::isFormattedName(const std::string& name) const {
    for (const char* n : kFormattedNames)
        if (name == n)
            return true;
    return name == m_CpName;
}

void UCPTulong::ReadCP() {
    ClearChangedOnExit clear(m_Changed);
    ErrorScope scope(errorLineReporter(kReadWhere));
    std::string formatName;
    scope.step(kLabelRead, [&] { formatName = m_CP->FormatName(); });
    scope.step(kLabelRead, [&] { vIN = m_CP->Value(); });
    if (isFormattedName(formatName)) {
        if (vIN.str().find(',') == std::string::npos)
            scope.step(kLabelFormatted, [&] { m_Value = platform::runtime::leadingNumber(vIN.str()); });
        else
            scope.step(kLabelFormatted, [&] { writeLog(std::string(kReadWhere) + kDataFormatErrorTail); });
    } else if (isRawFormatName(formatName)) {
        readRaw(scope);
    } else {
        const FormatSwitch toRaw{rawSwitchLines("UCPTulong.ReadNV(" + m_CpName + ") - Unsupported Format",
                                                vIN.str(), kReadAttemptingLine),
                                 kRawFormatName};
        if (switchFormat(scope, m_CP, toRaw, kLabelFormatted)) {
            scope.step(kLabelFormatted, [&] { vIN = m_CP->Value(); });
            readRaw(scope);
        }
    }
}

void UCPTulong::readRaw(ErrorScope& scope) {
    std::size_t tabs = 0;
    scope.step(kLabelTabs, [&] { tabs = countDelimiters(vIN.str(), kTab, 2); });
    if (tabs != 1) {
        scope.step(kLabelRawValue, [&] { writeLog(std::string(kReadWhere) + kUnsupportedFormatTail); });
        return;
    }
    const auto word = readRawWord(scope, vIN.str(), kLabelHigh, kLabelLow);
    scope.step(kLabelRawValue, [&] { m_Value = word.high * 256.0 + word.low; });
}

void UCPTulong::WriteCP() {
    ClearChangedOnExit clear(m_Changed);
    if (!m_Changed)
        return;
    ErrorScope scope(errorLineReporter(kWriteWhere));
    std::string formatName;
    scope.step(kLabelWrite, [&] { formatName = m_CP->FormatName(); });
    if (isFormattedName(formatName)) {
        scope.step(kLabelPutText, [&] { m_CP->setValue(platform::runtime::numberToText(m_Value)); });
    } else if (isRawFormatName(formatName)) {
        writeRaw(scope);
    } else {
        const FormatSwitch toRaw{
            rawSwitchLines(strToNvLine(kStrToNvPrefix, formatName, vIN.str()), vIN.str()), kRawFormatName};
        if (switchFormat(scope, m_CP, toRaw, kLabelOther))
            writeRaw(scope);
    }
}

void UCPTulong::writeRaw(ErrorScope& scope) {
    std::uint8_t high = 0;
    std::uint8_t low = 0;
    if (!scope.step(kLabelWriteRaw, [&] { ValueToBytes(m_Value, high, low); }))
        return; // outside 0 to 65535: nothing is sent
    std::string vOut;
    scope.step(kLabelWriteRaw, [&] { vOut = tracedRawText({high, low}, kVOutPrefix); });
    scope.step(kLabelWriteRaw, [&] { m_CP->setValue(vOut); });
}

std::uint8_t UCPTulong::HexToByte(const std::string& text) const {
    return hexToByte(text, kHexToByteClass);
}

void UCPTulong::ValueToBytes(double value, std::uint8_t& hi, std::uint8_t& lo) const {
    valueToBytes(
        value, WordKind::Unsigned, [this](const std::string& hex) { return HexToByte(hex); }, hi, lo);
}

} // namespace points::cp
