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

    // The point properties: the get returns the held object (never a copy),
    // the set replaces it. Neither binds, reads or logs.
    std::shared_ptr<points::nv::SNVT_temp_p> nvoSpaceTemp() const { return m_nvoSpaceTemp; }
    void setnvoSpaceTemp(std::shared_ptr<points::nv::SNVT_temp_p> point) {
        m_nvoSpaceTemp = std::move(point);
    }
    std::shared_ptr<points::nv::SNVT_temp_p> nvoDischAirTemp() const { return m_nvoDischAirTemp; }
    void setnvoDischAirTemp(std::shared_ptr<points::nv::SNVT_temp_p> point) {
        m_nvoDischAirTemp = std::move(point);
    }
    std::shared_ptr<points::nv::SNVT_temp_p> nvoEffectSetpt() const { return m_nvoEffectSetpt; }
    void setnvoEffectSetpt(std::shared_ptr<points::nv::SNVT_temp_p> point) {
        m_nvoEffectSetpt = std::move(point);
    }
    std::shared_ptr<points::nv::SNVT_temp_p> nvoEWT() const { return m_nvoEWT; }
    void setnvoEWT(std::shared_ptr<points::nv::SNVT_temp_p> point) { m_nvoEWT = std::move(point); }
    std::shared_ptr<points::nv::SNVT_temp_p> nvoLWT() const { return m_nvoLWT; }
    void setnvoLWT(std::shared_ptr<points::nv::SNVT_temp_p> point) { m_nvoLWT = std::move(point); }
    std::shared_ptr<points::nv::SNVT_temp_p> nvoLocalSpaceTmp() const { return m_nvoLocalSpaceTmp; }
    void setnvoLocalSpaceTmp(std::shared_ptr<points::nv::SNVT_temp_p> point) {
        m_nvoLocalSpaceTmp = std::move(point);
    }
    std::shared_ptr<points::nv::SNVT_temp_p> nvoSuctionTemp1() const { return m_nvoSuctionTemp1; }
    void setnvoSuctionTemp1(std::shared_ptr<points::nv::SNVT_temp_p> point) {
        m_nvoSuctionTemp1 = std::move(point);
    }
    std::shared_ptr<points::nv::SNVT_temp_p> nvoSuctionTemp2() const { return m_nvoSuctionTemp2; }
    void setnvoSuctionTemp2(std::shared_ptr<points::nv::SNVT_temp_p> point) {
        m_nvoSuctionTemp2 = std::move(point);
    }
    std::shared_ptr<points::nv::SNVT_temp_p> nvoSetpoint() const { return m_nvoSetpoint; }
    void setnvoSetpoint(std::shared_ptr<points::nv::SNVT_temp_p> point) { m_nvoSetpoint = std::move(point); }
    std::shared_ptr<points::nv::UNVT_Byte> nvoKrnHPUnitStat() const { return m_nvoKrnHPUnitStat; }
    void setnvoKrnHPUnitStat(std::shared_ptr<points::nv::UNVT_Byte> point) {
        m_nvoKrnHPUnitStat = std::move(point);
    }
    std::shared_ptr<points::cp::UCPT_Byte> nciDevMajVer() const { return m_nciDevMajVer; }
    void setnciDevMajVer(std::shared_ptr<points::cp::UCPT_Byte> point) { m_nciDevMajVer = std::move(point); }
    std::shared_ptr<points::cp::UCPT_Byte> nciDevMinVer() const { return m_nciDevMinVer; }
    void setnciDevMinVer(std::shared_ptr<points::cp::UCPT_Byte> point) { m_nciDevMinVer = std::move(point); }
    std::shared_ptr<points::cp::UCPT_Byte> nciUnitAppMajVer() const { return m_nciUnitAppMajVer; }
    void setnciUnitAppMajVer(std::shared_ptr<points::cp::UCPT_Byte> point) {
        m_nciUnitAppMajVer = std::move(point);
    }
    std::shared_ptr<points::cp::UCPT_Byte> nciUnitAppMinVer() const { return m_nciUnitAppMinVer; }
    void setnciUnitAppMinVer(std::shared_ptr<points::cp::UCPT_Byte> point) {
        m_nciUnitAppMinVer = std::move(point);
    }
    std::shared_ptr<points::cp::UCPT_Boolean> nciLocSptEnable() const { return m_nciLocSptEnable; }
    void setnciLocSptEnable(std::shared_ptr<points::cp::UCPT_Boolean> point) {
        m_nciLocSptEnable = std::move(point);
    }
    std::shared_ptr<points::cp::SCPThvacType> nciHVACType() const { return m_nciHVACType; }
    void setnciHVACType(std::shared_ptr<points::cp::SCPThvacType> point) { m_nciHVACType = std::move(point); }
    std::shared_ptr<points::cp::UCPTsoftJumpers> nciSoftJumpers() const { return m_nciSoftJumpers; }
    void setnciSoftJumpers(std::shared_ptr<points::cp::UCPTsoftJumpers> point) {
        m_nciSoftJumpers = std::move(point);
    }
    std::shared_ptr<points::cp::UCPTulong> nciBrownoutRef() const { return m_nciBrownoutRef; }
    void setnciBrownoutRef(std::shared_ptr<points::cp::UCPTulong> point) {
        m_nciBrownoutRef = std::move(point);
    }
    std::shared_ptr<points::cp::UCPTtemp_p> nciLowTempProt() const { return m_nciLowTempProt; }
    void setnciLowTempProt(std::shared_ptr<points::cp::UCPTtemp_p> point) {
        m_nciLowTempProt = std::move(point);
    }
    std::shared_ptr<points::cp::UCPTtemp_p> nciLowEwtSptGly() const { return m_nciLowEwtSptGly; }
    void setnciLowEwtSptGly(std::shared_ptr<points::cp::UCPTtemp_p> point) {
        m_nciLowEwtSptGly = std::move(point);
    }
    std::shared_ptr<points::cp::UCPTtemp_p> nciLowEwtSptWtr() const { return m_nciLowEwtSptWtr; }
    void setnciLowEwtSptWtr(std::shared_ptr<points::cp::UCPTtemp_p> point) {
        m_nciLowEwtSptWtr = std::move(point);
    }
    std::shared_ptr<points::cp::UCPTtemp_p> nciHydroClgOnSpt() const { return m_nciHydroClgOnSpt; }
    void setnciHydroClgOnSpt(std::shared_ptr<points::cp::UCPTtemp_p> point) {
        m_nciHydroClgOnSpt = std::move(point);
    }
    std::shared_ptr<points::cp::UCPTtemp_p> nciHydroHtgOnSpt() const { return m_nciHydroHtgOnSpt; }
    void setnciHydroHtgOnSpt(std::shared_ptr<points::cp::UCPTtemp_p> point) {
        m_nciHydroHtgOnSpt = std::move(point);
    }
    std::shared_ptr<points::cp::UCPTtemp_Dif_p> nciHydronicDiff() const { return m_nciHydronicDiff; }
    void setnciHydronicDiff(std::shared_ptr<points::cp::UCPTtemp_Dif_p> point) {
        m_nciHydronicDiff = std::move(point);
    }
    std::shared_ptr<points::cp::UCPTtemp_Dif_p> nciStg2SptDiff() const { return m_nciStg2SptDiff; }
    void setnciStg2SptDiff(std::shared_ptr<points::cp::UCPTtemp_Dif_p> point) {
        m_nciStg2SptDiff = std::move(point);
    }
    std::shared_ptr<points::cp::UCPTtemp_Dif_p> nciStg3SptDiff() const { return m_nciStg3SptDiff; }
    void setnciStg3SptDiff(std::shared_ptr<points::cp::UCPTtemp_Dif_p> point) {
        m_nciStg3SptDiff = std::move(point);
    }
    std::shared_ptr<points::cp::UCPTtemp_Dif_p> nciStg4SptDiff() const { return m_nciStg4SptDiff; }
    void setnciStg4SptDiff(std::shared_ptr<points::cp::UCPTtemp_Dif_p> point) {
        m_nciStg4SptDiff = std::move(point);
    }
    std::shared_ptr<points::cp::UCPTtemp_p> nciSptAdjMax() const { return m_nciSptAdjMax; }
    void setnciSptAdjMax(std::shared_ptr<points::cp::UCPTtemp_p> point) { m_nciSptAdjMax = std::move(point); }
    std::shared_ptr<points::cp::UCPTtemp_p> nciSptAdjMin() const { return m_nciSptAdjMin; }
    void setnciSptAdjMin(std::shared_ptr<points::cp::UCPTtemp_p> point) { m_nciSptAdjMin = std::move(point); }
    std::shared_ptr<points::cp::UCPTtemp_Dif_p> nciLowLwtDiff() const { return m_nciLowLwtDiff; }
    void setnciLowLwtDiff(std::shared_ptr<points::cp::UCPTtemp_Dif_p> point) {
        m_nciLowLwtDiff = std::move(point);
    }
    std::shared_ptr<points::cp::UCPTtemp_p> nciLowTempProtGL() const { return m_nciLowTempProtGL; }
    void setnciLowTempProtGL(std::shared_ptr<points::cp::UCPTtemp_p> point) {
        m_nciLowTempProtGL = std::move(point);
    }
    std::shared_ptr<points::cp::UCPTtemp_Dif_p> nciOccDiff() const { return m_nciOccDiff; }
    void setnciOccDiff(std::shared_ptr<points::cp::UCPTtemp_Dif_p> point) { m_nciOccDiff = std::move(point); }
    std::shared_ptr<points::cp::UCPTtemp_Dif_p> nciUnoccDiff() const { return m_nciUnoccDiff; }
    void setnciUnoccDiff(std::shared_ptr<points::cp::UCPTtemp_Dif_p> point) {
        m_nciUnoccDiff = std::move(point);
    }
    std::shared_ptr<points::cp::UCPTtemp_Dif_p> nciLowTmpProtDif() const { return m_nciLowTmpProtDif; }
    void setnciLowTmpProtDif(std::shared_ptr<points::cp::UCPTtemp_Dif_p> point) {
        m_nciLowTmpProtDif = std::move(point);
    }
    std::shared_ptr<points::nv::UNVT_Byte> nvoHeatCoolAuto() const { return m_nvoHeatCoolAuto; }
    void setnvoHeatCoolAuto(std::shared_ptr<points::nv::UNVT_Byte> point) {
        m_nvoHeatCoolAuto = std::move(point);
    }
    std::shared_ptr<points::nv::SNVT_count> nvoBrownout() const { return m_nvoBrownout; }
    void setnvoBrownout(std::shared_ptr<points::nv::SNVT_count> point) { m_nvoBrownout = std::move(point); }
    std::shared_ptr<points::nv::SNVT_temp_setpt> nvoSetptShift() const { return m_nvoSetptShift; }
    void setnvoSetptShift(std::shared_ptr<points::nv::SNVT_temp_setpt> point) {
        m_nvoSetptShift = std::move(point);
    }
    std::shared_ptr<points::cp::SCPTsetPnts> nciSetpoints() const { return m_nciSetpoints; }
    void setnciSetpoints(std::shared_ptr<points::cp::SCPTsetPnts> point) {
        m_nciSetpoints = std::move(point);
    }
    std::shared_ptr<points::nv::SNVT_occupancy> nvoEffectOccup() const { return m_nvoEffectOccup; }
    void setnvoEffectOccup(std::shared_ptr<points::nv::SNVT_occupancy> point) {
        m_nvoEffectOccup = std::move(point);
    }
    std::shared_ptr<points::cp::SCPTbypassTime> nciBypassTime() const { return m_nciBypassTime; }
    void setnciBypassTime(std::shared_ptr<points::cp::SCPTbypassTime> point) {
        m_nciBypassTime = std::move(point);
    }
    std::shared_ptr<points::cp::SCPT_time_sec> nciMinOutTm() const { return m_nciMinOutTm; }
    void setnciMinOutTm(std::shared_ptr<points::cp::SCPT_time_sec> point) {
        m_nciMinOutTm = std::move(point);
    }
    std::shared_ptr<points::cp::SCPT_time_sec> nciMinCompOffTmr() const { return m_nciMinCompOffTmr; }
    void setnciMinCompOffTmr(std::shared_ptr<points::cp::SCPT_time_sec> point) {
        m_nciMinCompOffTmr = std::move(point);
    }
    std::shared_ptr<points::cp::SCPT_time_sec> nciMinCompOnTmr() const { return m_nciMinCompOnTmr; }
    void setnciMinCompOnTmr(std::shared_ptr<points::cp::SCPT_time_sec> point) {
        m_nciMinCompOnTmr = std::move(point);
    }
    std::shared_ptr<points::cp::SCPT_time_sec> nciIntStgOffTmr() const { return m_nciIntStgOffTmr; }
    void setnciIntStgOffTmr(std::shared_ptr<points::cp::SCPT_time_sec> point) {
        m_nciIntStgOffTmr = std::move(point);
    }
    std::shared_ptr<points::cp::SCPT_time_sec> nciIntStgOnTmr() const { return m_nciIntStgOnTmr; }
    void setnciIntStgOnTmr(std::shared_ptr<points::cp::SCPT_time_sec> point) {
        m_nciIntStgOnTmr = std::move(point);
    }
    std::shared_ptr<points::cp::SCPT_time_sec> nciLowPresAlmDly() const { return m_nciLowPresAlmDly; }
    void setnciLowPresAlmDly(std::shared_ptr<points::cp::SCPT_time_sec> point) {
        m_nciLowPresAlmDly = std::move(point);
    }
    std::shared_ptr<points::cp::SCPT_time_sec> nciSndHrtBt() const { return m_nciSndHrtBt; }
    void setnciSndHrtBt(std::shared_ptr<points::cp::SCPT_time_sec> point) {
        m_nciSndHrtBt = std::move(point);
    }
    std::shared_ptr<points::cp::SCPT_time_sec> nciRcvHrtBt() const { return m_nciRcvHrtBt; }
    void setnciRcvHrtBt(std::shared_ptr<points::cp::SCPT_time_sec> point) {
        m_nciRcvHrtBt = std::move(point);
    }
    std::shared_ptr<points::cp::SCPT_str_asc> nciLocation() const { return m_nciLocation; }
    void setnciLocation(std::shared_ptr<points::cp::SCPT_str_asc> point) { m_nciLocation = std::move(point); }
    std::shared_ptr<points::nv::SNVT_hvac_mode> nviApplicMode() const { return m_nviApplicMode; }
    void setnviApplicMode(std::shared_ptr<points::nv::SNVT_hvac_mode> point) {
        m_nviApplicMode = std::move(point);
    }
    std::shared_ptr<points::nv::SNVT_switch> nviAuxHeatEnable() const { return m_nviAuxHeatEnable; }
    void setnviAuxHeatEnable(std::shared_ptr<points::nv::SNVT_switch> point) {
        m_nviAuxHeatEnable = std::move(point);
    }
    std::shared_ptr<points::nv::SNVT_switch> nviClearAlarm() const { return m_nviClearAlarm; }
    void setnviClearAlarm(std::shared_ptr<points::nv::SNVT_switch> point) {
        m_nviClearAlarm = std::move(point);
    }
    std::shared_ptr<points::nv::SNVT_switch> nviComprEnable() const { return m_nviComprEnable; }
    void setnviComprEnable(std::shared_ptr<points::nv::SNVT_switch> point) {
        m_nviComprEnable = std::move(point);
    }
    std::shared_ptr<points::nv::SNVT_switch> nviEnergyHoldOff() const { return m_nviEnergyHoldOff; }
    void setnviEnergyHoldOff(std::shared_ptr<points::nv::SNVT_switch> point) {
        m_nviEnergyHoldOff = std::move(point);
    }
    std::shared_ptr<points::nv::SNVT_switch> nviFanOnAuto() const { return m_nviFanOnAuto; }
    void setnviFanOnAuto(std::shared_ptr<points::nv::SNVT_switch> point) {
        m_nviFanOnAuto = std::move(point);
    }
    std::shared_ptr<points::nv::SNVT_switch> nviHumidistat() const { return m_nviHumidistat; }
    void setnviHumidistat(std::shared_ptr<points::nv::SNVT_switch> point) {
        m_nviHumidistat = std::move(point);
    }
    std::shared_ptr<points::nv::SNVT_occupancy> nviOccManCmd() const { return m_nviOccManCmd; }
    void setnviOccManCmd(std::shared_ptr<points::nv::SNVT_occupancy> point) {
        m_nviOccManCmd = std::move(point);
    }
    std::shared_ptr<points::nv::SNVT_tod_event> nviOccSchedule() const { return m_nviOccSchedule; }
    void setnviOccSchedule(std::shared_ptr<points::nv::SNVT_tod_event> point) {
        m_nviOccSchedule = std::move(point);
    }
    std::shared_ptr<points::nv::SNVT_occupancy> nviOccSensor() const { return m_nviOccSensor; }
    void setnviOccSensor(std::shared_ptr<points::nv::SNVT_occupancy> point) {
        m_nviOccSensor = std::move(point);
    }
    std::shared_ptr<points::nv::SNVT_temp_p_US_diff> nviSetptOffset() const { return m_nviSetptOffset; }
    void setnviSetptOffset(std::shared_ptr<points::nv::SNVT_temp_p_US_diff> point) {
        m_nviSetptOffset = std::move(point);
    }
    std::shared_ptr<points::nv::SNVT_hvac_status> nvoUnitStatus() const { return m_nvoUnitStatus; }
    void setnvoUnitStatus(std::shared_ptr<points::nv::SNVT_hvac_status> point) {
        m_nvoUnitStatus = std::move(point);
    }
    std::shared_ptr<points::nv::SNVT_state_64> nvoBinaryIn() const { return m_nvoBinaryIn; }
    void setnvoBinaryIn(std::shared_ptr<points::nv::SNVT_state_64> point) {
        m_nvoBinaryIn = std::move(point);
    }
    std::shared_ptr<points::nv::SNVT_state> nvoBinaryOut() const { return m_nvoBinaryOut; }
    void setnvoBinaryOut(std::shared_ptr<points::nv::SNVT_state> point) { m_nvoBinaryOut = std::move(point); }
    std::shared_ptr<points::nv::SNVT_switch> nvoCondOverflow() const { return m_nvoCondOverflow; }
    void setnvoCondOverflow(std::shared_ptr<points::nv::SNVT_switch> point) {
        m_nvoCondOverflow = std::move(point);
    }
    std::shared_ptr<points::nv::SNVT_switch> nvoFanOnAuto() const { return m_nvoFanOnAuto; }
    void setnvoFanOnAuto(std::shared_ptr<points::nv::SNVT_switch> point) {
        m_nvoFanOnAuto = std::move(point);
    }
    std::shared_ptr<points::nv::SNVT_switch> nvoFanSpeed() const { return m_nvoFanSpeed; }
    void setnvoFanSpeed(std::shared_ptr<points::nv::SNVT_switch> point) { m_nvoFanSpeed = std::move(point); }
    std::shared_ptr<points::nv::SNVT_switch> nvoHumidistat() const { return m_nvoHumidistat; }
    void setnvoHumidistat(std::shared_ptr<points::nv::SNVT_switch> point) {
        m_nvoHumidistat = std::move(point);
    }
    std::shared_ptr<points::nv::SNVT_switch> nvoPumpRequest() const { return m_nvoPumpRequest; }
    void setnvoPumpRequest(std::shared_ptr<points::nv::SNVT_switch> point) {
        m_nvoPumpRequest = std::move(point);
    }
    std::shared_ptr<points::nv::SNVT_str_asc> nvoCurrentAlarm() const { return m_nvoCurrentAlarm; }
    void setnvoCurrentAlarm(std::shared_ptr<points::nv::SNVT_str_asc> point) {
        m_nvoCurrentAlarm = std::move(point);
    }
    std::shared_ptr<points::nv::SNVT_str_asc> nvoPreviousAlarm() const { return m_nvoPreviousAlarm; }
    void setnvoPreviousAlarm(std::shared_ptr<points::nv::SNVT_str_asc> point) {
        m_nvoPreviousAlarm = std::move(point);
    }
    std::shared_ptr<points::nv::SNVT_temp_p> nviSpaceTemp() const { return m_nviSpaceTemp; }
    void setnviSpaceTemp(std::shared_ptr<points::nv::SNVT_temp_p> point) {
        m_nviSpaceTemp = std::move(point);
    }
    std::shared_ptr<points::nv::SNVT_temp_p> nviSetPoint() const { return m_nviSetPoint; }
    void setnviSetPoint(std::shared_ptr<points::nv::SNVT_temp_p> point) { m_nviSetPoint = std::move(point); }
    std::shared_ptr<points::nv::SNVT_count> nviFanHours() const { return m_nviFanHours; }
    void setnviFanHours(std::shared_ptr<points::nv::SNVT_count> point) { m_nviFanHours = std::move(point); }
    std::shared_ptr<points::nv::SNVT_count> nviComp1Hours() const { return m_nviComp1Hours; }
    void setnviComp1Hours(std::shared_ptr<points::nv::SNVT_count> point) {
        m_nviComp1Hours = std::move(point);
    }
    std::shared_ptr<points::nv::SNVT_count> nviComp1Starts() const { return m_nviComp1Starts; }
    void setnviComp1Starts(std::shared_ptr<points::nv::SNVT_count> point) {
        m_nviComp1Starts = std::move(point);
    }
    std::shared_ptr<points::nv::SNVT_count> nviComp2Hours() const { return m_nviComp2Hours; }
    void setnviComp2Hours(std::shared_ptr<points::nv::SNVT_count> point) {
        m_nviComp2Hours = std::move(point);
    }
    std::shared_ptr<points::nv::SNVT_count> nviComp2Starts() const { return m_nviComp2Starts; }
    void setnviComp2Starts(std::shared_ptr<points::nv::SNVT_count> point) {
        m_nviComp2Starts = std::move(point);
    }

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
    int LastReadCount() const { return m_LastReadCount; }
    int LastReadFailures() const { return m_LastReadFailures; }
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
    std::shared_ptr<points::nv::SNVT_temp_p> m_nvoDischAirTemp;
    std::shared_ptr<points::nv::SNVT_temp_p> m_nvoEffectSetpt;
    std::shared_ptr<points::nv::SNVT_temp_p> m_nvoEWT;
    std::shared_ptr<points::nv::SNVT_temp_p> m_nvoLWT;
    std::shared_ptr<points::nv::SNVT_temp_p> m_nvoLocalSpaceTmp;
    std::shared_ptr<points::nv::SNVT_temp_p> m_nvoSuctionTemp1;
    std::shared_ptr<points::nv::SNVT_temp_p> m_nvoSuctionTemp2;
    std::shared_ptr<points::nv::SNVT_temp_p> m_nvoSetpoint;
    std::shared_ptr<points::nv::UNVT_Byte> m_nvoKrnHPUnitStat;
    std::shared_ptr<points::nv::UNVT_Byte> m_nvoHeatCoolAuto;
    std::shared_ptr<points::nv::SNVT_count> m_nvoBrownout;
    std::shared_ptr<points::nv::SNVT_temp_setpt> m_nvoSetptShift;
    std::shared_ptr<points::nv::SNVT_occupancy> m_nvoEffectOccup;
    std::shared_ptr<points::nv::SNVT_temp_p> m_nvoSpaceTemp;
    std::shared_ptr<points::nv::SNVT_hvac_status> m_nvoUnitStatus;
    std::shared_ptr<points::nv::SNVT_state_64> m_nvoBinaryIn;
    std::shared_ptr<points::nv::SNVT_state> m_nvoBinaryOut;
    std::shared_ptr<points::nv::SNVT_switch> m_nvoCondOverflow;
    std::shared_ptr<points::nv::SNVT_switch> m_nvoFanOnAuto;
    std::shared_ptr<points::nv::SNVT_switch> m_nvoFanSpeed;
    std::shared_ptr<points::nv::SNVT_switch> m_nvoHumidistat;
    std::shared_ptr<points::nv::SNVT_switch> m_nvoPumpRequest;
    std::shared_ptr<points::nv::SNVT_str_asc> m_nvoCurrentAlarm;
    std::shared_ptr<points::nv::SNVT_str_asc> m_nvoPreviousAlarm;
    std::shared_ptr<points::nv::SNVT_hvac_mode> m_nviApplicMode;
    std::shared_ptr<points::nv::SNVT_switch> m_nviAuxHeatEnable;
    std::shared_ptr<points::nv::SNVT_switch> m_nviClearAlarm;
    std::shared_ptr<points::nv::SNVT_switch> m_nviComprEnable;
    std::shared_ptr<points::nv::SNVT_switch> m_nviEnergyHoldOff;
    std::shared_ptr<points::nv::SNVT_switch> m_nviFanOnAuto;
    std::shared_ptr<points::nv::SNVT_switch> m_nviHumidistat;
    std::shared_ptr<points::nv::SNVT_occupancy> m_nviOccManCmd;
    std::shared_ptr<points::nv::SNVT_tod_event> m_nviOccSchedule;
    std::shared_ptr<points::nv::SNVT_occupancy> m_nviOccSensor;
    std::shared_ptr<points::nv::SNVT_temp_p_US_diff> m_nviSetptOffset;
    std::shared_ptr<points::nv::SNVT_temp_p> m_nviSpaceTemp;
    std::shared_ptr<points::nv::SNVT_temp_p> m_nviSetPoint;
    std::shared_ptr<points::nv::SNVT_count> m_nviFanHours;
    std::shared_ptr<points::nv::SNVT_count> m_nviComp1Hours;
    std::shared_ptr<points::nv::SNVT_count> m_nviComp1Starts;
    std::shared_ptr<points::nv::SNVT_count> m_nviComp2Hours;
    std::shared_ptr<points::nv::SNVT_count> m_nviComp2Starts;
    std::shared_ptr<points::cp::SCPTsetPnts> m_nciSetpoints;
    std::shared_ptr<points::cp::SCPT_time_sec> m_nciSndHrtBt;
    std::shared_ptr<points::cp::SCPT_time_sec> m_nciMinOutTm;
    std::shared_ptr<points::cp::SCPT_time_sec> m_nciMinCompOffTmr;
    std::shared_ptr<points::cp::SCPT_time_sec> m_nciMinCompOnTmr;
    std::shared_ptr<points::cp::SCPT_time_sec> m_nciIntStgOffTmr;
    std::shared_ptr<points::cp::SCPT_time_sec> m_nciIntStgOnTmr;
    std::shared_ptr<points::cp::SCPT_time_sec> m_nciLowPresAlmDly;
    std::shared_ptr<points::cp::SCPTbypassTime> m_nciBypassTime;
    std::shared_ptr<points::cp::SCPT_time_sec> m_nciRcvHrtBt;
    std::shared_ptr<points::cp::SCPT_str_asc> m_nciLocation;
    std::shared_ptr<points::cp::UCPT_Byte> m_nciDevMajVer;
    std::shared_ptr<points::cp::UCPT_Byte> m_nciDevMinVer;
    std::shared_ptr<points::cp::UCPT_Byte> m_nciUnitAppMajVer;
    std::shared_ptr<points::cp::UCPT_Byte> m_nciUnitAppMinVer;
    std::shared_ptr<points::cp::UCPT_Boolean> m_nciLocSptEnable;
    std::shared_ptr<points::cp::SCPThvacType> m_nciHVACType;
    std::shared_ptr<points::cp::UCPTsoftJumpers> m_nciSoftJumpers;
    std::shared_ptr<points::cp::UCPTulong> m_nciBrownoutRef;
    std::shared_ptr<points::cp::UCPTtemp_p> m_nciLowTempProt;
    std::shared_ptr<points::cp::UCPTtemp_p> m_nciLowEwtSptGly;
    std::shared_ptr<points::cp::UCPTtemp_p> m_nciLowEwtSptWtr;
    std::shared_ptr<points::cp::UCPTtemp_p> m_nciHydroClgOnSpt;
    std::shared_ptr<points::cp::UCPTtemp_p> m_nciHydroHtgOnSpt;
    std::shared_ptr<points::cp::UCPTtemp_Dif_p> m_nciHydronicDiff;
    std::shared_ptr<points::cp::UCPTtemp_Dif_p> m_nciStg2SptDiff;
    std::shared_ptr<points::cp::UCPTtemp_Dif_p> m_nciStg3SptDiff;
    std::shared_ptr<points::cp::UCPTtemp_Dif_p> m_nciStg4SptDiff;
    std::shared_ptr<points::cp::UCPTtemp_p> m_nciSptAdjMax;
    std::shared_ptr<points::cp::UCPTtemp_p> m_nciSptAdjMin;
    std::shared_ptr<points::cp::UCPTtemp_Dif_p> m_nciLowLwtDiff;
    std::shared_ptr<points::cp::UCPTtemp_p> m_nciLowTempProtGL;
    std::shared_ptr<points::cp::UCPTtemp_Dif_p> m_nciOccDiff;
    std::shared_ptr<points::cp::UCPTtemp_Dif_p> m_nciUnoccDiff;
    std::shared_ptr<points::cp::UCPTtemp_Dif_p> m_nciLowTmpProtDif;
    platform::automation::ObjectRef m_LNSPlugInAPI;

    PlugInApiFactory createPlugInApi_;
};

} // namespace device
