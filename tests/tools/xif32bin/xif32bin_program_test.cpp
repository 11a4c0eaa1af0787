// The converter as a program: started by argument vector with the two paths,
// as the plug-in and the demo seeding start it.

#include "platform/lns/xfb/xfb_file.h"
#include "tests/support/temp_root.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

const fs::path kDemoXif = fs::path(WSHP_SOURCE_DIR) / "demo" / "KorrinVTU_WSHP.XIF";

fs::path converter() {
    const char* build = std::getenv("WSHP_BUILD_DIR");
    return fs::path(build ? build : ".") / "tools" / "xif32bin" / "xif32bin";
}

struct Run {
    int exitCode = -1;
    std::string errorText;
};

Run run(const std::vector<std::string>& args, const fs::path& errorFile) {
    std::vector<char*> argv;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    Run result;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    std::ifstream in(errorFile);
    std::ostringstream text;
    text << in.rdbuf();
    result.errorText = text.str();
    return result;
}

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class Xif32binProgram : public ::testing::Test {
  protected:
    test_support::TempRoot root_;
    fs::path dir() const { return root_.path(); }
    fs::path errors() const { return dir() / "stderr.txt"; }

    // Everything in the folder but the captured error output.
    std::vector<std::string> leftovers() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir()))
            if (entry.path() != errors() && entry.path().extension() != ".XIF")
                names.push_back(entry.path().filename().string());
        return names;
    }
};

TEST_F(Xif32binProgram, ConvertsTheDemoFile) {
    fs::path xif = dir() / "KorrinVTU_WSHP.XIF";
    fs::copy_file(kDemoXif, xif);
    fs::path xfb = dir() / "KorrinVTU_WSHP.XFB";
    auto result = run({converter().string(), xif.string(), xfb.string()}, errors());
    ASSERT_EQ(result.exitCode, 0) << result.errorText;
    auto iface = platform::lns::xfb::readXfbFile(xfb);
    EXPECT_EQ(iface.programId, "80C4E15503040430");
    EXPECT_EQ(iface.networkVariables.size(), 42u);
    EXPECT_EQ(iface.configProperties.size(), 35u);
}

TEST_F(Xif32binProgram, BrokenFilesGiveAMessageAndNoXfb) {
    const std::string demo = readText(kDemoXif);
    struct Case {
        const char* label;
        std::string text;
        const char* where; // ":<line>:" the message must name
    };
    auto cut = [&](std::size_t lines) {
        std::size_t at = 0;
        for (std::size_t i = 0; i < lines; ++i)
            at = demo.find('\n', at) + 1;
        return demo.substr(0, at);
    };
    std::string garbledId = demo;
    garbledId.replace(garbledId.find("80:C4:E1"), 8, "80-C4-E1");
    std::string shortVar = demo;
    shortVar.replace(shortVar.find("VAR nvoEWT 3 0 0 0"), 18, "VAR nvoEWT");
    for (const Case& c : {Case{"truncated", cut(17), ":17:"}, Case{"garbled program ID", garbledId, ":5:"},
                          Case{"VAR record with missing fields", shortVar, ":30:"}}) {
        SCOPED_TRACE(c.label);
        fs::path xif = dir() / "BROKEN.XIF";
        std::ofstream(xif, std::ios::binary) << c.text;
        auto result = run({converter().string(), xif.string(), (dir() / "BROKEN.XFB").string()}, errors());
        EXPECT_NE(result.exitCode, 0);
        EXPECT_NE(result.errorText.find(xif.string() + c.where), std::string::npos) << result.errorText;
        EXPECT_TRUE(leftovers().empty());
    }
}

TEST_F(Xif32binProgram, MissingFileOrArgumentsFail) {
    auto missing =
        run({converter().string(), (dir() / "NONE.XIF").string(), (dir() / "NONE.XFB").string()}, errors());
    EXPECT_NE(missing.exitCode, 0);
    EXPECT_NE(missing.errorText.find("NONE.XIF"), std::string::npos);
    EXPECT_TRUE(leftovers().empty());

    auto noArgs = run({converter().string()}, errors());
    EXPECT_NE(noArgs.exitCode, 0);
    EXPECT_NE(noArgs.errorText.find("usage"), std::string::npos);
}

} // namespace
