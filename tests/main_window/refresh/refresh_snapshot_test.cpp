// A refresh reads the network database on one snapshot: what it writes lands
// at once, and its yield holds no snapshot, so what the events and other
// programs write meanwhile is read.

#include "demo/seed_demo.h"
#include "device/vantorx_wshp.h"
#include "platform/ui/event_loop.h"
#include "refresh_fixture.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

// The demo device as a director beside the plug-in sees it: its own object
// server on the same folder.
struct OtherProgram {
    OtherProgram() {
        server->Open();
        auto network = server->Networks()->Item(demo::kDemoNetworkName);
        network->Open();
        device = network->Systems()
                     ->Item(1)
                     ->Subsystems()
                     ->Item(demo::kDemoSubsystemName)
                     ->AppDevices()
                     ->Item(demo::kDemoDeviceName);
    }
    std::shared_ptr<platform::lns::NetworkVariable> nv(const std::string& name) const {
        return device->Interface()->NetworkVariables()->Item(name);
    }
    std::vector<std::uint8_t> jumpers() const {
        return device->Interface()
            ->LonMarkObjects()
            ->Item(2)
            ->ConfigProperties()
            ->Item("UCPTsoftJumpers")
            ->rawValue();
    }
    std::shared_ptr<platform::lns::LcaObjectServer> server = platform::lns::LcaObjectServer::create();
    std::shared_ptr<platform::lns::AppDevice> device;
};

using RefreshSnapshot = RefreshTest;

TEST_F(RefreshSnapshot, TheMasterWriteLandsBeforeTheRefreshYieldsAndIsReadBackInIt) {
    OtherProgram other;
    cp(2, "UCPTsoftJumpers")->setRawValue({0xC0, 0x00}); // Slave
    window.setSyncCPsPending(true);                      // the refresh yields after the Master enforcement
    std::optional<std::vector<std::uint8_t>> seenDuringTheYield;
    platform::ui::EventLoop::instance().post([&] { seenDuringTheYield = other.jumpers(); });
    refresh(2);
    ASSERT_TRUE(seenDuringTheYield);
    EXPECT_EQ(*seenDuringTheYield, (std::vector<std::uint8_t>{0x40, 0x00})) << "committed, not held";
    EXPECT_EQ(other.jumpers(), (std::vector<std::uint8_t>{0x40, 0x00}));
    // The refresh's unit switches are writes too: the next refresh finds the
    // points in step and switches nothing again.
    nv("nvoSpaceTemp")->setFormatName("SNVT_temp_p#SI");
    refresh(99);
    demo.server()->faults().clearCalls();
    refresh(99);
    for (const auto& call : demo.server()->faults().calls())
        EXPECT_EQ(call.operation.find("FormatName="), std::string::npos) << call.objectName;
}

TEST_F(RefreshSnapshot, WhatAnotherProgramWritesDuringTheYieldIsReadInIt) {
    OtherProgram other;
    setNv("nvoSpaceTemp", hundredths(2100));
    window.setSyncCPsPending(true);
    std::optional<std::string> before, after;
    platform::ui::EventLoop::instance().post([&] {
        before = nv("nvoSpaceTemp")->Value();
        other.nv("nvoSpaceTemp")->setRawValue(hundredths(2250));
        after = nv("nvoSpaceTemp")->Value();
    });
    refresh(0);
    ASSERT_TRUE(before && after);
    EXPECT_NE(*before, *after) << "the yield held the refresh's snapshot";
    EXPECT_EQ(*after, nv("nvoSpaceTemp")->Value());
}

} // namespace
