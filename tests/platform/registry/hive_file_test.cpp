/*
 * Tests how the registry's hive file, registry.sqlite under the platform root, is set up on first
 * use, and how a file that is not a usable hive is reported. The first call creates the folders
 * and writes the LonWorks Path value unless one is already set. A file that is no hive, whether
 * text or another SQLite database, raises kErrHiveCorrupt naming its path and is left byte for
 * byte. A directory at the hive path, or a symbolic link at a file beside it, raises
 * kErrHiveFailed.
 */
#include "platform/runtime/platform_error.h"
#include "platform/runtime/platform_root.h"
#include "tests/platform/registry/registry_fixture.h"
#include "tests/support/file_bytes.h"

#include <fstream>
#include <iterator>
#include <sqlite3.h>

namespace registry_test {

namespace {

using test_support::fileBytes;

// The PlatformError a first registry call raises; fails the test when none.
platform::runtime::PlatformError firstCallError() {
    try {
        HKEY key = 0;
        RegOpenKey(HKEY_LOCAL_MACHINE, "SOFTWARE", &key);
    } catch (const platform::runtime::PlatformError& e) {
        return e;
    }
    // The returned error has number 0 and empty text, so the caller's own checks on it fail as
    // well.
    ADD_FAILURE() << "the registry call did not raise";
    return platform::runtime::PlatformError(0, "", "");
}

} // namespace

TEST_F(RegistryTest, FirstUseCreatesTheFoldersAndTheLonWorksPath) {
    // With the whole root gone, the first registry call has to create the hive and the LonWorks
    // folders from nothing.
    std::filesystem::remove_all(root_.path());
    HKEY key = 0;
    ASSERT_EQ(RegOpenKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\LonWorks", &key), ERROR_SUCCESS);
    EXPECT_TRUE(std::filesystem::is_regular_file(root_.path() / "registry.sqlite"));
    for (const char* sub : {"bin", "types", "import", "db"})
        EXPECT_TRUE(std::filesystem::is_directory(root_.path() / "LonWorks" / sub)) << sub;
    const std::string path = readText(key, "LonWorks Path");
    // The path is stored absolute and equals the root's LonWorks folder.
    EXPECT_EQ(path, std::filesystem::absolute(platform::runtime::lonWorksFolder()).string());
    EXPECT_EQ(path, (root_.path() / "LonWorks").string());
    RegCloseKey(key);
}

TEST_F(RegistryTest, AnExistingLonWorksPathIsKept) {
    HKEY key = create(HKEY_LOCAL_MACHINE, "SOFTWARE\\LonWorks");
    // The value set here must survive the first-use set-up when it runs again below.
    setText(key, "LonWorks Path", "/opt/elsewhere");
    RegCloseKey(key);
    {
        // Another platform folder in between makes the next call open the
        // first hive anew, which runs its first-use set-up again.
        test_support::TempRoot other;
        RegCloseKey(create(HKEY_LOCAL_MACHINE, "SOFTWARE"));
    }
    ASSERT_EQ(RegOpenKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\LonWorks", &key), ERROR_SUCCESS);
    EXPECT_EQ(readText(key, "LonWorks Path"), "/opt/elsewhere");
    RegCloseKey(key);
}

TEST_F(RegistryTest, ACorruptHiveIsReportedAndLeftUntouched) {
    const auto file = root_.path() / "registry.sqlite";
    const std::string garbage = "this is no database, just forty-odd bytes of text\n";
    std::ofstream(file, std::ios::binary) << garbage;

    // Both attempts must raise the same error, showing the refusal holds on every call and not
    // only on the first.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto error = firstCallError();
        EXPECT_EQ(error.number, kErrHiveCorrupt);
        EXPECT_NE(error.description.find(file.string()), std::string::npos) << error.description;
    }
    EXPECT_EQ(fileBytes(file), garbage);
}

TEST_F(RegistryTest, AnotherSqliteFileIsNotTakenForAHive) {
    const auto file = root_.path() / "registry.sqlite";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE notes(text TEXT); INSERT INTO notes VALUES('keep me')", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    const std::string before = fileBytes(file);

    // A valid SQLite database without a hive's content is refused the same way as plain text, and
    // its bytes stay unchanged.
    const auto error = firstCallError();
    EXPECT_EQ(error.number, kErrHiveCorrupt);
    EXPECT_NE(error.description.find(file.string()), std::string::npos) << error.description;
    EXPECT_EQ(fileBytes(file), before);
}

TEST_F(RegistryTest, AHivePathThatIsNoFileIsReported) {
    // A directory where the hive file should be raises kErrHiveFailed, not kErrHiveCorrupt.
    std::filesystem::create_directories(root_.path() / "registry.sqlite");
    const auto error = firstCallError();
    EXPECT_EQ(error.number, kErrHiveFailed);
    EXPECT_NE(error.description.find("registry.sqlite"), std::string::npos) << error.description;
}

// SQLite opens the files beside the hive without following a link and says
// only that it cannot open the database; the refusal names the link.
TEST_F(RegistryTest, ALinkAtAFileBesideTheHiveIsNamed) {
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        SCOPED_TRACE(suffix);
        test_support::TempRoot platform; // a hive opened anew
        const auto file = platform.path() / "registry.sqlite";
        const auto link = file.string() + suffix;
        const auto named = platform.path() / "named";
        // The link target holds the suffix as its text, so the last check shows that nothing was
        // written through the link.
        std::ofstream(named, std::ios::binary) << suffix;
        std::filesystem::create_symlink(named, link);

        const auto error = firstCallError();
        EXPECT_EQ(error.number, kErrHiveFailed);
        // The whole message is fixed: it names the hive, and the link in quotes.
        EXPECT_EQ(error.description, "The registry hive " + file.string() + " is not opened: \"" + link +
                                         "\" is a symbolic link, not a regular file: nothing is written "
                                         "through it");
        EXPECT_EQ(fileBytes(named), suffix);
    }
}

} // namespace registry_test
