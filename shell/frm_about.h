#pragma once
// The About window: product, version and description, whether the device
// could be configured, the open system's management mode, and a button that
// starts the system information tool named in the registry.

#include "platform/registry/registry.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/form_handle.h"

#include <cstdint>
#include <string>

namespace shell {

class FrmAbout : public platform::ui::Form {
  public:
    FrmAbout();

    // Starts the system information tool, or says that it is unavailable.
    void StartSysInfo();
    // Reads a registry value as text: REG_SZ as it is, REG_DWORD as "&h" and
    // its bytes in hexadecimal, most significant first. False, and KeyVal
    // "", when the key or the value cannot be read.
    bool GetKeyValue(platform::registry::HKEY& KeyRoot, std::string& KeyName, std::string& SubKeyRef,
                     std::string& KeyVal);

    platform::ui::PictureBox& picIcon;
    platform::ui::Label& lblTitle;
    platform::ui::Label& lblVersion;
    platform::ui::Label& lblDescription;
    platform::ui::Label& lblmgmtMode;
    platform::ui::Label& lblCommissionStatus;
    platform::ui::Line& Line1_0;
    platform::ui::Line& Line1_1;
    platform::ui::CommandButton& cmdOK;
    platform::ui::CommandButton& cmdSysInfo;
    platform::ui::Label& Label1;
    platform::ui::Label& lblDisclaimer;

  private:
    void Form_Load();
};

// The one About window, loaded on first reference.
platform::ui::FormHandle<FrmAbout>& frmAbout();

// Makes the main window's About button and menu entry show frmAbout without
// blocking the main window.
void RegisterAboutWindow();

} // namespace shell
