#include "main_window/form/main_form.h"
#include "platform/ui/control_spec.h"
#include "platform/ui/form.h"

namespace main_window::form {

void buildDeviceSetupTab(platform::ui::Form&) {}

} // namespace main_window::form
