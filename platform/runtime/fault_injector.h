#pragma once
// Fault injection and call record for tests, shared by the platform's
// components (the object server has one per server, the resource catalog one
// per process).
//
// Operation names: "<Object>.<Member>" for gets and methods
// ("NetworkVariable.Value", "AppDevice.Wink"), "<Object>.<Member>=" for puts
// ("NetworkVariable.FormatName="). The object name is the object's Name() (a
// point's name, a configuration property's type name). An empty objectName in
// a rule matches every object; names compare without case.
//
// A program run without a test pays one relaxed atomic load per call: calls
// are recorded only while someone listens, and rules are looked at only
// while there are any.

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::runtime {

enum class Times { Once, Always };

// One call as made. argumentType and argument name what the call was given:
// the name ("String") or position ("Long") of an Item look-up, the variant
// type ("String", "Double", "Long", "Integer", "Byte", "Boolean") and text of
// a value put; both empty for a call without one. A call given several
// arguments lists their types and texts in order, separated by TAB. result
// is what the call reported, for the components that record it (the
// resource catalog's status and what Find found); empty otherwise.
struct RecordedCall {
    std::string operation;
    std::string objectName;
    std::string argumentType;
    std::string argument;
    std::string result = {};
    friend bool operator==(const RecordedCall&, const RecordedCall&) = default;
};

class FaultInjector {
  public:
    // source: the Source of the errors raised ("LNS Object Server").
    explicit FaultInjector(std::string source);

    // The next matching call (every one with Times::Always) throws
    // PlatformError{number, source, description} instead of running.
    void raise(const std::string& operation, const std::string& objectName, std::int32_t number,
               const std::string& description, Times times = Times::Once);

    // A matching text get (Value, FormatName, Name, ProgramId, ...) returns
    // text instead of what the object holds.
    void returnText(const std::string& operation, const std::string& objectName, const std::string& text,
                    Times times = Times::Always);

    // A matching numeric get (AppDevice.State, AppDevice.CommissionStatus,
    // System.ManagementMode, a catalog call's status ...) gives value, which
    // need not be one the platform lets a put set.
    void returnNumber(const std::string& operation, const std::string& objectName, std::int32_t value,
                      Times times = Times::Always);

    // Keeps a record of the calls from now on (on) or stops keeping one.
    // clearCalls() listens too: a test clears the record to read it later.
    void listen(bool on = true);
    bool listening() const { return listening_.load(std::memory_order_relaxed); }
    // Keeps the record to these operations from now on (every one when
    // empty, as at first): a program that looks at a few kinds of call out
    // of many thousands (a fuzz target checking value puts) then pays for
    // recording those only. Rules still see every call.
    void recordOnly(std::vector<std::string> operations);
    // Whether a call has anything to do here (a listener or a rule): a
    // caller that builds its argument texts asks this first, so that a
    // program without a test pays the one load.
    bool active() const { return active_.load(std::memory_order_relaxed); }

    // The calls made while listening, oldest first. Only the newest kMaxCalls
    // are kept, so a long-running program does not grow without end.
    std::vector<RecordedCall> calls() const;
    static constexpr std::size_t kMaxCalls = 100000;

    // Drops every rule and the call record (listening stays as it is).
    void clear();
    // Drops the call record and listens from now on.
    void clearCalls();

    // Called by the objects at the start of every operation: records the
    // call, throws a matching fault, gives a scripted text if there is one.
    std::optional<std::string> enter(std::string_view operation, std::string_view objectName,
                                     std::string_view argumentType = {}, std::string_view argument = {}) {
        if (!active_.load(std::memory_order_relaxed))
            return std::nullopt;
        return enterSlow(operation, objectName, argumentType, argument);
    }
    // The same for a numeric get: the scripted number, if there is one.
    std::optional<std::int32_t> enterNumber(std::string_view operation, std::string_view objectName,
                                            std::string_view argumentType = {},
                                            std::string_view argument = {});

    // Records a call without looking at the rules, for a component that
    // keeps a record only (nothing while not listening).
    void record(std::string_view operation, std::string_view objectName, std::string_view argumentType = {},
                std::string_view argument = {});

    // Sets the result of the newest recorded call of the operation (nothing
    // while not listening).
    void recordResult(std::string_view operation, std::string result);

  private:
    struct Rule {
        std::string operation;
        std::string objectName;
        Times times;
        bool raises;
        std::int32_t number;
        std::string text; // description or scripted text
    };
    std::optional<std::string> enterSlow(std::string_view operation, std::string_view objectName,
                                         std::string_view argumentType, std::string_view argument);
    void addRule(Rule rule);
    // With the lock held.
    void pushCall(std::string_view operation, std::string_view objectName, std::string_view argumentType,
                  std::string_view argument);
    void updateActive();

    std::string source_;
    mutable std::mutex mutex_;
    std::vector<Rule> rules_;
    std::deque<RecordedCall> calls_;
    std::vector<std::string> recorded_; // empty: every operation
    std::atomic<bool> listening_{false};
    // listening_ or rules present: whether enter has anything to do.
    std::atomic<bool> active_{false};
};

} // namespace platform::runtime
