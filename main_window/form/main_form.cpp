#include "main_window/form/main_form.h"

namespace main_window::form {

void buildMainForm(platform::ui::Form& form) {
    buildFrame(form);
    buildStatusTab(form);
    buildGeneralTab(form);
    buildDeviceSetupTab(form);
    buildInputOutputTab(form);
    buildJumpersTab(form);
    buildDebugTab(form);
}

} // namespace main_window::form
