/*
 * Describes what lies at a path when it is not a regular file, taken from symlink_status, so a
 * link is described as a link and a pipe is never opened.
 */
#include "platform/runtime/file_kind.h"

#include <system_error>

namespace platform::runtime {

namespace {

namespace fs = std::filesystem;

constexpr const char* kNotRegularTail = ", not a regular file";

// Every file type without its own case here, such as unknown, is described as "something unknown".
std::string kindName(fs::file_type type) {
    switch (type) {
    case fs::file_type::directory:
        return "a folder";
    case fs::file_type::symlink:
        return "a symbolic link";
    case fs::file_type::fifo:
        return "a named pipe";
    case fs::file_type::socket:
        return "a socket";
    case fs::file_type::character:
        return "a character device";
    case fs::file_type::block:
        return "a block device";
    default:
        return "something unknown";
    }
}

} // namespace

std::string notARegularFile(const std::filesystem::path& path) {
    std::error_code ec;
    const auto type = fs::symlink_status(path, ec).type();
    // Attributes that cannot be read leave the reason to the open.
    if (ec || type == fs::file_type::regular || type == fs::file_type::not_found)
        return "";
    // A FIFO, for example, gives "is a named pipe, not a regular file".
    return "is " + kindName(type) + kNotRegularTail;
}

} // namespace platform::runtime
