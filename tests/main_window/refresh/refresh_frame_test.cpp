// The frame of every refresh: guard, pointer, lamps, read, device state,
// Master enforcement, unit and option synchronisation, the one configuration
// property synchronisation and the error rule.

#include "device/vantorx_wshp.h"
#include "main_window/form/main_form.h"
#include "platform/ui/event_loop.h"
#include "refresh_fixture.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

using platform::ui::MousePointer;
using platform::ui::screen;

constexpr std::int32_t kNoAnswer = platform::lns::kErrDatabase;

// With g_CannotConfigure set, the refresh writes only its one log line. No hourglass is left
// behind, the fault recorder sees no object server call, and the Status box keeps the "---" it
// starts with.
TEST_F(RefreshTest, CannotConfigureLogsOneLineAndTouchesNothingElse) {
    shell::g_CannotConfigure = true;
    window.ctl<platform::ui::Timer>("tmrOverview").setEnabled(false);
    refresh();
    EXPECT_EQ(log(), std::vector<std::string>{"RefreshMainForm(g_CannotConfigure = True)"});
    EXPECT_EQ(screen().mousePointer(), MousePointer::Default);
    // calls() lists every object server operation the fault recorder saw, so an empty list means
    // nothing was read or written.
    EXPECT_TRUE(demo.server()->faults().calls().empty());
    EXPECT_EQ(text("txtnvoSpaceTemp"), "---");
}

// A fresh VANTORXWSHP model has no device behind it, so the refresh must stop before any read, yet
// still restore the pointer it switched to the hourglass.
TEST_F(RefreshTest, AModelStillBindingReturnsEarlyWithThePointerRestored) {
    window.setDeviceModel(std::make_shared<device::VANTORXWSHP>()); // never bound
    window.ctl<platform::ui::Timer>("tmrOverview").setEnabled(false);
    std::vector<MousePointer> pointers;
    // Records each pointer change in order; checking only the final pointer would not show that
    // the hourglass was ever set.
    struct Recorder : platform::ui::UiObserver {
        std::vector<MousePointer>* seen;
        void mousePointerChanged(MousePointer p) override { seen->push_back(p); }
    } recorder;
    recorder.seen = &pointers;
    // The recorder lives on the stack, so it is removed again before the test ends and the screen
    // keeps no pointer to it afterwards.
    screen().addObserver(&recorder);
    refresh();
    screen().removeObserver(&recorder);
    // Exactly two changes: the hourglass on entry and the default on the early return.
    EXPECT_EQ(pointers, (std::vector<MousePointer>{MousePointer::Hourglass, MousePointer::Default}));
    EXPECT_TRUE(demo.server()->faults().calls().empty());
    EXPECT_EQ(text("txtnvoSpaceTemp"), "---");
}

// Both starting values of commOk are tried; an answered refresh ends with it true and with lamp 1
// and the red lamp 2 hidden.
TEST_F(RefreshTest, ARefreshLeavesBothLampsHiddenAndCommunicationGood) {
    for (bool before : {false, true}) {
        window.setCommOk(before);
        refresh();
        EXPECT_TRUE(window.commOk());
        EXPECT_FALSE(visible("picNetworkTraffic", 1));
        EXPECT_FALSE(visible("picNetworkTraffic", 2));
    }
    // Neither answered pass writes anything to the log.
    EXPECT_EQ(log(), std::vector<std::string>{});
    EXPECT_EQ(screen().mousePointer(), MousePointer::Default);
}

TEST_F(RefreshTest, CommunicationIsLostWhenNoPointOfTheReadCouldBeRead) {
    auto& faults = demo.server()->faults();
    // A fault on one named point fails that single read while every other read still succeeds.
    faults.raise("NetworkVariable.Value", "nvoSpaceTemp", kNoAnswer, "no answer",
                 platform::lns::Times::Always);
    refresh();
    EXPECT_TRUE(window.commOk()) << "one point failing is not the device failing";
    // An empty object name raises the fault for every object of the operation; with both value
    // reads failing, no point of the read succeeds.
    faults.raise("NetworkVariable.Value", "", kNoAnswer, "no answer", platform::lns::Times::Always);
    faults.raise("ConfigProperty.Value", "", kNoAnswer, "no answer", platform::lns::Times::Always);
    refresh();
    EXPECT_FALSE(window.commOk());
    // commOk is worked out again on each refresh, not latched: once reads answer again it returns
    // to true.
    faults.clear();
    refresh();
    EXPECT_TRUE(window.commOk());
}

// While the device does not answer, the red lamp stays lit after the read so
// that the values shown read as old, until a read is answered again; the poll
// tick keeps it lit between refreshes.
TEST_F(RefreshTest, TheRedLampStaysLitWhileTheDeviceDoesNotAnswer) {
    auto& faults = demo.server()->faults();
    // fail breaks one thing, mend undoes it, and answered is the commOk the refresh must end with.
    struct Case {
        const char* name;
        std::function<void()> fail;
        std::function<void()> mend;
        bool answered;
    };
    const Case cases[] = {
        {"offline", [&] { demo.device()->setState(platform::lns::kStateOffline); },
         [&] { demo.device()->setState(platform::lns::kStateOnline); }, false},
        {"not commissioned", [&] { demo.device()->setCommissioned(false); },
         [&] { demo.device()->setCommissioned(true); }, false},
        {"database unreadable",
         [&] {
             faults.raise("NetworkVariable.Value", "", kNoAnswer, "no answer", platform::lns::Times::Always);
             faults.raise("ConfigProperty.Value", "", kNoAnswer, "no answer", platform::lns::Times::Always);
         },
         [&] { faults.clear(); }, false},
        {"device state unreadable",
         [&] { faults.raise("AppDevice.State", "", kNoAnswer, "no answer", platform::lns::Times::Always); },
         [&] { faults.clear(); }, false},
        {"one point unreadable",
         [&] {
             faults.raise("NetworkVariable.Value", "nvoSpaceTemp", kNoAnswer, "no answer",
                          platform::lns::Times::Always);
         },
         [&] { faults.clear(); }, true},
    };
    // The cases share one window and device and run in order, so each mend must fully undo its
    // fail or the next case starts broken.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.fail();
        refresh();
        // Only the one-point case still counts as answered; the other four leave the red lamp lit
        // after the read.
        EXPECT_EQ(window.commOk(), c.answered);
        EXPECT_FALSE(visible("picNetworkTraffic", 1));
        EXPECT_EQ(visible("picNetworkTraffic", 2), !c.answered);
        window.tmrOverview.fire(); // the window is not active: a read of every point
        EXPECT_FALSE(visible("picNetworkTraffic", 1));
        EXPECT_EQ(visible("picNetworkTraffic", 2), !c.answered) << "the poll tick keeps the mark";
        c.mend();
        // After mending, one refresh is enough: the red lamp goes dark and the following tick does
        // not light it again.
        refresh();
        EXPECT_TRUE(window.commOk());
        EXPECT_FALSE(visible("picNetworkTraffic", 1));
        EXPECT_FALSE(visible("picNetworkTraffic", 2));
        window.tmrOverview.fire();
        EXPECT_FALSE(visible("picNetworkTraffic", 2));
    }
}

// Each state code set on the device maps to its own line; state 4 writes none.
TEST_F(RefreshTest, EachDeviceStateWritesItsLine) {
    struct Case {
        std::int16_t state;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {2, {"Device Online Status = UnConfig"}},
        {3, {"Device Online Status = NoAppUnCnfg"}},
        {4, {}},
        {6, {"Device Online Status = OffLine"}},
        {12, {"Device Online Status = Soft OffLine"}},
        {140, {"Device Online Status = CnfgBypass"}},
    };
    for (const auto& c : cases) {
        demo.device()->setState(c.state);
        // Cleared before each refresh so the filter below sees only this state's lines, not those
        // of the previous case.
        window.lstLog().Clear();
        refresh();
        // A device that is not online also fails some reads; only the state lines matter here.
        std::vector<std::string> stateLines;
        for (const auto& line : log())
            if (line.starts_with("Device Online Status"))
                stateLines.push_back(line);
        EXPECT_EQ(stateLines, c.lines) << c.state;
    }
}

// A failed device-state read is reported under label 30 and sets commOk false, yet the refresh
// still goes on through the Master enforcement.
TEST_F(RefreshTest, AFailedStateReadIsLoggedUnderLabel30AndMarksCommunicationLost) {
    // Bit0 is set in the model beforehand, so seeing it cleared proves the enforcement ran after
    // the failed state read.
    window.m_DeviceModel()->nciSoftJumpers()->setBit0(true);
    // Raised without Times::Always, unlike the other faults here; the second refresh below relies
    // on the state read answering again.
    demo.server()->faults().raise("AppDevice.State", "", kNoAnswer, "no answer");
    refresh();
    EXPECT_EQ(log(),
              std::vector<std::string>{"Error - no answer Line 30 RefreshMainForm - Error #-2147203300"});
    EXPECT_FALSE(window.commOk());
    EXPECT_FALSE(window.m_DeviceModel()->nciSoftJumpers()->Bit0()) << "the Master enforcement still runs";
    // The next refresh starts on the red lamp and, answered, ends good.
    refresh();
    EXPECT_TRUE(window.commOk());
}

TEST_F(RefreshTest, ASlaveUnitIsWrittenBackAsMaster) {
    auto jumpers = cp(2, "UCPTsoftJumpers");
    jumpers->setRawValue({0xC0, 0x00}); // Slave and one other jumper
    refresh(2);                         // the Device Setup read includes the jumpers
    // Bit0 is 0x80 of the first byte: 0xC0 with 0x80 cleared is 0x40, so the other jumper survives
    // the write-back.
    EXPECT_EQ(jumpers->rawValue(), (std::vector<std::uint8_t>{0x40, 0x00}));
    // The recorder is emptied so only the second refresh's operations are checked; a
    // "ConfigProperty.Value=" entry would be a write.
    demo.server()->faults().clearCalls();
    refresh(2);
    for (const auto& call : demo.server()->faults().calls())
        EXPECT_NE(call.operation, "ConfigProperty.Value=") << "a Master unit is not written";
}

// Switching the space temperature's format to SI is the trigger; after one refresh the 22
// followers are SI and the 7 keepers are not.
TEST_F(RefreshTest, TwentyTwoPointsFollowTheSpaceTemperatureUnitAndSevenKeepTheirs) {
    nv("nvoSpaceTemp")->setFormatName("SNVT_temp_p#SI");
    refresh(99); // a point switches the unit its last read saw
    auto& m = *window.m_DeviceModel();
    const bool followers[] = {
        m.nvoLocalSpaceTmp()->SI(), m.nvoDischAirTemp()->SI(),  m.nvoEffectSetpt()->SI(),
        m.nvoEWT()->SI(),           m.nvoLWT()->SI(),           m.nvoSetpoint()->SI(),
        m.nvoSetptShift()->SI(),    m.nvoSuctionTemp1()->SI(),  m.nviSetPoint()->SI(),
        m.nviSetptOffset()->SI(),   m.nviSpaceTemp()->SI(),     m.nciLowEwtSptGly()->SI(),
        m.nciLowEwtSptWtr()->SI(),  m.nciHydroClgOnSpt()->SI(), m.nciHydroHtgOnSpt()->SI(),
        m.nciStg2SptDiff()->SI(),   m.nciLowTempProt()->SI(),   m.nciLowTempProtGL()->SI(),
        m.nciLowTmpProtDif()->SI(), m.nciOccDiff()->SI(),       m.nciSetpoints()->SI(),
        m.nciUnoccDiff()->SI(),
    };
    for (std::size_t i = 0; i < std::size(followers); ++i)
        EXPECT_TRUE(followers[i]) << "point " << i;
    const bool keepers[] = {m.nvoSuctionTemp2()->SI(), m.nciSptAdjMax()->SI(),   m.nciSptAdjMin()->SI(),
                            m.nciHydronicDiff()->SI(), m.nciStg3SptDiff()->SI(), m.nciStg4SptDiff()->SI(),
                            m.nciLowLwtDiff()->SI()};
    for (std::size_t i = 0; i < std::size(keepers); ++i)
        EXPECT_FALSE(keepers[i]) << "point " << i;
    // Already in step: nothing is switched again.
    demo.server()->faults().clearCalls();
    // This second refresh must issue no "FormatName=" operation, so points whose unit already
    // matches are left untouched.
    refresh(99);
    for (const auto& call : demo.server()->faults().calls())
        EXPECT_EQ(call.operation.find("FormatName="), std::string::npos) << call.objectName;
}

// Bits 20 and 21 combine into the secondary-heat option (0x08→1, 0x04→2, 0x0C→3). Bits 22 and 23
// pick cool/dehumid (0x02→1, 0x01→2), which reads 0 when both are set, as with 0x03 and 0x0F.
TEST_F(RefreshTest, OptionsAreDecodedFromFourInputBits) {
    struct Case {
        std::uint8_t bits20to23; // Bit20 0x08, Bit21 0x04, Bit22 0x02, Bit23 0x01
        std::int32_t secondaryHeat;
        std::int32_t coolDehumid;
    };
    const Case cases[] = {
        {0x00, 0, 0}, {0x08, 1, 0}, {0x04, 2, 0}, {0x0C, 3, 0},
        {0x02, 0, 1}, {0x01, 0, 2}, {0x03, 0, 0}, {0x0F, 3, 0},
    };
    for (const auto& c : cases) {
        // Byte 2 carries bits 16 to 23, so its low nibble holds bits 20 to 23; byte 0 stays 0xA0
        // in every case.
        setNv("nvoBinaryIn", {0xA0, 0, c.bits20to23, 0, 0, 0, 0, 0});
        refresh();
        EXPECT_EQ(window.secondaryHeatOption(), c.secondaryHeat) << int(c.bits20to23);
        EXPECT_EQ(window.coolDehumidOption(), c.coolDehumid) << int(c.bits20to23);
    }
}

// The pending sync runs on the first refresh only: one log line, one device call, and the flag
// cleared so the second refresh skips it.
TEST_F(RefreshTest, TheFirstRefreshSynchronisesConfigurationPropertiesOnce) {
    window.setSyncCPsPending(true);
    refresh();
    EXPECT_EQ(log(), std::vector<std::string>{"Performed Configuration Property Sync"});
    refresh();
    EXPECT_EQ(log().size(), 1u);
    EXPECT_EQ(demo.device()->calls().size(), 1u);
    EXPECT_FALSE(window.syncCPsPending());
}

TEST_F(RefreshTest, ATabClickInsideTheSynchronisationsYieldDoesNotSynchroniseAgain) {
    window.setSyncCPsPending(true);
    // Posted work runs when the sync yields to the event loop, so the tab switch lands while the
    // outer refresh is still inside its sync.
    platform::ui::EventLoop::instance().post([&] { window.tabData.setTab(main_window::form::kTabGeneral); });
    refresh();
    EXPECT_EQ(window.tabData.Tab(), main_window::form::kTabGeneral);
    // Whatever the tab switch sets off during the yield, the device sees a single sync call.
    EXPECT_EQ(demo.device()->calls().size(), 1u);
    const auto lines = log();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Performed Configuration Property Sync"), 1);
    EXPECT_EQ(text("txtnvoSpaceTemp"), "---") << "the outer refresh fills the tab now shown";
}

TEST_F(RefreshTest, ThePlugInEndingDuringTheYieldStopsTheRefresh) {
    window.setSyncCPsPending(true);
    // EndPlugIn runs during the sync's yield, so the outer refresh resumes with the plug-in
    // already ended.
    platform::ui::EventLoop::instance().post([&] { window.EndPlugIn(); });
    refresh();
    // The process end is counted once, and the refresh makes no new model or app device
    // afterwards, while the pointer is still restored.
    EXPECT_EQ(processEnds, 1);
    EXPECT_TRUE(window.deviceModelIs(nullptr)) << "no new model made after the end";
    EXPECT_EQ(window.appDevice(), nullptr);
    EXPECT_FALSE(window.Loaded());
    EXPECT_EQ(text("txtnvoSpaceTemp"), "---");
    EXPECT_EQ(screen().mousePointer(), MousePointer::Default);
}

// Under the error rule each failing statement is logged with its label and error #91, and the
// refresh carries on with the statement after it.
TEST_F(RefreshTest, TheErrorRuleLogsEachKindOfFailedStatementAndGoesOn) {
    const std::string missing = "Object variable or With block variable not set";
    auto& m = *window.m_DeviceModel();
    // A plain statement: the box keeps its text, the next box is written.
    m.setnvoEffectSetpt(nullptr);
    // A condition: the branch it guards runs (circuit 1 drawn running).
    m.setnvoBinaryOut(nullptr);
    refresh();
    const auto lines = log();
    // True when the exact line appears anywhere in the log, since other lines may come before or
    // after it.
    const auto logged = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(logged("Error - " + missing + " Line 50 RefreshMainForm - Error #91"));
    // The failing statement wrote nothing, so its box keeps "---", while the box after it was
    // filled.
    EXPECT_EQ(text("txtnvoEffectSpt"), "---");
    EXPECT_NE(text("txtnviApplicMode"), "---");
    // The failed condition lets its branch run, so the compressors of circuits 1 and 2 are both
    // drawn running.
    EXPECT_TRUE(visible("shpCompressorColor1", 1));
    EXPECT_TRUE(visible("shpCompressorColor1", 2));
    EXPECT_NE(
        std::find(lines.begin(), lines.end(), "Error - " + missing + " Line 84 RefreshMainForm - Error #91"),
        lines.end());
    // The single view's capacity text still reads OFF.
    EXPECT_EQ(window.ctl<platform::ui::TextBox>("txtComp1Capacity", 0).Text(), "OFF");
    EXPECT_TRUE(window.commOk()) << "only label 30 marks communication lost";
}

} // namespace
