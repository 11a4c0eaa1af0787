#pragma once
// The program's one event loop. Everything runs on one thread: posted events,
// timer ticks and user input are dispatched between other work, or inside a
// wait that yields (DoEvents, waitWhile). A handler that throws is caught here
// and logged; it never ends the process.

#include "platform/ui/clock.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::ui {

class Timer;

// What a native front end adds to the loop: processing its own pending input
// and sleeping until input arrives or a deadline passes. A front end whose
// own loop dispatches ours sleeps until our next timer is due; wake tells it
// that an event was posted or a timer armed, so it dispatches in time.
struct NativePump {
    std::function<void()> processPending;
    std::function<void(std::int64_t maxWaitMs)> waitForInput;
    std::function<void()> wake;
};

class EventLoop {
  public:
    static EventLoop& instance();

    void setClock(std::shared_ptr<Clock> clock);
    Clock& clock() const { return runtime::programClock(); }
    std::int64_t nowMs() const { return clock().nowMs(); }
    // The installed clock when it is virtual, else null.
    VirtualClock* virtualClock() const;

    void setNativePump(NativePump pump);

    // Queues a call to run at the next dispatch.
    void post(std::function<void()> event, std::string label = "posted event");

    // Runs what is pending and due now: native input, the events posted before
    // this call, then each due timer once (missed ticks coalesce).
    void DoEvents();
    // The same without native input: for a front end whose own loop has just
    // processed it and now hands the turn to ours.
    void dispatchDue();

    // Yields until the predicate is false. With a virtual clock an idle wait
    // jumps time to the next due timer; with nothing left that could run, it
    // throws std::logic_error rather than hang.
    void waitWhile(const std::function<bool()>& stillWaiting);

    // Virtual clock only: moves time by ms, dispatching each timer as it falls
    // due on the way (then posted events), as if the program sat in a wait.
    void runFor(std::int64_t ms);

    // Runs a handler with the dispatcher's guard: an escaping exception is
    // logged with the label and swallowed. Returns false when it threw.
    bool invoke(const std::string& label, const std::function<void()>& handler);

    // How deep the dispatch is nested (0 outside any DoEvents).
    int depth() const { return depth_; }
    std::size_t pendingEvents() const { return posted_.size(); }
    // Earliest due time of an enabled timer.
    std::optional<std::int64_t> nextTimerDue() const;

    // Drops posted events and forgets timers (between tests).
    void reset();

    // Timers register themselves while armed.
    void armTimer(Timer* timer);
    void disarmTimer(Timer* timer);

  private:
    EventLoop();
    void dispatchPosted();
    void dispatchTimers();

    struct Posted {
        std::function<void()> call;
        std::string label;
    };

    NativePump pump_;
    std::deque<Posted> posted_;
    std::vector<Timer*> timers_;
    int depth_ = 0;
};

inline EventLoop& eventLoop() {
    return EventLoop::instance();
}

// The program's yields.
inline void DoEvents() {
    EventLoop::instance().DoEvents();
}
inline void waitWhile(const std::function<bool()>& stillWaiting) {
    EventLoop::instance().waitWhile(stillWaiting);
}

// Installs a fresh virtual clock for the life of the scope (tests), resetting
// the loop before and after; the real clock returns afterwards.
class VirtualClockScope {
  public:
    VirtualClockScope();
    ~VirtualClockScope();
    VirtualClockScope(const VirtualClockScope&) = delete;
    VirtualClockScope& operator=(const VirtualClockScope&) = delete;

    VirtualClock& clock() { return *clock_; }
    void advance(std::int64_t ms) { clock_->advance(ms); }
    void runFor(std::int64_t ms) { EventLoop::instance().runFor(ms); }

  private:
    std::shared_ptr<VirtualClock> clock_;
};

} // namespace platform::ui
