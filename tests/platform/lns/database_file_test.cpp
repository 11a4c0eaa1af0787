/*
 * Checks that damaged database files give a kErrDatabase error naming the file and are left byte
 * for byte as they were, and that a device template's Import reads the XFB file beside the XIF
 * path it is given. The damage tests close and drop the fixture's server and delete the -wal and
 * -shm journals, so the bytes written are all there is of the file, then open a fresh server. The
 * import tests write XFB files into the import folder, either through writeXfbFile or as raw text.
 */
#include "platform/lns/xfb/xfb_file.h"
#include "tests/platform/lns/lns_fixture.h"
#include "tests/support/file_bytes.h"

#include <fstream>
#include <sstream>

namespace lns_test {
namespace {

using namespace platform::lns;

using test_support::fileBytes;

using DatabaseFile = LnsFixture;

TEST_F(DatabaseFile, ADamagedOrForeignFileGivesAnErrorNamingItAndStaysAsItWas) {
    const auto file = network_->databaseFile();
    network_->Close();
    server_->Close();
    server_.reset();
    for (std::filesystem::path extra : {"-wal", "-shm"})
        std::filesystem::remove(file.string() + extra.string());

    // Three kinds of damage: bytes that are no database, the 16-byte SQLite magic followed by an
    // incomplete header, and a file of zero bytes.
    const std::vector<std::pair<const char*, std::string>> contents = {
        {"garbage", std::string(4096, 'x')},
        {"truncated header", std::string("SQLite format 3\0", 16) + std::string(100, '\x01')},
        {"empty", ""},
    };
    for (const auto& [what, bytes] : contents) {
        SCOPED_TRACE(what);
        {
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            out << bytes;
        }
        // The server itself opens, because the list is intact; only opening the network must fail.
        auto server = LcaObjectServer::create();
        server->Open();
        auto network = server->Networks()->Item(kNetwork);
        auto e = errorOf([&] { network->Open(); });
        EXPECT_EQ(e.number, kErrDatabase);
        EXPECT_NE(e.description.find(file.string()), std::string::npos) << e.description;
        EXPECT_FALSE(network->IsOpen());
        // Comparing the bytes shows that the failed open neither repaired nor initialized the
        // file, not even the empty one.
        EXPECT_EQ(fileBytes(file), bytes);
    }
}

TEST_F(DatabaseFile, ADamagedListOfNetworksGivesAnErrorNamingIt) {
    const auto file = server_->lonWorksFolder() / "db" / "networks.sqlite";
    server_->Close();
    server_.reset();
    for (std::filesystem::path extra : {"-wal", "-shm"})
        std::filesystem::remove(file.string() + extra.string());
    // 2048 bytes of 0x7f, which cannot be read as a database header.
    const std::string bytes(2048, '\x7f');
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    auto server = LcaObjectServer::create();
    auto e = errorOf([&] { server->Open(); });
    EXPECT_EQ(e.number, kErrDatabase);
    EXPECT_NE(e.description.find(file.string()), std::string::npos) << e.description;
    // A failed Open leaves the server closed rather than half open.
    EXPECT_FALSE(server->IsOpen());
    EXPECT_EQ(fileBytes(file), bytes);
}

TEST_F(DatabaseFile, ImportReadsTheXfbBesideTheXifFile) {
    const auto folder = server_->lonWorksFolder() / "import";
    std::filesystem::create_directories(folder);
    auto iface = smallInterface();
    // A program id of its own, so the import can be checked through ItemByProgramId below.
    iface.programId = "80C4E15503040431";
    platform::lns::xfb::writeXfbFile(folder / "other.xfb", iface);

    auto templates = system_->TemplateLibrary()->DeviceTemplates();
    auto added = templates->Add("Second", 1);
    // No XIF file exists, and the name differs in case from the other.xfb that was written; the
    // import still finds the XFB.
    added->Import((folder / "OTHER.XIF").string());
    EXPECT_EQ(added->ProgramId(), "80C4E15503040431");
    // The three network variables come from smallInterface through the XFB.
    EXPECT_EQ(added->Interface()->NetworkVariables()->Count(), 3);
    EXPECT_EQ(templates->ItemByProgramId("80C4E15503040431")->Name(), "Second");

    auto missing = templates->Add("Third", 1);
    auto e = errorOf([&] { missing->Import((folder / "absent.XIF").string()); });
    // The error for absent.XIF names absent.XFB, the file that was actually looked for.
    EXPECT_NE(e.description.find("absent.XFB"), std::string::npos) << e.description;
    EXPECT_EQ(missing->ProgramId(), "");
}

TEST_F(DatabaseFile, AMalformedXfbLeavesTheTemplateAsItWas) {
    const auto path = server_->lonWorksFolder() / "import" / "bad.XFB";
    std::filesystem::create_directories(path.parent_path());
    // The third line, NV with a single field, is the malformed one.
    std::ofstream(path) << "XFB\t1\nPROGRAM_ID\t80C4E15503040432\nNV\tbroken\n";
    auto tpl = system_->TemplateLibrary()->DeviceTemplates()->Add("Bad", 1);
    auto e = errorOf([&] { tpl->Import(path.string()); });
    EXPECT_NE(e.description.find("line 3"), std::string::npos) << e.description;
    // The program id on the second line was read before the failure, yet none of it was kept.
    EXPECT_EQ(tpl->ProgramId(), "");
}

} // namespace
} // namespace lns_test
