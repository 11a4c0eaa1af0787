/*
 * Builds the whole main window: the frame first, then each tab in tabs.def order.
 */
#include "main_window/form/main_form.h"

namespace main_window::form {

void buildMainForm(platform::ui::Form& form) {
    buildFrame(form);
#define WSHP_TAB(name, ...) build##name##Tab(form);
#include "main_window/form/tabs.def"
#undef WSHP_TAB
}

} // namespace main_window::form
