// Wink, Reset, the writes of the inputs, the identity getters and the
// LNSPlugInAPI member.

#include "platform/automation/automation_object.h"
#include "platform/lns/lns_errors.h"
#include "platform/runtime/platform_error.h"
#include "platform/ui/scripted_message_boxes.h"
#include "tests/support/device/device_test_support.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

namespace {

using device::VANTORXWSHP;
using platform::lns::DeviceCall;

class DeviceOperations : public ::testing::Test {
  protected:
    void SetUp() override { model.setDevice(demo.device()); }
    // The names of the variables whose values were written, in call order, taken from the server's
    // recorded calls.
    std::vector<std::string> puts() {
        return device_test::objectsOf(demo.server()->faults().calls(), "NetworkVariable.Value=");
    }
    platform::ui::ScriptedMessageBoxScope boxes;
    test_support::DemoDevice demo;
    VANTORXWSHP model;
};

TEST_F(DeviceOperations, WinkAndResetReachTheDevice) {
    model.Wink();
    model.Reset();
    // Each call reaches the device once, in call order, recorded as its name paired with 0.
    EXPECT_EQ(demo.device()->calls(), (std::vector<DeviceCall>{{"Wink", 0}, {"Reset", 0}}));
}

// An offline device makes both calls throw PlatformError to the caller.
TEST_F(DeviceOperations, WinkOfAnOfflineDevicePassesTheErrorOn) {
    demo.device()->setState(platform::lns::kStateOffline);
    EXPECT_THROW(model.Wink(), platform::runtime::PlatformError);
    EXPECT_THROW(model.Reset(), platform::runtime::PlatformError);
}

// With no device bound, every one of these members must raise error 91. ADD_FAILURE records a
// member that returns normally, and the loop goes on to check the rest.
TEST(DeviceOperationsUnbound, MembersThatReachTheDeviceRaiseObjectNotSet) {
    test_support::LogCapture log;
    VANTORXWSHP model;
    const std::function<void()> members[] = {
        [&] { model.Wink(); },
        [&] { model.Reset(); },
        [&] { (void)model.CommissionStatus(); },
        [&] { (void)model.DeviceName(); },
        [&] { (void)model.DeviceTemplate(); },
        [&] { (void)model.Device(); },
    };
    for (const auto& member : members) {
        try {
            member();
            ADD_FAILURE() << "no error";
        } catch (const platform::runtime::PlatformError& e) {
            EXPECT_EQ(e.number, 91);
        }
    }
}

// The capture starts after SetUp, so no binding lines are included. Only DeviceName and Device log
// a line, in the order they are called.
TEST_F(DeviceOperations, IdentityGettersLogWhatTheyRead) {
    test_support::LogCapture log;
    EXPECT_EQ(model.DeviceName(), "WSHP-1");
    EXPECT_EQ(model.DeviceTemplate(), demo.device()->DeviceTemplate()->Name());
    EXPECT_EQ(model.Device(), demo.device());
    EXPECT_EQ(model.CommissionStatus(), 0);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"VTU.Get DeviceName = WSHP-1",
                                                   "VTU.Get AppDevice = " + demo.device()->LogText()}));
}

// Eight writes come out. Six inputs are written every time; nviApplicMode and nviSetptOffset are
// added because they were assigned after the read. The expected list is the order WriteDevice
// writes them.
TEST_F(DeviceOperations, WriteDeviceSendsTheSwitchesAlwaysAndTheOthersWhenChanged) {
    model.ReadDevice(99);
    model.nviApplicMode()->setValue(3);
    model.nviSetptOffset()->setValue(2);
    demo.server()->faults().clearCalls();
    test_support::LogCapture log;
    model.WriteDevice();
    EXPECT_EQ(puts(), (std::vector<std::string>{"nviApplicMode", "nviAuxHeatEnable", "nviClearAlarm",
                                                "nviComprEnable", "nviEnergyHoldOff", "nviFanOnAuto",
                                                "nviHumidistat", "nviSetptOffset"}));
    ASSERT_FALSE(log.lines.empty());
    EXPECT_EQ(log.lines[0], "VTU.WriteDevice()- TODO: finish populating list of NVs to write");
    // A written point's Changed flag is cleared.
    EXPECT_FALSE(model.nviApplicMode()->Changed());
}

// An uncommissioned device gets no writes, only the opening line and two lines about
// commissioning.
TEST_F(DeviceOperations, WriteDeviceOnAnUncommissionedDeviceWritesNothing) {
    demo.device()->setCommissioned(false);
    demo.server()->faults().clearCalls();
    test_support::LogCapture log;
    model.WriteDevice();
    EXPECT_EQ(puts(), std::vector<std::string>{});
    EXPECT_EQ(log.lines, (std::vector<std::string>{
                             "VTU.WriteDevice()- TODO: finish populating list of NVs to write",
                             "WSHP-1 is not commisioned. (2nd)",
                             "You must commission the device before it can be configured. (2nd)"}));
}

// A failing CommissionStatus is logged as the second line, and the six inputs written every time
// still go out.
TEST_F(DeviceOperations, WriteDeviceGoesAheadWhenTheStatusCannotBeRead) {
    demo.server()->faults().raise("AppDevice.CommissionStatus", "", platform::lns::kErrDatabase, "no answer");
    demo.server()->faults().clearCalls();
    test_support::LogCapture log;
    model.WriteDevice();
    EXPECT_EQ(puts().size(), 6u); // the six switches
    ASSERT_GE(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[1], "Error - no answer Line 0 VTU.WriteDevice");
}

// A stand-in for the shell's automation class: counts its releases.
class FakeApi : public platform::automation::AutomationObject {
  public:
    // Holds a reference to the caller's counter, which must outlive the object.
    explicit FakeApi(int& terminated) : terminated_(terminated) {}

  private:
    // Counts each termination, so the tests can see when the object is finally ended.
    void Class_Terminate() override { ++terminated_; }
    int& terminated_;
};

// The factory runs on first use only, and the second get returns the same object. Releasing both
// returned references does not end it, because the model still holds one. Termination comes only
// when the model leaves scope.
TEST(DeviceLnsPlugInApi, IsMadeOnceOnFirstUseAndReleasedWithTheModel) {
    int made = 0;
    int terminated = 0;
    {
        VANTORXWSHP model([&] {
            ++made;
            return platform::automation::ObjectRef(std::make_unique<FakeApi>(terminated));
        });
        EXPECT_EQ(made, 0);
        auto first = model.LNSPlugInAPI();
        auto second = model.LNSPlugInAPI();
        EXPECT_EQ(made, 1);
        EXPECT_EQ(first.get(), second.get());
        first.Release();
        second.Release();
        EXPECT_EQ(terminated, 0);
    }
    EXPECT_EQ(terminated, 1);
}

// An object given through the setter is returned as it is.
TEST(DeviceLnsPlugInApi, KeepsTheObjectItIsGiven) {
    int terminated = 0;
    VANTORXWSHP model;
    platform::automation::ObjectRef given(std::make_unique<FakeApi>(terminated));
    model.setLNSPlugInAPI(given);
    EXPECT_EQ(model.LNSPlugInAPI().get(), given.get());
}

// A default-built model has no factory, so the get raises 429 instead of making an object.
TEST(DeviceLnsPlugInApi, WithoutAWayToMakeOneTheGetRaises429) {
    VANTORXWSHP model;
    try {
        (void)model.LNSPlugInAPI();
        ADD_FAILURE() << "no error";
    } catch (const platform::runtime::PlatformError& e) {
        EXPECT_EQ(e.number, 429);
    }
}

// Construction logs exactly these two lines, and every point in the table can give its fields.
// Each member is a distinct object, and repeated gets return the same one.
TEST(DeviceCreation, LogsItsStartAndEndAndMakesEveryPoint) {
    test_support::LogCapture log;
    VANTORXWSHP model;
    EXPECT_EQ(log.lines, (std::vector<std::string>{"VANTORXWSHP - Initialize() Start",
                                                   "VANTORXWSHP - Initialize() Complete"}));
    EXPECT_TRUE(model.Initializing());
    for (const auto& point : device::pointTable())
        EXPECT_NO_THROW(device::pointFields(model, point.member)) << point.member;
    EXPECT_NE(model.nvoSpaceTemp(), model.nvoDischAirTemp());
    EXPECT_EQ(model.nvoSpaceTemp(), model.nvoSpaceTemp());
}

} // namespace
