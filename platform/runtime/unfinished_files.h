#pragma once
// Files being written (a database being built, the new content of a file
// being replaced) are made in a folder of their own, ".being-written" inside
// the folder of the file they become, under a name that carries our writers'
// mark and which file each is to become (unfinished_name.h), and take that
// file's name by a link or a rename within the same file system. Their maker
// holds an flock on each from its making to its removal, so a marked file
// there that no process holds is what a killed maker left. The next maker
// in that folder removes it (outside the platform folder, only the next
// maker of the same file); a program that only reads removes nothing, and
// no file without the mark is ever taken for one of them. The folder goes
// again once it is empty.
//
// flock locks are apart from SQLite's own (fcntl) locks: holding one
// disturbs neither. But closing any descriptor of a file drops every fcntl
// lock the process holds on it, so the cleaner never opens a file this
// process holds.

#include <filesystem>
#include <string>
#include <sys/types.h>

namespace platform::runtime {

inline constexpr const char* kUnfinishedFolder = ".being-written";

class UnfinishedFile {
  public:
    // A new, empty file that is to become `target`, with `mode` (less the
    // umask). When it cannot be made, made() is false and failure() says why,
    // naming the folder it was to be made in.
    static UnfinishedFile makeEmpty(const std::filesystem::path& target, mode_t mode);
    // Gives `unnamedFd`, a file without a name (O_TMPFILE) in the target's
    // folder, a name among the unfinished files; takes the descriptor. When
    // the folder of unfinished files cannot be had, made() is false and
    // failure() says why; where the system cannot name the file there (no
    // /proc), failure() is empty: the caller makes a named file instead.
    static UnfinishedFile nameUnnamed(const std::filesystem::path& target, int unnamedFd);

    // Removes the file's side files (a database's journals) first, so that
    // none is ever left without its file, then the file unless it was
    // renamed; then lets the lock go and removes the folder if it is empty
    // and it made the folder, or the folder lies in the platform folder.
    ~UnfinishedFile();
    UnfinishedFile(UnfinishedFile&& other) noexcept;
    UnfinishedFile& operator=(UnfinishedFile&&) = delete;
    UnfinishedFile(const UnfinishedFile&) = delete;
    UnfinishedFile& operator=(const UnfinishedFile&) = delete;

    bool made() const { return !file_.empty(); }
    const std::string& failure() const { return failure_; }
    int fd() const { return fd_; }
    const std::filesystem::path& file() const { return file_; }
    // The file took the target's name by a rename: no name is left to remove.
    void renamed() { nameGone_ = true; }

  private:
    UnfinishedFile() = default;
    void makeEmptyFile(const std::filesystem::path& target, mode_t mode);
    void giveName(const std::filesystem::path& target);
    // Opens the folder of unfinished files beside `target` (made when
    // missing); -1 with failure_ set when it cannot.
    int openFolder(const std::filesystem::path& target);
    void hold(int fd);

    std::filesystem::path folder_;
    std::filesystem::path file_;
    std::string failure_;
    int fd_ = -1;
    bool nameGone_ = false;
    // This writer may take the folder away once it is empty: it made it, or
    // it lies in the platform folder.
    bool mayRemoveFolder_ = false;
};

// Removes, from the unfinished files in `target`'s folder, those no process
// holds any more, with their side files, and the folder of them once it is
// empty: what killed makers left. In the platform folder every one of them
// goes; elsewhere (the user's own folders) only those of `target` itself,
// as nothing else there is ours to judge. One a living maker holds is left
// alone, and so is anything without our writers' mark; outside the platform
// folder, the folder itself goes only where it held a leftover of ours. Called where
// `target` is about to be written, never by a program that only reads. Best
// effort: what cannot be removed (a read-only folder) stays.
void removeAbandonedUnfinishedFiles(const std::filesystem::path& target);

} // namespace platform::runtime
