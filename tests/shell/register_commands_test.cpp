/*
 * Drives shell::RegisterCommands against the registration fixture's demo system and checks what it
 * leaves behind: the component application it adds to each matching device template, the
 * default-action question asked through scripted message boxes, the resource-catalog step, and the
 * boxes and return values when a step fails. RegisterCommandsTest adds a helper that flattens the
 * shown boxes. NoTemplateTest points the shell globals at a network whose template library is
 * empty, so the XIF search, conversion and import path runs. ResourceStepTest removes and restores
 * the folder the catalog step needs. Each test queues its box answers before the call, and the
 * boxes take them in turn.
 */
#include "platform/catalog/catalog_status.h"
#include "platform/catalog/resource_catalog.h"
#include "platform/lns/lns_errors.h"
#include "platform/runtime/platform_error.h"
#include "platform/ui/message_box.h"
#include "shell/register_commands.h"
#include "shell/resource_catalog_check.h"
#include "shell/xif_files.h"
#include "tests/support/shell/registration_fixture.h"

#include <fstream>

namespace {

namespace fs = std::filesystem;
using namespace platform::lns;
using platform::ui::MessageBoxRequest;
using platform::ui::MsgBoxButtons;
using platform::ui::MsgBoxIcon;
using platform::ui::MsgBoxResult;
using shell_test::ownApp;

// The name RegisterCommands gives the application it adds; when another plug-in already uses it, "
// (1)", " (2)" and so on are appended, as ANameTakenByOthersGetsTheNextFreeNumber shows.
constexpr const char* kConfigureName = "Orvane VANTORX_WSHP TQ5M Configure";
// The question names the template being registered, so it changes with the template: after an
// import it reads "VANTORX_WSHP_TQ5M (1)" instead.
constexpr const char* kDemoQuestion =
    "Do you wish to make Configure the default action for KorrinVTU_WSHP devices?";

// Base for the tests below; the fixture supplies the demo system, its templates and the scripted
// message boxes.
class RegisterCommandsTest : public shell_test::CommandRegistrationTest {
  protected:
    // The boxes shown, as "title|text".
    std::vector<std::string> shownTexts() {
        std::vector<std::string> texts;
        // Joining title and text lets one vector comparison check both, and their order, in a
        // single expectation.
        for (const auto& box : boxes().shown())
            texts.push_back(box.title + "|" + box.text);
        return texts;
    }
};

// With one matching template and a Yes answer, exactly one application is added, with every field
// filled in and the default-action flag set.
TEST_F(RegisterCommandsTest, AMatchingTemplateGetsTheConfigureApplicationWithItsFields) {
    boxes().answer(MsgBoxResult::Yes);
    EXPECT_TRUE(shell::RegisterCommands());

    // ComponentApps is indexed from 1, so Item(1) is the only entry when Count() is 1.
    auto apps = demoTemplate()->ComponentApps();
    ASSERT_EQ(apps->Count(), 1);
    auto app = apps->Item(1);
    EXPECT_EQ(app->Name(), kConfigureName);
    EXPECT_EQ(app->ProgId(), "VANTORX_WSHP_TQ5M.LNSPlugInAPI");
    // 7 and 13 are the object type and command the application is registered for; NameTablesTest
    // maps them to "Application Device" and "Configure".
    EXPECT_EQ(app->ObjectType(), 7);
    EXPECT_EQ(app->CommandId(), 13);
    EXPECT_EQ(app->Description(), "Configure selected VANTORX WSHP-TQ5M");
    EXPECT_EQ(app->Version(), "1.1");
    EXPECT_EQ(app->ManufacturerID(), "50401");
    EXPECT_TRUE(app->DefaultAction());

    // Only the default-action question is shown; the resource question never appears because the
    // catalog step succeeded.
    ASSERT_EQ(boxes().shown().size(), 1u);
    const MessageBoxRequest& box = boxes().shown()[0];
    EXPECT_EQ(box.text, kDemoQuestion);
    EXPECT_EQ(box.title, "Orvane VANTORX_WSHP TQ5M Plug-In");
    EXPECT_EQ(box.icon, MsgBoxIcon::Question);
    EXPECT_EQ(box.buttons, MsgBoxButtons::YesNo);

    // The resource folder is in the catalog now, and the pointer is back.
    EXPECT_TRUE(shell::CheckResourceCatalog());
    EXPECT_EQ(platform::ui::screen().mousePointer(), platform::ui::MousePointer::Default);
    // Nothing else in the system changed.
    EXPECT_EQ(templates()->Count(), 1);
    EXPECT_EQ(demo.system()->ComponentApps()->Count(), 0);
}

// The templates ending 3A and 31 match alongside the demo template, while the one ending 41 does
// not. One question covers all three matches, and its No answer leaves every flag clear.
TEST_F(RegisterCommandsTest, EveryTemplateOfTheRangeGetsOneApplicationAndTheQuestionComesOnce) {
    addTemplate(templates(), "Model 3A", "80C4E1550304043A");
    addTemplate(templates(), "Model 31", "80C4E15503040431");
    addTemplate(templates(), "Model 41", "80C4E15503040441"); // not the plug-in's
    boxes().answer(MsgBoxResult::No);
    EXPECT_TRUE(shell::RegisterCommands());

    for (const char* name : {demo::kDemoTemplateName, "Model 31", "Model 3A"}) {
        auto apps = templates()->Item(name)->ComponentApps();
        ASSERT_EQ(apps->Count(), 1) << name;
        EXPECT_FALSE(apps->Item(1)->DefaultAction()) << name;
    }
    // The template outside the range gets no application.
    EXPECT_EQ(templates()->Item("Model 41")->ComponentApps()->Count(), 0);
    ASSERT_EQ(boxes().shown().size(), 1u);
    EXPECT_EQ(boxes().shown()[0].text, kDemoQuestion);
}

// Registering twice rewrites the hand-edited fields instead of adding a second entry. It also asks
// again, so two boxes appear, and the flag follows the latest answer.
TEST_F(RegisterCommandsTest, ASecondRegistrationRewritesTheApplicationAndAsksAgain) {
    boxes().answer(MsgBoxResult::Yes);
    ASSERT_TRUE(shell::RegisterCommands());
    auto app = demoTemplate()->ComponentApps()->Item(1);
    app->setDescription("changed by hand");
    app->setVersion("0.9");

    boxes().answer(MsgBoxResult::No);
    ASSERT_TRUE(shell::RegisterCommands());
    auto apps = demoTemplate()->ComponentApps();
    ASSERT_EQ(apps->Count(), 1);
    EXPECT_EQ(apps->Item(1)->Description(), "Configure selected VANTORX WSHP-TQ5M");
    EXPECT_EQ(apps->Item(1)->Version(), "1.1");
    EXPECT_FALSE(apps->Item(1)->DefaultAction());
    EXPECT_EQ(boxes().shown().size(), 2u);
}

// Each case first clears the demo template's applications and then adds another plug-in's default
// command and a second command of ours. Yes moves the default from the other plug-in to our
// Configure command. No clears only our Configure flag. Our other command keeps true in both
// cases.
TEST_F(RegisterCommandsTest, YesTakesTheDefaultFromOtherPlugInsNoTouchesOnlyOurOwn) {
    struct Case {
        MsgBoxResult answer;
        bool ours, other, ourSecond;
    } cases[] = {{MsgBoxResult::Yes, true, false, true}, {MsgBoxResult::No, false, true, true}};
    for (const auto& c : cases) {
        auto apps = demoTemplate()->ComponentApps();
        // Removing Item(1) until the count is zero empties the 1-based collection, so the second
        // case starts from the same state as the first.
        while (apps->Count() > 0)
            apps->Remove(1);
        auto other = apps->Add("Other Configure", "Other.PlugIn", 7);
        other->setDefaultAction(true);
        // Another command of ours keeps its flag either way.
        auto second = apps->Add("Our other command", "VANTORX_WSHP_TQ5M.LNSPlugInAPI", 7);
        second->setCommandId(14);
        second->setDefaultAction(true);

        boxes().answer(c.answer);
        ASSERT_TRUE(shell::RegisterCommands());
        // ownApp picks our Configure application out of the three, since the names alone would not
        // identify it.
        EXPECT_EQ(ownApp(*apps)->DefaultAction(), c.ours);
        EXPECT_EQ(apps->Item("Other Configure")->DefaultAction(), c.other);
        EXPECT_EQ(apps->Item("Our other command")->DefaultAction(), c.ourSecond);
    }
}

// Both the base name and " (1)" belong to another ProgID. The entry with our ProgID and command
// but object type 28 is not ours either, so it is left alone and a fourth entry is added under "
// (2)".
TEST_F(RegisterCommandsTest, ANameTakenByOthersGetsTheNextFreeNumber) {
    auto apps = demoTemplate()->ComponentApps();
    apps->Add(kConfigureName, "Other.PlugIn", 7);
    apps->Add(std::string(kConfigureName) + " (1)", "Other.PlugIn", 7);
    // Ours only when ProgID, command and object type all match.
    apps->Add("Ours for another object type", "VANTORX_WSHP_TQ5M.LNSPlugInAPI", 28)->setCommandId(13);
    boxes().answer(MsgBoxResult::No);
    ASSERT_TRUE(shell::RegisterCommands());
    ASSERT_EQ(apps->Count(), 4);
    auto app = apps->Item(std::string(kConfigureName) + " (2)");
    EXPECT_EQ(app->ProgId(), "VANTORX_WSHP_TQ5M.LNSPlugInAPI");
    EXPECT_EQ(app->CommandId(), 13);
}

// A fault injected on ComponentApps.Add makes the call return false after two boxes. The first box
// holds the error number and description joined with no separator; the second is a Critical
// follow-on. The mouse pointer is restored even on this failure path.
TEST_F(RegisterCommandsTest, ARefusedApplicationIsReportedAndFailsTheRegistration) {
    server().faults().raise("ComponentApps.Add", "", platform::lns::kErrInvalidValue, "Name refused");
    EXPECT_FALSE(shell::RegisterCommands());
    EXPECT_EQ(shownTexts(),
              (std::vector<std::string>{
                  "LNS Plug-In for VANTORX WSHP-TQ5M|-2147203301Name refused",
                  "LNS Plug-In for VANTORX WSHP-TQ5M|Object variable or With block variable not set\n",
              }));
    EXPECT_EQ(boxes().shown()[1].icon, MsgBoxIcon::Critical);
    EXPECT_EQ(platform::ui::screen().mousePointer(), platform::ui::MousePointer::Default);
}

// Failures before the template search are thrown as PlatformError rather than shown in boxes.
// Without a system the number is 91; a development program ID with non-hex digits gives 5, the
// same number HexToLong uses.
TEST_F(RegisterCommandsTest, ErrorsBeforeTheTemplateSearchReachTheCaller) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::int32_t number;
    } cases[] = {
        {"no system open", [] { shell::g_System.reset(); }, 91},
        {"development program ID not hexadecimal", [] { shell::g_DevelopmentProgramId = "80C4E155030404ZZ"; },
         5},
    };
    for (const auto& c : cases) {
        c.arrange();
        // The pointer is set to Arrow beforehand; it must still be Arrow after the throw, so the
        // caller's pointer is left as it was.
        platform::ui::screen().setMousePointer(platform::ui::MousePointer::Arrow);
        try {
            shell::RegisterCommands();
            ADD_FAILURE() << c.what;
        } catch (const platform::runtime::PlatformError& e) {
            EXPECT_EQ(e.number, c.number) << c.what;
        }
        EXPECT_EQ(platform::ui::screen().mousePointer(), platform::ui::MousePointer::Arrow) << c.what;
        // Restores the globals so the next case, and the fixture's teardown, see the normal setup
        // again.
        shell::g_System = demo.system();
        shell::g_DevelopmentProgramId.clear();
    }
    // Neither failure shows a box.
    EXPECT_TRUE(boxes().shown().empty());
}

// Once a development program ID is set, only the template with that ID is registered, even though
// the demo template is in the plug-in's range.
TEST_F(RegisterCommandsTest, ADevelopmentProgramIdIsTheOnlyOneSearched) {
    addTemplate(templates(), "Model 3A", "80C4E1550304043A");
    shell::g_DevelopmentProgramId = "80C4E1550304043A";
    boxes().answer(MsgBoxResult::No);
    ASSERT_TRUE(shell::RegisterCommands());
    EXPECT_EQ(templates()->Item("Model 3A")->ComponentApps()->Count(), 1);
    EXPECT_EQ(demoTemplate()->ComponentApps()->Count(), 0);
}

// A system whose template library holds none of the plug-in's templates.
class NoTemplateTest : public RegisterCommandsTest {
  protected:
    // addNetwork creates the network "Bare". Pointing g_Network and g_System at it makes
    // RegisterCommands search a template library that holds nothing of the plug-in's.
    NoTemplateTest() {
        bare = addNetwork("Bare");
        shell::g_Network = bare.network;
        shell::g_System = bare.system;
    }
    std::shared_ptr<DeviceTemplates> bareTemplates() {
        return bare.system->TemplateLibrary()->DeviceTemplates();
    }
    // The .XFB path has the demo XIF's name with the extension swapped.
    fs::path demoXfb() { return fs::path(demoXif()).replace_extension(".XFB"); }
    Net bare;
};

// The template added first already holds the name VANTORX_WSHP_TQ5M under another program ID, so
// the imported one is named " (1)" and keeps the XIF's own program ID. The XIF is found without
// the file dialog, so no dialog is shown.
TEST_F(NoTemplateTest, TheXifFileFoundIsConvertedImportedAndRegistered) {
    // Seeding left the .XFB beside the XIF; without it the converter runs.
    fs::remove(demoXfb());
    addTemplate(bareTemplates(), "VANTORX_WSHP_TQ5M", "80C4E15599999999");
    boxes().answer(MsgBoxResult::Yes);
    ASSERT_TRUE(shell::RegisterCommands());

    EXPECT_TRUE(fs::exists(demoXfb()));
    auto made = bareTemplates()->Item("VANTORX_WSHP_TQ5M (1)");
    EXPECT_EQ(made->ProgramId(), "80C4E15503040430");
    ASSERT_EQ(made->ComponentApps()->Count(), 1);
    EXPECT_TRUE(made->ComponentApps()->Item(1)->DefaultAction());
    EXPECT_EQ(boxes().shown()[0].text,
              "Do you wish to make Configure the default action for VANTORX_WSHP_TQ5M (1) devices?");
    EXPECT_TRUE(dialogs->shown().empty());
}

// Opens the "Bare" network through a second object server marked remote. A remote client may not
// add a template, so the call fails with one box and sets g_RemoteClient.
TEST_F(NoTemplateTest, ARemoteClientCreatesNothing) {
    shell::g_ObjectServer.reset();
    auto remote = LcaObjectServer::create();
    remote->setRemote(true);
    remote->Open();
    auto network = remote->Networks()->Item("Bare");
    network->Open();
    shell::g_ObjectServer = remote;
    shell::g_System = network->Systems()->Item(1);
    shell::g_System->Open();

    EXPECT_FALSE(shell::RegisterCommands());
    EXPECT_TRUE(shell::g_RemoteClient);
    EXPECT_EQ(shownTexts(), std::vector<std::string>{
                                "LNS Plug-In for VANTORX WSHP-TQ5M|\nRemote client cannot add a template."});
    EXPECT_EQ(shell::g_System->TemplateLibrary()->DeviceTemplates()->Count(), 0);
    // g_System is released before its network and server are closed.
    shell::g_System.reset();
    network->Close();
    remote->Close();
}

// With the demo XIF gone, the user is asked to locate one through the file dialog. Each case gives
// the same single box and creates no template: cancelling, an ID of another device, an ID line
// with non-hex bytes, and an empty ID line.
TEST_F(NoTemplateTest, WithoutAFittingXifFileTheUserIsAskedAndNothingIsCreated) {
    fs::remove(demoXif());
    const fs::path elsewhere = lonWorks() / "elsewhere";
    fs::create_directories(elsewhere);
    auto write = [&](const std::string& name, const std::string& idLine) {
        // The ID line sits fourth, after a header line and two blank lines; the path is returned
        // in Windows form, as the dialog would return it.
        std::ofstream(elsewhere / name) << "File: x\n\n\n" << idLine << "\n";
        return platform::runtime::toWindowsPath(elsewhere / name);
    };
    struct Case {
        const char* what;
        std::function<void()> choose;
    } cases[] = {
        {"cancel", [&] { dialogs->cancel(); }},
        {"another device", [&] { dialogs->choose(write("other.XIF", "80:C4:E1:55:04:04:04:30")); }},
        {"garbled line", [&] { dialogs->choose(write("garbled.XIF", "53:ZZ:34:33:30:30:38:31")); }},
        {"too few lines", [&] { dialogs->choose(write("short.XIF", "")); }},
    };
    for (const auto& c : cases) {
        // Only the boxes are cleared between cases, so the dialog list keeps growing and back() is
        // the last case's dialog.
        boxes().clear();
        c.choose();
        EXPECT_FALSE(shell::RegisterCommands()) << c.what;
        EXPECT_EQ(shownTexts(),
                  std::vector<std::string>{
                      "LNS Plug-In for VANTORX WSHP-TQ5M|\nUnable to find XIF file / create a template."})
            << c.what;
        EXPECT_EQ(bareTemplates()->Count(), 0) << c.what;
    }
    const auto& dialog = dialogs->shown().back();
    // With no development program ID set, the title names the plug-in's own program ID as the one
    // to locate.
    EXPECT_EQ(dialog.DialogTitle, "Locate the XIF file with Program ID 80C4E1550304043F");
    EXPECT_EQ(dialog.InitDir, bare.system->XifFolder());
    EXPECT_EQ(dialog.Filter, "External Interface Files (*.XIF)|*.XIF");
    EXPECT_EQ(dialog.Flags, 4100);
}

// An existing file beside the XIF that is not a valid .XFB makes the import fail. The box names
// the full Windows path of the XIF in the system's XIF folder. The template created for the import
// is removed again, leaving the library empty.
TEST_F(NoTemplateTest, AnImportThatFailsTakesItsNewTemplateWithIt) {
    // What lies beside the XIF file is no .XFB.
    struct Case {
        const char* what;
        std::string xfbText;
    } cases[] = {{"not an XFB", "garbage\n"}};
    for (const auto& c : cases) {
        boxes().clear();
        // trunc replaces the .XFB left by seeding, so only the given text remains.
        std::ofstream(demoXfb(), std::ios::trunc) << c.xfbText;
        EXPECT_FALSE(shell::RegisterCommands()) << c.what;
        ASSERT_EQ(boxes().shown().size(), 1u) << c.what;
        const std::string& text = boxes().shown()[0].text;
        EXPECT_NE(text.find("\nCould not import the external interface file " + bare.system->XifFolder() +
                            "\\KorrinVTU_WSHP.XIF."),
                  std::string::npos)
            << text;
        EXPECT_EQ(bareTemplates()->Count(), 0) << c.what;
    }
}

// Builds a valid .XFB from a copy of the XIF whose program ID is changed to end in 41, then places
// it beside the demo XIF. Importing a description of another device fails, and the template made
// for it is removed.
TEST_F(NoTemplateTest, AnXfbOfAnotherDeviceBesideTheXifIsNotKept) {
    // The .XFB that lies beside the file describes a device of model 41.
    fs::remove(demoXfb());
    std::string text;
    {
        std::ifstream in(demoXif());
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const fs::path other = lonWorks() / "other.XIF";
    const std::string from = "80:C4:E1:55:03:04:04:30", to = "80:C4:E1:55:03:04:04:41";
    std::ofstream(other) << text.replace(text.find(from), from.size(), to);
    std::string otherPath = platform::runtime::toWindowsPath(other);
    // A non-empty result is required before the .XFB written beside other.XIF is copied.
    ASSERT_FALSE(shell::MakeXfbFile(otherPath).empty());
    fs::copy_file(fs::path(other).replace_extension(".XFB"), demoXfb());

    EXPECT_FALSE(shell::RegisterCommands());
    EXPECT_EQ(bareTemplates()->Count(), 0);
    ASSERT_EQ(boxes().shown().size(), 1u);
    EXPECT_NE(boxes().shown()[0].text.find("Could not import the external interface file"),
              std::string::npos);
}

// A development program ID outside the plug-in's range is still found by its XIF, A41.XIF in the
// same folder. The import keeps the plain name because the bare library holds no other template.
TEST_F(NoTemplateTest, ADevelopmentProgramIdOutsideTheRangeIsImportedFromItsXif) {
    std::string text;
    {
        std::ifstream in(demoXif());
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const std::string from = "80:C4:E1:55:03:04:04:30", to = "80:C4:E1:55:03:04:04:41";
    std::ofstream(demoXif().parent_path() / "A41.XIF") << text.replace(text.find(from), from.size(), to);
    shell::g_DevelopmentProgramId = "80C4E15503040441";
    boxes().answer(MsgBoxResult::No);
    ASSERT_TRUE(shell::RegisterCommands());
    auto made = bareTemplates()->Item("VANTORX_WSHP_TQ5M");
    EXPECT_EQ(made->ProgramId(), "80C4E15503040441");
    EXPECT_EQ(made->ComponentApps()->Count(), 1);
}

// The lower-case development ID matches the XIF's upper-case bytes. The imported template reports
// its program ID in upper case and is kept and registered.
TEST_F(NoTemplateTest, ADevelopmentProgramIdInLowerCaseKeepsItsImportedTemplate) {
    std::string text;
    {
        std::ifstream in(demoXif());
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const std::string from = "80:C4:E1:55:03:04:04:30", to = "80:C4:E1:55:03:04:04:4A";
    std::ofstream(demoXif().parent_path() / "A4A.XIF") << text.replace(text.find(from), from.size(), to);
    shell::g_DevelopmentProgramId = "80c4e1550304044a";
    boxes().answer(MsgBoxResult::No);
    ASSERT_TRUE(shell::RegisterCommands());
    auto made = bareTemplates()->Item("VANTORX_WSHP_TQ5M");
    EXPECT_EQ(made->ProgramId(), "80C4E1550304044A");
    EXPECT_EQ(made->ComponentApps()->Count(), 1);
}

// removeResources deletes the whole types\User tree, so the catalog step cannot add the folder;
// restoreResources recreates the Korrin folder with one resource file in it.
class ResourceStepTest : public RegisterCommandsTest {
  protected:
    // Without the resource folder the catalog cannot add it.
    void removeResources() { fs::remove_all(lonWorks() / "types" / "User"); }
    void restoreResources() {
        fs::create_directories(lonWorks() / "types" / "User" / "Korrin");
        std::ofstream(lonWorks() / "types" / "User" / "Korrin" / "KorrinVTU_WSHP.FPT")
            << "LNS resource file 1\n"
               "programId 80C4E15503000000\n"
               "scope 4\n";
    }
};

// The first queued answer, No, goes to the default question and the second to the resource
// question. Abort fails the registration. Ignore succeeds with nothing in the catalog. Retry runs
// its callback first, which brings the folder back, so the second attempt succeeds and the folder
// is added.
TEST_F(ResourceStepTest, AbortRetryAndIgnoreAtTheResourceQuestion) {
    struct Case {
        const char* what;
        std::vector<platform::ui::ScriptedMessageBoxes::Answer> answers;
        bool result;
        int resourceQuestions;
        bool inCatalog;
    };
    const std::vector<Case> cases = {
        {"abort", {{MsgBoxResult::No, 0, {}}, {MsgBoxResult::Abort, 0, {}}}, false, 1, false},
        {"ignore", {{MsgBoxResult::No, 0, {}}, {MsgBoxResult::Ignore, 0, {}}}, true, 1, false},
        {"retry after the folder came back",
         {{MsgBoxResult::No, 0, {}}, {MsgBoxResult::Retry, 0, [this] { restoreResources(); }}},
         true,
         1,
         true},
    };
    for (const auto& c : cases) {
        removeResources();
        boxes().clear();
        for (const auto& a : c.answers)
            boxes().answer(a);
        EXPECT_EQ(static_cast<bool>(shell::RegisterCommands()), c.result) << c.what;
        int questions = 0;
        for (const auto& box : boxes().shown())
            if (box.text == "Unable to add the resources listed in the ResourceTable to the catalog") {
                ++questions;
                EXPECT_EQ(box.buttons, MsgBoxButtons::AbortRetryIgnore);
                EXPECT_EQ(box.icon, MsgBoxIcon::Information);
                EXPECT_EQ(box.title, "LNS Plug-In for VANTORX WSHP-TQ5M");
            }
        EXPECT_EQ(questions, c.resourceQuestions) << c.what;
        // The applications stay whatever the answer.
        EXPECT_EQ(demoTemplate()->ComponentApps()->Count(), 1) << c.what;
        // Clearing the remembered result forces CheckResourceCatalog to read the catalog again
        // instead of repeating its earlier answer.
        shell::g_CatalogChecked = false;
        EXPECT_EQ(static_cast<bool>(shell::CheckResourceCatalog()), c.inCatalog) << c.what;
    }
}

// FindName returns the base name when it is free, otherwise the first free " (n)". With
// "KorrinVTU_WSHP (1)" taken, the next is " (2)". An injected database fault on the first look-up
// (Times::Once) makes the taken base name count as free.
TEST(FindNameTest, TheBaseNameOrTheFirstFreeNumber) {
    test_support::DemoDevice demo;
    shell_test::PlugInProcess process(demo.server());
    auto templates = demo.system()->TemplateLibrary()->DeviceTemplates();
    EXPECT_EQ(shell::FindName("VANTORX_WSHP_TQ5M", *templates), "VANTORX_WSHP_TQ5M");
    EXPECT_EQ(shell::FindName(demo::kDemoTemplateName, *templates), "KorrinVTU_WSHP (1)");
    templates->Add("KorrinVTU_WSHP (1)", 1);
    EXPECT_EQ(shell::FindName(demo::kDemoTemplateName, *templates), "KorrinVTU_WSHP (2)");
    // A look-up that fails counts as a free name.
    demo.server()->faults().raise("DeviceTemplates.Item", "", platform::lns::kErrDatabase, "database",
                                  platform::lns::Times::Once);
    EXPECT_EQ(shell::FindName(demo::kDemoTemplateName, *templates), "KorrinVTU_WSHP");
}

} // namespace
