/*
 * Scripts faults and results for calls under test and keeps a bounded record of the calls made.
 * Rules, the record and the recordOnly filter sit under one mutex, while active_ mirrors
 * "listening or any rule" so that enter can return without taking the lock when neither holds.
 * Every change to rules_ or listening_ calls updateActive under the lock to keep that mirror true.
 * enterSlow records a call first, then applies the first matching rule.
 */
#include "platform/runtime/fault_injector.h"

#include "platform/runtime/platform_error.h"

#include <algorithm>
#include <charconv>
#include <strings.h>

namespace platform::runtime {

namespace {

// The lengths are compared first, so strncasecmp over objectName's length covers every character
// of both: "point1" matches "POINT1", but "point" does not match "point1".
bool sameName(const std::string& ruleName, std::string_view objectName) {
    return ruleName.size() == objectName.size() &&
           ::strncasecmp(ruleName.data(), objectName.data(), objectName.size()) == 0;
}

} // namespace

FaultInjector::FaultInjector(std::string source) : source_(std::move(source)) {}

void FaultInjector::addRule(Rule rule) {
    std::lock_guard lock(mutex_);
    rules_.push_back(std::move(rule));
    updateActive();
}

void FaultInjector::updateActive() {
    // Called with the mutex held after each change to rules_ or listening_.
    active_.store(listening_.load(std::memory_order_relaxed) || !rules_.empty(), std::memory_order_relaxed);
}

void FaultInjector::raise(const std::string& operation, const std::string& objectName, std::int32_t number,
                          const std::string& description, Times times) {
    addRule({operation, objectName, times, true, number, description});
}

void FaultInjector::returnText(const std::string& operation, const std::string& objectName,
                               const std::string& text, Times times) {
    addRule({operation, objectName, times, false, 0, text});
}

void FaultInjector::returnNumber(const std::string& operation, const std::string& objectName,
                                 std::int32_t value, Times times) {
    // The number is kept as its decimal text and parsed back by enterNumber, so -5 is stored as
    // "-5".
    addRule({operation, objectName, times, false, 0, std::to_string(value)});
}

void FaultInjector::listen(bool on) {
    std::lock_guard lock(mutex_);
    listening_.store(on, std::memory_order_relaxed);
    updateActive();
}

void FaultInjector::recordOnly(std::vector<std::string> operations) {
    std::lock_guard lock(mutex_);
    recorded_ = std::move(operations);
}

std::vector<RecordedCall> FaultInjector::calls() const {
    std::lock_guard lock(mutex_);
    return {calls_.begin(), calls_.end()};
}

void FaultInjector::clear() {
    std::lock_guard lock(mutex_);
    rules_.clear();
    calls_.clear();
    updateActive();
}

void FaultInjector::clearCalls() {
    std::lock_guard lock(mutex_);
    calls_.clear();
    // Unlike clear, this turns listening on, so calls made after it are recorded even if no one
    // listened before.
    listening_.store(true, std::memory_order_relaxed);
    updateActive();
}

std::optional<std::string> FaultInjector::enterSlow(std::string_view operation, std::string_view objectName,
                                                    std::string_view argumentType,
                                                    std::string_view argument) {
    std::lock_guard lock(mutex_);
    if (listening_.load(std::memory_order_relaxed))
        pushCall(operation, objectName, argumentType, argument);
    // Rules are tried in the order they were added. The first whose operation matches exactly and
    // whose object name is empty or equal without case wins, so an earlier Always rule hides later
    // rules for the same call.
    for (auto it = rules_.begin(); it != rules_.end(); ++it) {
        if (it->operation != operation || (!it->objectName.empty() && !sameName(it->objectName, objectName)))
            continue;
        // Copied before erase, because erasing invalidates it. A Once rule is used up even when it
        // then throws.
        Rule rule = *it;
        if (rule.times == Times::Once) {
            rules_.erase(it);
            updateActive();
        }
        if (rule.raises)
            throw PlatformError(rule.number, source_, rule.text);
        return rule.text;
    }
    return std::nullopt;
}

void FaultInjector::record(std::string_view operation, std::string_view objectName,
                           std::string_view argumentType, std::string_view argument) {
    std::lock_guard lock(mutex_);
    if (listening_.load(std::memory_order_relaxed))
        pushCall(operation, objectName, argumentType, argument);
}

void FaultInjector::pushCall(std::string_view operation, std::string_view objectName,
                             std::string_view argumentType, std::string_view argument) {
    // Operations outside a non-empty recordOnly list are dropped here, after the listening check,
    // so rules are still applied to them.
    if (!recorded_.empty() && std::find(recorded_.begin(), recorded_.end(), operation) == recorded_.end())
        return;
    // When the record is full the oldest entry goes first, so the deque never holds more than
    // kMaxCalls.
    if (calls_.size() >= kMaxCalls)
        calls_.pop_front();
    calls_.push_back(
        {std::string(operation), std::string(objectName), std::string(argumentType), std::string(argument)});
}

void FaultInjector::recordResult(std::string_view operation, std::string result) {
    std::lock_guard lock(mutex_);
    if (!listening_.load(std::memory_order_relaxed))
        return;
    // Searched newest first, so of two recorded calls of the operation the later one gets the
    // result. If none is recorded, for instance because recordOnly filtered it out, the result is
    // dropped.
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it) {
        if (it->operation == operation) {
            it->result = std::move(result);
            return;
        }
    }
}

std::optional<std::int32_t> FaultInjector::enterNumber(std::string_view operation,
                                                       std::string_view objectName,
                                                       std::string_view argumentType,
                                                       std::string_view argument) {
    auto text = enter(operation, objectName, argumentType, argument);
    if (!text)
        return std::nullopt;
    std::int32_t value = 0;
    // A scripted text that is not entirely a decimal int32, such as "12x", "+5" or "abc", gives no
    // scripted number. A raising rule has already thrown inside enter.
    auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (ec != std::errc() || end != text->data() + text->size())
        return std::nullopt;
    return value;
}

} // namespace platform::runtime
