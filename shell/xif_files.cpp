/*
 * Finds an XIF file in the system's XIF folder tree whose program ID fits a wanted one and makes
 * sure an .XFB file lies beside it, running the converter from the LonWorks bin folder when
 * needed. FindXifFile takes the folder from g_System into g_XifDirectory, hands it to
 * SearchXifTree, which walks folders depth first through searchFolder and reads each candidate's
 * ID with ReadXifProgramId, and passes the hit to MakeXfbFile. For a remote client g_XifDirectory
 * is not refreshed, so whatever it already holds is searched. Paths stay in "\" form and go
 * through toNativePath only at file-system calls.
 */
#include "shell/xif_files.h"

#include "platform/lns/system.h"
#include "platform/process/child_process.h"
#include "platform/runtime/checked_ref.h"
#include "platform/runtime/hex_digit.h"
#include "platform/runtime/native_path.h"
#include "platform/runtime/runtime_errors.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/message_box.h"
#include "shell/c_registry.h"
#include "shell/module_state.h"
#include "shell/program_id_range.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sys/stat.h>
#include <thread>
#include <utility>
#include <vector>

namespace shell {

namespace {

namespace fs = std::filesystem;
using platform::runtime::toNativePath;

constexpr const char* kXifExtension = ".XIF";
// Replaces the last three characters of the XIF path, whatever their case.
constexpr const char* kXfbExtension = "XFB";
constexpr const char* kConverter = "\\bin\\XIF32BIN";
constexpr const char* kMsgFile = "The file ";
constexpr const char* kMsgNotFound = " could not be found.";
constexpr const char* kTitleCannotExport = "Cannot Export Database";

// The ID is taken from the fourth line read; ReadXifProgramId reads one more line when that one is
// blank.
constexpr int kProgramIdLine = 4;
constexpr int kFieldCount = 8;
// Raised by ReadXifProgramId when the file ends before the line it needs.
constexpr int kInputPastEnd = 62;
// After the converter reports success, up to 1000 waits of at least 1 ms each, so at least about
// one second, for the .XFB to appear.
constexpr int kXfbPasses = 1000;
constexpr auto kPassLength = std::chrono::milliseconds(1);
// Between polls pending UI events run, so a 60 s limit gives about 3000 polls.
constexpr auto kConverterPoll = std::chrono::milliseconds(20);

// A function-local static, set on first use and shared by runConverter and setConverterTimeLimit.
std::chrono::milliseconds& converterTimeLimit() {
    static std::chrono::milliseconds limit = std::chrono::seconds(60);
    return limit;
}

// The cast to unsigned char keeps bytes above 127 from reaching toupper as negative values.
std::string upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Trims spaces only, not tabs; "  AB " gives "AB", an empty or all-blank text gives "".
std::string trim(const std::string& text) {
    const auto begin = text.find_first_not_of(' ');
    if (begin == std::string::npos)
        return {};
    return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

// Two hexadecimal digits exactly, or -1.
int twoHexDigits(const std::string& text) {
    // The size check comes first, so "A" or "ABC" give -1 without a call to hexByteValue.
    return text.size() == 2 ? platform::runtime::hexByteValue(text[0], text[1]) : -1;
}

// The model byte of a program ID (its last two characters), or -1 when they
// are not hexadecimal.
int modelByte(const std::string& programId) {
    // An ID ending in "3A" gives 58; fewer than two characters give -1.
    return programId.size() < 2 ? -1 : twoHexDigits(programId.substr(programId.size() - 2));
}

// Skipped by searchFolder both as a file and as a subfolder.
bool hidden(const std::string& name) {
    return !name.empty() && name.front() == '.';
}

// The folder's entries in the order the original file system lists them:
// by name, without case.
std::vector<std::string> listNames(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // A listing error ends the loop quietly and keeps the names gathered so far.
    for (fs::directory_iterator it(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        names.push_back(it->path().filename().string());
    // Stable, so names that differ only in case keep the iterator's order; "b.xif" sorts after
    // "A.XIF".
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return upper(a) < upper(b); });
    return names;
}

bool endsWithXif(const std::string& name) {
    return name.size() >= 4 && upper(name.substr(name.size() - 4)) == kXifExtension;
}

// The prefix must match exactly, and an ID shorter than kPrefixLength, such as the "" of a non-XIF
// path, never fits. A model inside kLowestModel to kHighestModel fits whatever the wanted model
// is, even -1.
bool fitsWanted(const std::string& fileId, const std::string& prefix, int wantedModel) {
    if (fileId.size() < kPrefixLength || fileId.compare(0, kPrefixLength, prefix) != 0)
        return false;
    // A model byte that is not hexadecimal is no match, not the end of the search.
    const int model = modelByte(fileId);
    if (model < 0)
        return false;
    return model == wantedModel || (model >= kLowestModel && model <= kHighestModel);
}

// A regular file (or a link to one): a pipe or a device would block a read.
bool fileExists(const std::string& path) {
    std::error_code ec;
    // An empty path is false, and the error_code turns a missing or unreadable path into false
    // instead of a throw.
    return !path.empty() && fs::is_regular_file(toNativePath(path), ec);
}

using FolderId = std::pair<dev_t, ino_t>;

// The folder must end in "\" because names are appended directly. Folders are told apart by device
// and inode from stat, which follows links, so a folder reached by two paths is searched once. An
// exception from ReadXifProgramId is not caught here.
std::string searchFolder(const std::string& folder, const std::string& prefix, int wantedModel,
                         std::set<FolderId>& visited) {
    const fs::path native = toNativePath(folder);
    struct stat info {};
    if (::stat(native.c_str(), &info) != 0)
        return {};
    // A link back up the tree would have us search forever.
    if (!visited.insert({info.st_dev, info.st_ino}).second)
        return {};

    // Listed once and used for both passes, files first and then subfolders.
    const auto names = listNames(native);
    for (const auto& name : names) {
        if (hidden(name) || !endsWithXif(name) || !fileExists(folder + name))
            continue;
        if (fitsWanted(ReadXifProgramId(folder + name), prefix, wantedModel))
            return folder + name;
    }
    // Subfolders are gathered before any recursion, so every file of this level is checked before
    // a deeper one.
    std::vector<std::string> subfolders;
    for (const auto& name : names)
        if (!hidden(name) && IsDirectory(folder + name))
            subfolders.push_back(name);
    for (const auto& name : subfolders) {
        std::string found = searchFolder(folder + name + "\\", prefix, wantedModel, visited);
        if (!found.empty())
            return found;
    }
    return {};
}

// "C:\x\dev.xif" becomes "C:\x\dev.XFB".
std::string xfbPathOf(const std::string& xifPath) {
    return xifPath.substr(0, xifPath.size() >= 3 ? xifPath.size() - 3 : 0) + kXfbExtension;
}

// Runs the converter and follows it until it ends, letting pending events
// run; a converter that outlives the limit is stopped. True when it ended
// with success.
bool runConverter(const std::string& xifPath, const std::string& xfbPath) {
    const std::string lonWorks = LonWorksPathSetting();
    // Without a LonWorks folder the path would point at the file-system root.
    if (lonWorks.empty())
        return false;
    auto child = platform::process::ChildProcess::start(
        toNativePath(lonWorks + kConverter),
        {toNativePath(xifPath).string(), toNativePath(xfbPath).string()});
    const auto deadline = std::chrono::steady_clock::now() + converterTimeLimit();
    for (;;) {
        // waitFor gives the exit code once the converter has ended within the poll; only 0 counts
        // as success.
        if (auto code = child.waitFor(kConverterPoll))
            return *code == 0;
        platform::ui::DoEvents();
        // Past the deadline the child is killed and the run counts as failed.
        if (std::chrono::steady_clock::now() >= deadline) {
            child.kill();
            return false;
        }
    }
}

} // namespace

std::chrono::milliseconds setConverterTimeLimit(std::chrono::milliseconds limit) {
    // The old limit is returned so a test can put it back.
    return std::exchange(converterTimeLimit(), limit);
}

std::string ReadXifProgramId(const std::string& path) {
    // Checked before any file access, so a non-XIF path gives "" and does not raise.
    if (path.size() < 4 || upper(path.substr(path.size() - 4)) != kXifExtension)
        return {};
    // Only a regular file is opened: a pipe named *.XIF would block the read.
    std::ifstream in;
    // A path that is not a regular file leaves the stream closed and so raises the file-not-found
    // error.
    if (fileExists(path))
        in.open(toNativePath(path), std::ios::binary);
    if (!in.is_open())
        platform::runtime::raiseStandard(platform::runtime::kErrFileNotFound);
    auto readLine = [&in]() {
        std::string line;
        if (!std::getline(in, line))
            platform::runtime::raiseStandard(kInputPastEnd);
        // A trailing CR is dropped, so CRLF and LF files read alike.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        return line;
    };
    std::string line;
    for (int i = 1; i <= kProgramIdLine; ++i)
        line = readLine();
    // A blank fifth line is not skipped: if it is empty the call below raises, and if it holds
    // only spaces it goes on in text form.
    if (trim(line).empty())
        line = readLine();
    in.close();

    if (line.empty())
        platform::runtime::raiseStandard(platform::runtime::kErrInvalidCall);
    // Fields start every three columns; a line "9F 01 02 03 04 05 06 07" gives "9F", "01" and so
    // on. A column past the end gives "".
    auto field = [&line](int i) {
        const std::size_t column = 3 * static_cast<std::size_t>(i);
        return column < line.size() ? line.substr(column, 2) : std::string();
    };
    std::string programId;
    // A first byte below '8' means text form: each field is a character code, "41" 'A', "00" a
    // blank, and a missing or non-hex field raises. Eight blanks then pad it to 16 characters.
    if (static_cast<unsigned char>(line.front()) < static_cast<unsigned char>('8')) {
        for (int i = 0; i < kFieldCount; ++i) {
            const std::string f = field(i);
            if (f == "00") {
                programId += ' ';
                continue;
            }
            const int code = twoHexDigits(f);
            if (code < 0)
                platform::runtime::raiseStandard(platform::runtime::kErrTypeMismatch);
            programId += static_cast<char>(code);
        }
        programId += std::string(8, ' ');
    } else {
        // Hex form takes the fields as they stand, so "9F 01 02 03 04 05 06 07" gives
        // "9F01020304050607"; a short line gives a shorter ID.
        for (int i = 0; i < kFieldCount; ++i)
            programId += field(i);
    }
    return programId;
}

bool IsDirectory(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(toNativePath(path), ec);
}

// programId is upper-cased in the caller's string; an ID shorter than kPrefixLength becomes the
// whole prefix. Each search starts with an empty visited set.
std::string SearchXifTree(const std::string& folder, std::string& programId) {
    programId = upper(programId);
    const std::string prefix = programId.substr(0, std::min(programId.size(), kPrefixLength));
    std::set<FolderId> visited;
    return searchFolder(folder, prefix, modelByte(programId), visited);
}

std::string FindXifFile(std::string programId) {
    if (!g_RemoteClient) {
        try {
            g_XifDirectory = platform::runtime::checked(g_System).XifFolder();
        } catch (...) {
            // The folder of an earlier run (or none) is searched instead.
        }
    }
    // "\" alone would be the root of the whole file system.
    if (g_XifDirectory.empty())
        return {};
    std::string found;
    // A search that raises, for example on an XIF file too short to read, ends with "" and no
    // message.
    try {
        found = SearchXifTree(g_XifDirectory + "\\", programId);
    } catch (...) {
        found.clear();
    }
    if (found.empty())
        return {};
    // Can still return "" after MakeXfbFile's message.
    return MakeXfbFile(found);
}

std::string MakeXfbFile(std::string& xifPath) {
    // A path that is not a regular file is returned unchanged, with no converter and no message.
    if (!fileExists(xifPath))
        return xifPath;
    const std::string xfbPath = xfbPathOf(xifPath);
    // An .XFB that already exists is used as it is.
    if (fileExists(xfbPath))
        return xifPath;

    bool converted = false;
    // Any exception from runConverter counts as a failed conversion and clears xifPath.
    try {
        converted = runConverter(xifPath, xfbPath);
    } catch (...) {
        converted = false;
    }
    if (!converted)
        xifPath.clear();

    // Runs only after a successful conversion, until the .XFB appears or the passes run out.
    for (int pass = 0; pass < kXfbPasses && !xifPath.empty() && !fileExists(xfbPath); ++pass) {
        platform::ui::DoEvents();
        std::this_thread::sleep_for(kPassLength);
    }
    // The message names the .XFB path, and the caller receives "" through both the return value
    // and xifPath.
    if (xifPath.empty() || !fileExists(xfbPath)) {
        xifPath.clear();
        platform::ui::MsgBox(kMsgFile + xfbPath + kMsgNotFound, platform::ui::vbCritical, kTitleCannotExport);
    }
    return xifPath;
}

} // namespace shell
