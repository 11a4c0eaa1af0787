// The Debug tab's block: the tab holds only the log list, which the log
// fills as lines come, so a refresh has nothing to write there.

#include "main_window/display/tab_blocks.h"

namespace main_window {

void refreshDebugTab(FMain&, RefreshRule&) {}

} // namespace main_window
