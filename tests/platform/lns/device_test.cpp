/*
 * Checks device state and commissioning, system management modes, the recorded device actions,
 * object server switches and network interfaces, event delivery and device removal, all on the
 * LnsFixture's open server, network, system and device. A setter that refuses a value raises
 * kErrInvalidValue and leaves the previous value in place.
 */
#include "tests/platform/lns/lns_fixture.h"

namespace lns_test {
namespace {

using namespace platform::lns;

using Device = LnsFixture;

TEST_F(Device, StatesAndCommissioning) {
    EXPECT_EQ(device_->State(), kStateOnline);
    EXPECT_EQ(device_->CommissionStatus(), 0);
    EXPECT_TRUE(device_->Commissioned());
    EXPECT_FALSE(device_->Test());
    // Each accepted state is set in turn, ending at kStateOnline, which the refusals below must
    // then leave unchanged.
    for (std::int16_t state : {kStateUnconfigured, kStateApplicationless, kStateOffline, kStateSoftOffline,
                               kStateConfigBypass, kStateOnline}) {
        device_->setState(state);
        EXPECT_EQ(device_->State(), state);
    }
    for (std::int16_t bad : {0, 1, 5, 7, 139, -1}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(errorOf([&] { device_->setState(bad); }).number, kErrInvalidValue);
        EXPECT_EQ(device_->State(), kStateOnline);
    }
    // Uncommissioning turns CommissionStatus from 0 to 1.
    device_->setCommissioned(false);
    EXPECT_EQ(device_->CommissionStatus(), 1);
    device_->setNeuronId("04A1B2C3D4E5");
    EXPECT_EQ(device_->NeuronId(), "04A1B2C3D4E5");
    // The log text is the subsystem's name and the device's name, joined by a slash.
    EXPECT_EQ(device_->LogText(), "Subsystem 1/WSHP-1");
}

TEST_F(Device, ManagementModeValues) {
    EXPECT_EQ(system_->ManagementMode(), kManagementOffNet);
    // Only 0 and 1 are accepted; 2 is refused.
    system_->setManagementMode(0);
    EXPECT_EQ(system_->ManagementMode(), 0);
    system_->setManagementMode(1);
    EXPECT_EQ(system_->ManagementMode(), 1);
    EXPECT_EQ(errorOf([&] { system_->setManagementMode(2); }).number, kErrInvalidValue);
    EXPECT_EQ(system_->ManagementMode(), 1);
}

TEST_F(Device, WinkResetAndSyncAreRecordedAndResetRestoresOutputs) {
    auto nvs = device_->Interface()->NetworkVariables();
    auto output = nvs->Item("nvoSpaceTemp");
    auto input = nvs->Item("nviOccManCmd");
    // A default that differs from the current value, so the restore done by Reset can be seen.
    output->setDefaultRawValue({0x07, 0x08});
    output->setRawValue({0x01, 0x02});
    input->setRawValue({3});

    device_->Wink();
    device_->SyncConfigProperties(1);
    device_->Reset();

    // Each action is recorded with its argument, and 0 stands in for actions that take none.
    EXPECT_EQ(device_->calls(),
              (std::vector<DeviceCall>{{"Wink", 0}, {"SyncConfigProperties", 1}, {"Reset", 0}}));
    EXPECT_EQ(output->rawValue(), (codecs::Bytes{0x07, 0x08}));
    // Reset restored the output to its default but left the input as it was set.
    EXPECT_EQ(input->rawValue(), (codecs::Bytes{3}));
}

TEST_F(Device, AnOfflineDeviceCannotBeWinkedOrReset) {
    device_->setState(kStateOffline);
    EXPECT_EQ(errorOf([&] { device_->Wink(); }).number, kErrDeviceNotOnline);
    EXPECT_EQ(errorOf([&] { device_->Reset(); }).number, kErrDeviceNotOnline);
    // Refused actions are not recorded.
    EXPECT_TRUE(device_->calls().empty());
}

TEST_F(Device, ServerSwitchesAndNetworkInterfaces) {
    EXPECT_FALSE(server_->Remote());
    // Remote cannot be switched while the server is open; after Close it can be.
    EXPECT_EQ(errorOf([&] { server_->setRemote(true); }).number, kErrInvalidValue);
    server_->Close();
    EXPECT_FALSE(server_->IsOpen());
    EXPECT_EQ(errorOf([&] { server_->Networks(); }).description, "The object server is not open");
    server_->setRemote(true);
    // Clears the 0x30 bits and sets 0x20; for flags of 0x30 this gives (0x30 & ~0x30) | 0x20 =
    // 0x20. The result being exactly 0x20 shows no other bit was set.
    server_->setRemoteFlags((server_->RemoteFlags() & ~0x30) | 0x20);
    server_->setPreOpenSwitch(false);
    server_->Open();
    EXPECT_TRUE(server_->Remote());
    EXPECT_EQ(server_->RemoteFlags(), 0x20);

    server_->addNetworkInterface("LON1");
    // The lookup ignores case: lon1 finds LON1, and Name keeps the case it was added with.
    auto lon1 = server_->NetworkInterfaces()->Item("lon1");
    server_->setNetworkInterface(lon1);
    EXPECT_EQ(server_->NetworkInterface()->Name(), "LON1");
    EXPECT_EQ(errorOf([&] { server_->NetworkInterfaces()->Item("LON2"); }).number, kErrItemNotFound);

    // Closing the object server closed the network.
    auto network = server_->Networks()->Item(kNetwork);
    EXPECT_FALSE(network->IsOpen());
    network->Open();
    auto system = network->Systems()->Item(1);
    auto nsd = system->NetworkServiceDevice();
    // The network service device has no interface of its own until one is set; it does not take
    // the server's.
    EXPECT_EQ(nsd->NetworkInterface(), nullptr);
    nsd->setNetworkInterface(lon1);
    EXPECT_EQ(nsd->NetworkInterface()->Name(), "LON1");
}

TEST_F(Device, EventsGoToTheSink) {
    std::vector<LnsEvent> seen;
    // The sink runs during each fire call, so seen is filled by the time each call returns.
    server_->setEventSink([&](const LnsEvent& event) { seen.push_back(event); });
    server_->fireRefreshEvent();
    server_->fireMonitorUpdateEvent(3, "72.5", "nvoSpaceTemp");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].kind, LnsEvent::Kind::Refresh);
    EXPECT_EQ(seen[1].kind, LnsEvent::Kind::MonitorUpdate);
    EXPECT_EQ(seen[1].tag, 3);
    EXPECT_EQ(seen[1].value, "72.5");
    EXPECT_EQ(seen[1].objectName, "nvoSpaceTemp");
}

TEST_F(Device, RemovingADeviceFreesItsTemplate) {
    auto devices = system_->Subsystems()->Item("Subsystem 1")->AppDevices();
    // Removed by a lowercase name; the device is WSHP-1.
    devices->Remove("wshp-1");
    EXPECT_EQ(devices->Count(), 0);
    // device_ still points at the object, but any call on it now fails with kErrItemNotFound.
    EXPECT_EQ(errorOf([&] { device_->State(); }).number, kErrItemNotFound);
    system_->TemplateLibrary()->DeviceTemplates()->Remove("WSHP template");
    EXPECT_EQ(system_->TemplateLibrary()->DeviceTemplates()->Count(), 0);
}

} // namespace
} // namespace lns_test
