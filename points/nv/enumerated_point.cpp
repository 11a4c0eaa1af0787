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

constexpr const char* kUnsupportedDsFormat = ".ReadNV - Unsupported DS format.";

} // namespace

void EnumeratedPoint::setNvName(std::string name) {
    // The device model goes on with the next point either way.
    ErrorScope scope(errorBoxReporter(table_.className + ".NvName"));
    scope.step(0, [&] { NvPoint::setNvName(std::move(name)); });
}

void EnumeratedPoint::setValue(std::uint8_t code) {
    m_Value = code;
    m_Changed = true;
}

bool EnumeratedPoint::isFormatted(const std::string& formatName) const {
    return std::find(table_.formattedNames.begin(), table_.formattedNames.end(), formatName) !=
           table_.formattedNames.end();
}

void EnumeratedPoint::ReadNV() {
    ClearChangedOnExit clear(m_Changed);
    ErrorScope scope(errNumberReporter(table_.className + ".ReadNV", m_NvName));

    std::string formatName;
    scope.step(0, [&] { formatName = m_NV->FormatName(); });
    scope.step(0, [&] { vIN = m_NV->Value(); });

    if (isFormatted(formatName)) {
        m_Value = table_.codeOf(vIN.str());
    } else if (isRawFormatName(formatName)) {
        // The byte's decimal digits; a variable never read counts as 0.
        scope.step(0, [&] { m_Value = toByte(vIN); });
    } else if (forceToRaw(scope, m_NV, {table_.className + kUnsupportedDsFormat}, vIN.str(), 0, 0)) {
        scope.step(0, [&] { vIN = m_NV->Value(); });
        scope.step(0, [&] { m_Value = toByte(vIN); });
    }
}

void EnumeratedPoint::WriteNV() {
    ClearChangedOnExit clear(m_Changed);
    if (!m_Changed)
        return;
    ErrorScope scope(errorLineReporter(table_.className + ".WriteNV"));

    std::string formatName;
    scope.step(10, [&] { formatName = m_NV->FormatName(); });

    if (isFormatted(formatName)) {
        const std::string text(table_.textOf(m_Value));
        scope.step(20, [&] { m_NV->setValue(text); });
    } else if (isRawFormatName(formatName)) {
        scope.step(20, [&] { m_NV->setValue(numberToText(m_Value)); });
    } else if (forceToRaw(scope, m_NV, {strToNvLine(table_.className, formatName, vIN.str())}, vIN.str(), 20,
                          40)) {
        scope.step(40, [&] { m_NV->setValue(numberToText(m_Value)); });
    }
}

} // namespace points::nv
