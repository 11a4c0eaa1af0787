// VANTORXWSHP.Device (set): binds every point to the device, one call at a
// time, in a fixed order; a failing call is logged with its line label and
// the next call runs, so one missing point never stops the binding.

#include "device/point_access.h"
#include "device/vantorx_wshp.h"
#include "platform/lns/app_device.h"
#include "platform/runtime/error_scope.h"
#include "platform/runtime/log_sink.h"

#include <array>
#include <string>
#include <vector>

namespace device {
namespace {

constexpr const char* kBindErrorHead = "VANTORXWSHP.Set(Device)-";
constexpr const char* kLineText = " Line ";

// One point in binding order, with the line label of each of its calls in
// call order: Device, [ObjIdx], [NvName], [CpName].
struct BindRow {
    // This must name a member the model has. accessOf throws std::out_of_range otherwise, and it
    // runs outside any step, so the exception leaves setDevice.
    std::string_view member;
    // Labels are used one per call actually made, in the order setDevice makes them. Entries not
    // written in a row's initializer are zero, so a row shorter than its calls logs label 0 for
    // the rest. A variable takes two labels (Device, NvName). A property takes three (Device,
    // ObjIdx, CpName), or four when it belongs to a variable (Device, ObjIdx, NvName, CpName).
    std::array<std::int16_t, 4> labels;
};

// The inputs the window writes first, then the outputs and the properties
// read on the Status tab, nvoSpaceTemp, the other inputs and outputs, and the
// timers and location last.
constexpr auto kBindOrder = std::to_array<BindRow>({
    {"nviSetPoint", {11, 12}},
    {"nviFanHours", {13, 14}},
    {"nviComp1Hours", {15, 16}},
    {"nviComp1Starts", {17, 18}},
    {"nviComp2Hours", {19, 20}},
    {"nviComp2Starts", {21, 22}},
    {"nviSpaceTemp", {23, 24}},
    {"nvoDischAirTemp", {25, 26}},
    {"nvoEffectSetpt", {26, 26}},
    {"nvoEWT", {26, 26}},
    {"nvoLWT", {26, 26}},
    {"nvoLocalSpaceTmp", {26, 26}},
    {"nvoSuctionTemp1", {26, 26}},
    {"nvoSuctionTemp2", {26, 26}},
    {"nvoSetpoint", {26, 26}},
    {"nvoKrnHPUnitStat", {26, 26}},
    {"nciDevMajVer", {26, 26, 26}},
    {"nciDevMinVer", {26, 26, 26}},
    {"nciUnitAppMajVer", {26, 26, 26}},
    {"nciUnitAppMinVer", {26, 26, 26}},
    {"nciLocSptEnable", {26, 26, 26}},
    {"nciHVACType", {26, 26, 26}},
    {"nciSoftJumpers", {26, 26, 26}},
    {"nciBrownoutRef", {26, 26, 26}},
    {"nciLowTempProt", {26, 26, 26}},
    {"nciLowEwtSptGly", {26, 26, 26}},
    {"nciLowEwtSptWtr", {26, 26, 26}},
    {"nciHydroClgOnSpt", {26, 26, 26}},
    {"nciHydroHtgOnSpt", {26, 26, 26}},
    {"nciHydronicDiff", {26, 26, 26}},
    {"nciStg2SptDiff", {26, 26, 26}},
    {"nciStg3SptDiff", {26, 26, 26}},
    {"nciStg4SptDiff", {26, 26, 26}},
    {"nciSptAdjMax", {26, 26, 26}},
    {"nciSptAdjMin", {26, 26, 26}},
    {"nciLowLwtDiff", {26, 26, 26}},
    {"nciLowTempProtGL", {26, 26, 26}},
    {"nciOccDiff", {26, 26, 26}},
    {"nciUnoccDiff", {26, 26, 26}},
    {"nciLowTmpProtDif", {26, 26, 26}},
    {"nvoHeatCoolAuto", {26, 26}},
    {"nvoBrownout", {26, 26}},
    {"nvoSetptShift", {26, 26}},
    {"nciSetpoints", {26, 26, 26}},
    {"nvoEffectOccup", {26, 26}},
    {"nvoSpaceTemp", {31, 32}},
    {"nviApplicMode", {32, 36}},
    {"nviAuxHeatEnable", {36, 36}},
    {"nviClearAlarm", {36, 36}},
    {"nviComprEnable", {36, 36}},
    {"nviEnergyHoldOff", {36, 36}},
    {"nviFanOnAuto", {36, 36}},
    {"nviHumidistat", {36, 36}},
    {"nviOccManCmd", {36, 36}},
    {"nviOccSchedule", {36, 36}},
    {"nviOccSensor", {36, 36}},
    {"nviSetptOffset", {36, 36}},
    {"nvoUnitStatus", {36, 37}},
    {"nvoBinaryIn", {37, 37}},
    {"nvoBinaryOut", {37, 37}},
    {"nvoCondOverflow", {37, 37}},
    {"nvoFanOnAuto", {37, 37}},
    {"nvoFanSpeed", {37, 37}},
    {"nvoHumidistat", {37, 37}},
    {"nvoPumpRequest", {37, 37}},
    {"nvoCurrentAlarm", {37, 37}},
    {"nvoPreviousAlarm", {37, 37}},
    {"nciBypassTime", {40, 40, 40, 40}},
    {"nciMinOutTm", {40, 40, 40}},
    {"nciMinCompOffTmr", {40, 40, 40}},
    {"nciMinCompOnTmr", {40, 40, 40}},
    {"nciIntStgOffTmr", {40, 40, 40}},
    {"nciIntStgOnTmr", {40, 40, 40}},
    {"nciLowPresAlmDly", {40, 40, 40}},
    {"nciSndHrtBt", {40, 40, 40}},
    {"nciRcvHrtBt", {40, 40, 40}},
    {"nciLocation", {40, 40, 60}},
});

} // namespace

// The names come out in kBindOrder order. They view string literals, so they stay valid after this
// returns.
std::vector<std::string_view> bindingOrder() {
    std::vector<std::string_view> members;
    members.reserve(std::size(kBindOrder));
    for (const auto& row : kBindOrder)
        members.push_back(row.member);
    return members;
}

// m_Initializing stays true for the whole loop and is cleared only if no exception leaves it.
void VANTORXWSHP::setDevice(std::shared_ptr<platform::lns::AppDevice> device) {
    m_Initializing = true;
    // The model keeps the device before any point is bound, so the points' calls can already reach
    // it.
    m_Device = device;

    // The reporter turns each PlatformError caught in a step into one log line, and the loop then
    // moves on to the next call.
    platform::runtime::ErrorScope scope([](const platform::runtime::PlatformError& e, int label) {
        platform::runtime::writeLog(kBindErrorHead + e.description + kLineText + std::to_string(label));
    });
    for (const auto& row : kBindOrder) {
        const auto& point = detail::accessOf(row.member);
        const auto& info = *point.info;
        // This counts the steps made so far for this row and picks the label of each one.
        std::size_t call = 0;
        scope.step(row.labels[call++], [&] { point.setDevice(*this, device); });
        if (info.kind == PointKind::Cp)
            scope.step(row.labels[call++], [&] { point.setObjIdx(*this, info.objIdx); });
        // A variable is named by its own device name. A property gets an NV name only when it
        // belongs to a variable, and then it is that variable's name.
        if (info.kind != PointKind::Cp || !info.ownerVariable.empty()) {
            // This copies the name into a std::string that outlives the step, because the lambda
            // captures it by reference.
            const std::string name(info.kind == PointKind::Cp ? info.ownerVariable : info.deviceName);
            scope.step(row.labels[call++], [&] { point.setNvName(*this, name); });
        }
        // The property's own name is set last, after its index and any owning variable.
        if (info.kind == PointKind::Cp) {
            const std::string name(info.deviceName);
            scope.step(row.labels[call++], [&] { point.setCpName(*this, name); });
        }
    }

    m_Initializing = false;
}

} // namespace device
