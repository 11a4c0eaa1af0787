// `director seed-demo` as a user runs it, a process of its own: on a fresh
// platform folder (it converts the XIF file, installs the converter and
// builds the network) and on one seeded already (it checks the network and
// that the installed converter is ours). Besides the time, each gives the
// program's CPU time and its peak memory.

#include "tests/support/program_run.h"
#include "tests/support/temp_root.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Run {
    bool succeeded = false;
    double seconds = 0;
    double cpuSeconds = 0;
    long peakKilobytes = 0;
};

double secondsOf(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

// One `director --root <root> seed-demo`, its output discarded.
Run seedDemo(const fs::path& root) {
    const std::string director = test_support::builtProgram("tools/director/director").string();
    std::vector<std::string> args = {director, "--root", root.string(), "seed-demo"};
    std::vector<char*> argv;
    for (auto& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    Run run;
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const bool started = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    if (started && ::wait4(child, &status, 0, &usage) == child) {
        run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        run.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        run.cpuSeconds = secondsOf(usage.ru_utime) + secondsOf(usage.ru_stime);
        run.peakKilobytes = usage.ru_maxrss;
    }
    return run;
}

void seedRepeatedly(benchmark::State& state, const test_support::TempRoot& root, bool fresh) {
    double cpuSeconds = 0;
    long peakKilobytes = 0;
    for (auto _ : state) {
        if (fresh)
            fs::remove_all(root.path() / "LonWorks");
        const Run run = seedDemo(root.path());
        if (!run.succeeded) {
            state.SkipWithError("seed-demo failed");
            break;
        }
        state.SetIterationTime(run.seconds);
        cpuSeconds += run.cpuSeconds;
        peakKilobytes = std::max(peakKilobytes, run.peakKilobytes);
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpuSeconds * 1000, benchmark::Counter::kAvgIterations);
    state.counters["peak_kB"] = static_cast<double>(peakKilobytes);
}

void BM_SeedDemoFreshFolder(benchmark::State& state) {
    const test_support::TempRoot root;
    seedRepeatedly(state, root, true);
}
BENCHMARK(BM_SeedDemoFreshFolder)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SeedDemoSeededFolder(benchmark::State& state) {
    const test_support::TempRoot root;
    if (!seedDemo(root.path()).succeeded) {
        state.SkipWithError("the first seed-demo failed");
        return;
    }
    seedRepeatedly(state, root, false);
}
BENCHMARK(BM_SeedDemoSeededFolder)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
