/*
 * Asks access(2) whether the folder may be written, then reads errno to tell a refusal from other
 * failures.
 */
#include "platform/runtime/folder_access.h"

#include <cerrno>
#include <unistd.h>

namespace platform::runtime {

bool folderIsReadOnly(const std::filesystem::path& folder) {
    if (::access(folder.c_str(), W_OK) == 0)
        return false;
    // Any other errno, such as ENOENT for a missing folder, counts as writable.
    return errno == EACCES || errno == EROFS || errno == EPERM;
}

} // namespace platform::runtime
