#include "main_window/display/refresh_rule.h"

#include "main_window/window/f_main.h"
#include "platform/ui/event_loop.h"
#include "shell/mod_public.h"

#include <string>

namespace main_window {

namespace {
// Communication counts as lost when the device state or the Master
// enforcement fails.
constexpr int kCommunicationLabel = 30;
} // namespace

// The refresh's handler logs and resumes, so no error stays pending after it.
RefreshRule::RefreshRule(FMain& window)
    : window_(window),
      scope_([this](const platform::runtime::PlatformError& e, int label) { report(e, label); },
             platform::runtime::ErrorScope::Pending::Untouched) {}

void RefreshRule::report(const platform::runtime::PlatformError& e, int label) {
    try {
        shell::AddLogEntry("Error - " + e.description + " Line " + std::to_string(label) +
                           " RefreshMainForm - Error #" + std::to_string(e.number));
    } catch (...) {
        // A log list that fails must not stop the refresh.
    }
    if (label == kCommunicationLabel)
        window_.setCommOk(false);
}

void RefreshRule::holdDevice() {
    model_ = window_.m_DeviceModel();
    device_ = window_.appDevice();
    reads_.emplace(device_.get());
}

bool RefreshRule::released() const {
    return !window_.Loaded() || !window_.deviceModelIs(model_) || window_.appDevice() != device_;
}

bool RefreshRule::yieldToEvents() {
    reads_.reset();
    platform::ui::EventLoop::instance().DoEvents();
    if (released())
        return false;
    reads_.emplace(device_.get());
    return true;
}

} // namespace main_window
