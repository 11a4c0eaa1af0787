#pragma once
// Why SQLite could not write a file, in the words the user is shown: the
// file or its folder may not be written, or the disk is full. The registry
// hive and the network databases both name the file with it, so a refused
// change never reads as a vague "disk I/O error". Header only: its users
// link SQLite, the runtime layer does not.

#include "platform/runtime/write_refusal.h"

#include <cerrno>
#include <sqlite3.h>

namespace platform::runtime {

// The reason for the last failure on `db` when it is one of those two, else
// nullptr. A file size limit (EFBIG) is reported as a full disk: either way
// there is no room for the change.
inline const char* sqliteWriteRefusal(sqlite3* db) {
    const int primary = sqlite3_extended_errcode(db) & 0xff;
    if (primary == SQLITE_FULL)
        return kWriteRefusedDiskFull;
    if (primary == SQLITE_READONLY)
        return kWriteRefusedReadOnly;
    // The system's error number is only this failure's own for a failure of
    // the file system; otherwise it may be left from an earlier one.
    if (primary != SQLITE_IOERR && primary != SQLITE_CANTOPEN)
        return nullptr;
    switch (sqlite3_system_errno(db)) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return kWriteRefusedDiskFull;
    case EROFS:
        return kWriteRefusedReadOnly;
    default:
        return nullptr;
    }
}

} // namespace platform::runtime
