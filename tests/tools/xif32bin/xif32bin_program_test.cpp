// The converter as a program: started by argument vector with the two paths,
// as the plug-in and the demo seeding start it.

#include "platform/lns/xfb/xfb_file.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_root.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The demo file in the source tree; each test that converts it first copies it into its own
// folder, so the converter never runs on the original.
const fs::path kDemoXif = fs::path(WSHP_SOURCE_DIR) / "demo" / "KorrinVTU_WSHP.XIF";

// The built converter's path as a string, ready to stand first in the argument vector that
// runProgram takes.
std::string converter() {
    return test_support::builtProgram("tools/xif32bin/xif32bin").string();
}

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each test gets a fresh temporary folder from TempRoot, so leftovers() sees only what that test
// and the converter made there.
class Xif32binProgram : public ::testing::Test {
  protected:
    test_support::TempRoot root_;
    fs::path dir() const { return root_.path(); }

    // Everything in the folder but the XIF files.
    std::vector<std::string> leftovers() const {
        std::vector<std::string> names;
        // Only the exact upper-case extension ".XIF" is skipped; an .XFB, a temporary file, or a
        // planted folder or link all count as leftovers.
        for (const auto& entry : fs::directory_iterator(dir()))
            if (entry.path().extension() != ".XIF")
                names.push_back(entry.path().filename().string());
        return names;
    }
};

// The XFB the program writes is read back with the platform's own reader; the counts 42 and 35
// match what the parser tests find in the same demo file.
TEST_F(Xif32binProgram, ConvertsTheDemoFile) {
    fs::path xif = dir() / "KorrinVTU_WSHP.XIF";
    fs::copy_file(kDemoXif, xif);
    fs::path xfb = dir() / "KorrinVTU_WSHP.XFB";
    auto result = test_support::runProgram({converter(), xif.string(), xfb.string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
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
    // Cutting the record down to its name leaves a VAR line with no index and no numbers; ":30:"
    // is that record's line in the demo file.
    shortVar.replace(shortVar.find("VAR nvoEWT 3 0 0 0"), 18, "VAR nvoEWT");
    for (const Case& c : {Case{"truncated", cut(17), ":17:"}, Case{"garbled program ID", garbledId, ":5:"},
                          Case{"VAR record with missing fields", shortVar, ":30:"}}) {
        SCOPED_TRACE(c.label);
        // Every case writes over the same BROKEN.XIF, so leftovers() can only find a BROKEN.XFB or
        // a temporary file that the converter left behind.
        fs::path xif = dir() / "BROKEN.XIF";
        std::ofstream(xif, std::ios::binary) << c.text;
        auto result = test_support::runProgram({converter(), xif.string(), (dir() / "BROKEN.XFB").string()});
        EXPECT_NE(result.exitCode, 0);
        // The message must carry the path followed directly by ":<line>:", as in
        // ".../BROKEN.XIF:17:".
        EXPECT_NE(result.err.find(xif.string() + c.where), std::string::npos) << result.err;
        EXPECT_TRUE(leftovers().empty());
    }
}

TEST_F(Xif32binProgram, AnXfbPathNamingTheXifItselfIsRefusedAndTheXifKept) {
    fs::path xif = dir() / "KorrinVTU_WSHP.XIF";
    fs::copy_file(kDemoXif, xif);
    const std::string demo = readText(kDemoXif);
    // The second path names the same file through ".", so a refusal that only compares the two
    // argument strings would miss it.
    for (const fs::path& xfb : {xif, dir() / "." / "KorrinVTU_WSHP.XIF"}) {
        auto result = test_support::runProgram({converter(), xif.string(), xfb.string()});
        EXPECT_NE(result.exitCode, 0) << xfb;
        EXPECT_NE(result.err.find(xfb.string()), std::string::npos) << result.err;
        // The XIF must still hold exactly its old bytes, so nothing was written over it, not even
        // in part.
        EXPECT_EQ(readText(xif), demo) << xfb;
        EXPECT_TRUE(leftovers().empty());
    }
}

TEST_F(Xif32binProgram, OnlyARegularFileOfSaneSizeIsRead) {
    const fs::path fifo = dir() / "PIPE.XIF";
    // Opening a FIFO for reading blocks until a writer comes, so the converter must refuse it
    // without hanging.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path folder = dir() / "FOLDER.XIF";
    fs::create_directory(folder);
    const fs::path huge = dir() / "HUGE.XIF";
    std::ofstream(huge).close();
    // 64u << 20 is 64 MiB, made with resize_file without writing the bytes; the expected "more
    // than" is the converter's size refusal.
    fs::resize_file(huge, 64u << 20);
    struct Case {
        fs::path xif;
        const char* message;
    } cases[] = {
        {fifo, "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {folder, "not a regular file"},
        {huge, "more than"},
    };
    for (const auto& c : cases) {
        auto run = test_support::runProgram({converter(), c.xif.string(), (dir() / "OUT.XFB").string()});
        EXPECT_EQ(run.exitCode, 1) << c.xif;
        // rfind(..., 0) == 0 is a prefix test: stderr must begin with "xif32bin: <path>: ".
        EXPECT_EQ(run.err.rfind("xif32bin: " + c.xif.string() + ": ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(dir() / "OUT.XFB"));
    }
}

TEST_F(Xif32binProgram, ATargetThatIsNoRegularFileIsRefusedAndNothingIsLeft) {
    fs::path xif = dir() / "KorrinVTU_WSHP.XIF";
    fs::copy_file(kDemoXif, xif);
    const fs::path folder = dir() / "folder.xfb";
    fs::create_directory(folder);
    const fs::path link = dir() / "link.xfb";
    // The link resolves to /dev/null, which can be opened and written but is not a regular file,
    // so writing through it must be refused.
    fs::create_symlink("/dev/null", link);
    for (const auto& target : {folder, link}) {
        auto run = test_support::runProgram({converter(), xif.string(), target.string()});
        EXPECT_EQ(run.exitCode, 1) << target;
        EXPECT_NE(run.err.find("not a regular file"), std::string::npos) << run.err;
    }
    // Both refused targets keep their kind: the folder stays a folder and the link stays a link.
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(fs::is_symlink(link));
    auto names = leftovers();
    std::sort(names.begin(), names.end());
    // Sorting makes the check independent of directory order; no other file may have appeared.
    EXPECT_EQ(names, (std::vector<std::string>{"folder.xfb", "link.xfb"}));
}

// An .XFB whose name is as long as the file system takes is written like
// any other: the file it is written in first has a name no longer.
TEST_F(Xif32binProgram, AnXfbOfTheLongestNameTheFileSystemTakesIsWritten) {
    constexpr std::size_t kLengths[] = {251, 255};
    fs::path xif = dir() / "KorrinVTU_WSHP.XIF";
    fs::copy_file(kDemoXif, xif);
    for (const std::size_t length : kLengths) {
        SCOPED_TRACE(length);
        // The name is length characters in all: for 251 that is 247 letters L followed by ".XFB".
        const std::string name = std::string(length - 4, 'L') + ".XFB";
        auto run = test_support::runProgram({converter(), xif.string(), (dir() / name).string()});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(platform::lns::xfb::readXfbFile(dir() / name).programId, "80C4E15503040430");
        // Exactly the target is left, so no temporary file survived the write.
        EXPECT_EQ(leftovers(), std::vector<std::string>{name});
        fs::remove(dir() / name);
    }
}

// -h must print exactly what --help prints; a wrong number of arguments exits with 2, apart from
// the 1 used for refused files.
TEST_F(Xif32binProgram, HelpAndUsage) {
    auto help = test_support::runProgram({converter(), "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out.rfind("usage: xif32bin XIF-FILE XFB-FILE\n", 0), 0u) << help.out;
    EXPECT_EQ(test_support::runProgram({converter(), "-h"}).out, help.out);
    auto wrong = test_support::runProgram({converter(), "one"});
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_EQ(wrong.err.rfind("xif32bin: ", 0), 0u) << wrong.err;
    EXPECT_NE(wrong.err.find("usage: xif32bin"), std::string::npos) << wrong.err;
}

// A missing XIF fails with its name in the message and leaves no output; with no arguments at all,
// the message shows the usage.
TEST_F(Xif32binProgram, MissingFileOrArgumentsFail) {
    auto missing =
        test_support::runProgram({converter(), (dir() / "NONE.XIF").string(), (dir() / "NONE.XFB").string()});
    EXPECT_NE(missing.exitCode, 0);
    EXPECT_NE(missing.err.find("NONE.XIF"), std::string::npos);
    EXPECT_TRUE(leftovers().empty());

    auto noArgs = test_support::runProgram({converter()});
    EXPECT_NE(noArgs.exitCode, 0);
    EXPECT_NE(noArgs.err.find("usage"), std::string::npos);
}

} // namespace
