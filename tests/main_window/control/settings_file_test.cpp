/*
 * Tests the main window's four-line settings file. First comes the parser that cuts text into four
 * fields. Then whole loads follow, in which the fixture writes a file, builds a fresh window
 * through shell::fMain() and checks the intervals, timers, tabs, caption and log controls. Values
 * out of range fall back either to floors of 500 and 1000 or to design values of 4000 and 2000. A
 * missing file, an empty one, or one starting with a line like abc is rewritten with the defaults
 * of 2000 and 4000. Read and write failures go to the window's log list, and a link or pipe at the
 * file's name is never written through.
 */
#include "main_window/control/settings_file.h"
#include "main_window/form/main_form.h"
#include "platform/runtime/platform_error.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "tests/support/file_bytes.h"
#include "tests/support/shell/main_window_fixture.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using main_window::readSettingsFields;
using main_window::SettingsLines;

// Fields end at CR LF, a lone LF, a lone CR or a comma, and every case expects four entries. Short
// text is padded with empty strings, and anything past the fourth field is dropped (the CR LF case
// loses e). Leading blanks and raw bytes, NUL and 0xFF included, are kept.
TEST(SettingsFieldsTest, AFieldEndsAtACommaOrAnyLineEnd) {
    struct Case {
        const char* name;
        std::string text;
        SettingsLines fields;
    } cases[] = {
        {"CR LF", "a\r\nb\r\nc\r\nd\r\ne\r\n", {"a", "b", "c", "d"}},
        {"LF", "a\nb\nc\nd", {"a", "b", "c", "d"}},
        {"CR only", "a\rb\rc\rd\r", {"a", "b", "c", "d"}},
        {"comma inside a line",
         "FactoryTester = False, x\r\nLogWindow = True\r\n",
         {"FactoryTester = False", " x", "LogWindow = True", ""}},
        {"short", "only one", {"only one", "", "", ""}},
        {"empty lines count", "\r\n\r\nPollInterval = 9\r\n", {"", "", "PollInterval = 9", ""}},
        {"nothing", "", {"", "", "", ""}},
        {"bytes", std::string("a\0b\n\xff\n", 6), {std::string("a\0b", 3), "\xff", "", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readSettingsFields(c.text), c.fields) << c.name;
}

TEST(SettingsFieldsTest, DefaultsAreFourLinesEndedWithCrLf) {
    EXPECT_EQ(main_window::defaultSettingsText(),
              "FactoryTester = False\r\nLogWindow = False\r\nPollInterval = 2000\r\nActiveDelay = 4000\r\n");
}

// The whole load, on the real window, for each settings file.
class SettingsLoadTest : public MainWindowTest {
  public:
    // Callers drop the current window first, so fMain() builds a new one whose load reads the file
    // just written. Binary mode keeps the line ends exactly as given.
    main_window::FMain& load(const std::string& text) {
        std::ofstream(settingsFile(), std::ios::binary | std::ios::trunc) << text;
        return dynamic_cast<main_window::FMain&>(shell::fMain());
    }
    // Returns the raw bytes, so a test can tell whether the load rewrote the file.
    std::string fileText() { return test_support::fileBytes(settingsFile()); }
    std::vector<std::string> log(main_window::FMain& w) { return w.lstLog().items(); }
    // Returns one visibility flag per tab index; kFiveTabs differs from kSixTabs only in the last
    // tab.
    static std::vector<bool> tabs(main_window::FMain& w) {
        std::vector<bool> v;
        for (int t = 0; t < main_window::form::kTabCount; ++t)
            v.push_back(w.tabData.TabVisible(t));
        return v;
    }
};

const std::string kCaption = "LonMark\u00AE Plug-In for the TQ5M VANTORX_WSHP\u2122";
const std::string kFactory = "VANTORX_WSHP\u2122 Water Source Heat Pump Factory Test Stand";
const std::vector<bool> kFiveTabs = {true, true, true, true, true, false};
const std::vector<bool> kSixTabs = {true, true, true, true, true, true};

// Worked readings: 100 and 10 are raised to 500 and 1000. 70000, -5 and 1e300 leave the design
// values 4000 and 2000, although ActiveDelay 9 is still raised to 1000. 2500.5 gives 2500, and
// 40000 and 65535 are kept although they are above 32767.
TEST_F(SettingsLoadTest, EachFileGivesItsIntervalsTabsCaptionAndLogWindow) {
    struct Case {
        const char* name;
        std::string text;
        std::int32_t poll, delay;
        std::vector<bool> tabs;
        std::string caption;
        bool logWindow;
    } cases[] = {
        {"defaults", main_window::defaultSettingsText(), 2000, 4000, kFiveTabs, kCaption, false},
        {"minimums",
         "FactoryTester = False\r\nLogWindow = False\r\nPollInterval = 100\r\nActiveDelay = 10\r\n", 500,
         1000, kFiveTabs, kCaption, false},
        {"no blank before =",
         "FactoryTester = False\r\nLogWindow = False\r\nPollInterval= 100\r\nActiveDelay= 10\r\n", 4000, 2000,
         kFiveTabs, kCaption, false},
        {"blanks before the key",
         "FactoryTester = False\nLogWindow = False\n  PollInterval = 3000\nActiveDelay = 3000\n", 500, 3000,
         kFiveTabs, kCaption, false},
        {"factory and log",
         "FactoryTester = True\r\nLogWindow = True\r\nPollInterval = 2000\r\nActiveDelay = 4000\r\n", 2000,
         4000, kSixTabs, kFactory, true},
        {"debug", "FactoryTester = Debug\rLogWindow = False\rPollInterval = 2500.5\rActiveDelay = 4000\r",
         2500, 4000, kSixTabs, kCaption, false},
        {"above 32767", "x = DEBUG\nLogWindow = False\nPollInterval = 40000\nActiveDelay = 65535\n", 40000,
         65535, kSixTabs, kCaption, false},
        {"beyond the timer",
         "FactoryTester = False\nLogWindow = False\nPollInterval = 70000\nActiveDelay = -5\n", 4000, 2000,
         kFiveTabs, kCaption, false},
        {"huge", "FactoryTester = False\nLogWindow = False\nPollInterval = 1e300\nActiveDelay = 9\n", 4000,
         1000, kFiveTabs, kCaption, false},
        {"comma inside a line",
         "FactoryTester = False, LogWindow = True\nPollInterval = 2000\nActiveDelay = 4000\n", 2000, 4000,
         kSixTabs, kCaption, true},
        {"two lines only", "FactoryTester = False\r\nLogWindow = False\r\n", 4000, 2000, kFiveTabs, kCaption,
         false},
    };
    // A key glued to its = is not read, so PollInterval= 100 leaves 4000; a key after leading
    // blanks ends at the 500 floor. x = DEBUG still shows six tabs. In the comma case the second
    // field, LogWindow = True, turns the log window on.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds a new window from its own file.
        shell::dropMainWindow();
        auto& w = load(c.text);
        EXPECT_EQ(w.pollInterval(), c.poll);
        EXPECT_EQ(w.activeDelay(), c.delay);
        EXPECT_EQ(w.tmrOverview.Interval(), c.poll);
        EXPECT_EQ(w.tmrActivity.Interval(), c.delay);
        EXPECT_EQ(tabs(w), c.tabs);
        EXPECT_EQ(w.Caption(), c.caption);
        EXPECT_EQ(w.lstLog().Visible(), c.logWindow);
        EXPECT_EQ(w.cmdClearLog.Visible(), c.logWindow);
        EXPECT_EQ(w.lblDataLogger.Visible(), c.logWindow);
        // Every load starts the idle wait, leaves polling off and sets syncCPsPending.
        EXPECT_TRUE(w.tmrActivity.Enabled());
        EXPECT_FALSE(w.tmrOverview.Enabled());
        EXPECT_TRUE(w.syncCPsPending());
        // A file that has a first line is never rewritten.
        EXPECT_EQ(fileText(), c.text);
    }
}

TEST_F(SettingsLoadTest, AMissingOrBrokenFileIsWrittenWithTheDefaults) {
    // An empty file and one whose first line is abc are both replaced with the default text. The
    // log window stays hidden even though the second file asks for it.
    for (const char* text : {"", "abc\r\nLogWindow = True\r\n"}) {
        shell::dropMainWindow();
        auto& w = load(text);
        EXPECT_EQ(fileText(), main_window::defaultSettingsText());
        EXPECT_EQ(w.pollInterval(), 2000);
        EXPECT_EQ(w.activeDelay(), 4000);
        EXPECT_FALSE(w.lstLog().Visible());
    }
    shell::dropMainWindow();
    // A missing file is created with the defaults, and its absence is the only thing logged.
    std::filesystem::remove(settingsFile());
    auto& w = dynamic_cast<main_window::FMain&>(shell::fMain());
    EXPECT_EQ(fileText(), main_window::defaultSettingsText());
    EXPECT_EQ(w.pollInterval(), 2000);
    ASSERT_EQ(w.lstLog().ListCount(), 1);
    EXPECT_EQ(w.lstLog().List(0), "FrmMain.load-File not found 0");
}

TEST_F(SettingsLoadTest, AFolderThatCannotBeWrittenIsLoggedAndTheDefaultsStillApply) {
    // A folder that is not there cannot take the file, whoever runs the test.
    const auto gone = folder_.path() / "gone";
    // The program folder points at a path that does not exist only while the window is built, and
    // is then put back so later tests find the usual folder.
    const auto previous = platform::process::setProgramFolder(gone);
    auto& w = dynamic_cast<main_window::FMain&>(shell::fMain());
    platform::process::setProgramFolder(previous);
    EXPECT_FALSE(std::filesystem::exists(gone));
    EXPECT_EQ(w.pollInterval(), 2000);
    EXPECT_EQ(w.activeDelay(), 4000);
    EXPECT_EQ(w.tmrActivity.Interval(), 4000);
    // Reading fails first, then writing the defaults fails; the values still come from the
    // defaults.
    ASSERT_EQ(w.lstLog().ListCount(), 2);
    EXPECT_EQ(w.lstLog().List(0), "FrmMain.load-File not found 0");
    EXPECT_EQ(w.lstLog().List(1), "FrmMain.load-Path/File access error 0");
}

// Each field the file lacks logs one past-end line and keeps that field's design value: three
// lines give poll 3000 and delay 2000, and two lines give 4000 and 2000. An empty line counts as
// present, so three line ends log only the missing fourth. Because a first line exists, none of
// these files is rewritten.
TEST_F(SettingsLoadTest, EachFieldAShortFileLacksIsLoggedOnceAndItsDesignValueKept) {
    const std::string past = "FrmMain.load-Input past end of file 0";
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> log;
        std::int32_t poll, delay;
    } cases[] = {
        {"four lines", main_window::defaultSettingsText(), {}, 2000, 4000},
        {"three lines",
         "FactoryTester = False\nLogWindow = False\nPollInterval = 3000\n",
         {past},
         3000,
         2000},
        {"two lines", "FactoryTester = False\r\nLogWindow = False\r\n", {past, past}, 4000, 2000},
        {"one line without its end", "FactoryTester = False", {past, past, past}, 4000, 2000},
        {"an empty third line counts", "FactoryTester = False\n\n\n", {past}, 4000, 2000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shell::dropMainWindow();
        auto& w = load(c.text);
        EXPECT_EQ(log(w), c.log);
        EXPECT_EQ(w.pollInterval(), c.poll);
        EXPECT_EQ(w.activeDelay(), c.delay);
        EXPECT_EQ(fileText(), c.text);
    }
}

// A link at the settings file's name is read through, but the defaults are
// never written through it: the file it names (or, for a dangling one, the
// file it would create) stays as it was. A pipe is not waited on.
TEST_F(SettingsLoadTest, ALinkOrPipeAtTheNameIsNeitherWrittenThroughNorWaitedOn) {
    namespace fs = std::filesystem;
    // The refusal is logged once, after any read errors, in each link case.
    const std::string refused =
        "FrmMain.load-Cannot write \"" + settingsFile().string() +
        "\": it is a symbolic link, not a regular file: nothing is written through it 0";
    const fs::path named = folder_.path() / "elsewhere.txt";
    struct Case {
        const char* name;
        std::function<void()> plant;
        std::vector<std::string> log;
    } cases[] = {
        {"link to a short file",
         [&] {
             // The target's first line, ab, reads as a short file: three fields are missing, and
             // the defaults the load then writes are refused at the link.
             std::ofstream(named, std::ios::binary) << "ab\r\n";
             fs::create_symlink(named, settingsFile());
         },
         {"FrmMain.load-Input past end of file 0", "FrmMain.load-Input past end of file 0",
          "FrmMain.load-Input past end of file 0", refused}},
        {"dangling link",
         [&] { fs::create_symlink(named, settingsFile()); },
         {"FrmMain.load-File not found 0", refused}},
        {"pipe",
         [&] { ASSERT_EQ(::mkfifo(settingsFile().c_str(), 0600), 0); },
         {"FrmMain.load-\"" + settingsFile().string() + "\" is not a regular file and is not read 0",
          "FrmMain.load-Cannot write \"" + settingsFile().string() +
              "\": it exists and is not a regular file 0"}},
    };
    // For a pipe the load neither reads nor waits: it logs that the name is not a regular file,
    // and the write is refused as well.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shell::dropMainWindow();
        // Clearing both paths first keeps one case's link, pipe or target from carrying into the
        // next.
        fs::remove(settingsFile());
        fs::remove(named);
        c.plant();
        // Only the short-file case has a target; the checks below require it to exist afterwards
        // exactly when it did before, with its bytes intact.
        const bool hadNamed = fs::exists(named);

        auto& w = dynamic_cast<main_window::FMain&>(shell::fMain());

        EXPECT_EQ(log(w), c.log);
        // Whatever stands at the name, the window falls back to the defaults and five tabs.
        EXPECT_EQ(w.pollInterval(), 2000);
        EXPECT_EQ(w.activeDelay(), 4000);
        EXPECT_EQ(tabs(w), kFiveTabs);
        // symlink_status looks at the name itself, so this checks that no regular file replaced
        // the link or pipe.
        EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(settingsFile())));
        EXPECT_EQ(fs::exists(named), hadNamed);
        if (hadNamed) {
            EXPECT_EQ(test_support::fileBytes(named), "ab\r\n");
        }
    }
}

} // namespace
