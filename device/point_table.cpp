#include "device/point_table.h"

#include "device/point_access.h"
#include "device/point_fields.h"
#include "device/read_lists.h"
#include "device/vantorx_wshp.h"
#include "platform/runtime/checked_ref.h"
#include "platform/runtime/conversions.h"

#include <array>
#include <stdexcept>
#include <type_traits>

namespace device {
namespace {

using platform::runtime::checked;

// The points table: interface order, with where each point lives on the device.
constexpr std::array<PointInfo, 77> kPoints{{
    {"nvoSpaceTemp", PointKind::NvOut, "nvoSpaceTemp", 0, {}},
    {"nvoDischAirTemp", PointKind::NvOut, "nvoDischAirTemp", 0, {}},
    {"nvoEffectSetpt", PointKind::NvOut, "nvoEffectSetpt", 0, {}},
    {"nvoEWT", PointKind::NvOut, "nvoEWT", 0, {}},
    {"nvoLWT", PointKind::NvOut, "nvoLWT", 0, {}},
    {"nvoLocalSpaceTmp", PointKind::NvOut, "nvoLocalSpaceTmp", 0, {}},
    {"nvoSuctionTemp1", PointKind::NvOut, "nvoSuctionTemp1", 0, {}},
    {"nvoSuctionTemp2", PointKind::NvOut, "nvoSuctionTemp2", 0, {}},
    {"nvoSetpoint", PointKind::NvOut, "nvoSetpoint", 0, {}},
    {"nvoKrnHPUnitStat", PointKind::NvOut, "nvoKrnHPUnitStat", 0, {}},
    {"nciDevMajVer", PointKind::Cp, "SCPTdevMajVer", 1, {}},
    {"nciDevMinVer", PointKind::Cp, "SCPTdevMinVer", 1, {}},
    {"nciUnitAppMajVer", PointKind::Cp, "UCPTunitAppMajVer", 2, {}},
    {"nciUnitAppMinVer", PointKind::Cp, "UCPTunitAppMinVer", 2, {}},
    {"nciLocSptEnable", PointKind::Cp, "UCPTlocSptEnable", 2, {}},
    {"nciHVACType", PointKind::Cp, "SCPThvacType", 2, {}},
    {"nciSoftJumpers", PointKind::Cp, "UCPTsoftJumpers", 2, {}},
    {"nciBrownoutRef", PointKind::Cp, "UCPTbrownoutRef", 2, {}},
    {"nciLowTempProt", PointKind::Cp, "UCPTlowTempProt", 2, {}},
    {"nciLowEwtSptGly", PointKind::Cp, "UCPTlowEwtSptGly", 2, {}},
    {"nciLowEwtSptWtr", PointKind::Cp, "UCPTlowEwtSptWtr", 2, {}},
    {"nciHydroClgOnSpt", PointKind::Cp, "UCPThydroClgOnSpt", 2, {}},
    {"nciHydroHtgOnSpt", PointKind::Cp, "UCPThydroHtgOnSpt", 2, {}},
    {"nciHydronicDiff", PointKind::Cp, "UCPThydronicDiff", 2, {}},
    {"nciStg2SptDiff", PointKind::Cp, "UCPTstg2SptDiff", 2, {}},
    {"nciStg3SptDiff", PointKind::Cp, "UCPTstg3SptDiff", 2, {}},
    {"nciStg4SptDiff", PointKind::Cp, "UCPTstg4SptDiff", 2, {}},
    {"nciSptAdjMax", PointKind::Cp, "UCPTsptAdjMax", 2, {}},
    {"nciSptAdjMin", PointKind::Cp, "UCPTsptAdjMin", 2, {}},
    {"nciLowLwtDiff", PointKind::Cp, "UCPTlowLwtDiff", 2, {}},
    {"nciLowTempProtGL", PointKind::Cp, "UCPTlowTempProtGL", 2, {}},
    {"nciOccDiff", PointKind::Cp, "UCPToccDiff", 2, {}},
    {"nciUnoccDiff", PointKind::Cp, "UCPTunOccDiff", 2, {}},
    {"nciLowTmpProtDif", PointKind::Cp, "UCPTlowTmpProtDif", 2, {}},
    {"nvoHeatCoolAuto", PointKind::NvOut, "nvoHeatCoolAuto", 0, {}},
    {"nvoBrownout", PointKind::NvOut, "nvoBrownout", 0, {}},
    {"nvoSetptShift", PointKind::NvOut, "nvoSetptShift", 0, {}},
    {"nciSetpoints", PointKind::Cp, "SCPTsetPnts", 2, {}},
    {"nvoEffectOccup", PointKind::NvOut, "nvoEffectOccup", 0, {}},
    {"nciBypassTime", PointKind::Cp, "SCPTbypassTime", 2, "nviOccManCmd"},
    {"nciMinOutTm", PointKind::Cp, "SCPTminSendTime", 2, {}},
    {"nciMinCompOffTmr", PointKind::Cp, "UCPTminCompOffTmr", 2, {}},
    {"nciMinCompOnTmr", PointKind::Cp, "UCPTminCompOnTmr", 2, {}},
    {"nciIntStgOffTmr", PointKind::Cp, "UCPTintStgOffTmr", 2, {}},
    {"nciIntStgOnTmr", PointKind::Cp, "UCPTintStgOnTmr", 2, {}},
    {"nciLowPresAlmDly", PointKind::Cp, "UCPTlowPresAlmDly", 2, {}},
    {"nciSndHrtBt", PointKind::Cp, "SCPTmaxSendTime", 2, {}},
    {"nciRcvHrtBt", PointKind::Cp, "SCPTmaxRcvTime", 2, {}},
    {"nciLocation", PointKind::Cp, "SCPTlocation", 2, {}},
    {"nviApplicMode", PointKind::NvIn, "nviApplicMode", 0, {}},
    {"nviAuxHeatEnable", PointKind::NvIn, "nviAuxHeatEnable", 0, {}},
    {"nviClearAlarm", PointKind::NvIn, "nviClearAlarm", 0, {}},
    {"nviComprEnable", PointKind::NvIn, "nviComprEnable", 0, {}},
    {"nviEnergyHoldOff", PointKind::NvIn, "nviEnergyHoldOff", 0, {}},
    {"nviFanOnAuto", PointKind::NvIn, "nviFanOnAuto", 0, {}},
    {"nviHumidistat", PointKind::NvIn, "nviHumidistat", 0, {}},
    {"nviOccManCmd", PointKind::NvIn, "nviOccManCmd", 0, {}},
    {"nviOccSchedule", PointKind::NvIn, "nviOccSchedule", 0, {}},
    {"nviOccSensor", PointKind::NvIn, "nviOccSensor", 0, {}},
    {"nviSetptOffset", PointKind::NvIn, "nviSetptOffset", 0, {}},
    {"nvoUnitStatus", PointKind::NvOut, "nvoUnitStatus", 0, {}},
    {"nvoBinaryIn", PointKind::NvOut, "nvoBinaryIn", 0, {}},
    {"nvoBinaryOut", PointKind::NvOut, "nvoBinaryOut", 0, {}},
    {"nvoCondOverflow", PointKind::NvOut, "nvoCondOverflow", 0, {}},
    {"nvoFanOnAuto", PointKind::NvOut, "nvoFanOnAuto", 0, {}},
    {"nvoFanSpeed", PointKind::NvOut, "nvoFanSpeed", 0, {}},
    {"nvoHumidistat", PointKind::NvOut, "nvoHumidistat", 0, {}},
    {"nvoPumpRequest", PointKind::NvOut, "nvoPumpRequest", 0, {}},
    {"nvoCurrentAlarm", PointKind::NvOut, "nvoCurrentAlarm", 0, {}},
    {"nvoPreviousAlarm", PointKind::NvOut, "nvoPreviousAlarm", 0, {}},
    {"nviSpaceTemp", PointKind::NvIn, "nviSpaceTemp", 0, {}},
    {"nviSetPoint", PointKind::NvIn, "nviSetpoint", 0, {}},
    {"nviFanHours", PointKind::NvIn, "nviFanHours", 0, {}},
    {"nviComp1Hours", PointKind::NvIn, "nviComp1Hours", 0, {}},
    {"nviComp1Starts", PointKind::NvIn, "nviComp1Starts", 0, {}},
    {"nviComp2Hours", PointKind::NvIn, "nviComp2Hours", 0, {}},
    {"nviComp2Starts", PointKind::NvIn, "nviComp2Starts", 0, {}},
}};

// One access row from the point property's get and set; the class comes from
// the get, and what the class offers decides which calls the row has.
template <auto Get, auto Set> detail::PointAccess makeAccess(const PointInfo& info) {
    using Point = typename std::invoke_result_t<decltype(Get), const VANTORXWSHP&>::element_type;
    detail::PointAccess a;
    a.info = &info;
    a.create = [](VANTORXWSHP& m) { (m.*Set)(std::make_shared<Point>()); };
    a.setDevice = [](VANTORXWSHP& m, const std::shared_ptr<platform::lns::AppDevice>& d) {
        checked((m.*Get)()).setDevice(d);
    };
    if constexpr (requires(Point & p) { p.setObjIdx(std::int16_t{}); })
        a.setObjIdx = [](VANTORXWSHP& m, std::int16_t index) { checked((m.*Get)()).setObjIdx(index); };
    if constexpr (requires(Point & p) { p.setNvName(std::string{}); })
        a.setNvName = [](VANTORXWSHP& m, const std::string& name) { checked((m.*Get)()).setNvName(name); };
    if constexpr (requires(Point & p) { p.setCpName(std::string{}); })
        a.setCpName = [](VANTORXWSHP& m, const std::string& name) { checked((m.*Get)()).setCpName(name); };
    if constexpr (requires(Point & p) { p.ReadNV(); })
        a.read = [](VANTORXWSHP& m) { checked((m.*Get)()).ReadNV(); };
    else
        a.read = [](VANTORXWSHP& m) { checked((m.*Get)()).ReadCP(); };
    a.changed = [](const VANTORXWSHP& m) { return checked((m.*Get)()).Changed(); };
    a.fields = [](const VANTORXWSHP& m) { return detail::fieldsOf(checked((m.*Get)())); };
    return a;
}

#define WSHP_POINT(name) makeAccess<&VANTORXWSHP::name, &VANTORXWSHP::set##name>(*findPoint(#name))

const std::array<detail::PointAccess, 77>& accessRows() {
    static const std::array<detail::PointAccess, 77> rows{{
        WSHP_POINT(nvoSpaceTemp),     WSHP_POINT(nvoDischAirTemp),  WSHP_POINT(nvoEffectSetpt),
        WSHP_POINT(nvoEWT),           WSHP_POINT(nvoLWT),           WSHP_POINT(nvoLocalSpaceTmp),
        WSHP_POINT(nvoSuctionTemp1),  WSHP_POINT(nvoSuctionTemp2),  WSHP_POINT(nvoSetpoint),
        WSHP_POINT(nvoKrnHPUnitStat), WSHP_POINT(nciDevMajVer),     WSHP_POINT(nciDevMinVer),
        WSHP_POINT(nciUnitAppMajVer), WSHP_POINT(nciUnitAppMinVer), WSHP_POINT(nciLocSptEnable),
        WSHP_POINT(nciHVACType),      WSHP_POINT(nciSoftJumpers),   WSHP_POINT(nciBrownoutRef),
        WSHP_POINT(nciLowTempProt),   WSHP_POINT(nciLowEwtSptGly),  WSHP_POINT(nciLowEwtSptWtr),
        WSHP_POINT(nciHydroClgOnSpt), WSHP_POINT(nciHydroHtgOnSpt), WSHP_POINT(nciHydronicDiff),
        WSHP_POINT(nciStg2SptDiff),   WSHP_POINT(nciStg3SptDiff),   WSHP_POINT(nciStg4SptDiff),
        WSHP_POINT(nciSptAdjMax),     WSHP_POINT(nciSptAdjMin),     WSHP_POINT(nciLowLwtDiff),
        WSHP_POINT(nciLowTempProtGL), WSHP_POINT(nciOccDiff),       WSHP_POINT(nciUnoccDiff),
        WSHP_POINT(nciLowTmpProtDif), WSHP_POINT(nvoHeatCoolAuto),  WSHP_POINT(nvoBrownout),
        WSHP_POINT(nvoSetptShift),    WSHP_POINT(nciSetpoints),     WSHP_POINT(nvoEffectOccup),
        WSHP_POINT(nciBypassTime),    WSHP_POINT(nciMinOutTm),      WSHP_POINT(nciMinCompOffTmr),
        WSHP_POINT(nciMinCompOnTmr),  WSHP_POINT(nciIntStgOffTmr),  WSHP_POINT(nciIntStgOnTmr),
        WSHP_POINT(nciLowPresAlmDly), WSHP_POINT(nciSndHrtBt),      WSHP_POINT(nciRcvHrtBt),
        WSHP_POINT(nciLocation),      WSHP_POINT(nviApplicMode),    WSHP_POINT(nviAuxHeatEnable),
        WSHP_POINT(nviClearAlarm),    WSHP_POINT(nviComprEnable),   WSHP_POINT(nviEnergyHoldOff),
        WSHP_POINT(nviFanOnAuto),     WSHP_POINT(nviHumidistat),    WSHP_POINT(nviOccManCmd),
        WSHP_POINT(nviOccSchedule),   WSHP_POINT(nviOccSensor),     WSHP_POINT(nviSetptOffset),
        WSHP_POINT(nvoUnitStatus),    WSHP_POINT(nvoBinaryIn),      WSHP_POINT(nvoBinaryOut),
        WSHP_POINT(nvoCondOverflow),  WSHP_POINT(nvoFanOnAuto),     WSHP_POINT(nvoFanSpeed),
        WSHP_POINT(nvoHumidistat),    WSHP_POINT(nvoPumpRequest),   WSHP_POINT(nvoCurrentAlarm),
        WSHP_POINT(nvoPreviousAlarm), WSHP_POINT(nviSpaceTemp),     WSHP_POINT(nviSetPoint),
        WSHP_POINT(nviFanHours),      WSHP_POINT(nviComp1Hours),    WSHP_POINT(nviComp1Starts),
        WSHP_POINT(nviComp2Hours),    WSHP_POINT(nviComp2Starts),
    }};
    return rows;
}

#undef WSHP_POINT

} // namespace

std::span<const PointInfo> pointTable() {
    return kPoints;
}

const PointInfo* findPoint(std::string_view member) {
    for (const auto& point : kPoints)
        if (point.member == member)
            return &point;
    return nullptr;
}

std::span<const std::string_view> readList(std::int16_t range) {
    return detail::readListNames(range);
}

std::vector<PointField> pointFields(const VANTORXWSHP& model, std::string_view member) {
    return detail::accessOf(member).fields(model);
}

std::string fieldsText(const std::vector<PointField>& fields) {
    std::string line;
    for (const auto& field : fields) {
        if (!line.empty())
            line += ' ';
        line += field.name + '=' + field.text;
    }
    return line;
}

namespace detail {

std::span<const PointAccess> accessTable() {
    return accessRows();
}

const PointAccess& accessOf(std::string_view member) {
    const auto& rows = accessRows();
    for (const auto& row : rows)
        if (row.info->member == member)
            return row;
    throw std::out_of_range("no point " + std::string(member) + " in the device model");
}

} // namespace detail
} // namespace device
