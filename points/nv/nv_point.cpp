/*
 * Carries out the steps the network variable classes share: binding to a variable by name on the
 * held device, reading the format name and the value text, the forced switch to raw, and putting a
 * 16-bit word as raw text. Each device access runs as one scope.step under the caller's line
 * label, so a failure goes to the scope's reporter and the caller's method goes on.
 */
#include "points/nv/nv_point.h"

#include "platform/lns/lns.h"
#include "points/common/forced_switch.h"
#include "points/common/nv_binding.h"
#include "points/common/point_reports.h"

#include <optional>

namespace points::nv {

void NvPoint::setNvName(std::string name) {
    m_NvName = std::move(name);
    // The name is stored before the look-up, so NvName keeps it even when the look-up fails.
    m_NV.set(findNetworkVariable(m_Device, m_NvName));
}

void NvPoint::setDevice(std::shared_ptr<platform::lns::AppDevice> device) {
    m_Device.set(std::move(device));
}

std::string NvPoint::formatNameAt(platform::runtime::ErrorScope& scope, int label) {
    std::string name;
    scope.step(label, [&] { name = m_NV->FormatName(); });
    return name;
}

std::string NvPoint::readFormatAndValue(platform::runtime::ErrorScope& scope, int formatLabel,
                                        int valueLabel) {
    std::string name = formatNameAt(scope, formatLabel);
    scope.step(valueLabel, [&] { vIN = m_NV->Value(); });
    return name;
}

bool NvPoint::forceRawAndReread(platform::runtime::ErrorScope& scope, const ForcedSwitchLines& lines,
                                int linesLabel, int switchLabel) {
    // forceToRaw is handed vIN's text, so readFormatAndValue must have run before this.
    if (!forceToRaw(scope, m_NV, lines, vIN.str(), linesLabel, switchLabel))
        return false;
    scope.step(switchLabel, [&] { vIN = m_NV->Value(); });
    return true;
}

void NvPoint::setNvNameShowingErrors(std::string name, const std::string& title, int label) {
    ErrorScope scope(errorBoxReporter(title));
    // Qualified so the base binding runs, not a derived setNvName that calls back into this
    // method.
    scope.step(label, [&] { NvPoint::setNvName(std::move(name)); });
}

void NvPoint::putRawWord(platform::runtime::ErrorScope& scope, double count, WordKind kind, int label,
                         const std::string& tracePrefix) {
    if (tracePrefix.empty()) {
        scope.step(label, [&] {
            const auto [high, low] = splitWord(count, kind);
            m_NV->setValue(rawText({high, low}));
        });
        return;
    }
    std::optional<std::string> vOut;
    scope.step(label, [&] {
        const auto [high, low] = splitWord(count, kind);
        vOut = tracedRawText({high, low}, tracePrefix);
    });
    // vOut stays empty when building the text failed, and then nothing is put.
    if (vOut)
        scope.step(label, [&] { m_NV->setValue(*vOut); });
}

} // namespace points::nv
