/*
 * Provides a real clock on the system clocks and a virtual one whose milliseconds move only on
 * request, plus the process-wide program clock that setProgramClock() swaps.
 * secondsSinceMidnight() builds on whichever wallTime() the subclass supplies. A VirtualClock
 * derives its wall time from the start time plus the milliseconds gone by since the wall time was
 * last set.
 */
#include "platform/runtime/clock.h"

#include <ctime>

namespace platform::runtime {

// Uses the local time zone. Example: 08:30:15.250 local time gives 8×3600 + 30×60 + 15 + 0.25 =
// 30615.25.
double Clock::secondsSinceMidnight() const {
    auto t = wallTime();
    std::time_t secs = std::chrono::system_clock::to_time_t(t);
    std::tm local{};
    localtime_r(&secs, &local);
    auto frac = t - std::chrono::system_clock::from_time_t(secs);
    return local.tm_hour * double{kSecondsPerHour} + local.tm_min * double{kSecondsPerMinute} + local.tm_sec +
           std::chrono::duration<double>(frac).count();
}

std::int64_t RealClock::nowMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::chrono::system_clock::time_point RealClock::wallTime() const {
    return std::chrono::system_clock::now();
}

namespace {
std::chrono::system_clock::time_point defaultStart() {
    // 2026-01-01 08:00:00 UTC
    return std::chrono::system_clock::time_point{std::chrono::seconds{1767254400 + 8 * kSecondsPerHour}};
}
} // namespace

VirtualClock::VirtualClock() : VirtualClock(defaultStart()) {}
VirtualClock::VirtualClock(std::chrono::system_clock::time_point start) : start_(start) {}

// The wall time moves together with now_, anchored at startMs_ since the last setWallTime().
std::chrono::system_clock::time_point VirtualClock::wallTime() const {
    return start_ + std::chrono::milliseconds{now_ - startMs_};
}

// Zero and negative steps are ignored, so virtual time never goes back.
void VirtualClock::advance(std::int64_t ms) {
    if (ms > 0)
        now_ += ms;
}

// Only a later time is taken; an earlier one leaves now_ as it is.
void VirtualClock::setNow(std::int64_t ms) {
    if (ms > now_)
        now_ = ms;
}

// Re-anchors the wall time: `at` corresponds to the current now_, and later advances add to it.
void VirtualClock::setWallTime(std::chrono::system_clock::time_point at) {
    start_ = at;
    startMs_ = now_;
}

namespace {
std::shared_ptr<Clock>& currentClock() {
    // The holder is allocated once and never deleted, so it stays valid for code that runs during
    // exit.
    static auto* clock = new std::shared_ptr<Clock>(std::make_shared<RealClock>());
    return *clock;
}
} // namespace

Clock& programClock() {
    return *currentClock();
}

// A null clock installs a fresh RealClock.
void setProgramClock(std::shared_ptr<Clock> clock) {
    currentClock() = clock ? std::move(clock) : std::make_shared<RealClock>();
}

} // namespace platform::runtime
