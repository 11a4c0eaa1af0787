// VANTORXWSHP: creation and release, the change flag, the writes of the
// inputs and the device's own operations.

#include "device/vantorx_wshp.h"

#include "device/error_line.h"
#include "device/point_access.h"
#include "device/read_lists.h"
#include "platform/lns/app_device.h"
#include "platform/lns/read_scope.h"
#include "platform/lns/template_library.h"
#include "platform/runtime/checked_ref.h"
#include "platform/runtime/error_scope.h"
#include "platform/runtime/log_sink.h"
#include "platform/runtime/runtime_errors.h"

#include <array>
#include <string_view>

namespace device {
namespace {

using platform::runtime::checked;
using platform::runtime::writeLog;

constexpr const char* kInitializeStart = "VANTORXWSHP - Initialize() Start";
constexpr const char* kInitializeComplete = "VANTORXWSHP - Initialize() Complete";
constexpr const char* kInitializeErrorTail = " - VANTORXWSHP.Class_Initialize";
constexpr const char* kWriteDeviceStart = "VTU.WriteDevice()- TODO: finish populating list of NVs to write";
constexpr const char* kWriteNotCommissionedTail = " is not commisioned. (2nd)";
constexpr const char* kWriteMustCommission =
    "You must commission the device before it can be configured. (2nd)";
constexpr const char* kWriteDeviceErrorTail = " VTU.WriteDevice";
constexpr const char* kGetDeviceName = "VTU.Get DeviceName = ";
constexpr const char* kGetAppDevice = "VTU.Get AppDevice = ";

constexpr int kLabelStart = 0;
constexpr int kLabelComplete = 500;

// Creation makes the point objects in the order of the all-points read list;
// each reports an error under the label of its place in that list.
std::int16_t createLabel(std::size_t position) {
    if (position < 11) // nviSetPoint to nvoLWT
        return 10;
    if (position < 20) // nvoLocalSpaceTmp to nvoEffectOccup
        return 100;
    if (position < 22) // nvoSpaceTemp, nviApplicMode
        return 300;
    if (position < 31) // nviAuxHeatEnable to nviOccSensor
        return 400;
    return 500;
}

// The points whose change does not count in Changed: the inputs that the
// window writes as soon as they change, and three values it never writes.
constexpr std::array<std::string_view, 14> kNotCounted{
    "nvoHeatCoolAuto", "nvoUnitStatus",  "nviSpaceTemp",     "nviApplicMode",  "nviAuxHeatEnable",
    "nviClearAlarm",   "nviComprEnable", "nviEnergyHoldOff", "nviFanOnAuto",   "nviHumidistat",
    "nviOccManCmd",    "nviOccSchedule", "nviOccSensor",     "nviSetptOffset",
};

bool counted(std::string_view member) {
    for (auto name : kNotCounted)
        if (name == member)
            return false;
    return true;
}

} // namespace

VANTORXWSHP::VANTORXWSHP(PlugInApiFactory createPlugInApi) : createPlugInApi_(std::move(createPlugInApi)) {
    platform::runtime::ErrorScope scope(detail::errorLineReporter(kInitializeErrorTail));
    scope.step(kLabelStart, [&] { writeLog(kInitializeStart); });
    m_Initializing = true;
    m_Changed = false;
    const auto order = detail::readSteps(detail::kReadAll);
    for (std::size_t i = 0; i < order.size(); ++i)
        scope.step(createLabel(i), [&] { order[i].point->create(*this); });
    scope.step(kLabelComplete, [&] { writeLog(kInitializeComplete); });
}

VANTORXWSHP::~VANTORXWSHP() {
    // The LNSPlugInAPI object goes first. Its release may be the plug-in's
    // last and end it; the shell's EndPlugIn runs once, so a release made
    // while EndPlugIn releases this model does not start it again. An error
    // of the release has nowhere to go from here.
    try {
        auto api = std::move(m_LNSPlugInAPI);
        api.Release();
    } catch (...) {
    }
}

platform::automation::ObjectRef VANTORXWSHP::LNSPlugInAPI() {
    if (!m_LNSPlugInAPI) {
        if (!createPlugInApi_)
            platform::runtime::raiseStandard(platform::runtime::kErrCantCreateObject);
        m_LNSPlugInAPI = createPlugInApi_();
    }
    return m_LNSPlugInAPI;
}

void VANTORXWSHP::setLNSPlugInAPI(platform::automation::ObjectRef api) {
    m_LNSPlugInAPI = std::move(api);
}

std::int16_t VANTORXWSHP::CommissionStatus() const {
    return checked(m_Device).CommissionStatus();
}

bool VANTORXWSHP::Changed() {
    m_Changed = false;
    bool any = false;
    // Every counted point is asked, also after one said yes.
    for (const auto& point : detail::accessTable())
        if (counted(point.info->member) && point.changed(*this))
            any = true;
    if (any)
        m_Changed = true;
    return m_Changed;
}

void VANTORXWSHP::Wink() {
    checked(m_Device).Wink();
}

void VANTORXWSHP::Reset() {
    checked(m_Device).Reset();
}

void VANTORXWSHP::WriteDevice() {
    platform::runtime::ErrorScope scope(detail::errorLineReporter(kWriteDeviceErrorTail));
    // The format and value reads around the writes share one snapshot.
    platform::lns::ReadScope reads(m_Device.get());
    scope.step(0, [&] { writeLog(kWriteDeviceStart); });
    bool notCommissioned = false;
    // A failing read of the status is logged and the writes go ahead.
    scope.step(0, [&] { notCommissioned = CommissionStatus() != 0; });
    if (notCommissioned) {
        scope.step(0, [&] { writeLog(checked(m_Device).Name() + kWriteNotCommissionedTail); });
        scope.step(0, [&] { writeLog(kWriteMustCommission); });
        return;
    }
    scope.step(0, [&] { checked(m_nviApplicMode).WriteNV(); });
    scope.step(0, [&] { checked(m_nviAuxHeatEnable).WriteNV(); });
    scope.step(0, [&] { checked(m_nviClearAlarm).WriteNV(); });
    scope.step(0, [&] { checked(m_nviComprEnable).WriteNV(); });
    scope.step(0, [&] { checked(m_nviEnergyHoldOff).WriteNV(); });
    scope.step(0, [&] { checked(m_nviFanOnAuto).WriteNV(); });
    scope.step(0, [&] { checked(m_nviHumidistat).WriteNV(); });
    scope.step(0, [&] { checked(m_nviOccManCmd).WriteNV(); });
    scope.step(0, [&] { checked(m_nviOccSchedule).WriteNV(); });
    scope.step(0, [&] { checked(m_nviOccSensor).WriteNV(); });
    scope.step(0, [&] { checked(m_nviSetptOffset).WriteNV(); });
}

std::string VANTORXWSHP::DeviceTemplate() const {
    return checked(checked(m_Device).DeviceTemplate()).DefaultValue();
}

std::string VANTORXWSHP::DeviceName() const {
    writeLog(kGetDeviceName + checked(m_Device).Name());
    return checked(m_Device).Name();
}

std::shared_ptr<platform::lns::AppDevice> VANTORXWSHP::Device() const {
    writeLog(kGetAppDevice + checked(m_Device).LogText());
    return m_Device;
}

} // namespace device
