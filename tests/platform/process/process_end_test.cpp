/*
 * Tests where the running program is found, with an override for its folder, and how endProcess
 * either ends the process or hands the code to an installed hook instead.
 */
#include "platform/process/process_end.h"
#include "platform/process/program_path.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace platform::process;

TEST(ProgramPath, IsTheRunningProgramAndItsFolder) {
    const auto file = programFile();
    EXPECT_EQ(file.filename(), "test_platform_process");
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
    EXPECT_EQ(programFolder(), file.parent_path());

    // setProgramFolder returns the override it replaces, none here, and passing nullopt returns to
    // the program's own folder.
    const auto previous = setProgramFolder("/tmp/elsewhere");
    EXPECT_EQ(previous, std::nullopt);
    EXPECT_EQ(programFolder(), "/tmp/elsewhere");
    setProgramFolder(std::nullopt);
    EXPECT_EQ(programFolder(), file.parent_path());
}

TEST(ProcessEnd, AHookTakesThePlaceOfTheEnd) {
    std::vector<int> codes;
    // The earlier hook is kept and put back at the end, so later tests see endProcess as before.
    const auto previous = setExitHook([&](int code) { codes.push_back(code); });
    endProcess(3);
    EXPECT_EQ(codes, std::vector<int>{3});

    setExitHook([](int code) { throw std::runtime_error("ended with " + std::to_string(code)); });
    EXPECT_THROW(endProcess(4), std::runtime_error);
    setExitHook(previous);
}

TEST(ProcessEndDeathTest, WithoutAHookTheProcessEndsWithTheCode) {
    EXPECT_EXIT(endProcess(7), ::testing::ExitedWithCode(7), "");
}
