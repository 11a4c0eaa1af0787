/*
 * Drives the resource catalog as a caller sees it. Open returns a handle in update or look-up
 * mode, AddDirectory lists a folder, Refresh indexes the resource files of the listed folders,
 * Find looks one up by program id, scope and kind, and Close ends the handle. Each call reports
 * through an out-parameter status. ResourceFile and FunctionalProfileReader then read profiles
 * from the file Find named. The CatalogFaults tests switch on a shared seam that records calls and
 * can script a status or raise an error.
 */
#include "platform/catalog/catalog_faults.h"
#include "platform/catalog/catalog_status.h"
#include "platform/catalog/functional_profile_reader.h"
#include "platform/catalog/resource_catalog.h"
#include "platform/catalog/resource_file.h"
#include "platform/catalog/resource_text.h"
#include "platform/runtime/native_path.h"
#include "platform/runtime/platform_error.h"
#include "platform/runtime/platform_root.h"
#include "tests/support/file_bytes.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_root.h"

#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace platform::catalog;

// Looked up as a device. At scope 4 it matches the set written by wshpSet, whose id shares its
// first ten digits; FindComparesTheDigitsOfTheScopeOnly shows which digits count.
constexpr const char* kDeviceId = "80C4E15503040430";

class CatalogTest : public ::testing::Test {
  protected:
    CatalogTest() {
        platform::runtime::ensurePlatformFolders();
        // The catalog takes backslash-separated path strings; the tests convert them back with
        // toNativePath for file operations.
        lonWorks = platform::runtime::toWindowsPath(platform::runtime::lonWorksFolder());
        root = lonWorks + "\\Types";
        fs::create_directories(platform::runtime::lonWorksFolder() / "types" / "User" / "Korrin");
        folder = lonWorks + "\\types\\User\\Korrin";
    }

    // The temporary stream closes at the end of the statement, so the file is complete before any
    // Refresh reads it.
    void writeResource(const std::string& name, const ResourceText& text) {
        std::ofstream(platform::runtime::toNativePath(folder) / name) << formatResourceText(text);
    }

    // A resource set at scope 4, version 3, with profiles 20001 and 20002. The tests below expect
    // Find's first number to be 3, this version.
    static ResourceText wshpSet() {
        ResourceText text;
        text.programId = "80C4E15503000000";
        text.scope = 4;
        text.version = 3;
        text.profiles = {{20001, "WSHP"}, {20002, "Fan"}};
        return text;
    }

    // The status starts at -1, so a call that leaves it untouched fails the success check.
    std::int32_t open(ResourceCatalog& catalog, std::int16_t mode) {
        std::int32_t handle = 0, status = -1;
        catalog.Open(root, mode, handle, status);
        EXPECT_EQ(status, kStatusSuccess);
        return handle;
    }

    test_support::TempRoot tempRoot;
    std::string lonWorks, root, folder;
};

// Find's out-parameters in one value. For the profile file below, first holds 3, the set's
// version, and second holds 4, the scope searched.
struct Found {
    std::int32_t status = -1;
    std::string fileName;
    std::int32_t first = 0, second = 0;
};

Found find(ResourceCatalog& catalog, std::int32_t handle, const std::string& programId, std::int16_t scope,
           std::int32_t kind) {
    Found f;
    catalog.Find(handle, programId, scope, kind, 0, f.fileName, f.first, f.second, f.status);
    return f;
}

TEST_F(CatalogTest, AFolderIsFoundOnlyAfterItWasAddedAndRefreshed) {
    writeResource("KorrinVTU_WSHP.FPT", wshpSet());
    ResourceCatalog catalog;
    auto handle = open(catalog, kOpenForUpdate);
    // The file exists, but before AddDirectory its folder is unknown, so Find misses it.
    EXPECT_EQ(find(catalog, handle, "80C4E15503000000", 4, kFindResourceSet).status, kStatusNotFound);

    std::int32_t status = -1;
    catalog.AddDirectory(handle, folder, status);
    EXPECT_EQ(status, kStatusSuccess);
    // Listing the folder is not enough; files are indexed only by Refresh.
    EXPECT_EQ(find(catalog, handle, "80C4E15503000000", 4, kFindResourceSet).status, kStatusNotFound);
    catalog.Refresh(handle, status);
    EXPECT_EQ(status, kStatusSuccess);

    auto set = find(catalog, handle, "80C4E15503000000", 4, kFindResourceSet);
    EXPECT_EQ(set.status, kStatusSuccess);
    // A resource set is named by its path without the extension. The profile-file find below
    // returns the same path with .FPT.
    EXPECT_EQ(set.fileName, folder + "\\KorrinVTU_WSHP");
    EXPECT_EQ(set.first, 3);
    catalog.Close(handle, status);
    EXPECT_EQ(status, kStatusSuccess);

    // Kept on disk: a new catalog object finds it in look-up mode.
    ResourceCatalog again;
    // Close left the folder list on disk, so a fresh object in look-up mode finds the file without
    // AddDirectory or Refresh.
    auto lookup = open(again, kOpenForLookup);
    auto file = find(again, lookup, kDeviceId, 4, kFindProfileFile);
    EXPECT_EQ(file.status, kStatusSuccess);
    EXPECT_EQ(file.fileName, folder + "\\KorrinVTU_WSHP.FPT");
    EXPECT_EQ(file.second, 4);
}

// The catalog's test seam: the object server's fault injection and call record.
class CatalogFaults : public CatalogTest {
  protected:
    // The seam is shared state. The constructor clears old rules and calls and starts recording,
    // and the destructor clears again and stops, so nothing carries into other tests.
    CatalogFaults() {
        catalogFaults().clear();
        catalogFaults().listen();
    }
    ~CatalogFaults() override {
        catalogFaults().clear();
        catalogFaults().listen(false);
    }
};

TEST_F(CatalogFaults, CallsAreRecordedInOrderWithTheirArgumentsAndStatus) {
    writeResource("KorrinVTU_WSHP.FPT", wshpSet());
    ResourceCatalog catalog;
    auto handle = open(catalog, kOpenForUpdate);
    std::int32_t status = -1;
    catalog.AddDirectory(handle, folder, status);
    catalog.Refresh(handle, status);
    auto missing = find(catalog, handle, "80C4E15503050430", 6, kFindResourceSet);
    auto file = find(catalog, handle, kDeviceId, 4, kFindProfileFile);
    ResourceFile resource;
    std::int32_t fileHandle = 0;
    resource.Open(file.fileName, 4, file.first, 0, fileHandle, status);
    FunctionalProfile profile;
    FunctionalProfileReader().ReadProfile(fileHandle, 20001, profile, status);
    FunctionalProfileReader().ReadProfile(fileHandle, 20009, profile, status);
    resource.Close(fileHandle, status);
    catalog.Close(handle, status);
    ASSERT_EQ(missing.status, kStatusNotFound);
    ASSERT_EQ(file.first, 3);

    // Each record holds the method, its first argument, the type names and values of the other
    // arguments (tab-separated), and the result. In the missing find, the values are handle, scope
    // 6, kind 3 (resource set) and 0, and the result is 4, the not-found status. The profile-file
    // find records kind 4 and a result of status 0, file name, version 3 and scope 4. Open records
    // update mode as 0.
    const std::string h = std::to_string(handle), f = std::to_string(fileHandle);
    const std::vector<platform::runtime::RecordedCall> expected = {
        {"ResourceCatalog.Open", root, "Integer", "0", "0"},
        {"ResourceCatalog.AddDirectory", folder, "Long", h, "0"},
        {"ResourceCatalog.Refresh", "", "Long", h, "0"},
        {"ResourceCatalog.Find", "80C4E15503050430", "Long\tInteger\tLong\tLong", h + "\t6\t3\t0", "4"},
        {"ResourceCatalog.Find", kDeviceId, "Long\tInteger\tLong\tLong", h + "\t4\t4\t0",
         "0\t" + file.fileName + "\t3\t4"},
        {"ResourceFile.Open", file.fileName, "Long\tLong\tLong", "4\t3\t0", "0"},
        {"FunctionalProfileReader.ReadProfile", "20001", "Long", f, "0"},
        {"FunctionalProfileReader.ReadProfile", "20009", "Long", f, "4"},
        {"ResourceFile.Close", "", "Long", f, "0"},
        {"ResourceCatalog.Close", "", "Long", h, "0"},
    };
    EXPECT_EQ(catalogFaults().calls(), expected);
}

TEST_F(CatalogFaults, AScriptedStatusIsRecordedAsTheResultAndARaisedCallHasNone) {
    ResourceCatalog catalog;
    auto handle = open(catalog, kOpenForLookup);
    catalogFaults().clearCalls();
    // Times::Once applies the scripted status to the next Find only. clearCalls above dropped the
    // Open record.
    catalogFaults().returnNumber("ResourceCatalog.Find", "", kStatusIoError, platform::runtime::Times::Once);
    find(catalog, handle, kDeviceId, 4, kFindResourceSet);
    catalogFaults().raise("ResourceCatalog.Close", "", 5, "Close refused");
    std::int32_t status = -1;
    EXPECT_THROW(catalog.Close(handle, status), platform::runtime::PlatformError);
    // The scripted status is recorded as the Find result. The raised Close returned nothing, so
    // its result is empty.
    const std::vector<platform::runtime::RecordedCall> expected = {
        {"ResourceCatalog.Find", kDeviceId, "Long\tInteger\tLong\tLong", std::to_string(handle) + "\t4\t3\t0",
         std::to_string(kStatusIoError)},
        {"ResourceCatalog.Close", "", "Long", std::to_string(handle), ""},
    };
    EXPECT_EQ(catalogFaults().calls(), expected);
}

TEST_F(CatalogTest, NothingIsRecordedWhileNobodyListens) {
    // With recording off, the seam reports itself inactive and the list stays empty even after
    // calls.
    catalogFaults().clear();
    catalogFaults().listen(false);
    ResourceCatalog catalog;
    auto handle = open(catalog, kOpenForLookup);
    find(catalog, handle, kDeviceId, 4, kFindResourceSet);
    EXPECT_FALSE(catalogFaults().active());
    EXPECT_TRUE(catalogFaults().calls().empty());
}

TEST_F(CatalogFaults, AScriptedStatusReplacesTheCallAndARuleRaises) {
    writeResource("KorrinVTU_WSHP.FPT", wshpSet());
    ResourceCatalog catalog;
    auto handle = open(catalog, kOpenForUpdate);
    std::int32_t status = -1;
    catalog.AddDirectory(handle, folder, status);
    catalog.Refresh(handle, status);

    catalogFaults().returnNumber("ResourceCatalog.Find", "", kStatusIoError, platform::runtime::Times::Once);
    EXPECT_EQ(find(catalog, handle, kDeviceId, 4, kFindProfileFile).status, kStatusIoError);
    // The first Find used up the script, so this one runs for real and succeeds.
    EXPECT_EQ(find(catalog, handle, kDeviceId, 4, kFindProfileFile).status, kStatusSuccess);

    catalogFaults().raise("ResourceCatalog.Refresh", "", 5, "Refresh refused");
    try {
        catalog.Refresh(handle, status);
        ADD_FAILURE() << "no error raised";
    } catch (const platform::runtime::PlatformError& e) {
        // The error carries the given number and description, and as its source the part of the
        // call name before the dot.
        EXPECT_EQ(e.number, 5);
        EXPECT_EQ(e.source, "ResourceCatalog");
        EXPECT_EQ(e.description, "Refresh refused");
    }
    // The raise rule fired only once: this Refresh runs normally.
    catalog.Refresh(handle, status);
    EXPECT_EQ(status, kStatusSuccess);
}

TEST_F(CatalogTest, FindComparesTheDigitsOfTheScopeOnly) {
    writeResource("KorrinVTU_WSHP.FPT", wshpSet());
    ResourceCatalog catalog;
    auto handle = open(catalog, kOpenForUpdate);
    std::int32_t status = -1;
    catalog.AddDirectory(handle, folder, status);
    catalog.Refresh(handle, status);

    struct Case {
        const char* programId;
        std::int16_t scope;
        std::int32_t status;
    };
    // The scope must be equal. An id that differs from the set only after its first ten digits
    // matches at scope 4, one that differs in the tenth does not, and case is ignored. A 14-digit
    // id or one containing G is a bad argument, not a miss.
    const Case cases[] = {
        {"80C4E15503040430", 4, kStatusSuccess}, // same class, any usage and model
        {"80C4E155030404FF", 4, kStatusSuccess},
        {"80C4E15504040430", 4, kStatusNotFound}, // another device class
        {"80C4E15503040430", 6, kStatusNotFound}, // no file of that scope
        {"80C4E15503040430", 5, kStatusNotFound},
        {"80C4E15503040430", 3, kStatusNotFound},
        {"80c4e15503040430", 4, kStatusSuccess}, // digits without case
        {"80C4E155030404", 4, kStatusBadArgument},
        {"80C4E1550304043G", 4, kStatusBadArgument},
    };
    for (const auto& c : cases)
        EXPECT_EQ(find(catalog, handle, c.programId, c.scope, kFindProfileFile).status, c.status)
            << c.programId << " scope " << c.scope;
    // An unknown kind, 9 here, is also a bad argument.
    EXPECT_EQ(find(catalog, handle, kDeviceId, 4, 9).status, kStatusBadArgument);
}

TEST_F(CatalogTest, ChangesAreRefusedOrReportedNotSilentlyDropped) {
    ResourceCatalog catalog;
    std::int32_t handle = 0, status = -1;
    // Open needs an existing folder, and mode 2 is neither update nor look-up.
    catalog.Open(lonWorks + "\\NoSuchFolder", kOpenForUpdate, handle, status);
    EXPECT_EQ(status, kStatusNoSuchFolder);
    catalog.Open(root, 2, handle, status);
    EXPECT_EQ(status, kStatusBadArgument);

    // One catalog object holds several handles at once: this update handle and the look-up one
    // below.
    handle = open(catalog, kOpenForUpdate);
    catalog.AddDirectory(handle, lonWorks + "\\types\\User\\Nobody", status);
    EXPECT_EQ(status, kStatusNoSuchFolder);
    catalog.AddDirectory(handle + 1000, folder, status);
    EXPECT_EQ(status, kStatusBadHandle);

    auto lookup = open(catalog, kOpenForLookup);
    // A look-up handle cannot change the catalog, so AddDirectory and Refresh both report
    // read-only.
    catalog.AddDirectory(lookup, folder, status);
    EXPECT_EQ(status, kStatusReadOnly);
    catalog.Refresh(lookup, status);
    EXPECT_EQ(status, kStatusReadOnly);

    catalog.Close(handle, status);
    EXPECT_EQ(status, kStatusSuccess);
    // Once closed, a handle is gone: a second Close or a Find with it reports a bad handle.
    catalog.Close(handle, status);
    EXPECT_EQ(status, kStatusBadHandle);
    std::string name;
    std::int32_t first = 0, second = 0;
    catalog.Find(handle, kDeviceId, 4, kFindProfileFile, 0, name, first, second, status);
    EXPECT_EQ(status, kStatusBadHandle);
}

TEST_F(CatalogTest, AFolderIsListedOnceAndRefreshSeesNewAndRemovedFiles) {
    ResourceCatalog catalog;
    auto handle = open(catalog, kOpenForUpdate);
    std::int32_t status = -1;
    catalog.AddDirectory(handle, folder, status);
    // The same folder with a trailing backslash counts as already listed. The catalog file checked
    // at the end holds one line for it.
    catalog.AddDirectory(handle, folder + "\\", status);
    EXPECT_EQ(status, kStatusSuccess);
    // Foreign and broken files in the folder are not indexed.
    std::ofstream(platform::runtime::toNativePath(folder) / "notes.FPT") << "some other format\n";
    // Neither a .FPT without the resource header nor a file with the header but another extension
    // is indexed.
    std::ofstream(platform::runtime::toNativePath(folder) / "readme.txt") << "LNS resource file 1\n";
    catalog.Refresh(handle, status);
    EXPECT_EQ(find(catalog, handle, kDeviceId, 4, kFindProfileFile).status, kStatusNotFound);

    // A lower-case .fpt extension is indexed too.
    writeResource("KorrinVTU_WSHP.fpt", wshpSet());
    catalog.Refresh(handle, status);
    EXPECT_EQ(find(catalog, handle, kDeviceId, 4, kFindProfileFile).status, kStatusSuccess);

    // Refresh also drops files that have left the folder.
    fs::remove(platform::runtime::toNativePath(folder) / "KorrinVTU_WSHP.fpt");
    catalog.Refresh(handle, status);
    EXPECT_EQ(find(catalog, handle, kDeviceId, 4, kFindProfileFile).status, kStatusNotFound);

    // The catalog file holds one tab-separated folder line per listed folder.
    EXPECT_EQ(test_support::fileBytes(platform::runtime::toNativePath(root) / kCatalogFileName),
              "folder\t" + folder + "\n");
}

TEST_F(CatalogTest, AProfileIsReadFromTheFileTheCatalogFound) {
    writeResource("KorrinVTU_WSHP.FPT", wshpSet());
    ResourceCatalog catalog;
    auto handle = open(catalog, kOpenForUpdate);
    std::int32_t status = -1;
    catalog.AddDirectory(handle, folder, status);
    catalog.Refresh(handle, status);
    auto found = find(catalog, handle, kDeviceId, 4, kFindProfileFile);

    ResourceFile file;
    std::int32_t fileHandle = 0;
    // The file is opened at the version Find returned, 3, and at scope 4.
    file.Open(found.fileName, 4, found.first, 0, fileHandle, status);
    ASSERT_EQ(status, kStatusSuccess);
    FunctionalProfileReader reader;
    FunctionalProfile profile;
    reader.ReadProfile(fileHandle, 20002, profile, status);
    EXPECT_EQ(status, kStatusSuccess);
    EXPECT_EQ(profile.Name, "Fan");
    EXPECT_EQ(profile.Scope, 4);
    // A profile number that is not in the file reports not found. After Close, the file handle is
    // bad for the reader as well.
    reader.ReadProfile(fileHandle, 20003, profile, status);
    EXPECT_EQ(status, kStatusNotFound);
    file.Close(fileHandle, status);
    EXPECT_EQ(status, kStatusSuccess);
    reader.ReadProfile(fileHandle, 20001, profile, status);
    EXPECT_EQ(status, kStatusBadHandle);

    // A file that does not exist reports an I/O error, not not-found.
    file.Open(folder + "\\missing.FPT", 4, 0, 0, fileHandle, status);
    EXPECT_EQ(status, kStatusIoError);
}

TEST(ResourceTextTest, RoundTripsAndRefusesWhatIsNotOurs) {
    ResourceText text;
    text.programId = "80C4E15503000000";
    text.scope = 4;
    text.version = 1;
    text.profiles = {{20001, "WSHP unit control"}};
    auto parsed = parseResourceText(formatResourceText(text));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->programId, text.programId);
    ASSERT_EQ(parsed->profiles.size(), 1u);
    EXPECT_EQ(parsed->profiles[0].name, "WSHP unit control");

    // Refused: empty text, another header number, a 14-digit program id, scope 9, a missing scope
    // line, and a profile line whose number is not numeric.
    const char* bad[] = {
        "",
        "LNS resource file 2\nprogramId 80C4E15503000000\nscope 4\n",
        "LNS resource file 1\nprogramId 80C4E155030000\nscope 4\n",
        "LNS resource file 1\nprogramId 80C4E15503000000\nscope 9\n",
        "LNS resource file 1\nprogramId 80C4E15503000000\n",
        "LNS resource file 1\nprogramId 80C4E15503000000\nscope 4\nprofile x WSHP\n",
    };
    for (const char* t : bad)
        EXPECT_FALSE(parseResourceText(t)) << t;
}

// A link planted at the catalog's name, or at the temporary name a writer of
// old used beside it, is never written through: the file it names keeps its
// bytes, and a refusal says which file it was.
TEST_F(CatalogTest, ACatalogChangeNeverWritesThroughALink) {
    const fs::path types = platform::runtime::toNativePath(root);
    const fs::path catalogFile = types / kCatalogFileName;
    const fs::path named = tempRoot.path() / "linked.txt";
    struct Case {
        const char* name;
        fs::path planted;
        std::int32_t status;
        std::vector<std::string> log;
    } cases[] = {
        {"the old temporary name",
         types / (std::string(kCatalogFileName) + ".tmp" + std::to_string(::getpid())),
         kStatusSuccess,
         {}},
        {"the catalog itself",
         catalogFile,
         kStatusIoError,
         {"Cannot write \"" + catalogFile.string() +
          "\": it is a symbolic link, not a regular file: nothing is written through it"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without a catalog file. create_symlink fails when its path exists, and
        // the first case's write leaves a real catalog behind.
        fs::remove(catalogFile);
        // A catalog that reads whole, so only the write meets the link.
        std::ofstream(named, std::ios::binary) << "folder\tC:\\elsewhere\n";
        // The link names a file outside the types folder whose bytes must survive.
        fs::create_symlink(named, c.planted);
        test_support::LogCapture log;

        ResourceCatalog catalog;
        auto handle = open(catalog, kOpenForUpdate);
        std::int32_t status = -1;
        catalog.AddDirectory(handle, folder, status);
        // Through the temporary name, the change still succeeds with no log line. At the catalog's
        // own name, it is refused with an I/O error and a log line naming the file.
        EXPECT_EQ(status, c.status);
        catalog.Close(handle, status);

        EXPECT_EQ(test_support::fileBytes(named), "folder\tC:\\elsewhere\n");
        EXPECT_TRUE(fs::is_symlink(c.planted));
        EXPECT_EQ(log.lines, c.log);
        // Removed so that the next case, and the next test, start with no link.
        fs::remove(c.planted);
    }
}

} // namespace
