#pragma once
// Fault injection and call record of the resource catalog component, for
// tests: the object server's kind (platform/runtime/fault_injector.h), one
// for the process as the catalog's handles are.
//
// Operations, with the object name each is recorded under: "ResourceCatalog.Open"
// (the catalog root), "ResourceCatalog.Find" (the program ID),
// "ResourceCatalog.AddDirectory" (the folder), "ResourceCatalog.Refresh",
// "ResourceCatalog.Close", "ResourceFile.Open" (the file name),
// "ResourceFile.Close" and "FunctionalProfileReader.ReadProfile" (the profile
// key). A rule raises instead of running the call, or, given with
// returnNumber, makes the call report that status without doing anything.
//
// A recorded call keeps the call's other in-arguments, in order, with their
// types ("Integer" for 16 bits, "Long" for 32), TAB-separated: Open the mode;
// Find the catalog handle, scope, kind and reserved number; ResourceFile.Open
// the access kind, version and reserved number; the others the handle they
// were given. Its result is the status the call reported; Find's, when it
// found a file, is followed by the file name and the first and second value
// (TAB-separated). A call that raised has no result.

#include "platform/runtime/fault_injector.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform::catalog {

runtime::FaultInjector& catalogFaults();

namespace detail {

// Opens every call of the component. Without a listener or a rule it costs
// one atomic load; otherwise it records the call, raises an injected fault
// or takes a scripted status, and at its end records what the call reported.
class CatalogCall {
  public:
    template <class Name, class... Numbers>
    CatalogCall(std::string_view operation, const Name& objectName, std::int32_t& status,
                Numbers... arguments)
        : operation_(operation), status_(status) {
        if (!catalogFaults().active())
            return;
        std::string types, texts;
        (append(types, texts, arguments), ...);
        start(nameText(objectName), types, texts);
    }
    ~CatalogCall();
    CatalogCall(const CatalogCall&) = delete;
    CatalogCall& operator=(const CatalogCall&) = delete;

    // A rule gave the status: the call does nothing else.
    bool scripted() const { return scripted_; }
    // What Find found, for its record.
    void found(const std::string& fileName, std::int32_t firstValue, std::int32_t secondValue);

  private:
    static std::string nameText(std::string_view name) { return std::string(name); }
    static std::string nameText(std::int16_t number) { return std::to_string(number); }
    template <class Number> static void append(std::string& types, std::string& texts, Number value) {
        static_assert(std::is_same_v<Number, std::int16_t> || std::is_same_v<Number, std::int32_t>);
        if (!types.empty()) {
            types += '\t';
            texts += '\t';
        }
        types += std::is_same_v<Number, std::int16_t> ? "Integer" : "Long";
        texts += std::to_string(value);
    }
    void start(const std::string& objectName, const std::string& types, const std::string& texts);

    std::string_view operation_;
    std::int32_t& status_;
    bool scripted_ = false;
    bool recording_ = false;
    std::string found_;
};

} // namespace detail

} // namespace platform::catalog
