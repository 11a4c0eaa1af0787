#include "points/cp/ucpt_byte.h"

#include "platform/runtime/log_sink.h"
#include "points/common/changed_flag.h"
#include "points/common/format_names.h"
#include "points/common/point_reports.h"
#include "points/common/value_text.h"
#include "points/cp/cp_reports.h"

namespace points::cp {

using platform::runtime::writeLog;

namespace {
constexpr const char* kCpNameWhere = " - UCPT_Byte.CpName >";
constexpr const char* kWriteWhere = "UCPT_Byte.WriteNV";
constexpr const char* kUnsupportedLine = "UCPT_Byte.ReadNV - Unsupported DS format.";
// Names under which the byte itself is put.
constexpr const char* kByteFormatNames[] = {"UCPT_Byte", "UNVTkrnHPUnitStat", "UNVTheatCoolAuto"};

constexpr int kLabelFormatName = 10;
constexpr int kLabelValue = 20;
constexpr int kLabelOwnFormat = 30;
constexpr int kLabelOther = 40;
constexpr int kLabelBindRead = 60;
constexpr int kLabelWrite = 10;
constexpr int kLabelPut = 20;
} // namespace

void UCPT_Byte::setCpName(const std::string& name) {
    m_CpName = name;
    ErrorScope scope([this](const PlatformError& e, int label) {
        // Before any property is bound the line names the one asked for.
        std::string bound = m_CpName;
        if (m_CP.isBound()) {
            try {
                bound = m_CP->Name();
            } catch (...) {
            }
        }
        writeLog(errorBoxText(e, label) + kCpNameWhere + bound + kLineEnd);
    });
    bindOnLonMarkObject(
        scope, [this] { return m_ObjIdx; }, m_CpName);
    scope.step(kLabelBindRead, [&] { ReadCP(); });
}

void UCPT_Byte::setValue(std::uint8_t value) {
    m_Value = value;
    m_Changed = true;
}

void UCPT_Byte::ReadCP() {
    ClearChangedOnExit clear(m_Changed);
    ErrorScope scope(namedReadReporter(m_CpName));
    std::string formatName;
    scope.step(kLabelFormatName, [&] { formatName = m_CP->FormatName(); });
    scope.step(kLabelValue, [&] { vIN = m_CP->Value(); });
    if (formatName == m_CpName) {
        scope.step(kLabelOwnFormat, [&] { m_Value = toByte(vIN); });
    } else if (isRawFormatName(formatName)) {
        scope.step(kLabelOther, [&] { m_Value = toByte(vIN); });
    } else {
        const FormatSwitch toRaw{rawSwitchLines(kUnsupportedLine, vIN.str()), kRawFormatName};
        if (switchFormat(scope, m_CP, toRaw, kLabelOther)) {
            scope.step(kLabelOther, [&] { vIN = m_CP->Value(); });
            scope.step(kLabelOther, [&] { m_Value = toByte(vIN); });
        }
    }
}

void UCPT_Byte::WriteCP() {
    ClearChangedOnExit clear(m_Changed);
    if (!m_Changed)
        return;
    ErrorScope scope(errorLineReporter(kWriteWhere));
    std::string formatName;
    scope.step(kLabelWrite, [&] { formatName = m_CP->FormatName(); });
    bool byteName = formatName == m_CpName;
    for (const char* name : kByteFormatNames)
        byteName = byteName || formatName == name;
    const std::string vOut = std::to_string(m_Value);
    if (byteName) {
        scope.step(kLabelPut, [&] { m_CP->setValue(m_Value); });
    } else if (isRawFormatName(formatName)) {
        scope.step(kLabelPut, [&] { m_CP->setValue(vOut); });
    } else {
        const FormatSwitch toRaw{{}, kRawFormatName, false};
        if (switchFormat(scope, m_CP, toRaw, kLabelOther))
            scope.step(kLabelOther, [&] { m_CP->setValue(vOut); });
    }
}

} // namespace points::cp
