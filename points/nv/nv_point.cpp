#include "points/nv/nv_point.h"

#include "platform/lns/lns.h"
#include "points/common/nv_binding.h"

namespace points::nv {

void NvPoint::setNvName(std::string name) {
    m_NvName = std::move(name);
    m_NV.set(findNetworkVariable(m_Device, m_NvName));
}

void NvPoint::setDevice(std::shared_ptr<platform::lns::AppDevice> device) {
    m_Device.set(std::move(device));
}

} // namespace points::nv
