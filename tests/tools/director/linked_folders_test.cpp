// Folders on the way to the platform folder may be symbolic links, as every
// program follows them: a platform folder reached through a link, a home
// folder that is a link (the default platform folder below it), a LonWorks
// db folder linked to another disk. Every program works there as anywhere,
// and the files land in the folder the link names. A link whose folder is
// missing (a disk not mounted) is named, and nothing is made through it or
// beside it.

#include "tests/tools/director/director_fixture.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class LinkedFolders : public DirectorTest {
  protected:
    // The program's argument vector with the environment a set-up gives it:
    // only `assignments` say where the platform folder is.
    std::vector<std::string> withEnvironment(const std::vector<std::string>& assignments,
                                             const std::vector<std::string>& argv) const {
        std::vector<std::string> command = {"/usr/bin/env", "-u", "LNS_ROOT", "-u", "XDG_DATA_HOME"};
        command.insert(command.end(), assignments.begin(), assignments.end());
        command.insert(command.end(), argv.begin(), argv.end());
        return command;
    }
};

TEST_F(LinkedFolders, EveryProgramWorksThroughALinkedFolder) {
    struct Setup {
        const char* name;
        std::function<void()> plant;          // makes the folders and the link
        std::vector<std::string> environment; // where the programs find the platform
        std::string link;                     // the link on the way, relative to the test's folder
        std::string stored;                   // a file the programs made, as the link's target holds it
    };
    const fs::path top = root_.path();
    const Setup setups[] = {
        {"platform folder reached through a link",
         [&] {
             fs::create_directories(top / "elsewhere");
             fs::create_directory_symlink(top / "elsewhere", top / "platform");
         },
         {"LNS_ROOT=" + (top / "platform").string()},
         "platform",
         "elsewhere/LonWorks/db/WSHP Demo.sqlite"},
        {"home folder is a link, default platform folder",
         [&] {
             fs::create_directories(top / "home-disk");
             fs::create_directory_symlink(top / "home-disk", top / "home");
         },
         {"HOME=" + (top / "home").string()},
         "home",
         "home-disk/.local/share/lns-platform/registry.sqlite"},
        {"LonWorks db folder linked to another disk",
         [&] {
             fs::create_directories(top / "platform" / "LonWorks");
             fs::create_directories(top / "other-disk");
             fs::create_directory_symlink(top / "other-disk", top / "platform" / "LonWorks" / "db");
         },
         {"LNS_ROOT=" + (top / "platform").string()},
         "platform/LonWorks/db",
         "other-disk/networks.sqlite"},
    };
    struct Command {
        std::vector<std::string> argv; // the program and its arguments
        std::string says;              // on stdout
    };
    const std::string director = test_support::builtProgram("tools/director/director").string();
    const fs::path shots = top / "shots";
    const Command commands[] = {
        {{director, "seed-demo"},
         "Created network \"WSHP Demo\" with device \"WSHP Demo/Subsystem 1/WSHP-1\".\n"},
        {{director, "networks"}, "device WSHP-1: state 4 (online)"},
        {{director, "set", kDemoDevice, "nviFanHours", "4321"}, "nviFanHours\tSNVT_count\t4321\n"},
        {{director, "show", kDemoDevice, "nviFanHours"}, "nviFanHours\tSNVT_count\t4321\n"},
        // Prints nothing; its images are checked below.
        {{director, "configure", "WSHP Demo", kDemoDevice, "--screenshot", shots.string()}, ""},
        {{test_support::pluginProgram(), "/regplugin"}, "registered the plug-in and its automation server"},
        {{director, "plugins"}, "Orvane VANTORX_WSHP TQ5M Plug-In\n"},
        {{director, "send", "--batch", "--answer", "No", "WSHP Demo", "50", "7", kDemoDevice},
         "command 50 on WSHP Demo/Subsystem 1/WSHP-1 done\n"},
    };
    for (const auto& setup : setups) {
        SCOPED_TRACE(setup.name);
        for (const auto& entry : fs::directory_iterator(top))
            fs::remove_all(entry.path());
        setup.plant();
        for (const auto& command : commands) {
            SCOPED_TRACE(command.argv[1]);
            const auto result = test_support::runProgram(withEnvironment(setup.environment, command.argv));
            EXPECT_EQ(result.exitCode, 0) << result.err;
            EXPECT_NE(result.out.find(command.says), std::string::npos) << result.out;
        }
        EXPECT_TRUE(fs::exists(shots / "tab-0.png"));
        EXPECT_TRUE(fs::is_symlink(top / setup.link));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(top / setup.stored))) << setup.stored;
    }
}

// Every file and folder below `top`, links not followed.
std::set<fs::path> everythingBelow(const fs::path& top) {
    std::set<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(top))
        found.insert(entry.path());
    return found;
}

TEST_F(LinkedFolders, ALinkToAMissingFolderIsNamedAndNothingIsMade) {
    struct Setup {
        const char* name;
        std::function<void()> plant;
        std::vector<std::string> environment;
        std::vector<std::string> switches; // the director's own, before the command
        std::string says;                  // on stderr
    };
    const fs::path top = root_.path();
    // The folder a disk is mounted on, empty while it is not.
    const fs::path mountPoint = top / "disk";
    const std::string director = test_support::builtProgram("tools/director/director").string();
    const Setup setups[] = {
        {"LNS_ROOT a link, its target written relative",
         [&] { fs::create_directory_symlink("disk/lns", top / "platform"); },
         {"LNS_ROOT=" + (top / "platform").string()},
         {},
         "director: The platform folder \"" + (top / "platform").string() + "\" is a symbolic link to \"" +
             (mountPoint / "lns").string() + "\", which does not exist (error 76, "},
        {"--root a link",
         [&] { fs::create_directory_symlink(mountPoint / "platform", top / "root-link"); },
         {},
         {"--root", (top / "root-link").string()},
         "director: The platform folder \"" + (top / "root-link").string() + "\" is a symbolic link to \"" +
             (mountPoint / "platform").string() + "\", which does not exist (error 76, "},
        {"home folder a link, default platform folder",
         [&] { fs::create_directory_symlink(mountPoint / "home", top / "home"); },
         {"HOME=" + (top / "home").string()},
         {},
         "director: The platform folder \"" + (top / "home").string() +
             "/.local/share/lns-platform\" cannot be reached: \"" + (top / "home").string() +
             "\" is a symbolic link to \"" + (mountPoint / "home").string() +
             "\", which does not exist (error 76, "},
    };
    const std::vector<std::vector<std::string>> commands = {
        {"networks"},
        {"show", kDemoDevice, "nviFanHours"},
        {"read", kDemoDevice},
        {"templates", "WSHP Demo"},
        {"plugins"},
        {"configure", "WSHP Demo", kDemoDevice, "--screenshot", (top / "shots").string()},
        {"set", kDemoDevice, "nviFanHours", "4321"},
        {"seed-demo"},
        {"send", "--batch", "--answer", "No", "WSHP Demo", "50", "7", kDemoDevice},
    };
    for (const auto& setup : setups) {
        SCOPED_TRACE(setup.name);
        for (const auto& entry : fs::directory_iterator(top))
            fs::remove_all(entry.path());
        fs::create_directory(mountPoint);
        setup.plant();
        const auto planted = everythingBelow(top);
        for (const auto& command : commands) {
            SCOPED_TRACE(command.front());
            std::vector<std::string> argv = {director};
            argv.insert(argv.end(), setup.switches.begin(), setup.switches.end());
            argv.insert(argv.end(), command.begin(), command.end());
            const auto result = test_support::runProgram(withEnvironment(setup.environment, argv));
            EXPECT_EQ(result.exitCode, 1) << result.out;
            EXPECT_EQ(result.out, "");
            EXPECT_NE(result.err.find(setup.says), std::string::npos) << result.err;
            EXPECT_EQ(everythingBelow(top), planted);
        }
        // The plug-in program reaches the hive first: it names the link too.
        if (!setup.switches.empty())
            continue;
        const std::string what = setup.says.substr(std::string("director: ").size());
        const std::string named = "VANTORX_WSHP_TQ5M: " + what.substr(0, what.size() - 2) + ")";
        for (const std::vector<std::string>& switches :
             {std::vector<std::string>{"/regplugin"}, {"/deregplugin", "/deregmode:-1"}}) {
            SCOPED_TRACE(switches.front());
            std::vector<std::string> argv = {test_support::pluginProgram()};
            argv.insert(argv.end(), switches.begin(), switches.end());
            const auto result = test_support::runProgram(withEnvironment(setup.environment, argv));
            EXPECT_EQ(result.exitCode, 1) << result.out;
            EXPECT_NE(result.err.find(named), std::string::npos) << result.err;
            EXPECT_EQ(everythingBelow(top), planted);
        }
    }
}

} // namespace
