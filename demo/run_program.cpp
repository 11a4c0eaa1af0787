/*
 * Runs a program as a child process with posix_spawn and polls every 2 ms until it ends or the
 * limit passes, then kills it with SIGKILL. The returned ProgramRun holds whether it started,
 * whether it timed out, its exit code and its captured standard error; standard output is
 * inherited.
 */
#include "demo/run_program.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace demo {

ProgramRun runProgram(const std::vector<std::string>& argv, std::chrono::milliseconds limit) {
    ProgramRun run;
    if (argv.empty())
        return run;
    std::vector<char*> args;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    // The child's error output goes to an anonymous temporary file, read
    // after it ends; a pipe could fill up while we wait.
    std::FILE* errors = std::tmpfile();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // If tmpfile failed, the child shares this process's standard error and errorOutput stays
    // empty.
    if (errors)
        posix_spawn_file_actions_adddup2(&actions, fileno(errors), 2);
    pid_t pid = 0;
    // args[0] is used as the path itself, because posix_spawn does not search PATH.
    int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        if (errors)
            std::fclose(errors);
        return run;
    }
    run.started = true;

    auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    for (;;) {
        pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid)
            break;
        if (done < 0 && errno != EINTR)
            break;
        if (std::chrono::steady_clock::now() >= deadline) {
            // The blocking waitpid after the kill reaps the child, so no zombie process is left.
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            run.timedOut = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (!run.timedOut && WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);

    if (errors) {
        // The child wrote through a duplicate of this descriptor and shares its offset, which is
        // left at the end of the file; rewinding lets the read start from the beginning.
        std::rewind(errors);
        char buffer[512];
        std::size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, errors)) > 0)
            run.errorOutput.append(buffer, n);
        std::fclose(errors);
    }
    return run;
}

} // namespace demo
