/*
 * RegularFile opens a name without blocking and keeps the descriptor only after fstat shows a
 * regular file; otherwise it records which step failed. readUpTo then fills a string from any
 * descriptor, up to a cap.
 */
#include "platform/runtime/read_descriptor.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::runtime {

RegularFile::RegularFile(const std::filesystem::path& path)
    : fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
    if (fd_ < 0) {
        failure_ = Failure::Open;
        error_ = errno;
        return;
    }
    struct stat status {};
    if (::fstat(fd_, &status) != 0) {
        failure_ = Failure::Stat;
        error_ = errno;
    } else if (!S_ISREG(status.st_mode)) {
        failure_ = Failure::NotRegular;
    } else {
        size_ = status.st_size;
        return;
    }
    ::close(fd_);
    fd_ = -1;
}

RegularFile::~RegularFile() {
    if (fd_ >= 0)
        ::close(fd_);
}

bool readUpTo(int fd, std::size_t maxBytes, std::string& text) {
    // The string is sized to the cap first and trimmed to what arrived; a read of 0 at end of
    // file, or an error, stops the loop.
    text.assign(maxBytes, '\0');
    std::size_t filled = 0;
    bool ok = true;
    while (filled < text.size()) {
        const ssize_t got = ::read(fd, text.data() + filled, text.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            ok = false;
        if (got <= 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    text.resize(filled);
    return ok;
}

} // namespace platform::runtime
