/*
 * Handles events from the network service. A refresh redraws whichever form is active, and a
 * monitor update becomes one log line holding the tag and the value between markers.
 */
#include "main_window/window/f_main.h"
#include "platform/lns/lns_event.h"
#include "platform/ui/screen.h"
#include "shell/mod_public.h"

namespace main_window {

namespace {
constexpr const char* kMonitorHead = "Received LCA update MonitorTag=>";
constexpr const char* kMonitorValue = "<  Value=>";
constexpr const char* kMonitorTail = "<";
} // namespace

void FMain::onLnsEvent(const platform::lns::LnsEvent& event) {
    switch (event.kind) {
    case platform::lns::LnsEvent::Kind::Refresh:
        // A refresh with no active form does nothing.
        if (auto* active = platform::ui::screen().ActiveForm())
            active->Refresh();
        break;
    case platform::lns::LnsEvent::Kind::MonitorUpdate:
        shell::AddLogEntry(kMonitorHead + std::to_string(event.tag) + kMonitorValue + event.value +
                           kMonitorTail);
        break;
    }
}

} // namespace main_window
