#pragma once
// Renders a form, or one tab of its tab container, to a PNG file; works
// without a display (QT_QPA_PLATFORM=offscreen) and for hidden forms.

#include "platform/ui/form.h"

#include <string>

namespace platform::ui::qt {

class QtFrontEnd;

// The whole window. False when nothing could be rendered; a file that cannot
// be written (a symbolic link at its name, a read-only folder) raises
// PlatformError 75 naming it, and nothing is written through a link.
bool renderFormToPng(QtFrontEnd& frontEnd, Form& form, const std::string& path);

// The tab container with the given tab shown. Showing another tab goes
// through the model as a user's tab change would (its Click runs).
bool renderTabToPng(QtFrontEnd& frontEnd, Form& form, TabContainer& tabs, int tab, const std::string& path);

} // namespace platform::ui::qt
