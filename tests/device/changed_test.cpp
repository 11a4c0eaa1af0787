// Changed: the 63 points whose assignments count, and the 14 that do not.

#include "platform/ui/scripted_message_boxes.h"
#include "tests/support/device/device_test_support.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using device::VANTORXWSHP;

// One assignment to a value member of any point class.
template <class Point> void touch(Point& p) {
    // Picks at compile time the first setter the point class offers, in this order, using
    // requires-expressions. A class with both setValue(int) and setBit0 gets setValue. A class
    // matching none falls through to setMode, which must then exist for the call to compile.
    if constexpr (requires { p.setValue(1); })
        p.setValue(1);
    else if constexpr (requires { p.setValue(std::string("x")); })
        p.setValue(std::string("x"));
    else if constexpr (requires { p.setBit0(true); })
        p.setBit0(true);
    else if constexpr (requires { p.setoccupied_cool(1.0); })
        p.setoccupied_cool(1.0);
    else if constexpr (requires { p.setcurrent_state(std::uint8_t{1}); })
        p.setcurrent_state(1);
    else
        p.setMode(1);
}

// One row per model point: its member name, whether one assignment sets the model's Changed, and
// that assignment.
struct ChangedCase {
    const char* member;
    bool counts;
    void (*assign)(VANTORXWSHP& model);
};

// Must hold one row per entry of pointTable, as the size check enforces, so a new point needs a
// row here. The 14 rows marked false and the 63 marked true make up the total the test checks.
const ChangedCase kCases[] = {
    {"nvoSpaceTemp", true, [](VANTORXWSHP& m) { touch(*m.nvoSpaceTemp()); }},
    {"nvoDischAirTemp", true, [](VANTORXWSHP& m) { touch(*m.nvoDischAirTemp()); }},
    {"nvoEffectSetpt", true, [](VANTORXWSHP& m) { touch(*m.nvoEffectSetpt()); }},
    {"nvoEWT", true, [](VANTORXWSHP& m) { touch(*m.nvoEWT()); }},
    {"nvoLWT", true, [](VANTORXWSHP& m) { touch(*m.nvoLWT()); }},
    {"nvoLocalSpaceTmp", true, [](VANTORXWSHP& m) { touch(*m.nvoLocalSpaceTmp()); }},
    {"nvoSuctionTemp1", true, [](VANTORXWSHP& m) { touch(*m.nvoSuctionTemp1()); }},
    {"nvoSuctionTemp2", true, [](VANTORXWSHP& m) { touch(*m.nvoSuctionTemp2()); }},
    {"nvoSetpoint", true, [](VANTORXWSHP& m) { touch(*m.nvoSetpoint()); }},
    {"nvoKrnHPUnitStat", true, [](VANTORXWSHP& m) { touch(*m.nvoKrnHPUnitStat()); }},
    {"nciDevMajVer", true, [](VANTORXWSHP& m) { touch(*m.nciDevMajVer()); }},
    {"nciDevMinVer", true, [](VANTORXWSHP& m) { touch(*m.nciDevMinVer()); }},
    {"nciUnitAppMajVer", true, [](VANTORXWSHP& m) { touch(*m.nciUnitAppMajVer()); }},
    {"nciUnitAppMinVer", true, [](VANTORXWSHP& m) { touch(*m.nciUnitAppMinVer()); }},
    {"nciLocSptEnable", true, [](VANTORXWSHP& m) { touch(*m.nciLocSptEnable()); }},
    {"nciHVACType", true, [](VANTORXWSHP& m) { touch(*m.nciHVACType()); }},
    {"nciSoftJumpers", true, [](VANTORXWSHP& m) { touch(*m.nciSoftJumpers()); }},
    {"nciBrownoutRef", true, [](VANTORXWSHP& m) { touch(*m.nciBrownoutRef()); }},
    {"nciLowTempProt", true, [](VANTORXWSHP& m) { touch(*m.nciLowTempProt()); }},
    {"nciLowEwtSptGly", true, [](VANTORXWSHP& m) { touch(*m.nciLowEwtSptGly()); }},
    {"nciLowEwtSptWtr", true, [](VANTORXWSHP& m) { touch(*m.nciLowEwtSptWtr()); }},
    {"nciHydroClgOnSpt", true, [](VANTORXWSHP& m) { touch(*m.nciHydroClgOnSpt()); }},
    {"nciHydroHtgOnSpt", true, [](VANTORXWSHP& m) { touch(*m.nciHydroHtgOnSpt()); }},
    {"nciHydronicDiff", true, [](VANTORXWSHP& m) { touch(*m.nciHydronicDiff()); }},
    {"nciStg2SptDiff", true, [](VANTORXWSHP& m) { touch(*m.nciStg2SptDiff()); }},
    {"nciStg3SptDiff", true, [](VANTORXWSHP& m) { touch(*m.nciStg3SptDiff()); }},
    {"nciStg4SptDiff", true, [](VANTORXWSHP& m) { touch(*m.nciStg4SptDiff()); }},
    {"nciSptAdjMax", true, [](VANTORXWSHP& m) { touch(*m.nciSptAdjMax()); }},
    {"nciSptAdjMin", true, [](VANTORXWSHP& m) { touch(*m.nciSptAdjMin()); }},
    {"nciLowLwtDiff", true, [](VANTORXWSHP& m) { touch(*m.nciLowLwtDiff()); }},
    {"nciLowTempProtGL", true, [](VANTORXWSHP& m) { touch(*m.nciLowTempProtGL()); }},
    {"nciOccDiff", true, [](VANTORXWSHP& m) { touch(*m.nciOccDiff()); }},
    {"nciUnoccDiff", true, [](VANTORXWSHP& m) { touch(*m.nciUnoccDiff()); }},
    {"nciLowTmpProtDif", true, [](VANTORXWSHP& m) { touch(*m.nciLowTmpProtDif()); }},
    {"nvoHeatCoolAuto", false, [](VANTORXWSHP& m) { touch(*m.nvoHeatCoolAuto()); }},
    {"nvoBrownout", true, [](VANTORXWSHP& m) { touch(*m.nvoBrownout()); }},
    {"nvoSetptShift", true, [](VANTORXWSHP& m) { touch(*m.nvoSetptShift()); }},
    {"nciSetpoints", true, [](VANTORXWSHP& m) { touch(*m.nciSetpoints()); }},
    {"nvoEffectOccup", true, [](VANTORXWSHP& m) { touch(*m.nvoEffectOccup()); }},
    {"nciBypassTime", true, [](VANTORXWSHP& m) { touch(*m.nciBypassTime()); }},
    {"nciMinOutTm", true, [](VANTORXWSHP& m) { touch(*m.nciMinOutTm()); }},
    {"nciMinCompOffTmr", true, [](VANTORXWSHP& m) { touch(*m.nciMinCompOffTmr()); }},
    {"nciMinCompOnTmr", true, [](VANTORXWSHP& m) { touch(*m.nciMinCompOnTmr()); }},
    {"nciIntStgOffTmr", true, [](VANTORXWSHP& m) { touch(*m.nciIntStgOffTmr()); }},
    {"nciIntStgOnTmr", true, [](VANTORXWSHP& m) { touch(*m.nciIntStgOnTmr()); }},
    {"nciLowPresAlmDly", true, [](VANTORXWSHP& m) { touch(*m.nciLowPresAlmDly()); }},
    {"nciSndHrtBt", true, [](VANTORXWSHP& m) { touch(*m.nciSndHrtBt()); }},
    {"nciRcvHrtBt", true, [](VANTORXWSHP& m) { touch(*m.nciRcvHrtBt()); }},
    {"nciLocation", true, [](VANTORXWSHP& m) { touch(*m.nciLocation()); }},
    {"nviApplicMode", false, [](VANTORXWSHP& m) { touch(*m.nviApplicMode()); }},
    {"nviAuxHeatEnable", false, [](VANTORXWSHP& m) { touch(*m.nviAuxHeatEnable()); }},
    {"nviClearAlarm", false, [](VANTORXWSHP& m) { touch(*m.nviClearAlarm()); }},
    {"nviComprEnable", false, [](VANTORXWSHP& m) { touch(*m.nviComprEnable()); }},
    {"nviEnergyHoldOff", false, [](VANTORXWSHP& m) { touch(*m.nviEnergyHoldOff()); }},
    {"nviFanOnAuto", false, [](VANTORXWSHP& m) { touch(*m.nviFanOnAuto()); }},
    {"nviHumidistat", false, [](VANTORXWSHP& m) { touch(*m.nviHumidistat()); }},
    {"nviOccManCmd", false, [](VANTORXWSHP& m) { touch(*m.nviOccManCmd()); }},
    {"nviOccSchedule", false, [](VANTORXWSHP& m) { touch(*m.nviOccSchedule()); }},
    {"nviOccSensor", false, [](VANTORXWSHP& m) { touch(*m.nviOccSensor()); }},
    {"nviSetptOffset", false, [](VANTORXWSHP& m) { touch(*m.nviSetptOffset()); }},
    {"nvoUnitStatus", false, [](VANTORXWSHP& m) { touch(*m.nvoUnitStatus()); }},
    {"nvoBinaryIn", true, [](VANTORXWSHP& m) { touch(*m.nvoBinaryIn()); }},
    {"nvoBinaryOut", true, [](VANTORXWSHP& m) { touch(*m.nvoBinaryOut()); }},
    {"nvoCondOverflow", true, [](VANTORXWSHP& m) { touch(*m.nvoCondOverflow()); }},
    {"nvoFanOnAuto", true, [](VANTORXWSHP& m) { touch(*m.nvoFanOnAuto()); }},
    {"nvoFanSpeed", true, [](VANTORXWSHP& m) { touch(*m.nvoFanSpeed()); }},
    {"nvoHumidistat", true, [](VANTORXWSHP& m) { touch(*m.nvoHumidistat()); }},
    {"nvoPumpRequest", true, [](VANTORXWSHP& m) { touch(*m.nvoPumpRequest()); }},
    {"nvoCurrentAlarm", true, [](VANTORXWSHP& m) { touch(*m.nvoCurrentAlarm()); }},
    {"nvoPreviousAlarm", true, [](VANTORXWSHP& m) { touch(*m.nvoPreviousAlarm()); }},
    {"nviSpaceTemp", false, [](VANTORXWSHP& m) { touch(*m.nviSpaceTemp()); }},
    {"nviSetPoint", true, [](VANTORXWSHP& m) { touch(*m.nviSetPoint()); }},
    {"nviFanHours", true, [](VANTORXWSHP& m) { touch(*m.nviFanHours()); }},
    {"nviComp1Hours", true, [](VANTORXWSHP& m) { touch(*m.nviComp1Hours()); }},
    {"nviComp1Starts", true, [](VANTORXWSHP& m) { touch(*m.nviComp1Starts()); }},
    {"nviComp2Hours", true, [](VANTORXWSHP& m) { touch(*m.nviComp2Hours()); }},
    {"nviComp2Starts", true, [](VANTORXWSHP& m) { touch(*m.nviComp2Starts()); }},
};

// Every test starts bound and fully read, which leaves every point's flag cleared.
class DeviceChanged : public ::testing::Test {
  protected:
    void SetUp() override {
        model.setDevice(demo.device());
        model.ReadDevice(99);
    }
    platform::ui::ScriptedMessageBoxScope boxes;
    test_support::DemoDevice demo;
    VANTORXWSHP model;
};

TEST_F(DeviceChanged, CountsTheSixtyThreePointsAndNoOthers) {
    // ASSERT stops the test at once when the table and the model's points are out of step, before
    // any count is made.
    ASSERT_EQ(std::size(kCases), device::pointTable().size());
    int counted = 0;
    for (const auto& c : kCases) {
        // Checked before each assignment. A flag the previous read failed to clear fails here,
        // naming the next member.
        ASSERT_FALSE(model.Changed()) << "before " << c.member;
        c.assign(model);
        // Changed spans the whole model, so it reflects only this assignment because nothing was
        // set before it.
        EXPECT_EQ(model.Changed(), c.counts) << c.member;
        counted += c.counts ? 1 : 0;
        // A read of every point clears every flag again.
        model.ReadDevice(99);
    }
    EXPECT_EQ(counted, 63);
}

// One changed variable and one changed property. Changed stays true while either flag is set, and
// each is cleared only by its own read or write.
TEST_F(DeviceChanged, AReadOrWriteOfThePointClearsIt) {
    model.nvoSpaceTemp()->setValue(70);
    model.nciOccDiff()->setValue(2);
    EXPECT_TRUE(model.Changed());
    // Level 0 reads nvoSpaceTemp but not nciOccDiff, so the model remains changed.
    model.ReadDevice(0); // reads nvoSpaceTemp but not nciOccDiff
    EXPECT_TRUE(model.Changed());
    // Writing the property clears the last flag, and Changed turns false.
    model.nciOccDiff()->WriteCP();
    EXPECT_FALSE(model.Changed());
}

} // namespace
