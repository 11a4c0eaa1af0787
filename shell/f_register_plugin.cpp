#include "shell/f_register_plugin.h"

#include "platform/ui/event_loop.h"
#include "shell/end_plug_in.h"
#include "shell/plugin_identity.h"
#include "shell/plugin_registration.h"

namespace shell {

namespace {
constexpr const char* kDesignCaption = "Plug-in name will be set here at run time";
constexpr const char* kRegisterCaption = "&Register Plug-in";
constexpr const char* kDeregisterCaption = "&Deregister Plug-in";
constexpr const char* kExitCaption = "&Exit";
// In list order; the mode passed on is the list index minus 1.
constexpr const char* kModes[] = {"Minimal Mode", "Complete Mode", "Exhaustive Mode"};
constexpr int kCompleteMode = 1;
} // namespace

FRegisterPlugIn::FRegisterPlugIn()
    : Form("fRegisterPlugIn"), bRegister(add<platform::ui::CommandButton>("bRegister")),
      Frame1(add<platform::ui::Frame>("Frame1")),
      bDeregister(add<platform::ui::CommandButton>("bDeregister", -1, &Frame1)),
      cmbDeregMode(add<platform::ui::ComboBox>("cmbDeregMode", -1, &Frame1)),
      bExit(add<platform::ui::CommandButton>("bExit")) {
    using namespace platform::ui;
    setCaption(kDesignCaption);
    setBorderStyle(kBorderFixedSingle);
    setMinButton(false);
    setMaxButton(false);
    setWidth(3090);
    setHeight(3435);

    bRegister.Move(720, 360, 1692, 492);
    bRegister.setCaption(kRegisterCaption);
    Frame1.Move(480, 960, 2175, 1455);
    bDeregister.Move(240, 240, 1692, 492);
    bDeregister.setCaption(kDeregisterCaption);
    cmbDeregMode.Move(240, 960, 1695, 315);
    cmbDeregMode.setStyle(ComboBox::Style::DropDownList);
    bExit.Move(720, 2640, 1692, 492);
    bExit.setCaption(kExitCaption);
    bExit.setCancel(true);
    // The design height left the Exit button under the bottom edge once the
    // caption and border take their room: size the client area to the
    // controls, with the margin above Register kept below Exit.
    setHeight(Height() - ScaleHeight() + bExit.Top() + bExit.Height() + bRegister.Top());
    centerOnScreen();

    bRegister.events().Click = [this](int) { bRegister_Click(); };
    bDeregister.events().Click = [this](int) { bDeregister_Click(); };
    bExit.events().Click = [this](int) { Unload(); };

    events().Load = [this] {
        setCaption(kPlugInName);
        cmbDeregMode.Clear();
        for (const char* mode : kModes)
            cmbDeregMode.AddItem(mode);
        cmbDeregMode.setListIndex(kCompleteMode);
    };
    // However the dialog closes, the plug-in ends with it.
    events().Unload = [](bool&) { EndPlugIn(); };
}

void FRegisterPlugIn::bRegister_Click() {
    RegisterPlugIn(true);
    Unload();
}

void FRegisterPlugIn::bDeregister_Click() {
    cmbDeregMode.setLocked(true);
    bRegister.setEnabled(false);
    bDeregister.setEnabled(false);
    bExit.setEnabled(false);
    Refresh();
    platform::ui::DoEvents();
    DeregisterPlugIn(cmbDeregMode.ListIndex() - 1, true);
    cmbDeregMode.setLocked(false);
    bRegister.setEnabled(true);
    bDeregister.setEnabled(true);
    bExit.setEnabled(true);
    Unload();
}

platform::ui::FormHandle<FRegisterPlugIn>& fRegisterPlugIn() {
    static auto* handle = new platform::ui::FormHandle<FRegisterPlugIn>();
    return *handle;
}

} // namespace shell
