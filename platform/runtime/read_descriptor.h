#pragma once
// Reading an open file to its end or to a cap, through the retries an
// interrupted read(2) needs. Shared by the readers that open without
// blocking so that a pipe at a file's name is refused rather than waited on.

#include <cstddef>
#include <filesystem>
#include <string>
#include <sys/types.h>

namespace platform::runtime {

// A file opened for reading, closed when it goes. It is opened without
// blocking, so a pipe or a device at the name is never waited on, and is
// open only when it is a regular file.
class RegularFile {
  public:
    enum class Failure { None, Open, Stat, NotRegular };

    explicit RegularFile(const std::filesystem::path& path);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    // None when open; otherwise the step that failed, with its errno (none
    // for NotRegular).
    Failure failure() const { return failure_; }
    int error() const { return error_; }
    int fd() const { return fd_; }
    off_t size() const { return size_; }

  private:
    int fd_ = -1;
    Failure failure_ = Failure::None;
    int error_ = 0;
    off_t size_ = 0;
};

// Reads up to `maxBytes` of what `fd` holds into `text`. False when a read
// failed (errno tells why); `text` then holds what came before it.
bool readUpTo(int fd, std::size_t maxBytes, std::string& text);

} // namespace platform::runtime
