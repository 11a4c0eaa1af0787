#include "points/cp/scpt_hvac_type.h"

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
constexpr const char* kCpNameTitle = "SCPThvacType.CpName";
constexpr const char* kWriteWhere = "SCPThvacType.WriteNV";
constexpr const char* kUnsupportedLine = "SCPThvacType.ReadNV - Unsupported DS format.";

constexpr int kLabelRead = 0;
constexpr int kLabelWrite = 10;
constexpr int kLabelPut = 20;
constexpr int kLabelOther = 40;
} // namespace

void SCPThvacType::setCpName(const std::string& name) {
    m_CpName = name;
    ErrorScope scope(errorBoxReporter(kCpNameTitle));
    bindOnLonMarkObject(
        scope, [this] { return ObjIdx(); }, m_CpName);
}

void SCPThvacType::setValue(const std::string& value) {
    m_Value = value;
    m_Changed = true;
}

void SCPThvacType::setEnumValue(std::uint8_t value) {
    m_EnumValue = value;
    m_Changed = true;
}

void SCPThvacType::ReadCP() {
    ClearChangedOnExit clear(m_Changed);
    ErrorScope scope(namedReadReporter(m_CpName));
    std::string formatName;
    scope.step(kLabelRead, [&] { formatName = m_CP->FormatName(); });
    scope.step(kLabelRead, [&] { vIN = m_CP->Value(); });
    // Raw: the decimal code goes into Value as text ("3" stays "3").
    auto takeRaw = [&] { scope.step(kLabelRead, [&] { m_Value = std::to_string(toByte(vIN)); }); };
    if (formatName == m_CpName) {
        m_Value = vIN.str();
        m_EnumValue = hvacTypeCode(m_Value);
    } else if (isRawFormatName(formatName)) {
        takeRaw();
    } else {
        const FormatSwitch toRaw{rawSwitchLines(kUnsupportedLine, vIN.str()), kRawFormatName};
        if (switchFormat(scope, m_CP, toRaw, kLabelRead)) {
            scope.step(kLabelRead, [&] { vIN = m_CP->Value(); });
            takeRaw();
        }
    }
}

void SCPThvacType::WriteCP() {
    ClearChangedOnExit clear(m_Changed);
    if (!m_Changed)
        return;
    ErrorScope scope(errorLineReporter(kWriteWhere));
    std::string formatName;
    scope.step(kLabelWrite, [&] { formatName = m_CP->FormatName(); });
    if (formatName == m_CpName) {
        m_EnumValue = hvacTypeCode(m_Value);
        if (m_EnumValue == kHvacTypeUnknown) {
            // A text the property cannot hold goes out as a heat pump, and
            // the code follows the text written.
            m_EnumValue = kHvacTypeHeatPump;
            m_Value = std::string(kHvacTypeTexts[kHvacTypeHeatPump]);
        }
        scope.step(kLabelPut, [&] { m_CP->setValue(m_Value); });
    } else if (isRawFormatName(formatName)) {
        scope.step(kLabelPut, [&] { m_CP->setValue(m_Value); });
    } else {
        const FormatSwitch toRaw{{}, kRawFormatName, false};
        if (switchFormat(scope, m_CP, toRaw, kLabelOther))
            scope.step(kLabelOther, [&] { m_CP->setValue(m_Value); });
    }
}

} // namespace points::cp
