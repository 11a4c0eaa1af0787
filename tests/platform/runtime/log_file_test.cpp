// Log lines without a window to show them are kept in the platform folder's
// log file.

#include "platform/runtime/log_file.h"
#include "platform/runtime/log_sink.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_root.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

TEST(LogFile, LinesWithoutASinkGoToTheLogFileOneLineEach) {
    test_support::TempRoot root;
    auto previous = platform::runtime::setLogSink({});
    platform::runtime::writeLog("first");
    platform::runtime::writeLog("two\nlines\x1b[2J");
    std::string seen;
    platform::runtime::setLogSink([&](const std::string& line) { seen = line; });
    platform::runtime::writeLog("to the sink");
    platform::runtime::setLogSink(std::move(previous));

    EXPECT_EQ(platform::runtime::logFile(), root.path() / "wshp-plugin.log");
    const std::string text = test_support::fileBytes(platform::runtime::logFile());
    std::istringstream lines(text);
    std::string line;
    std::vector<std::string> entries;
    while (std::getline(lines, line))
        entries.push_back(line.substr(20)); // after "YYYY-MM-DD HH:MM:SS "
    EXPECT_EQ(entries, (std::vector<std::string>{"first", "two lines [2J"})) << text;
    EXPECT_EQ(seen, "to the sink");
}

// A link at the log's name (to a file, or dangling) is never written
// through; the refusal is said once on stderr, naming the log file.
TEST(LogFile, ALinkAtTheLogsNameIsNeverWrittenThrough) {
    test_support::TempRoot elsewhere;
    test_support::TempRoot root; // the platform folder: made last, so $LNS_ROOT names it
    const auto named = elsewhere.path() / "named.txt";
    std::ofstream(named) << "kept\n";
    const auto dangling = elsewhere.path() / "never-created.txt";
    auto previous = platform::runtime::setLogSink({});
    std::string said;
    for (const auto& target : {named, dangling}) {
        std::filesystem::remove(root.path() / "wshp-plugin.log");
        std::filesystem::create_symlink(target, root.path() / "wshp-plugin.log");
        ::testing::internal::CaptureStderr();
        platform::runtime::appendToLogFile("one");
        platform::runtime::appendToLogFile("two");
        said += ::testing::internal::GetCapturedStderr();
    }
    platform::runtime::setLogSink(std::move(previous));

    EXPECT_EQ(test_support::fileBytes(named), "kept\n");
    EXPECT_FALSE(std::filesystem::exists(dangling));
    EXPECT_EQ(said, "Log lines are not kept: Cannot write \"" + (root.path() / "wshp-plugin.log").string() +
                        "\": it is a symbolic link, not a regular file: nothing is written through it\n");
}

} // namespace
