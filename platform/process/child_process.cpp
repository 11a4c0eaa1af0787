/*
 * Starts a program with posix_spawn from an argument vector of its path and arguments, and tracks
 * it by pid. Every query goes through reap, which calls waitpid once and keeps the exit code, so
 * later calls answer from exitCode_ without waiting again. Objects are move-only. The destructor
 * and move assignment hand a program that is still running to a detached thread that waits for it.
 */
#include "platform/process/child_process.h"

#include "platform/runtime/runtime_errors.h"

#include <algorithm>
#include <cerrno>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <utility>

// Passed to posix_spawn so the child gets our environment.
extern char** environ;

namespace platform::process {

namespace {

// How often a timed wait looks at the program; short at first, since most
// programs we wait for end quickly.
constexpr std::chrono::milliseconds kFirstPoll{1};
constexpr std::chrono::milliseconds kLongestPoll{20};

// Maps posix_spawn's returned error number to the runtime error raised. A missing file or a path
// part that is no folder counts as not found.
int startErrorNumber(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return runtime::kErrFileNotFound;
    case EACCES:
    case EPERM:
        return runtime::kErrPermissionDenied;
    default:
        return runtime::kErrInvalidCall;
    }
}

} // namespace

ChildProcess ChildProcess::start(const std::filesystem::path& program,
                                 const std::vector<std::string>& arguments) {
    // owned keeps the strings alive while argv points into them. argv[0] is the program path
    // itself, and argv ends with the nullptr posix_spawn needs.
    std::vector<std::string> owned;
    owned.reserve(arguments.size() + 1);
    owned.push_back(program.string());
    owned.insert(owned.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(owned.size() + 1);
    for (auto& arg : owned)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    pid_t pid = -1;
    // posix_spawn, unlike posix_spawnp, uses the path as given with no PATH search, and returns
    // its error instead of setting errno.
    const int error = posix_spawn(&pid, owned.front().c_str(), nullptr, nullptr, argv.data(), environ);
    if (error != 0)
        runtime::raiseStandard(startErrorNumber(error));
    return ChildProcess(pid);
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)), exitCode_(std::exchange(other.exitCode_, std::nullopt)) {}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
    // The current program goes to the background collector before the other's pid is taken over;
    // self-assignment skips this.
    if (this != &other)
        collectInBackground();
    pid_ = std::exchange(other.pid_, -1);
    exitCode_ = std::exchange(other.exitCode_, std::nullopt);
    return *this;
}

ChildProcess::~ChildProcess() {
    collectInBackground();
}

void ChildProcess::collectInBackground() noexcept {
    // A program that has already ended is collected right here and needs no thread. A moved-from
    // object, with pid_ -1, has nothing to collect.
    if (pid_ <= 0 || reap(false))
        return;
    // Nobody waits for it any more; a thread of its own does, so the ended
    // program leaves no zombie behind.
    try {
        std::thread([pid = pid_] {
            int status = 0;
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    } catch (...) {
        // Without a thread the zombie stays until we end; nothing worse.
    }
    pid_ = -1;
}

bool ChildProcess::reap(bool block) {
    if (exitCode_)
        return true;
    if (pid_ <= 0)
        return false;
    int status = 0;
    pid_t result;
    do {
        // Retries on EINTR. With WNOHANG, 0 means still running.
        result = waitpid(pid_, &status, block ? 0 : WNOHANG);
    } while (result < 0 && errno == EINTR);
    if (result == 0)
        return false;
    if (result < 0) {
        // Collected elsewhere (or never ours): it is gone all the same.
        exitCode_ = -1;
        return true;
    }
    // exit(3) gives 3, a program killed by signal 15 gives -15, and any other status gives -1.
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? -WTERMSIG(status) : -1;
    return true;
}

bool ChildProcess::running() {
    return !reap(false);
}

std::optional<int> ChildProcess::waitFor(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    auto pause = kFirstPoll;
    while (!reap(false)) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline)
            return std::nullopt;
        // Never sleeps past the deadline. The pause doubles 1, 2, 4, 8, 16 ms, then stays at 20.
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, kLongestPoll);
    }
    return exitCode_;
}

int ChildProcess::wait() {
    // A blocking reap fails only without a pid, as after a move.
    if (!reap(true))
        return -1;
    return *exitCode_;
}

void ChildProcess::kill() {
    if (reap(false))
        return;
    ::kill(pid_, SIGKILL);
    // The blocking reap stores -SIGKILL as the exit code.
    reap(true);
}

int runToEnd(const std::filesystem::path& program, const std::vector<std::string>& arguments,
             std::chrono::milliseconds limit) {
    auto child = ChildProcess::start(program, arguments);
    if (auto code = child.waitFor(limit))
        return *code;
    child.kill();
    return -SIGKILL;
}

} // namespace platform::process
