// One refresh of the Status tab from the values the device model already
// holds (no device read): the model alone, and with the Qt window kept in
// step. Each round flips the running circuit, so the drawing really changes.

#include "main_window/display/refresh_rule.h"
#include "main_window/display/tab_blocks.h"
#include "main_window/window/f_main.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/qt/qt_front_end.h"
#include "platform/ui/screen.h"
#include "platform/ui/scripted_message_boxes.h"
#include "shell/f_main_access.h"
#include "tests/support/demo/demo_device.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Sets up the main window on its own demo device for one benchmark. When withQt is false no front
// end is made, so only the model and its controls are refreshed.
class StatusWindow {
  public:
    explicit StatusWindow(bool withQt) {
        platform::ui::screen().reset();
        main_window::registerMainWindow();
        if (withQt) {
            platform::ui::qt::QtFrontEnd::ensureApplication();
            frontEnd_ = std::make_unique<platform::ui::qt::QtFrontEnd>();
        }
        // A reference dynamic_cast throws std::bad_cast if the shell's main window is not an
        // FMain.
        window_ = &dynamic_cast<main_window::FMain&>(shell::fMain());
        window_->setAppDevice(demo_.device());
        window_->m_DeviceModel()->setDevice(demo_.device());
        // The one device read, made before timing; refreshOnce works from what this read leaves in
        // the model.
        window_->m_DeviceModel()->ReadDevice(99);
        if (withQt)
            window_->Show();
        // No poll may read the device between the rounds.
        for (const char* timer : {"tmrOverview", "tmrActivity", "tmrShort"})
            if (auto* t = dynamic_cast<platform::ui::Timer*>(window_->find(timer)))
                t->setEnabled(false);
    }
    // Drops the main window before the front end that mirrors it is released, then resets the
    // screen so the next StatusWindow starts from an empty one.
    ~StatusWindow() {
        shell::dropMainWindow();
        frontEnd_.reset();
        shell::setMainWindowFactory(nullptr);
        platform::ui::screen().reset();
    }
    // Bit 0 takes running and bit 2 takes its opposite, so with the caller flipping running the
    // two bits swap every round. A fresh RefreshRule is built from the window each time.
    void refreshOnce(bool running) {
        auto out = window_->m_DeviceModel()->nvoBinaryOut();
        out->setBit0(running);
        out->setBit2(!running);
        main_window::RefreshRule rule(*window_);
        main_window::refreshStatusTab(*window_, rule);
    }
    // Runs pending events so that the Qt work queued by the refresh is counted in the same
    // iteration.
    void settle() { platform::ui::EventLoop::instance().DoEvents(); }

  private:
    platform::ui::ScriptedMessageBoxScope boxes_;
    test_support::DemoDevice demo_;
    std::unique_ptr<platform::ui::qt::QtFrontEnd> frontEnd_;
    main_window::FMain* window_ = nullptr;
};

void BM_StatusRefreshModel(benchmark::State& state) {
    StatusWindow window(false);
    bool running = false;
    for (auto _ : state) {
        window.refreshOnce(running = !running);
    }
}
BENCHMARK(BM_StatusRefreshModel)->Unit(benchmark::kMicrosecond);

void BM_StatusRefreshWithQt(benchmark::State& state) {
    StatusWindow window(true);
    bool running = false;
    for (auto _ : state) {
        window.refreshOnce(running = !running);
        window.settle();
    }
}
BENCHMARK(BM_StatusRefreshWithQt)->Unit(benchmark::kMicrosecond);

} // namespace
