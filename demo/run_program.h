#pragma once
// Starts a program by argument vector (never through a shell) and waits for
// it, with a time limit.

#include <chrono>
#include <string>
#include <vector>

namespace demo {

struct ProgramRun {
    bool started = false;
    bool timedOut = false;
    int exitCode = -1; // -1 when it did not exit normally
    std::string errorOutput;
};

ProgramRun runProgram(const std::vector<std::string>& argv, std::chrono::milliseconds limit);

} // namespace demo
