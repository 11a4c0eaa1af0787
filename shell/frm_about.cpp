/*
 * Builds the About window and fills it when it loads: the caption, title and description from the
 * product's identity texts, the version as a prefix plus major and minor numbers, whether
 * configuration is blocked, and the open system's management mode. The System Info button looks up
 * the tool through GetKeyValue, first a stored path value and then a folder that must hold the
 * program, and starts it without waiting. frmAbout hands out a single window, and
 * RegisterAboutWindow routes the main window's About action to showing it.
 */
#include "shell/frm_about.h"

#include "platform/lns/system.h"
#include "platform/process/child_process.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/native_path.h"
#include "platform/ui/message_box.h"
#include "shell/c_registry.h"
#include "shell/f_main_access.h"
#include "shell/module_state.h"
#include "shell/version_info.h"

#include <cstdio>
#include <filesystem>
#include <vector>

namespace shell {

namespace {

namespace reg = platform::registry;
namespace ui = platform::ui;

constexpr const char* kCaptionAbout = "About ";
constexpr const char* kVersionPrefix = "Software PN 6194357-";
// The two status lines: a lead, then the state's word.
constexpr const char* kCommissionLead = "Commission Status: ";
constexpr const char* kManagementLead = "Management Mode: ";
constexpr const char* kSysInfoUnavailable = "System Information Is Unavailable At This Time";
constexpr const char* kNotice = "Copyright Orvane. All rights reserved.";
constexpr const char* kDisclaimer = "Warning: ...";
constexpr const char* kIconPicture = "plugin_icon";

// A named value of a key below HKEY_LOCAL_MACHINE.
struct MachineValue {
    const char* key;
    const char* name;
};
// The system information tool: where its path is kept, else where the folder
// that holds kMsInfoProgram is.
constexpr MachineValue kMsInfoPath{"SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH"};
constexpr MachineValue kMsInfoFolder{"SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO"};
constexpr const char* kMsInfoProgram = "\\MSINFO32.EXE";

constexpr reg::DWORD kKeyAccess = 0x2003F;
constexpr reg::DWORD kValueBuffer = 1024;
constexpr std::int16_t kManagementOffNet = 1;
constexpr ui::Color kGrey = 0x00808080;
constexpr ui::Color kWhite = 0x00FFFFFF;

// Pads to at least two digits, so 7 gives "07" while 123 stays "123".
std::string twoDigits(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

// Returns false on any filesystem error because the error_code overload reports rather than
// throws, and a directory at the path also counts as missing.
bool fileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(platform::runtime::toNativePath(path), ec);
}

} // namespace

FrmAbout::FrmAbout()
    : Form("frmAbout"), picIcon(add<ui::PictureBox>("picIcon")), lblTitle(add<ui::Label>("lblTitle")),
      lblVersion(add<ui::Label>("lblVersion")), lblDescription(add<ui::Label>("lblDescription")),
      lblmgmtMode(add<ui::Label>("lblmgmtMode")), lblCommissionStatus(add<ui::Label>("lblCommissionStatus")),
      Line1_0(add<ui::Line>("Line1", 0)), Line1_1(add<ui::Line>("Line1", 1)),
      cmdOK(add<ui::CommandButton>("cmdOK")), cmdSysInfo(add<ui::CommandButton>("cmdSysInfo")),
      Label1(add<ui::Label>("Label1")), lblDisclaimer(add<ui::Label>("lblDisclaimer")) {
    setBorderStyle(ui::kBorderFixedDialog);
    setMinButton(false);
    setMaxButton(false);
    setShowInTaskbar(false);
    setWidth(5730);
    setHeight(4245);
    centerOnScreen();

    picIcon.Move(240, 240, 540, 540);
    picIcon.setPicture(kIconPicture);
    lblTitle.Move(1050, 240, 4485, 480);
    lblTitle.setCaption("Application Title");
    lblVersion.Move(1050, 780, 4485, 225);
    lblVersion.setCaption("Version");
    lblDescription.Move(1050, 1125, 4485, 810);
    lblDescription.setCaption("App Description");
    lblDescription.setWordWrap(true);
    lblmgmtMode.Move(1050, 1995, 4485, 225);
    lblmgmtMode.setCaption("Management Mode:");
    lblCommissionStatus.Move(1050, 2280, 4485, 225);
    lblCommissionStatus.setCaption("Commission Status:");
    // An etched separator: a grey line with a white one just below it.
    Line1_0.setX1(105);
    Line1_0.setX2(5450);
    Line1_0.setY1(2640);
    Line1_0.setY2(2640);
    Line1_0.setBorderColor(kGrey);
    Line1_1.setX1(120);
    Line1_1.setX2(5450);
    Line1_1.setY1(2655);
    Line1_1.setY2(2655);
    Line1_1.setBorderColor(kWhite);
    Line1_1.setBorderWidth(2);
    cmdOK.Move(4245, 2760, 1260, 345);
    cmdOK.setCaption("OK");
    cmdOK.setDefault(true);
    cmdOK.setCancel(true);
    cmdSysInfo.Move(4260, 3240, 1245, 345);
    cmdSysInfo.setCaption("&System Info...");
    Label1.Move(255, 2760, 3870, 825);
    Label1.setCaption(kNotice);
    Label1.setWordWrap(true);
    lblDisclaimer.Move(255, 3600, 3870, 225);
    lblDisclaimer.setCaption(kDisclaimer);
    lblDisclaimer.setVisible(false);

    events().Load = [this] { Form_Load(); };
    cmdOK.events().Click = [this](int) { Unload(); };
    cmdSysInfo.events().Click = [this](int) { StartSysInfo(); };
    lblDisclaimer.events().Click = [](int) {};
}

void FrmAbout::Form_Load() {
    setCaption(std::string(kCaptionAbout) + kProductName);
    // With major 3 and minor 12 the label reads the prefix followed by "03-12".
    lblVersion.setCaption(kVersionPrefix + twoDigits(kVersionMajor) + "-" + std::to_string(kVersionMinor));
    lblTitle.setCaption(kProductName);
    lblDescription.setCaption(kFileDescription);
    lblCommissionStatus.setCaption(kCommissionLead +
                                   std::string(g_CannotConfigure ? "Not Commissioned" : "Commissioned"));
    // Opened before a director named a network there is no system to ask.
    std::string mode = "Unknown";
    try {
        // A management mode equal to kManagementOffNet reads OffNet and every other value reads
        // OnNet, while any exception from asking leaves Unknown instead of stopping the load.
        if (g_System)
            mode = g_System->ManagementMode() == kManagementOffNet ? "OffNet" : "OnNet";
    } catch (...) {
        mode = "Unknown";
    }
    lblmgmtMode.setCaption(kManagementLead + mode);
}

void FrmAbout::StartSysInfo() {
    try {
        reg::HKEY root = reg::HKEY_LOCAL_MACHINE;
        std::string key = kMsInfoPath.key, value = kMsInfoPath.name, tool;
        // GetKeyValue takes every argument by reference, so the key and value names are held in
        // locals, which the fallback then overwrites.
        if (!GetKeyValue(root, key, value, tool)) {
            key = kMsInfoFolder.key;
            value = kMsInfoFolder.name;
            std::string folder;
            // The folder route counts only when the program file is actually present there;
            // otherwise tool ends empty.
            if (GetKeyValue(root, key, value, folder) && fileExists(folder + kMsInfoProgram))
                tool = folder + kMsInfoProgram;
            else
                tool.clear();
        }
        // This is reached when both lookups fail, or when the stored path was read successfully
        // but is empty.
        if (tool.empty()) {
            ui::MsgBox(kSysInfoUnavailable, ui::vbOKOnly);
            return;
        }
        // Started and left to run on its own.
        platform::process::ChildProcess::start(platform::runtime::toNativePath(tool), {});
    } catch (...) {
        // An error from reading the registry or starting the tool shows the same message as a
        // missing tool, so the click never throws out of the handler.
        ui::MsgBox(kSysInfoUnavailable, ui::vbOKOnly);
    }
}

bool FrmAbout::GetKeyValue(reg::HKEY& KeyRoot, std::string& KeyName, std::string& SubKeyRef,
                           std::string& KeyVal) {
    CRegistry::ScopedKey key;
    if (!key.open(KeyRoot, KeyName, kKeyAccess)) {
        KeyVal.clear();
        return false;
    }
    // The size starts as the buffer's room, and after a successful query it is taken as the count
    // of bytes to keep.
    std::vector<std::uint8_t> buffer(kValueBuffer);
    reg::DWORD size = kValueBuffer, type = reg::REG_NONE;
    if (reg::RegQueryValueEx(key.get(), SubKeyRef, &type, buffer.data(), &size) != reg::ERROR_SUCCESS) {
        KeyVal.clear();
        return false;
    }
    // The buffer is cut to the reported size, then one trailing zero byte is dropped so that a
    // string's terminator does not end up in the text.
    buffer.resize(size);
    if (!buffer.empty() && buffer.back() == 0)
        buffer.pop_back();
    // For any type other than REG_SZ and REG_DWORD the function still returns true and leaves
    // KeyVal as the caller passed it.
    if (type == reg::REG_SZ) {
        KeyVal.assign(buffer.begin(), buffer.end());
    } else if (type == reg::REG_DWORD) {
        KeyVal = "&h";
        // Bytes are walked from last to first, so a little-endian DWORD prints most significant
        // first; for example, bytes 10 00 00 01 give "&h01000010".
        for (auto it = buffer.rbegin(); it != buffer.rend(); ++it) {
            char digits[3];
            std::snprintf(digits, sizeof digits, "%02X", *it);
            KeyVal += digits;
        }
    }
    return true;
}

platform::ui::FormHandle<FrmAbout>& frmAbout() {
    static auto* handle = new platform::ui::FormHandle<FrmAbout>();
    return *handle;
}

void RegisterAboutWindow() {
    // Show(false) opens the window without blocking, so the main window keeps working while About
    // is up, and every click goes through the same handle.
    setAboutOpener([] { frmAbout()->Show(false); });
}

} // namespace shell
