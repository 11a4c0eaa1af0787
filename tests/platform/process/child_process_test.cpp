/*
 * Tests ChildProcess, which starts a program by path with its arguments and reports how it ended,
 * and runToEnd, which runs one to its end within an optional limit. A normal end gives the exit
 * code; an end by signal gives the signal's number negated, so a kill gives -SIGKILL. A start that
 * fails raises PlatformError, whose number startError returns.
 */
#include "platform/process/child_process.h"
#include "platform/runtime/platform_error.h"
#include "tests/support/temp_root.h"

#include <fstream>
#include <gtest/gtest.h>
#include <signal.h>
#include <thread>

using namespace std::chrono_literals;
using platform::process::ChildProcess;

namespace {

// Gives the number of the PlatformError that start raises, or 0 when the program starts.
int startError(const std::filesystem::path& program) {
    try {
        ChildProcess::start(program, {});
    } catch (const platform::runtime::PlatformError& e) {
        return e.number;
    }
    return 0;
}

} // namespace

TEST(ChildProcess, GivesTheExitCodeOfTheProgram) {
    auto ok = ChildProcess::start("/bin/true", {});
    EXPECT_EQ(ok.wait(), 0);
    auto failing = ChildProcess::start("/bin/false", {});
    EXPECT_EQ(failing.waitFor(10s), std::optional<int>(1));
    EXPECT_FALSE(failing.running());
    EXPECT_EQ(failing.exitCode(), std::optional<int>(1));
}

TEST(ChildProcess, ArgumentsReachTheProgramAsTheyAreWithoutAShell) {
    test_support::TempRoot dir;
    // The name holds a space, a semicolon, $() and backquotes; finding only one file in the folder
    // afterwards shows that no shell read the text.
    const auto name = dir.path() / "a b; touch injected $(touch sub) `touch tick`";
    auto touch = ChildProcess::start("/usr/bin/touch", {name.string()});
    ASSERT_EQ(touch.waitFor(10s), std::optional<int>(0));
    EXPECT_TRUE(std::filesystem::exists(name));
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path()))
        ++files;
    EXPECT_EQ(files, 1);
}

TEST(ChildProcess, ATimedWaitEndsAtItsLimitAndTheProgramCanBeKilled) {
    auto sleeper = ChildProcess::start("/bin/sleep", {"30"});
    // A 50 ms wait on a 30 s sleep returns nullopt and leaves the program running.
    EXPECT_EQ(sleeper.waitFor(50ms), std::nullopt);
    EXPECT_TRUE(sleeper.running());
    sleeper.kill();
    EXPECT_FALSE(sleeper.running());
    EXPECT_EQ(sleeper.exitCode(), std::optional<int>(-SIGKILL));
    // Killing again, or an ended program, does nothing.
    sleeper.kill();
    auto ended = ChildProcess::start("/bin/true", {});
    ended.wait();
    ended.kill();
    EXPECT_EQ(ended.exitCode(), std::optional<int>(0));
}

TEST(ChildProcess, AProgramThatCannotStartRaises) {
    test_support::TempRoot dir;
    // A missing program gives 53, a file without execute permission 70, and a bare name 53 as
    // well.
    EXPECT_EQ(startError(dir.path() / "no-such-program"), 53);
    const auto notRunnable = dir.path() / "plain.txt";
    std::filesystem::create_directories(dir.path());
    { std::ofstream(notRunnable) << "text"; }
    std::filesystem::permissions(notRunnable,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(startError(notRunnable), 70);
    // A bare name is not looked up along PATH.
    EXPECT_EQ(startError("true"), 53);
}

TEST(ChildProcess, RunToEndGivesTheExitCodeAndKillsWhatOutlivesTheLimit) {
    EXPECT_EQ(platform::process::runToEnd("/bin/false", {}), 1);
    // The sleep outlives the 50 ms limit, so it is killed and its result is -SIGKILL.
    EXPECT_EQ(platform::process::runToEnd("/bin/sleep", {"10"}, 50ms), -SIGKILL);
}

TEST(ChildProcess, ADroppedProgramIsCollectedWhenItEnds) {
    pid_t pid = -1;
    {
        auto child = ChildProcess::start("/bin/sleep", {"0.1"});
        // The ChildProcess is dropped while the sleep still runs; its pid is kept so the process
        // can be watched afterwards.
        pid = child.pid();
    }
    // Once collected, the process is gone: no zombie answers to its number.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    // Polls every 10 ms, for at most 10 s, until signal 0 can no longer reach the pid.
    while (::kill(pid, 0) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(10ms);
    EXPECT_NE(::kill(pid, 0), 0);
}
