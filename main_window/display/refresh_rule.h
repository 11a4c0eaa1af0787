#pragma once
// The refresh's error rule, in one place: every step of RefreshMainForm and
// of its tab blocks runs through it. A failing step is logged as
// "Error - <description> Line <label> RefreshMainForm - Error #<number>";
// under label 30 (the device state and the Master enforcement) it also marks
// communication as lost. Then the refresh goes on:
//   step()   a plain statement: with the next statement;
//   test()   an if / else-if condition: a throwing condition counts as met,
//            so the branch it guards runs (and no later branch);
//   select() the value a selection chooses its case by: a throwing value
//            gives nothing, so no case runs.
// A failed last statement of a branch simply falls through to what follows
// the if chain, which is what step() does.
//
// The rule also holds the device model and the device the refresh started
// with, so neither is released under it; a refresh that yields asks
// yieldToEvents() and stops when the plug-in ended or the device was rebound
// while the events ran. While it holds the device, the refresh reads the
// network database on one snapshot (platform/lns/read_scope.h): a write of
// the refresh ends it and starts a new one, so the write lands and is read
// back; a yield lets it go, so what the events write, or other programs,
// is read after the yield and no snapshot is held while a handler waits.

#include "platform/lns/read_scope.h"
#include "platform/runtime/error_scope.h"

#include <memory>
#include <optional>
#include <type_traits>

namespace device {
class VANTORXWSHP;
}
namespace platform::lns {
class AppDevice;
}

namespace main_window {

class FMain;

class RefreshRule {
  public:
    explicit RefreshRule(FMain& window);

    // The line label of the statements that follow.
    void label(int value) { label_ = value; }
    int currentLabel() const { return label_; }

    template <class F> bool step(F&& statement) { return scope_.step(label_, std::forward<F>(statement)); }

    template <class F> bool test(F&& condition) { return scope_.test(label_, std::forward<F>(condition)); }

    template <class F, class T = std::invoke_result_t<F>> std::optional<T> select(F&& value) {
        return scope_.value(
            label_, [&] { return std::optional<T>(std::forward<F>(value)()); }, std::optional<T>());
    }

    int failures() const { return scope_.failures(); }

    // Keeps the window's device model and device for the refresh's run.
    void holdDevice();
    // The window was unloaded, or its device model or device is no longer
    // the one held: nothing more may be touched.
    bool released() const;
    // One yield to pending events; false when the refresh must stop.
    bool yieldToEvents();

  private:
    void report(const platform::runtime::PlatformError& error, int label);

    FMain& window_;
    int label_ = 0;
    platform::runtime::ErrorScope scope_;
    std::shared_ptr<device::VANTORXWSHP> model_;
    std::shared_ptr<platform::lns::AppDevice> device_;
    std::optional<platform::lns::ReadScope> reads_;
};

} // namespace main_window
