#include "points/nv/nv_point.h"

#include "platform/lns/lns.h"
#include "points/common/nv_binding.h"

#include <optional>

namespace points::nv {

void NvPoint::setNvName(std::string name) {
    m_NvName = std::move(name);
    m_NV.set(findNetworkVariable(m_Device, m_NvName));
}

void NvPoint::setDevice(std::shared_ptr<platform::lns::AppDevice> device) {
    m_Device.set(std::move(device));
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
    if (vOut)
        scope.step(label, [&] { m_NV->setValue(*vOut); });
}

} // namespace points::nv
