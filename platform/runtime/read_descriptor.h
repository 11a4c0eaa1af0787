#pragma once
// Reading an open file to its end or to a cap, through the retries an
// interrupted read(2) needs. Shared by the readers that open without
// blocking so that a pipe at a file's name is refused rather than waited on.

#include <cstddef>
#include <string>

namespace platform::runtime {

// Reads up to `maxBytes` of what `fd` holds into `text`. False when a read
// failed (errno tells why); `text` then holds what came before it.
bool readUpTo(int fd, std::size_t maxBytes, std::string& text);

} // namespace platform::runtime
