#include "points/nv/enumerated_point.h"

#include "platform/lns/lns.h"
#include "platform/runtime/conversions.h"
#include "points/common/changed_flag.h"
#include "points/common/forced_switch.h"
#include "points/common/format_names.h"
#include "points/common/point_reports.h"
#include "points/common/raw_text.h"

#include <algorithm>

namespace points::nv {

namespace {

using platform::runtime::numberToText;

// Line labels: every statement of NvName and ReadNV; WriteNV's opening, its
// put and the forced switch's lines, the switch and the raw put after it.
constexpr int kLabelRead = 0;
constexpr int kLabelWrite = 10;
constexpr int kLabelPut = 20;
constexpr int kLabelForcedPut = 40;

} // namespace

void EnumeratedPoint::setNvName(std::string name) {
    // The device model goes on with the next point either way.
    setNvNameShowingErrors(std::move(name), table_.className + ".NvName", kLabelRead);
}

void EnumeratedPoint::setValue(std::uint8_t code) {
    assignField(m_Value, code);
}

bool EnumeratedPoint::isFormatted(const std::string& formatName) const {
    return std::find(table_.formattedNames.begin(), table_.formattedNames.end(), formatName) !=
           table_.formattedNames.end();
}

void EnumeratedPoint::ReadNV() {
    ClearChangedOnExit clear(m_Changed);
    ErrorScope scope(errNumberReporter(table_.className + kReadNvTail, m_NvName));
    const std::string formatName = readFormatAndValue(scope, kLabelRead, kLabelRead);

    if (isFormatted(formatName)) {
        m_Value = table_.codeOf(vIN.str());
    } else if (isRawFormatName(formatName) ||
               forceRawAndReread(scope, {table_.className + kDsUnsupportedTail}, kLabelRead, kLabelRead)) {
        // The byte's decimal digits; a variable never read counts as 0.
        scope.step(kLabelRead, [&] { m_Value = toByte(vIN); });
    }
}

void EnumeratedPoint::WriteNV() {
    ClearChangedOnExit clear(m_Changed);
    if (!m_Changed)
        return;
    ErrorScope scope(errorLineReporter(table_.className + kWriteNvTail));
    const std::string formatName = formatNameAt(scope, kLabelWrite);

    if (isFormatted(formatName)) {
        const std::string text(table_.textOf(m_Value));
        scope.step(kLabelPut, [&] { m_NV->setValue(text); });
    } else if (isRawFormatName(formatName)) {
        scope.step(kLabelPut, [&] { m_NV->setValue(numberToText(m_Value)); });
    } else if (forceToRaw(scope, m_NV, {strToNvLine(table_.className, formatName, vIN.str())}, vIN.str(),
                          kLabelPut, kLabelForcedPut)) {
        scope.step(kLabelForcedPut, [&] { m_NV->setValue(numberToText(m_Value)); });
    }
}

} // namespace points::nv
