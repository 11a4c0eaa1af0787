/*
 * Checks that a network's state lives in its database file. Values, formats, modes, management
 * mode, component apps, device state and recorded calls survive closing everything and reopening
 * through openServer. Two servers see each other's writes at once, and two processes writing
 * different points at the same time lose nothing. Handles from a closed network raise kErrNotOpen
 * until it is reopened. Network names are unique regardless of letter case, and a new network
 * starts off-net with an import folder.
 */
#include "tests/platform/lns/lns_fixture.h"

#include <sys/wait.h>
#include <unistd.h>

namespace lns_test {
namespace {

using namespace platform::lns;

using Persistence = LnsFixture;

TEST_F(Persistence, EverythingWrittenReadsBackAfterAReopen) {
    auto nv = device_->Interface()->NetworkVariables()->Item("nvoSpaceTemp");
    nv->setValue(std::string("7\t208"));
    auto cp = device_->Interface()->LonMarkObjects()->Item(2)->ConfigProperties()->Item("UCPTlowTempProt");
    cp->setFormatName("RAW");
    cp->setValue(std::string("0\t50"));
    device_->Interface()->LonMarkObjects()->Item(2)->setMode(4);
    system_->setManagementMode(kManagementOnNet);
    template_->ComponentApps()->Add("Configure", "P", 7)->setCommandId(13);
    device_->Wink();

    system_->Close();
    network_->Close();
    // The first server is closed and released, so the reads below come only from what reached the
    // file.
    server_->Close();
    server_.reset();

    auto server = openServer();
    auto device = deviceOf(*server);
    EXPECT_EQ(device->Interface()->NetworkVariables()->Item("nvoSpaceTemp")->Value(), "7\t208");
    auto wshp = device->Interface()->LonMarkObjects()->Item(2);
    EXPECT_EQ(wshp->ConfigProperties()->Item("UCPTlowTempProt")->Value(), "0\t50");
    EXPECT_EQ(wshp->Mode(), 4);
    auto system = server->Networks()->Item(kNetwork)->Systems()->Item(1);
    EXPECT_EQ(system->ManagementMode(), kManagementOnNet);
    EXPECT_EQ(system->TemplateLibrary()->DeviceTemplates()->Item(1)->ComponentApps()->Item(1)->CommandId(),
              13);
    EXPECT_EQ(device->State(), kStateOnline);
    // Recorded calls are part of what is stored, not only the values.
    EXPECT_EQ(device->calls(), (std::vector<DeviceCall>{{"Wink", 0}}));
}

TEST_F(Persistence, TwoHandlesOnOneNetworkSeeEachOthersWrites) {
    auto other = openServer();
    auto mine = device_->Interface()->NetworkVariables()->Item("nvoSpaceTemp");
    auto theirs = deviceOf(*other)->Interface()->NetworkVariables()->Item("nvoSpaceTemp");

    mine->setValue(std::string("1\t2"));
    EXPECT_EQ(theirs->Value(), "1\t2");
    theirs->setValue(std::string("3\t4"));
    EXPECT_EQ(mine->Value(), "3\t4");

    theirs->setFormatName("Raw");
    EXPECT_EQ(mine->FormatName(), "Raw");

    deviceOf(*other)->setState(kStateOffline);
    EXPECT_EQ(device_->State(), kStateOffline);

    auto otherSystem = other->Networks()->Item(kNetwork)->Systems()->Item(1);
    otherSystem->setManagementMode(kManagementOnNet);
    EXPECT_EQ(system_->ManagementMode(), kManagementOnNet);

    otherSystem->Subsystems()->Add("Added by the director");
    EXPECT_EQ(system_->Subsystems()->Count(), 2);
}

TEST_F(Persistence, TwoProcessesWritingAtOnceLoseNothing) {
    constexpr int kWrites = 150;
    // The child builds its own server on the same folder. It reports only through its exit status:
    // 0 after all writes, 1 on any exception. _exit ends it without running the destructors and
    // exit handlers it inherited from the parent.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        int status = 0;
        try {
            auto server = openServer();
            auto nv = deviceOf(*server)->Interface()->NetworkVariables()->Item("nviOccManCmd");
            // Each write is one byte holding i, so the child's last value is {150}; kWrites must
            // stay within 255 to fit a uint8_t.
            for (int i = 1; i <= kWrites; ++i)
                nv->setRawValue({static_cast<std::uint8_t>(i)});
        } catch (...) {
            status = 1;
        }
        _exit(status);
    }
    auto mine = device_->Interface()->NetworkVariables()->Item("nvoSpaceTemp");
    for (int i = 1; i <= kWrites; ++i)
        mine->setRawValue({0, static_cast<std::uint8_t>(i)});
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // Each side's last write must be what remains: {0,150} for nvoSpaceTemp and {150} for
    // nviOccManCmd. A write lost to the other process would leave an earlier value.
    EXPECT_EQ(mine->rawValue(), (codecs::Bytes{0, kWrites}));
    EXPECT_EQ(device_->Interface()->NetworkVariables()->Item("nviOccManCmd")->rawValue(),
              (codecs::Bytes{kWrites}));
}

TEST_F(Persistence, ObjectsOfAClosedNetworkRaiseInsteadOfCrashing) {
    auto nv = device_->Interface()->NetworkVariables()->Item("nvoSpaceTemp");
    network_->Close();
    EXPECT_FALSE(network_->IsOpen());
    // A handle taken while the network was open raises after Close instead of reading.
    EXPECT_EQ(errorOf([&] { nv->Value(); }).number, kErrNotOpen);
    EXPECT_EQ(errorOf([&] { network_->Systems(); }).number, kErrNotOpen);
    // Reopening the same Network object makes its systems readable again.
    network_->Open();
    EXPECT_EQ(network_->Systems()->Count(), 1);
}

TEST_F(Persistence, NetworksAreListedAndNamesAreUnique) {
    EXPECT_EQ(server_->Networks()->Count(), 1);
    EXPECT_EQ(server_->Networks()->Item(1)->Name(), kNetwork);
    // Name lookups ignore letter case, so creating "test net" beside "Test Net" is refused with
    // kErrInvalidValue.
    EXPECT_TRUE(server_->hasNetwork("TEST NET"));
    EXPECT_EQ(errorOf([&] { server_->createNetwork("test net"); }).number, kErrInvalidValue);
    auto second = server_->createNetwork("Second/Net");
    // A "/" in the name still gives a file directly in the server's db folder.
    EXPECT_EQ(second->databaseFile().parent_path(), server_->lonWorksFolder() / "db");
    EXPECT_EQ(server_->Networks()->Count(), 2);
    // A fresh server finds the network by a lower-case name and gives back the spelling it was
    // created with.
    EXPECT_EQ(openServer()->Networks()->Item("second/net")->Name(), "Second/Net");
}

TEST_F(Persistence, ANewNetworkStartsOffNetWithTheImportFolder) {
    auto network = server_->createNetwork("Fresh Net", "Main");
    network->Open();
    auto main = network->Systems()->Item("main");
    EXPECT_EQ(main->ManagementMode(), kManagementOffNet);
    // The default import folder contains "\import"; setting "C:\LonWorks\Import\" reads back
    // without its trailing backslash.
    EXPECT_NE(main->XifFolder().find("\\import"), std::string::npos) << main->XifFolder();
    main->setXifFolder("C:\\LonWorks\\Import\\");
    EXPECT_EQ(main->XifFolder(), "C:\\LonWorks\\Import");
}

} // namespace
} // namespace lns_test
