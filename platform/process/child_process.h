#pragma once
// Starting another program: always with an argument vector, never through a
// shell, so no text of ours is ever read as a command. The started program
// can be waited for with a time limit and killed.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace platform::process {

// How long we wait for a program we started to do its one job and end.
inline constexpr std::chrono::milliseconds kChildTimeLimit{30000};

class ChildProcess {
  public:
    // Starts `program` (a path; no search along PATH) with `arguments` after
    // its own name. It inherits our environment and standard streams.
    // A program that is missing raises 53 ("File not found"), one we may not
    // run 70 ("Permission denied"), any other failure to start 5.
    static ChildProcess start(const std::filesystem::path& program,
                              const std::vector<std::string>& arguments);

    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&& other) noexcept;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    // Dropping a running program leaves it running; it is collected in the
    // background when it ends, so it never lingers as a zombie.
    ~ChildProcess();

    pid_t pid() const { return pid_; }

    // True until the program has ended (checked without waiting).
    bool running();

    // Waits at most `limit` for the program to end: its exit code, or nullopt
    // when it is still running. A program ended by a signal gives minus the
    // signal's number.
    std::optional<int> waitFor(std::chrono::milliseconds limit);
    // Waits as long as it takes.
    int wait();

    // Ends the program at once (SIGKILL) and collects it; nothing happens
    // when it has ended already.
    void kill();

    // The exit code once the program has been seen to end.
    std::optional<int> exitCode() const { return exitCode_; }

  private:
    explicit ChildProcess(pid_t pid) : pid_(pid) {}
    // Collects the program if it has ended; with `block`, waits for that.
    bool reap(bool block);
    // What dropping the object does to a program still running.
    void collectInBackground() noexcept;

    pid_t pid_ = -1;
    std::optional<int> exitCode_;
};

// Starts `program` and waits for it at most `limit`: its exit code. A program
// that does not end in time is killed and reported as -SIGKILL's number; one
// that cannot start raises as ChildProcess::start does.
int runToEnd(const std::filesystem::path& program, const std::vector<std::string>& arguments,
             std::chrono::milliseconds limit = kChildTimeLimit);

} // namespace platform::process
