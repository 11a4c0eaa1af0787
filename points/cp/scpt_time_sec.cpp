/*
 * Binds a time property on its LonMark object and reads or writes it as one number. A read always
 * replaces m_Value. A write sends only after setValue marked the value changed. Both clear the
 * changed flag on exit.
 */
#include "points/cp/scpt_time_sec.h"

#include "platform/runtime/log_sink.h"
#include "points/common/changed_flag.h"
#include "points/common/point_reports.h"
#include "points/cp/number_property.h"

namespace points::cp {

namespace {
constexpr const char* kCpNameWhere = "SCPT_time_sec.Let CpName(";
constexpr const char* kReadWhere = "SCPT_time_sec.ReadCP >";
constexpr const char* kWriteWhere = "SCPT_time_sec.WriteNV";
} // namespace

void SCPT_time_sec::setCpName(const std::string& name) {
    m_CpName = name;
    // Binding errors go to the log, with the bound name inside the place text that kCpNameWhere
    // opens.
    ErrorScope scope([this](const PlatformError& e, int label) {
        platform::runtime::writeLog(errorLine(e, label, kCpNameWhere + m_CpName + ")"));
    });
    bindOnLonMarkObject(
        scope, [this] { return ObjIdx(); }, m_CpName);
}

// Marks the value changed even when it equals the old one, so the next WriteCP sends it.
void SCPT_time_sec::setValue(double value) {
    m_Value = value;
    m_Changed = true;
}

void SCPT_time_sec::ReadCP() {
    ClearChangedOnExit clear(m_Changed);
    readNumber(m_CP, m_Value, std::string(kReadWhere) + m_CpName + "<");
}

void SCPT_time_sec::WriteCP() {
    ClearChangedOnExit clear(m_Changed);
    if (m_Changed)
        writeNumber(m_CP, m_Value, kWriteWhere);
}

} // namespace points::cp
