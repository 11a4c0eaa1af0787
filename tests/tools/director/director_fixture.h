#pragma once
// The director program run by argument vector on a fresh platform folder of
// its own (--root), as a user runs it.

#include "tests/support/program_run.h"
#include "tests/support/temp_root.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// The device the demo network holds.
inline constexpr const char* kDemoDevice = "WSHP Demo/Subsystem 1/WSHP-1";

class DirectorTest : public ::testing::Test {
  protected:
    test_support::ProgramOutput director(std::vector<std::string> args) {
        args.insert(args.begin(), {test_support::builtProgram("tools/director/director").string(), "--root",
                                   root_.path().string()});
        return test_support::runProgram(args);
    }

    test_support::TempRoot root_;
};
