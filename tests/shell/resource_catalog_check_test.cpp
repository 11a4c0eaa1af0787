/*
 * Checks the two catalog calls against a temporary platform root holding the demo resources.
 * AddResourcesToCatalog writes the resource table's folder into the catalog file, and
 * CheckResourceCatalog looks for it there and remembers a positive result in g_CatalogChecked. The
 * fixture resets the module state on both sides, so no test inherits the remembered result. It
 * also installs the demo resources and builds the resource table before each test.
 */
#include "demo/demo_resources.h"
#include "platform/catalog/catalog_status.h"
#include "platform/catalog/resource_catalog.h"
#include "platform/registry/registry.h"
#include "platform/runtime/native_path.h"
#include "platform/runtime/platform_root.h"
#include "platform/ui/message_box.h"
#include "shell/c_registry.h"
#include "shell/command_table.h"
#include "shell/module_state.h"
#include "shell/resource_catalog_check.h"
#include "tests/support/shell/plugin_fixture.h"
#include "tests/support/shell/registration_fixture.h"
#include "tests/support/temp_root.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
namespace catalog = platform::catalog;
using platform::ui::MsgBoxResult;

class ResourceCatalogCheckTest : public ::testing::Test {
  protected:
    ResourceCatalogCheckTest() {
        platform::runtime::ensurePlatformFolders();
        shell::resetModuleState();
        demo::installDemoResources(platform::runtime::lonWorksFolder());
        // The resource table must exist before either catalog call, since both work from the
        // folders it lists.
        shell::InitResourceTable();
    }
    ~ResourceCatalogCheckTest() override { shell::resetModuleState(); }

    // The folders the catalog lists, read from its file.
    std::string catalogText() {
        std::ifstream in(platform::runtime::lonWorksFolder() / "types" / catalog::kCatalogFileName);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The folder as the resource table names it: the LonWorks folder as the
    // registry holds it, then "\types\User\Korrin".
    std::string folderLine() {
        // Built from the same LonWorks folder joined with backslashes, so it matches the text the
        // catalog file stores.
        return "folder\t" + platform::runtime::lonWorksFolder().string() + "\\types\\User\\Korrin\n";
    }

    test_support::TempRoot root;
    shell_test::PlugInProcess process;
};

TEST_F(ResourceCatalogCheckTest, TheFolderIsAddedOnceAndTheCheckThenFindsIt) {
    EXPECT_FALSE(shell::CheckResourceCatalog());
    EXPECT_EQ(catalogText(), "");
    // A failed check is not remembered; the second call reads the catalog again.
    EXPECT_FALSE(shell::CheckResourceCatalog()); // checked again, still absent

    EXPECT_TRUE(shell::AddResourcesToCatalog());
    const std::string afterAdd = catalogText();
    // rfind at position 0 tests that the catalog text starts with the folder line.
    EXPECT_EQ(afterAdd.rfind(folderLine(), 0), 0u) << afterAdd;
    // Found now: nothing more is added.
    EXPECT_TRUE(shell::AddResourcesToCatalog());
    EXPECT_EQ(catalogText(), afterAdd);

    EXPECT_TRUE(shell::CheckResourceCatalog());
    EXPECT_TRUE(shell::g_CatalogChecked);
    // Remembered: a catalog that lost the set is not asked again.
    fs::remove(platform::runtime::lonWorksFolder() / "types" / catalog::kCatalogFileName);
    EXPECT_TRUE(shell::CheckResourceCatalog());
    EXPECT_TRUE(process.boxes().shown().empty());
}

// The warning appears after each successful add, including the second call, which finds the folder
// already listed and adds nothing.
TEST_F(ResourceCatalogCheckTest, ARemoteClientIsWarnedAfterEverySuccess) {
    shell::g_RemoteClient = true;
    EXPECT_TRUE(shell::AddResourcesToCatalog());
    EXPECT_TRUE(shell::AddResourcesToCatalog());
    ASSERT_EQ(process.boxes().shown().size(), 2u);
    const auto& box = process.boxes().shown()[1];
    EXPECT_EQ(box.text,
              "Register this Plug-In on the LNS Server computer to ensure all resource files required by "
              "this Plug-In are available to the server. Failure to do so may cause unexpected errors.");
    EXPECT_EQ(box.icon, platform::ui::MsgBoxIcon::Exclamation);
    EXPECT_EQ(box.title, "LNS Plug-In for VANTORX WSHP-TQ5M");
}

// A missing folder returns false silently: no entry is written and no box is shown.
TEST_F(ResourceCatalogCheckTest, AFolderThatIsNotThereIsNotAdded) {
    fs::remove_all(platform::runtime::lonWorksFolder() / "types" / "User");
    EXPECT_FALSE(shell::AddResourcesToCatalog());
    EXPECT_EQ(catalogText(), "");
    EXPECT_TRUE(process.boxes().shown().empty());
}

// An empty LonWorks path in the registry brings up an Abort/Retry/Ignore box with empty text; both
// Abort and Ignore end the step with false.
TEST_F(ResourceCatalogCheckTest, AnEmptyLonWorksFolderAsksAndAbortOrIgnoreEndTheStep) {
    shell::CRegistry registry;
    registry.MachineSetting("SOFTWARE\\LonWorks", "LonWorks Path", "");
    for (MsgBoxResult answer : {MsgBoxResult::Abort, MsgBoxResult::Ignore}) {
        process.boxes().clear();
        process.boxes().answer(answer);
        EXPECT_FALSE(shell::AddResourcesToCatalog());
        ASSERT_EQ(process.boxes().shown().size(), 1u);
        EXPECT_EQ(process.boxes().shown()[0].text, "");
        EXPECT_EQ(process.boxes().shown()[0].buttons, platform::ui::MsgBoxButtons::AbortRetryIgnore);
    }
    // Retry reads the folder again.
    process.boxes().clear();
    // The Retry callback writes the path back before the retry reads it, so the second attempt
    // succeeds with only the one box shown.
    process.boxes().answer({MsgBoxResult::Retry, 0, [&] {
                                shell::CRegistry r;
                                r.MachineSetting("SOFTWARE\\LonWorks", "LonWorks Path",
                                                 platform::runtime::lonWorksFolder().string());
                            }});
    EXPECT_TRUE(shell::AddResourcesToCatalog());
    EXPECT_EQ(process.boxes().shown().size(), 1u);
}

} // namespace
