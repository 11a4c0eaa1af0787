#include "platform/runtime/read_descriptor.h"

#include <cerrno>
#include <unistd.h>

namespace platform::runtime {

bool readUpTo(int fd, std::size_t maxBytes, std::string& text) {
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
