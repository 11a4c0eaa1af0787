/*
 * Implements the single-threaded dispatcher. Posted calls wait in a FIFO deque, and armed timers
 * sit in a list until the clock reaches their due time. Native input arrives through an optional
 * pump. DoEvents and dispatchDue each run one pass, while waitWhile and runFor repeat passes,
 * sleeping or, with a virtual clock, jumping time forward. Posted events and native input run
 * through invoke, which logs and swallows exceptions, and an RAII guard counts nested passes in
 * depth_.
 */
#include "platform/ui/event_loop.h"

#include "platform/runtime/error_scope.h"
#include "platform/runtime/log_sink.h"
#include "platform/ui/controls.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

namespace platform::ui {

namespace {
constexpr const char* kUnhandledHead = "Run-time error '";
constexpr const char* kUnhandledMid = "': ";
constexpr const char* kUnhandledIn = " in ";
constexpr const char* kNothingToWaitFor = "waitWhile: the condition can never change (no timer, no event)";
constexpr const char* kRunForNeedsVirtual = "runFor needs the virtual clock";
// Longest sleep of an idle real-clock wait, so a predicate that changes by
// itself (a child process, a file) is seen soon.
constexpr std::int64_t kIdleSliceMs = 20;
} // namespace

EventLoop& EventLoop::instance() {
    // Never destroyed: forms and timers may outlive static destruction order.
    static EventLoop* loop = new EventLoop();
    return *loop;
}

EventLoop::EventLoop() = default;

void EventLoop::setClock(std::shared_ptr<Clock> clock) {
    runtime::setProgramClock(std::move(clock));
    // Armed timers count from the new clock's now.
    auto timers = timers_;
    for (Timer* t : timers)
        t->rearm();
}

VirtualClock* EventLoop::virtualClock() const {
    Clock& current = clock();
    // The cast relies on isVirtual being true only for a VirtualClock.
    return current.isVirtual() ? static_cast<VirtualClock*>(&current) : nullptr;
}

void EventLoop::setNativePump(NativePump pump) {
    pump_ = std::move(pump);
}

void EventLoop::post(std::function<void()> event, std::string label) {
    posted_.push_back({std::move(event), std::move(label)});
    if (pump_.wake)
        pump_.wake();
}

// Any exception becomes a platform error and is logged as, for example, "Run-time error '5':
// <description> in posted event" for error 5 with the default label.
bool EventLoop::invoke(const std::string& label, const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (...) {
        auto e = runtime::toPlatformError(std::current_exception());
        runtime::writeLog(kUnhandledHead + std::to_string(e.number) + kUnhandledMid + e.description +
                          kUnhandledIn + label);
        return false;
    }
}

namespace {
// One level of dispatch for the life of the scope.
struct Nested {
    explicit Nested(int& depth) : d(depth) { ++d; }
    // Restores depth_ also when a pass throws.
    ~Nested() { --d; }
    Nested(const Nested&) = delete;
    Nested& operator=(const Nested&) = delete;
    int& d;
};
} // namespace

void EventLoop::DoEvents() {
    Nested nested(depth_);
    if (pump_.processPending)
        invoke("native input", pump_.processPending);
    dispatchPosted();
    dispatchTimers();
}

void EventLoop::dispatchDue() {
    Nested nested(depth_);
    dispatchPosted();
    dispatchTimers();
}

void EventLoop::dispatchPosted() {
    // Only what was queued before this dispatch: an event that posts another
    // does not keep this one going.
    std::size_t n = posted_.size();
    // n caps the pass: with three queued events, a fourth posted by the first waits for the next
    // dispatch. The empty check covers a handler that cleared the queue, for example through
    // reset.
    for (std::size_t i = 0; i < n && !posted_.empty(); ++i) {
        Posted p = std::move(posted_.front());
        posted_.pop_front();
        invoke(p.label, p.call);
    }
}

// Collects the due timers first, then fires them ordered by due time; ties keep registration
// order. At now 120, a timer due at 90 fires before one due at 100.
void EventLoop::dispatchTimers() {
    std::int64_t now = nowMs();
    std::vector<Timer*> due;
    for (Timer* t : timers_)
        if (t->due() <= now)
            due.push_back(t);
    std::stable_sort(due.begin(), due.end(), [](Timer* a, Timer* b) { return a->due() < b->due(); });
    for (Timer* t : due) {
        // An earlier handler may have stopped, restarted or unloaded it.
        if (std::find(timers_.begin(), timers_.end(), t) == timers_.end() || t->due() > now)
            continue;
        t->fire();
    }
}

// Empty when no timer is armed.
std::optional<std::int64_t> EventLoop::nextTimerDue() const {
    std::optional<std::int64_t> next;
    for (Timer* t : timers_)
        if (!next || t->due() < *next)
            next = t->due();
    return next;
}

void EventLoop::waitWhile(const std::function<bool()>& stillWaiting) {
    while (stillWaiting()) {
        DoEvents();
        // Checked again so a handler that ended the wait does not lead to a sleep.
        if (!stillWaiting())
            return;
        if (!posted_.empty())
            continue;
        auto next = nextTimerDue();
        std::int64_t now = nowMs();
        if (auto* vc = virtualClock()) {
            if (!next)
                throw std::logic_error(kNothingToWaitFor);
            // Never moves time backward: an overdue timer keeps the current time.
            vc->setNow(std::max(now, *next));
            continue;
        }
        // Example: now 1000 and next due 1005 waits 5 ms; due 1500 waits one 20 ms slice; overdue
        // gives 0, so it loops without sleeping.
        std::int64_t wait = next ? std::clamp<std::int64_t>(*next - now, 0, kIdleSliceMs) : kIdleSliceMs;
        if (wait <= 0)
            continue;
        if (pump_.waitForInput)
            pump_.waitForInput(wait);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(wait));
    }
}

void EventLoop::runFor(std::int64_t ms) {
    auto* vc = virtualClock();
    if (!vc)
        throw std::logic_error(kRunForNeedsVirtual);
    // A negative ms counts as 0. Example: now 0, ms 250, timer interval 100: passes at 0, 100 and
    // 200; the next due 300 is past the target, so time jumps to 250 for a last pass.
    std::int64_t target = vc->nowMs() + std::max<std::int64_t>(ms, 0);
    for (;;) {
        DoEvents();
        auto next = nextTimerDue();
        if (!next || *next > target)
            break;
        vc->setNow(std::max(vc->nowMs(), *next));
    }
    vc->setNow(target);
    DoEvents();
}

void EventLoop::reset() {
    posted_.clear();
    // Disarms a copy, since disarming may edit timers_.
    auto timers = timers_;
    for (Timer* t : timers)
        t->disarm();
    timers_.clear();
}

void EventLoop::armTimer(Timer* timer) {
    // Never registers a timer twice.
    if (std::find(timers_.begin(), timers_.end(), timer) == timers_.end())
        timers_.push_back(timer);
    // Also when it was armed already: it may be due sooner now.
    if (pump_.wake)
        pump_.wake();
}

void EventLoop::disarmTimer(Timer* timer) {
    timers_.erase(std::remove(timers_.begin(), timers_.end(), timer), timers_.end());
}

VirtualClockScope::VirtualClockScope() : clock_(std::make_shared<VirtualClock>()) {
    // Resets before the clock changes, so nothing queued under the old clock survives.
    EventLoop::instance().reset();
    EventLoop::instance().setClock(clock_);
}

VirtualClockScope::~VirtualClockScope() {
    EventLoop::instance().reset();
    EventLoop::instance().setClock(nullptr);
}

} // namespace platform::ui
