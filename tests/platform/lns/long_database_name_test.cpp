// A network database whose name leaves room for SQLite's own files beside
// it is created whatever the name's length: the file it is built in, and
// that file's journal, have names of a length of their own.

#include "platform/lns/lns.h"
#include "tests/support/temp_root.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

using namespace platform::lns;

TEST(LongDatabaseName, ANetworkWhoseDatabaseNameFillsTheFileSystemsLimitIsCreated) {
    test_support::TempRoot root;
    // "<network>.sqlite-journal" takes the 255 characters a name may have.
    const std::string name(255 - std::string(".sqlite-journal").size(), 'N');
    auto server = LcaObjectServer::create();
    server->Open();
    auto network = server->createNetwork(name);
    network->Open();
    EXPECT_EQ(network->Systems()->Count(), 1);
    network->Close();
    server->Close();
    EXPECT_TRUE(std::filesystem::is_regular_file(root.path() / "LonWorks" / "db" / (name + ".sqlite")));
}

} // namespace
