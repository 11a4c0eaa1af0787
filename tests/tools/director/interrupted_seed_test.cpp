// director seed-demo after a seeding of old was killed half-way: the demo
// network it left (listed, its system made, no device) is completed, and
// then reads like any other. A network the user changed is left alone.

#include "platform/lns/lns.h"
#include "tests/tools/director/director_fixture.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace platform::lns;

constexpr const char* kDemoNetwork = "WSHP Demo";

class InterruptedSeed : public DirectorTest {
  protected:
    // Makes the network "WSHP Demo" with its system, then what `leave` adds,
    // the way the seeding steps did one transaction at a time.
    void makeNetwork(const std::function<void(System&)>& leave) {
        auto server = LcaObjectServer::create();
        server->Open();
        auto network = server->createNetwork(kDemoNetwork, kDemoNetwork);
        network->Open();
        auto system = network->Systems()->Item(1);
        system->Open();
        leave(*system);
        network->Close();
        server->Close();
    }
};

TEST_F(InterruptedSeed, SeedDemoCompletesWhatAnInterruptedSeedingLeft) {
    struct Case {
        const char* left;
        std::function<void(System&)> leave;
    } cases[] = {
        {"the system only", [](System&) {}},
        {"OnNet, the template made but not imported",
         [](System& system) {
             system.setManagementMode(kManagementOnNet);
             system.TemplateLibrary()->DeviceTemplates()->Add("KorrinVTU_WSHP");
         }},
        {"an empty demo subsystem",
         [](System& system) {
             system.setManagementMode(kManagementOnNet);
             system.TemplateLibrary()->DeviceTemplates()->Add("KorrinVTU_WSHP");
             system.Subsystems()->Add("Subsystem 1");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        std::filesystem::remove_all(root_.path() / "LonWorks");
        makeNetwork(c.leave);

        auto seed = director({"seed-demo"});
        EXPECT_EQ(seed.exitCode, 0) << seed.err;
        EXPECT_EQ(seed.out,
                  "Completed network \"WSHP Demo\" with device \"WSHP Demo/Subsystem 1/WSHP-1\".\n");

        auto networks = director({"networks"});
        EXPECT_EQ(networks.exitCode, 0) << networks.err;
        EXPECT_NE(
            networks.out.find("system WSHP Demo (OnNet)\n    subsystem Subsystem 1\n      device WSHP-1: "
                              "state 4 (online), commissioned, program ID 80C4E15503040430\n"),
            std::string::npos)
            << networks.out;
        auto read = director({"read", kDemoDevice});
        EXPECT_EQ(read.exitCode, 0) << read.err;
        EXPECT_NE(read.out.find("WSHP/SCPThvacType\tValue=HVT_HEAT_PUMP"), std::string::npos) << read.out;

        auto again = director({"seed-demo"});
        EXPECT_EQ(again.exitCode, 0) << again.err;
        EXPECT_NE(again.out.find("exists already; left as it is"), std::string::npos) << again.out;
    }
}

TEST_F(InterruptedSeed, ANetworkTheUserChangedIsLeftAsItIs) {
    makeNetwork([](System& system) { system.Subsystems()->Add("Floor 2"); });
    auto seed = director({"seed-demo"});
    EXPECT_EQ(seed.exitCode, 1);
    EXPECT_NE(seed.err.find("Subsystem 1"), std::string::npos) << seed.err;
    auto networks = director({"networks"});
    EXPECT_NE(networks.out.find("subsystem Floor 2\n"), std::string::npos) << networks.out;
    EXPECT_EQ(networks.out.find("Subsystem 1"), std::string::npos) << networks.out;
}

} // namespace
