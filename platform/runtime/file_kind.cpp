#include "platform/runtime/file_kind.h"

#include <system_error>

namespace platform::runtime {

namespace {
constexpr const char* kNotRegularTail = ", not a regular file";
} // namespace

std::string fileKindAt(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    switch (fs::symlink_status(path, ec).type()) {
    case fs::file_type::not_found:
        return "nothing";
    case fs::file_type::regular:
        return "a regular file";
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

std::string notARegularFile(const std::filesystem::path& path) {
    std::error_code ec;
    const auto type = std::filesystem::symlink_status(path, ec).type();
    // Attributes that cannot be read leave the reason to the open.
    if (ec || type == std::filesystem::file_type::regular || type == std::filesystem::file_type::not_found)
        return "";
    return "is " + fileKindAt(path) + kNotRegularTail;
}

} // namespace platform::runtime
