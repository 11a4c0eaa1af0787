/*
 * Starts a program from an argument vector with posix_spawn, waits for it, and returns its exit
 * status with what it wrote to stdout and stderr. runProgram sends both streams to two temporary
 * files and reads them back once the program has exited. runProgramThroughPipes instead reads both
 * streams through pipes while the program runs, and waits for it only after that. buildFolder
 * finds where the built programs live, and builtProgram joins a relative path onto it. exitCode
 * keeps its -1 when argv is empty, the spawn fails or the program does not exit normally.
 */
#include "tests/support/program_run.h"

#include "tests/support/file_bytes.h"

#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace test_support {
namespace {

// argv as posix_spawn takes it: the strings' own characters, ended by a null.
std::vector<char*> argVector(const std::vector<std::string>& argv) {
    // The pointers point into argv's own strings, so argv must outlive the returned vector and the
    // spawn that uses it.
    std::vector<char*> args;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    return args;
}

} // namespace

ProgramOutput runProgram(const std::vector<std::string>& argv) {
    ProgramOutput result;
    if (argv.empty())
        return result;
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path() / ("wshp-run-" + std::to_string(rd()));
    auto outFile = base;
    outFile += ".out";
    auto errFile = base;
    errFile += ".err";

    auto args = argVector(argv);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The files are opened in the child, not here, and O_TRUNC makes a leftover file of the same
    // name start empty.
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    // posix_spawn takes args[0] as a path and does not search PATH, so argv[0] must name the
    // program's file, as builtProgram gives it.
    if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        if (WIFEXITED(status))
            result.exitCode = WEXITSTATUS(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    result.out = fileBytes(outFile);
    result.err = fileBytes(errFile);
    // Removal errors go into ec and are dropped, so a file that was never made does not throw.
    std::error_code ec;
    std::filesystem::remove(outFile, ec);
    std::filesystem::remove(errFile, ec);
    return result;
}

ProgramOutput runProgramThroughPipes(const std::vector<std::string>& argv) {
    ProgramOutput result;
    if (argv.empty())
        return result;
    int outPipe[2], errPipe[2];
    // O_CLOEXEC keeps the parent's pipe ends out of the child; the child keeps only the dup2
    // copies on descriptors 1 and 2.
    if (pipe2(outPipe, O_CLOEXEC) != 0)
        return result;
    if (pipe2(errPipe, O_CLOEXEC) != 0) {
        close(outPipe[0]);
        close(outPipe[1]);
        return result;
    }
    auto args = argVector(argv);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
    pid_t pid = 0;
    const bool started = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // Without closing the parent's write ends, read would never return 0, and the loop below would
    // never end.
    close(outPipe[1]);
    close(errPipe[1]);
    // Both pipes are read as they fill, so a program that writes much to
    // one never waits on the other.
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    std::string* texts[2] = {&result.out, &result.err};
    // open counts the pipes not yet at end of file; a read of 0 or an error closes that end and
    // sets its fd to -1, which poll then ignores.
    for (int open = 2; open > 0;) {
        // A timeout of -1 blocks until data or a hangup arrives; a poll error leaves the loop, and
        // any ends still open are closed just after it.
        if (poll(fds, 2, -1) < 0)
            break;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            char buffer[4096];
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                texts[i]->append(buffer, static_cast<std::size_t>(n));
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    for (const auto& fd : fds)
        if (fd.fd >= 0)
            close(fd.fd);
    // Waiting only after both pipes are drained means the child never blocks on a full pipe while
    // the parent waits.
    if (started) {
        int status = 0;
        waitpid(pid, &status, 0);
        if (WIFEXITED(status))
            result.exitCode = WEXITSTATUS(status);
    }
    return result;
}

std::filesystem::path buildFolder() {
    if (const char* build = std::getenv("WSHP_BUILD_DIR"))
        return build;
    // Run by hand: the test program lies somewhere below the build folder,
    // the one that holds CMakeCache.txt.
    std::error_code ec;
    // If /proc/self/exe cannot be read, ec is set, the loop is skipped and "." is returned. For
    // /b/tests/x/t the loop checks /b/tests/x, then /b/tests, then /b, and stops at "/" without
    // checking it.
    auto folder = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
    for (; !ec && !folder.empty() && folder != folder.root_path(); folder = folder.parent_path())
        if (std::filesystem::exists(folder / "CMakeCache.txt"))
            return folder;
    return ".";
}

std::filesystem::path builtProgram(const std::string& relativePath) {
    return buildFolder() / relativePath;
}

} // namespace test_support
