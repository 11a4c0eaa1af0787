#pragma once
// The process-wide error object. Most failures travel as PlatformError
// exceptions; this object serves the places that rely on "an error is pending"
// or that set a number without raising (a failed registry write, for one).

#include "platform/runtime/platform_error.h"

#include <cstdint>
#include <string>

namespace platform::runtime {

class ErrObject {
  public:
    std::int32_t Number() const { return number_; }
    const std::string& Source() const { return source_; }
    const std::string& Description() const { return description_; }

    void setNumber(std::int32_t number) { number_ = number; }
    void setSource(std::string source) { source_ = std::move(source); }
    void setDescription(std::string description) { description_ = std::move(description); }

    // Takes over number, source and description of a caught error.
    void set(const PlatformError& error);
    void Clear();
    // Throws a PlatformError; an empty description takes the standard text.
    [[noreturn]] void Raise(std::int32_t number, const std::string& source = {},
                            const std::string& description = {});

  private:
    std::int32_t number_ = 0;
    std::string source_;
    std::string description_;
};

// The one error object of the process (the program runs on one thread).
ErrObject& Err();

} // namespace platform::runtime
