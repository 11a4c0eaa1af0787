#pragma once
// The program's time: a real clock in the program, a virtual one in tests so
// that a timer tick in the middle of a command is reproducible. The event loop
// times its timers by it; the device model prints the time of day by it
// without depending on the window toolkit.

#include <chrono>
#include <cstdint>
#include <memory>

namespace platform::runtime {

// The seconds of a minute, an hour and a day.
inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

class Clock {
  public:
    virtual ~Clock() = default;
    // Milliseconds on a steady scale; only differences matter.
    virtual std::int64_t nowMs() const = 0;
    // Wall-clock time (time of day and date).
    virtual std::chrono::system_clock::time_point wallTime() const = 0;
    // Seconds since local midnight, with fractions.
    double secondsSinceMidnight() const;
    // True when time moves only by advance(); the loop then jumps to the next
    // due timer instead of sleeping.
    virtual bool isVirtual() const { return false; }
};

class RealClock : public Clock {
  public:
    std::int64_t nowMs() const override;
    std::chrono::system_clock::time_point wallTime() const override;
};

class VirtualClock : public Clock {
  public:
    // Starts at 0 ms and at the given wall time (default 2026-01-01 08:00 UTC).
    VirtualClock();
    explicit VirtualClock(std::chrono::system_clock::time_point start);

    std::int64_t nowMs() const override { return now_; }
    std::chrono::system_clock::time_point wallTime() const override;
    bool isVirtual() const override { return true; }

    // Moves time on; nothing runs (the event loop's runFor() also dispatches).
    void advance(std::int64_t ms);
    void setNow(std::int64_t ms);
    void setWallTime(std::chrono::system_clock::time_point at);

  private:
    std::int64_t now_ = 0;
    std::chrono::system_clock::time_point start_;
    std::int64_t startMs_ = 0;
};

// The clock the program runs on: the real one unless another was set.
Clock& programClock();
// Null puts the real clock back.
void setProgramClock(std::shared_ptr<Clock> clock);

} // namespace platform::runtime
