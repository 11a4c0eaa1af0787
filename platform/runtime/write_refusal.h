#pragma once
// Why a file could not be made or written, when it is for want of
// writing, in the words the user is shown: the file or its folder may not
// be written, or there is no room. A refused change names its file with
// one of these, never a vague system message.

#include <cerrno>

namespace platform::runtime {

inline constexpr const char* kWriteRefusedReadOnly = "it is read-only";
inline constexpr const char* kWriteRefusedDiskFull = "the disk is full";

// The refusal the system's error number `error` is; nullptr where it is
// none. A file size limit (EFBIG) is reported as a full disk: either way
// there is no room for the change.
inline const char* writeRefusalFor(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
        return kWriteRefusedReadOnly;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return kWriteRefusedDiskFull;
    default:
        return nullptr;
    }
}

} // namespace platform::runtime
