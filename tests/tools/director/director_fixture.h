#pragma once
// The director program run by argument vector on a fresh platform folder of
// its own (--root), as a user runs it.

#include "tests/support/program_run.h"
#include "tests/support/temp_root.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// A table row's name as a test's name (its `name`, blanks and dashes
// made '_'), for INSTANTIATE_TEST_SUITE_P.
template <class Case> std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (c == ' ' || c == '-')
            c = '_';
    return name;
}

// The device the demo network holds.
inline constexpr const char* kDemoDevice = "WSHP Demo/Subsystem 1/WSHP-1";

class DirectorTest : public ::testing::Test {
  protected:
    test_support::ProgramOutput director(std::vector<std::string> args) const {
        return test_support::runProgram(directorCommand(std::move(args)));
    }

    // The director's argument vector for args on this test's platform folder.
    std::vector<std::string> directorCommand(std::vector<std::string> args) const {
        args.insert(args.begin(), {test_support::builtProgram("tools/director/director").string(), "--root",
                                   root_.path().string()});
        return args;
    }

    // Registers the plug-in. Its class is registered by a child of the
    // plug-in program; this waits until both are in the hive, so no writer
    // is left afterwards.
    void registerPlugin() const {
        test_support::runProgram({test_support::pluginProgram(), "/regplugin"});
        for (int i = 0; i < 100 && director({"plugins"}).out.find("class: registered") == std::string::npos;
             ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }

    test_support::TempRoot root_;
};
