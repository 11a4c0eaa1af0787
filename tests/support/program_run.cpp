#include "tests/support/program_run.h"

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>

extern char** environ;

namespace test_support {
namespace {

std::string slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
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

    std::vector<char*> args;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        if (WIFEXITED(status))
            result.exitCode = WEXITSTATUS(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    result.out = slurp(outFile);
    result.err = slurp(errFile);
    std::error_code ec;
    std::filesystem::remove(outFile, ec);
    std::filesystem::remove(errFile, ec);
    return result;
}

std::filesystem::path buildFolder() {
    if (const char* build = std::getenv("WSHP_BUILD_DIR"))
        return build;
    // Run by hand: the test program lies somewhere below the build folder,
    // the one that holds CMakeCache.txt.
    std::error_code ec;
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
