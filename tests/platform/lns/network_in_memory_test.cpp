/*
 * Tests a network reopened as a private copy in memory. The fixture closes the system and network,
 * switches the server to keepNetworksInMemory and opens both again. The copy starts from what the
 * file held and keeps its own writes, while a second server on the file sees none of them. The
 * folder's entries, and the bytes of the network's own files, stay as they were through writes and
 * Close. A file that is no database is refused with its path named and is left untouched.
 */
#include "tests/platform/lns/lns_fixture.h"
#include "tests/support/file_bytes.h"

#include <fstream>
#include <map>

namespace lns_test {
namespace {

using namespace platform::lns;

using test_support::fileBytes;

// A network a fuzz target opens as a private copy in memory.
class NetworkInMemory : public LnsFixture {
  protected:
    // The network closed on its file and opened again in memory.
    void reopenInMemory() {
        // The system is closed before its network, and keepNetworksInMemory is set between Close
        // and Open, so the reopen is the one that loads the copy.
        system_->Close();
        network_->Close();
        server_->keepNetworksInMemory();
        network_->Open();
        network_->Systems()->Item(1)->Open();
    }

    // What lies in the database folder: every name, with a digest of the
    // bytes of the network's own files (the list of networks' shared-memory
    // file changes with every read of it).
    std::map<std::string, std::size_t> databaseFolder() const {
        std::map<std::string, std::size_t> entries;
        const auto file = network_->databaseFile();
        for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
            const auto name = entry.path().filename().string();
            // rfind at position 0 is a prefix test: the database file and its companions count as
            // the network's own, while "-shm" files and unrelated entries map to 0, so only their
            // names are compared.
            const bool own = name.rfind(file.filename().string(), 0) == 0 && !name.ends_with("-shm");
            entries[name] = own ? std::hash<std::string>()(fileBytes(entry.path())) : 0;
        }
        return entries;
    }
};

TEST_F(NetworkInMemory, ReadsWhatTheFileHeldAndItsOwnWritesWhileOthersSeeNone) {
    // Written while still on the file, so the copy opened next must show it.
    device_->Interface()->NetworkVariables()->Item("nvoSpaceTemp")->setValue(std::string("7\t208"));
    reopenInMemory();

    auto device = deviceOf(*server_);
    auto nv = device->Interface()->NetworkVariables()->Item("nvoSpaceTemp");
    EXPECT_EQ(nv->Value(), "7\t208");
    nv->setValue(std::string("1\t2"));
    EXPECT_EQ(nv->Value(), "1\t2");
    auto wshp = device->Interface()->LonMarkObjects()->Item(2);
    auto cp = wshp->ConfigProperties()->Item("UCPTlowTempProt");
    cp->setFormatName("RAW");
    cp->setValue(std::string("0\t50"));
    EXPECT_EQ(cp->Value(), "0\t50");
    EXPECT_EQ(cp->FormatName(), "RAW");
    wshp->setMode(4);
    EXPECT_EQ(wshp->Mode(), 4);
    auto system = server_->Networks()->Item(kNetwork)->Systems()->Item(1);
    system->Subsystems()->Add("Added in memory");
    EXPECT_EQ(system->Subsystems()->Count(), 2);
    // The copy records the Wink; the other server's handle on the same device has no calls.
    device->Wink();
    EXPECT_EQ(device->calls(), (std::vector<DeviceCall>{{"Wink", 0}}));

    // Another program on the file sees what the file held.
    auto other = openServer();
    auto theirs = deviceOf(*other);
    EXPECT_EQ(theirs->Interface()->NetworkVariables()->Item("nvoSpaceTemp")->Value(), "7\t208");
    EXPECT_NE(theirs->Interface()->LonMarkObjects()->Item(2)->Mode(), 4);
    EXPECT_EQ(other->Networks()->Item(kNetwork)->Systems()->Item(1)->Subsystems()->Count(), 1);
    EXPECT_TRUE(theirs->calls().empty());
}

TEST_F(NetworkInMemory, WritesAndCreatesNothingOnDisk) {
    system_->Close();
    network_->Close();
    const auto before = databaseFolder();
    // Confirms the database file is in the snapshot, so an equal map below really means its bytes
    // did not change.
    ASSERT_TRUE(before.count(network_->databaseFile().filename().string()));
    reopenInMemory();

    auto nv = deviceOf(*server_)->Interface()->NetworkVariables()->Item("nvoSpaceTemp");
    // Each write sets a different first byte, so any write that reached the file would change its
    // digest.
    for (int i = 0; i < 20; ++i)
        nv->setRawValue({static_cast<std::uint8_t>(i), 1});
    EXPECT_EQ(databaseFolder(), before);
    // Closing the copy must not write it back either.
    network_->Close();
    EXPECT_EQ(databaseFolder(), before);
}

TEST_F(NetworkInMemory, AFileThatIsNoNetworkDatabaseIsRefusedNamingItAndStaysAsItWas) {
    const auto file = network_->databaseFile();
    system_->Close();
    network_->Close();
    // The "-wal" and "-shm" files are removed so the garbage written next is all that Open reads.
    for (const char* extra : {"-wal", "-shm"})
        std::filesystem::remove(file.string() + extra);
    const std::string garbage(4096, 'x');
    std::ofstream(file, std::ios::binary | std::ios::trunc) << garbage;
    server_->keepNetworksInMemory();

    const auto e = errorOf([&] { network_->Open(); });
    EXPECT_EQ(e.number, kErrDatabase);
    EXPECT_NE(e.description.find(file.string()), std::string::npos) << e.description;
    EXPECT_FALSE(network_->IsOpen());
    EXPECT_EQ(fileBytes(file), garbage);
}

} // namespace
} // namespace lns_test
