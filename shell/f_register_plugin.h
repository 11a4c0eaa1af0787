#pragma once
// The register dialog: register the plug-in, or deregister it in one of three
// modes. Closing it, however, ends the plug-in.

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/form_handle.h"

namespace shell {

class FRegisterPlugIn : public platform::ui::Form {
  public:
    FRegisterPlugIn();

    platform::ui::CommandButton& bRegister;
    platform::ui::Frame& Frame1;
    platform::ui::CommandButton& bDeregister;
    platform::ui::ComboBox& cmbDeregMode;
    platform::ui::CommandButton& bExit;

  private:
    void bRegister_Click();
    void bDeregister_Click();
};

// The one register dialog, loaded on first reference.
platform::ui::FormHandle<FRegisterPlugIn>& fRegisterPlugIn();

} // namespace shell
