/*
 * Holds rules that make object server calls fail or answer with set text, and a bounded record of
 * the calls made. raise and returnText append rules; enter logs each call and applies the first
 * matching rule, either by throwing a PlatformError or by returning its text. One mutex guards the
 * rules and the record alike.
 */
#include "platform/lns/fault_injector.h"

#include "platform/lns/lns_errors.h"
#include "platform/runtime/platform_error.h"

#include <strings.h>

namespace platform::lns {

void FaultInjector::raise(const std::string& operation, const std::string& objectName, std::int32_t number,
                          const std::string& description, Times times) {
    std::lock_guard lock(mutex_);
    rules_.push_back({operation, objectName, times, true, number, description});
}

void FaultInjector::returnText(const std::string& operation, const std::string& objectName,
                               const std::string& text, Times times) {
    std::lock_guard lock(mutex_);
    rules_.push_back({operation, objectName, times, false, 0, text});
}

std::vector<LnsCall> FaultInjector::calls() const {
    std::lock_guard lock(mutex_);
    // A copy, so calls recorded later leave the returned list unchanged.
    return {calls_.begin(), calls_.end()};
}

void FaultInjector::clear() {
    std::lock_guard lock(mutex_);
    rules_.clear();
    calls_.clear();
}

void FaultInjector::clearCalls() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

std::optional<std::string> FaultInjector::enter(const std::string& operation, const std::string& objectName) {
    std::lock_guard lock(mutex_);
    // At most kMaxCalls entries are kept; the oldest is dropped first.
    if (calls_.size() >= kMaxCalls)
        calls_.pop_front();
    calls_.push_back({operation, objectName});
    // Rules are tried in the order they were added and the first match wins, so an earlier rule
    // that is not Once hides later ones for the same call.
    for (auto it = rules_.begin(); it != rules_.end(); ++it) {
        if (it->operation != operation ||
            (!it->objectName.empty() && ::strcasecmp(it->objectName.c_str(), objectName.c_str()) != 0))
            continue;
        // Copied before erase, since erase invalidates the iterator.
        Rule rule = *it;
        if (rule.times == Times::Once)
            rules_.erase(it);
        if (rule.raises)
            throw runtime::PlatformError(rule.number, kLnsSource, rule.text);
        return rule.text;
    }
    return std::nullopt;
}

} // namespace platform::lns
