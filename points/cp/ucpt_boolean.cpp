#include "points/cp/ucpt_boolean.h"

#include "platform/runtime/log_sink.h"
#include "points/common/changed_flag.h"
#include "points/common/format_names.h"
#include "points/common/point_reports.h"
#include "points/common/value_text.h"
#include "points/cp/cp_reports.h"
#include "points/cp/enumeration_tables.h"

namespace points::cp {

using platform::runtime::writeLog;

namespace {
constexpr const char* kCpNameWhere = " - UCPT_Boolean.CpName";
constexpr const char* kWriteWhere = "UCPT_Boolean.WriteNV";
constexpr const char* kUnsupportedLine = "UCPT_Boolean.ReadNV - Unsupported DS format.";

constexpr int kLabelFormatName = 10;
constexpr int kLabelValue = 20;
constexpr int kLabelOther = 40;
constexpr int kLabelWrite = 10;

// The labels of the formatted write, by the text put.
int putLabel(std::uint8_t code) {
    return code == 0 ? 20 : code == 1 ? 22 : 24;
}
constexpr int kLabelRawPut = 24;
} // namespace

void UCPT_Boolean::setCpName(const std::string& name) {
    m_CpName = name;
    ErrorScope scope(
        [](const PlatformError& e, int label) { writeLog(errorBoxText(e, label) + kCpNameWhere); });
    bindOnLonMarkObject(
        scope, [this] { return ObjIdx(); }, m_CpName);
}

void UCPT_Boolean::setValue(std::uint8_t value) {
    m_Value = value;
    m_Changed = true;
}

void UCPT_Boolean::ReadCP() {
    ClearChangedOnExit clear(m_Changed);
    ErrorScope scope(namedReadReporter(m_CpName));
    std::string formatName;
    scope.step(kLabelFormatName, [&] { formatName = m_CP->FormatName(); });
    scope.step(kLabelValue, [&] { vIN = m_CP->Value(); });
    if (formatName == m_CpName) {
        m_Value = booleanCode(vIN.str());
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

void UCPT_Boolean::WriteCP() {
    ClearChangedOnExit clear(m_Changed);
    if (!m_Changed)
        return;
    ErrorScope scope(errorLineReporter(kWriteWhere));
    std::string formatName;
    scope.step(kLabelWrite, [&] { formatName = m_CP->FormatName(); });
    const std::string vOut = std::to_string(m_Value);
    if (formatName == m_CpName) {
        scope.step(putLabel(m_Value), [&] { m_CP->setValue(std::string(booleanText(m_Value))); });
    } else if (isRawFormatName(formatName)) {
        scope.step(kLabelRawPut, [&] { m_CP->setValue(vOut); });
    } else {
        const FormatSwitch toRaw{{}, kRawFormatName, false};
        if (switchFormat(scope, m_CP, toRaw, kLabelOther))
            scope.step(kLabelOther, [&] { m_CP->setValue(vOut); });
    }
}

} // namespace points::cp
