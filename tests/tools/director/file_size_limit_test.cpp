// Under a file size limit (ulimit -f) a write past it fails as on a full
// disk: the program refuses it naming the file and the cause, or, where all
// it had to write landed before the limit (a change in the database's log,
// which is written back into the file later), it has done its work. It
// never dies of the limit's signal. The programs start with that signal at
// its default, as a shell starts them.

#include "tests/support/file_bytes.h"
#include "tests/tools/director/director_fixture.h"

#include <csignal>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* kPrlimit = "/usr/bin/prlimit";
constexpr const char* kSetpoint = "nviSetpoint";
constexpr const char* kPlugIn = "Orvane VANTORX_WSHP TQ5M Plug-In\n";

// The file size signal at its default while it lives: the full-disk tests
// ignore it in this process, and an ignored signal stays ignored in the
// programs it starts.
class DefaultFileSizeSignal {
  public:
    DefaultFileSizeSignal() : previous_(std::signal(SIGXFSZ, SIG_DFL)) {}
    ~DefaultFileSizeSignal() { std::signal(SIGXFSZ, previous_); }
    DefaultFileSizeSignal(const DefaultFileSizeSignal&) = delete;
    DefaultFileSizeSignal& operator=(const DefaultFileSizeSignal&) = delete;

  private:
    void (*previous_)(int);
};

class FileSizeLimit : public DirectorTest {
  protected:
    void SetUp() override {
        if (!fs::exists(kPrlimit))
            GTEST_SKIP() << "no prlimit";
        ASSERT_EQ(director({"seed-demo"}).exitCode, 0);
        registerPlugin();
    }

    // `argv` run with files limited to `bytes`; its output comes through
    // pipes, which the limit does not touch.
    static test_support::ProgramOutput runLimited(std::size_t bytes, std::vector<std::string> argv) {
        argv.insert(argv.begin(), {kPrlimit, "--fsize=" + std::to_string(bytes), "--"});
        const DefaultFileSizeSignal atDefault;
        return test_support::runProgramThroughPipes(argv);
    }

    std::string setpoint() const { return director({"show", kDemoDevice, kSetpoint}).out; }

    fs::path database() const { return root_.path() / "LonWorks" / "db" / "WSHP Demo.sqlite"; }
    fs::path hive() const { return root_.path() / "registry.sqlite"; }
    fs::path xfb() const { return root_.path() / "out.XFB"; }
    fs::path shots() const { return root_.path() / "shots"; }
};

TEST_F(FileSizeLimit, AWritePastTheLimitIsRefusedNamingTheFileOrHasLanded) {
    const std::string before = setpoint();
    ASSERT_NE(before.find(kSetpoint), std::string::npos) << before;
    struct Case {
        const char* name;
        std::size_t limit;
        std::vector<std::string> argv;
        int exitCode;
        std::string says;           // on stderr
        std::function<void()> then; // what is there afterwards
    };
    const std::string xif = (fs::path(WSHP_SOURCE_DIR) / "demo" / "KorrinVTU_WSHP.XIF").string();
    const Case cases[] = {
        {"a change with no room for its log", 4096, directorCommand({"set", kDemoDevice, kSetpoint, "72"}), 1,
         "\"" + database().string() + "\" cannot be written: the disk is full",
         [&] { EXPECT_EQ(setpoint(), before); }},
        // The demo device's values lie beyond the first 64 KiB of the file.
        {"a change whose log has room, the file not", 65536,
         directorCommand({"set", kDemoDevice, kSetpoint, "73"}), 0, "",
         [&] { EXPECT_EQ(setpoint(), "nviSetpoint\tSNVT_temp_p#US\t73.00\n"); }},
        {"the plug-in's deregistration",
         8192,
         {test_support::pluginProgram(), "/deregplugin", "/deregmode:-1"},
         1,
         "The registry hive " + hive().string() + " cannot be written: the disk is full",
         [&] { EXPECT_NE(director({"plugins"}).out.find(kPlugIn), std::string::npos); }},
        {"a conversion",
         1024,
         {test_support::builtProgram("tools/xif32bin/xif32bin").string(), xif, xfb().string()},
         1,
         "Cannot write \"" + xfb().string() + "\": File too large",
         [&] { EXPECT_FALSE(fs::exists(xfb())); }},
        {"the window's images", 2048,
         directorCommand({"configure", "WSHP Demo", kDemoDevice, "--screenshot", shots().string()}), 1,
         "Cannot write \"" + (shots() / "tab-0.png").string() + "\": File too large",
         [&] { EXPECT_FALSE(fs::exists(shots() / "tab-0.png")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::create_directories(shots());
        const auto result = runLimited(c.limit, c.argv);
        EXPECT_EQ(result.exitCode, c.exitCode) << result.out << result.err;
        if (c.says.empty()) {
            EXPECT_EQ(result.err, "");
        } else {
            EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
        }
        c.then();
    }
}

} // namespace
