// Folders on the way to the platform folder may be symbolic links, as every
// program follows them: a platform folder reached through a link, a home
// folder that is a link (the default platform folder below it), a LonWorks
// db folder linked to another disk. Every program works there as anywhere,
// and the files land in the folder the link names.

#include "tests/tools/director/director_fixture.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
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

} // namespace
