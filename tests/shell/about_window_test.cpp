/*
 * Tests the About window in four areas. First, the captions it builds when loaded from
 * g_CannotConfigure and g_System. Second, opening it through the About opener and closing it with
 * OK. Third, the System Info button with tool paths taken from the registry. Fourth, GetKeyValue's
 * reading of typed registry values. The fixture resets the shell's module state before and after
 * each test and drops the form first, so every test loads a fresh window; setValue writes registry
 * values straight under HKEY_LOCAL_MACHINE.
 */
#include "platform/lns/lns.h"
#include "platform/registry/registry.h"
#include "platform/ui/message_box.h"
#include "shell/f_main_access.h"
#include "shell/frm_about.h"
#include "shell/module_state.h"
#include "tests/support/shell/plugin_fixture.h"
#include "tests/support/shell/registration_fixture.h"
#include "tests/support/temp_root.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

namespace reg = platform::registry;

class AboutWindowTest : public ::testing::Test {
  protected:
    AboutWindowTest() { shell::resetModuleState(); }
    ~AboutWindowTest() override {
        shell::frmAbout().drop();
        shell::resetModuleState();
    }

    // ASSERT_EQ inside this void helper only returns from the helper, so a key that cannot be
    // created leaves the caller running with the value unset.
    static void setValue(const char* key, const char* name, reg::DWORD type, const void* data,
                         reg::DWORD size) {
        reg::HKEY handle = 0;
        ASSERT_EQ(reg::RegCreateKey(reg::HKEY_LOCAL_MACHINE, key, &handle), reg::ERROR_SUCCESS);
        reg::RegSetValueEx(handle, name, type, static_cast<const std::uint8_t*>(data), size);
        reg::RegCloseKey(handle);
    }

    test_support::TempRoot root;
    shell_test::PlugInProcess process;
};

TEST_F(AboutWindowTest, TheTextsShownAtLoad) {
    process.server().createNetwork("Net");
    struct Case {
        const char* what;
        bool cannotConfigure;
        int mode; // -1: no system open
        const char* commission;
        const char* management;
    } cases[] = {
        {"not commissioned, OffNet", true, 1, "Commission Status: Not Commissioned",
         "Management Mode: OffNet"},
        {"commissioned, OnNet", false, 0, "Commission Status: Commissioned", "Management Mode: OnNet"},
        {"no system yet", false, -1, "Commission Status: Commissioned", "Management Mode: Unknown"},
    };
    // One server, network and first system are opened once and reused by every case; they are
    // closed at the end in reverse order.
    process.server().Open();
    auto network = process.server().Networks()->Item("Net");
    network->Open();
    auto open = network->Systems()->Item(1);
    open->Open();
    for (const auto& c : cases) {
        shell::g_CannotConfigure = c.cannotConfigure;
        // A mode of 0 or more is written to the open system, which is then published as g_System;
        // -1 clears g_System, which the window shows as Unknown.
        if (c.mode >= 0) {
            open->setManagementMode(static_cast<std::int16_t>(c.mode));
            shell::g_System = open;
        } else {
            shell::g_System.reset();
        }
        // Dropping the form before dereferencing makes it load again, so its captions are built
        // from this case's globals.
        shell::frmAbout().drop();
        auto& about = *shell::frmAbout();
        EXPECT_EQ(about.Caption(), "About VANTORX_WSHP\u2122 - TQ5M Device Plug-In") << c.what;
        EXPECT_EQ(about.lblVersion.Caption(), "Software PN 6194357-01-1") << c.what;
        EXPECT_EQ(about.lblTitle.Caption(), "VANTORX_WSHP\u2122 - TQ5M Device Plug-In") << c.what;
        EXPECT_EQ(about.lblDescription.Caption(),
                  "Configures the selected QuorvixIII Water Source Heat Pump");
        EXPECT_EQ(about.lblCommissionStatus.Caption(), c.commission) << c.what;
        EXPECT_EQ(about.lblmgmtMode.Caption(), c.management) << c.what;
        EXPECT_FALSE(about.lblDisclaimer.Visible());
    }
    // g_System is cleared before the system is closed, so no global is left pointing at a closed
    // system.
    shell::g_System.reset();
    open->Close();
    network->Close();
}

TEST_F(AboutWindowTest, TheAboutOpenerShowsItAndOkClosesIt) {
    shell::RegisterAboutWindow();
    shell::openAbout();
    ASSERT_TRUE(shell::frmAbout().loaded());
    EXPECT_TRUE(shell::frmAbout()->Visible());
    EXPECT_FALSE(shell::frmAbout()->isModal());
    shell::frmAbout()->cmdOK.raiseClick();
    // OK unloads the form, not only hides it.
    EXPECT_FALSE(shell::frmAbout().loaded());
    // Clears the opener used by openAbout in this test, so later tests start without it.
    shell::setAboutOpener(nullptr);
}

TEST_F(AboutWindowTest, SystemInfoWithoutAToolIsUnavailable) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
    } cases[] = {
        {"neither value", [] {}},
        {"a folder without the program",
         [] {
             // sizeof includes the terminating zero, so the stored REG_SZ ends with one.
             const char folder[] = "/nonexistent-folder";
             setValue("SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO", reg::REG_SZ, folder,
                      sizeof folder);
         }},
        {"a tool that cannot be started",
         [] {
             const char path[] = "/nonexistent-folder/msinfo32";
             setValue("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", reg::REG_SZ, path, sizeof path);
         }},
    };
    // Values written by earlier cases stay in the registry, so the last case runs with both the
    // folder value and the path value set.
    for (const auto& c : cases) {
        process.boxes().clear();
        c.arrange();
        shell::frmAbout()->cmdSysInfo.raiseClick();
        ASSERT_EQ(process.boxes().shown().size(), 1u) << c.what;
        const auto& box = process.boxes().shown()[0];
        EXPECT_EQ(box.text, "System Information Is Unavailable At This Time") << c.what;
        EXPECT_EQ(box.icon, platform::ui::MsgBoxIcon::None);
        EXPECT_EQ(box.buttons, platform::ui::MsgBoxButtons::OKOnly);
    }
}

TEST_F(AboutWindowTest, SystemInfoStartsTheToolTheRegistryNames) {
    // /bin/true starts and ends successfully, so no box may be shown.
    const char path[] = "/bin/true";
    setValue("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", reg::REG_SZ, path, sizeof path);
    shell::frmAbout()->StartSysInfo();
    EXPECT_TRUE(process.boxes().shown().empty());
}

TEST_F(AboutWindowTest, KeyValuesAsText) {
    const char text[] = "C:\\Tools";
    setValue("SOFTWARE\\Test", "Text", reg::REG_SZ, text, sizeof text);
    // 0x0102A0B0 is expected back as &h0102A0B0: hexadecimal with the &h prefix, its leading zero
    // kept to eight digits.
    const std::uint32_t number = 0x0102A0B0;
    setValue("SOFTWARE\\Test", "Number", reg::REG_DWORD, &number, sizeof number);
    const std::uint8_t binary[] = {1, 2};
    setValue("SOFTWARE\\Test", "Binary", reg::REG_BINARY, binary, sizeof binary);

    struct Case {
        const char* key;
        const char* value;
        bool found;
        std::string text;
    } cases[] = {
        {"SOFTWARE\\Test", "Text", true, "C:\\Tools"}, {"SOFTWARE\\Test", "Number", true, "&h0102A0B0"},
        {"SOFTWARE\\Test", "Binary", true, "kept"}, // other types leave the text as it was
        {"SOFTWARE\\Test", "Missing", false, ""},      {"SOFTWARE\\Missing", "Text", false, ""},
    };
    auto& about = *shell::frmAbout();
    for (const auto& c : cases) {
        reg::HKEY rootKey = reg::HKEY_LOCAL_MACHINE;
        // result starts as kept so a case that leaves it alone can be told apart; the missing
        // cases expect the empty text, so a failed read clears it, while a binary value is found
        // but leaves it as it was.
        std::string key = c.key, value = c.value, result = "kept";
        EXPECT_EQ(about.GetKeyValue(rootKey, key, value, result), c.found) << c.value;
        EXPECT_EQ(result, c.text) << c.value;
    }
}

} // namespace
