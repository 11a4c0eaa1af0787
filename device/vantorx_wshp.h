#pragma once
// VANTORXWSHP: the device model. It owns one point object per point of the
// unit controller (24 outputs, 18 inputs, 35 configuration properties), binds
// them all to one AppDevice, reads them per main-window tab and carries the
// device's Wink and Reset. It reaches LNS only through the AppDevice it is
// given and its point objects, keeps no module state and never yields.
// Members stand in the order of the class's automation interface.

#include "platform/automation/object_ref.h"
#include "points/cp/scpt_bypass_time.h"
#include "points/cp/scpt_hvac_type.h"
#include "points/cp/scpt_set_pnts.h"
#include "points/cp/scpt_str_asc.h"
#include "points/cp/scpt_time_sec.h"
#include "points/cp/ucpt_boolean.h"
#include "points/cp/ucpt_byte.h"
#include "points/cp/ucpt_soft_jumpers.h"
#include "points/cp/ucpt_temp_dif_p.h"
#include "points/cp/ucpt_temp_p.h"
#include "points/cp/ucpt_ulong.h"
#include "points/nv/snvt_count.h"
#include "points/nv/snvt_hvac_mode.h"
#include "points/nv/snvt_hvac_status.h"
#include "points/nv/snvt_occupancy.h"
#include "points/nv/snvt_state.h"
#include "points/nv/snvt_state_64.h"
#include "points/nv/snvt_str_asc.h"
#include "points/nv/snvt_switch.h"
#include "points/nv/snvt_temp_p.h"
#include "points/nv/snvt_temp_p_us_diff.h"
#include "points/nv/snvt_temp_setpt.h"
#include "points/nv/snvt_tod_event.h"
#include "points/nv/unvt_byte.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform::lns {
class AppDevice;
}

namespace device {

class VANTORXWSHP {
  public:
    // Makes the LNSPlugInAPI object that the LNSPlugInAPI get hands out when
    // it holds none. The shell's automation class lives above this layer, so
    // whoever creates the model passes the way to make one.
    using PlugInApiFactory = std::function<platform::automation::ObjectRef()>;

    // Creates the 77 point objects, unbound; Initializing is True.
    explicit VANTORXWSHP(PlugInApiFactory createPlugInApi = {});
    // Releases the LNSPlugInAPI object first, then the points; logs nothing.
    ~VANTORXWSHP();
    VANTORXWSHP(const VANTORXWSHP&) = delete;
    VANTORXWSHP& operator=(const VANTORXWSHP&) = delete;

    // True from creation until a Device set has bound every point, and
    // during every later binding.
    bool Initializing() const { return m_Initializing; }

    // The held LNSPlugInAPI object, made first when there is none (error 429
    // when the model was given no way to make one).
    platform::automation::ObjectRef LNSPlugInAPI();
    void setLNSPlugInAPI(platform::automation::ObjectRef api);

    // AppDevice.CommissionStatus of the bound device: 0 commissioned. Error 91
    // before the first bind.
    std::int16_t CommissionStatus() const;

    // The point properties, a get and a set per line of device/points.def:
    // the get returns the held object (never a copy), the set replaces it.
    // Neither binds, reads or logs.
#define WSHP_POINT(member, Class, kind, deviceName, objIdx, ownerVariable)                                   \
    std::shared_ptr<points::Class> member() const {                                                          \
        return m_##member;                                                                                   \
    }                                                                                                        \
    void set##member(std::shared_ptr<points::Class> point) {                                                 \
        m_##member = std::move(point);                                                                       \
    }
#include "device/points.def"
#undef WSHP_POINT

    // True when any of 63 points was assigned since its last read or write
    // (the eleven inputs the window writes at once, nvoHeatCoolAuto,
    // nvoUnitStatus and nviSpaceTemp do not count).
    bool Changed();
    void Wink();
    void Reset();
    // Writes the eleven input network variables; each decides whether it sends.
    void WriteDevice();
    // Reads the list of the tab Range (0 to 4) or, for any other value, all 77
    // points. Logs every failure and goes on; raises nothing.
    void ReadDevice(const std::int16_t& Range);
    // How many points the last ReadDevice tried to read, and how many of
    // those reads failed (both 0 when it read nothing): all failed means the
    // device did not answer.
    int LastReadCount() const {
        return m_LastReadCount;
    }
    int LastReadFailures() const {
        return m_LastReadFailures;
    }
    std::string DeviceTemplate() const;
    std::string DeviceName() const;
    std::shared_ptr<platform::lns::AppDevice> Device() const;
    // Binds every point to the device in the fixed binding order. Logs every
    // failing call and goes on; raises nothing.
    void setDevice(std::shared_ptr<platform::lns::AppDevice> device);

  private:
    std::shared_ptr<platform::lns::AppDevice> m_Device;
    bool m_Initializing = true;
    bool m_Changed = false;
    int m_LastReadCount = 0;
    int m_LastReadFailures = 0;
    // The point objects, one per line of device/points.def.
#define WSHP_POINT(member, Class, kind, deviceName, objIdx, ownerVariable)                                   \
    std::shared_ptr<points::Class> m_##member;
#include "device/points.def"
#undef WSHP_POINT
    platform::automation::ObjectRef m_LNSPlugInAPI;

    PlugInApiFactory createPlugInApi_;
};

} // namespace device
