#include "shell/mod_public.h"

#include "platform/runtime/log_file.h"
#include "platform/ui/controls.h"
#include "shell/f_main_access.h"
#include "shell/module_state.h"

namespace shell {

namespace {
constexpr int kMaxLogLines = 500;
constexpr std::int32_t kShortTimerInterval = 1000;
} // namespace

void AddLogEntry(const std::string& line) {
    auto& window = fMain();
    // A window nobody sees (registration, a command before the window shows)
    // keeps its lines in the log file too.
    if (!window.Visible())
        platform::runtime::appendToLogFile(line);
    auto& list = window.lstLog();
    list.AddItem(line);
    while (list.ListCount() > kMaxLogLines)
        list.RemoveItem(0);
    list.setListIndex(list.ListCount() - 1);
}

void StartShortTimer(std::int32_t seconds) {
    auto& timer = fMain().tmrShort();
    timer.setEnabled(false);
    timer.setInterval(kShortTimerInterval);
    g_ShortTimerCount = seconds;
    timer.setEnabled(true);
}

void ShortTimerTick() {
    if (g_ShortTimerCount < 1)
        fMain().tmrShort().setEnabled(false);
    else
        --g_ShortTimerCount;
}

} // namespace shell
