/*
 * Shows error text in a modal box with the critical icon and an OK button.
 */
#include "points/common/point_reports.h"

#include "platform/ui/message_box.h"

namespace points {

void showErrorBox(const std::string& title, const std::string& text) {
    platform::ui::MsgBox(text, platform::ui::vbOKOnly | platform::ui::vbCritical, title);
}

} // namespace points
