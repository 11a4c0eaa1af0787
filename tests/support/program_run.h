#pragma once
// Runs a built program of the project by argument vector and captures what it
// prints, for tests of the command-line tools.

#include <filesystem>
#include <string>
#include <vector>

namespace test_support {

struct ProgramOutput {
    int exitCode = -1; // -1 when it could not start or did not exit normally
    std::string out;
    std::string err;
};

ProgramOutput runProgram(const std::vector<std::string>& argv);

// The same with the output read through pipes, for a program that may not
// grow a file (a file size limit stands in for a full disk). Waits until
// the program and anything it left holding its output have finished.
ProgramOutput runProgramThroughPipes(const std::vector<std::string>& argv);

// The build folder: $WSHP_BUILD_DIR, else the folder above the running test
// program that holds CMakeCache.txt.
std::filesystem::path buildFolder();

// A program of this build: buildFolder()/<relativePath>.
std::filesystem::path builtProgram(const std::string& relativePath);

// The plug-in program of this build.
inline std::string pluginProgram() {
    return builtProgram("program/VANTORX_WSHP_TQ5M").string();
}

} // namespace test_support
