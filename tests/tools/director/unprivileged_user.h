#pragma once
// Root writes whatever the mode bits say: tests of folders and files that
// may not be written run the programs as user nobody when they run as root.

#include "tests/support/program_run.h"

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace unprivileged {

inline constexpr const char* kSetpriv = "/usr/bin/setpriv";

// `argv` as nobody runs it where we are root; as it is otherwise.
inline std::vector<std::string> asNobody(std::vector<std::string> argv) {
    if (geteuid() == 0)
        argv.insert(argv.begin(), {kSetpriv, "--reuid=65534", "--regid=65534", "--clear-groups"});
    return argv;
}

// Why the built programs cannot be run as nobody from here; empty where
// they can, or where we are not root.
inline std::string whyNobodyCannotRun() {
    if (geteuid() != 0)
        return {};
    if (!std::filesystem::exists(kSetpriv))
        return "running as root without setpriv";
    // A checkout below a private home folder cannot be run by the
    // unprivileged user.
    if (test_support::runProgram(
            asNobody({"/usr/bin/test", "-x", test_support::builtProgram("tools/director/director").string()}))
            .exitCode != 0)
        return "the built programs cannot be run by an unprivileged user from here";
    return {};
}

// Changes modes as chmod(1) does with `args`; false where it failed.
inline bool chmod(std::vector<std::string> args) {
    args.insert(args.begin(), "/bin/chmod");
    return test_support::runProgram(args).exitCode == 0;
}

} // namespace unprivileged
