#pragma once
// Every platform call reports failure by throwing a PlatformError, the way the
// original platform raised an error with a number, a source and a description.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace platform::runtime {

struct PlatformError : std::runtime_error {
    PlatformError(std::int32_t number, std::string source, std::string description)
        : std::runtime_error(description), number(number), source(std::move(source)),
          description(std::move(description)) {}

    std::int32_t number;
    std::string source;
    std::string description;
};

} // namespace platform::runtime
