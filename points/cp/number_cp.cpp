/*
 * Reads the property's value text as one number and puts the number back, but only after a change.
 * Each of these is a single step with label 0.
 */
#include "points/cp/number_cp.h"

#include "platform/runtime/conversions.h"
#include "points/common/changed_flag.h"
#include "points/common/point_reports.h"

namespace points::cp {

namespace {
constexpr int kLabel = 0;
}

void NumberCp::ReadCP() {
    ClearChangedOnExit clear(m_Changed);
    ErrorScope scope(errorLineReporter(lineOf(".ReadCP >") + m_CpName + kLineEnd));
    scope.step(kLabel, [&] { m_Value = platform::runtime::toNumber(m_CP->Value()); });
}

void NumberCp::WriteCP() {
    ClearChangedOnExit clear(m_Changed);
    if (!m_Changed)
        return;
    ErrorScope scope(errorLineReporter(lineOf(".WriteNV")));
    // The number is put as it is, and the property's format name is never read.
    scope.step(kLabel, [&] { m_CP->setValue(m_Value); });
}

} // namespace points::cp
