#pragma once
// Fault injection and call record for tests; one per object server, shared by
// every object below it.
//
// Operation names: "<Object>.<Member>" for gets and methods
// ("NetworkVariable.Value", "AppDevice.Wink"), "<Object>.<Member>=" for puts
// ("NetworkVariable.FormatName="). The object name is the object's Name() (a
// point's name, a configuration property's type name). An empty objectName in
// a rule matches every object; names compare without case.

#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace platform::lns {

enum class Times { Once, Always };

struct LnsCall {
    std::string operation;
    std::string objectName;
    friend bool operator==(const LnsCall&, const LnsCall&) = default;
};

class FaultInjector {
  public:
    // The next matching call (every one with Times::Always) throws
    // PlatformError{number, kLnsSource, description} instead of running.
    void raise(const std::string& operation, const std::string& objectName, std::int32_t number,
               const std::string& description, Times times = Times::Once);

    // A matching text get (Value, FormatName, Name, ProgramId, ...) returns
    // text instead of what the object holds.
    void returnText(const std::string& operation, const std::string& objectName, const std::string& text,
                    Times times = Times::Always);

    // The calls made so far, oldest first. Only the newest kMaxCalls are
    // kept, so a long-running program does not grow without end.
    std::vector<LnsCall> calls() const;
    static constexpr std::size_t kMaxCalls = 100000;

    // Drops every rule and the call record.
    void clear();
    void clearCalls();

    // Called by the objects at the start of every operation: records the
    // call, throws a matching fault, gives a scripted text if there is one.
    std::optional<std::string> enter(const std::string& operation, const std::string& objectName);

  private:
    struct Rule {
        std::string operation;
        std::string objectName;
        Times times;
        bool raises;
        std::int32_t number;
        std::string text; // description or scripted text
    };
    mutable std::mutex mutex_;
    std::vector<Rule> rules_;
    std::deque<LnsCall> calls_;
};

} // namespace platform::lns
