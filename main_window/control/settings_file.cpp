#include "main_window/control/settings_file.h"

#include "platform/runtime/conversions.h"
#include "platform/runtime/error_scope.h"
#include "platform/runtime/file_replace.h"
#include "platform/runtime/read_descriptor.h"
#include "platform/runtime/runtime_errors.h"
#include "platform/ui/controls.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <sys/stat.h>

namespace main_window {

namespace {
using platform::runtime::PlatformError;
using Report = std::function<void(const PlatformError&)>;

constexpr const char* kLineEnd = "\r\n";
// What a read of a field the file lacks raises.
constexpr std::int32_t kErrInputPastEnd = 62;

bool containsNoCase(std::string_view text, std::string_view key) {
    auto it = std::search(text.begin(), text.end(), key.begin(), key.end(), [](char a, char b) {
        return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
    });
    return it != text.end();
}

// Runs one statement; a failure goes to report and the caller goes on.
template <class F> void reported(const Report& report, F&& statement) {
    try {
        statement();
    } catch (...) {
        report(platform::runtime::toPlatformError(std::current_exception()));
    }
}
} // namespace

SettingsLines readSettingsFields(std::string_view text, std::size_t* fieldsFound) {
    SettingsLines fields;
    std::size_t pos = 0;
    std::size_t found = 0;
    for (auto& field : fields) {
        if (pos >= text.size())
            break;
        ++found;
        const std::size_t end = text.find_first_of(",\r\n", pos);
        if (end == std::string_view::npos) {
            field.assign(text.substr(pos));
            pos = text.size();
            break;
        }
        field.assign(text.substr(pos, end - pos));
        pos = end + 1;
        // CR LF is one line end.
        if (text[end] == '\r' && pos < text.size() && text[pos] == '\n')
            ++pos;
    }
    if (fieldsFound)
        *fieldsFound = found;
    return fields;
}

std::string defaultSettingsText() {
    std::string text;
    for (const char* line : kDefaultSettingsLines)
        text.append(line).append(kLineEnd);
    return text;
}

bool settingsNeedDefaults(const SettingsLines& lines) {
    return lines[0].size() < 4;
}

WindowModes windowModes(const SettingsLines& lines) {
    WindowModes modes;
    modes.factoryTester = containsNoCase(lines[0], "TRUE");
    modes.debugTabs = !modes.factoryTester && containsNoCase(lines[0], "DEBUG");
    modes.logWindow = containsNoCase(lines[1], "TRUE");
    return modes;
}

std::int32_t applyIntervalLine(platform::ui::Timer& timer, const std::string& line, std::string_view key,
                               std::size_t skip, std::int32_t minimum, const Report& report) {
    if (containsNoCase(line, key)) {
        timer.setEnabled(false);
        reported(report, [&] {
            const std::string_view rest = line.size() > skip ? std::string_view(line).substr(skip) : "";
            timer.setInterval(platform::runtime::roundToInt32(platform::runtime::leadingNumber(rest)));
        });
        if (timer.Interval() < minimum)
            timer.setInterval(minimum);
    }
    return timer.Interval();
}

SettingsLines readSettingsFile(const std::filesystem::path& file, const Report& report) {
    // A pipe or a device at the name is refused instead of waited on for
    // good; only a regular file is read.
    const platform::runtime::RegularFile settings(file);
    using Failure = platform::runtime::RegularFile::Failure;
    if (settings.failure() == Failure::Open) {
        report(platform::runtime::standardError(settings.error() == ENOENT
                                                    ? platform::runtime::kErrFileNotFound
                                                    : platform::runtime::kErrPermissionDenied));
        return {};
    }
    if (settings.failure() != Failure::None) {
        report(PlatformError(platform::runtime::kErrBadFileName, platform::runtime::kRuntimeSource,
                             "\"" + file.string() + "\" is not a regular file and is not read"));
        return {};
    }
    // Four short fields are all the window reads; a huge file is not loaded whole.
    // A failed read keeps what came before it, as a short file would.
    constexpr std::size_t kMaxRead = std::size_t{64} * 1024;
    std::string text;
    platform::runtime::readUpTo(settings.fd(), kMaxRead, text);
    std::size_t found = 0;
    SettingsLines lines = readSettingsFields(text, &found);
    // Each field the file lacks is one failed read of the load.
    for (std::size_t i = found; i < lines.size(); ++i)
        report(platform::runtime::standardError(kErrInputPastEnd));
    return lines;
}

void writeDefaultSettingsFile(const std::filesystem::path& file, const Report& report) {
    try {
        platform::runtime::replaceFileAtomically(file, defaultSettingsText());
    } catch (const PlatformError& e) {
        // A link (the defaults are never written into the file it names), a
        // pipe or a folder at the name is left alone and named in the log;
        // any other failure keeps the standard text.
        struct stat status {};
        const bool notAFile = ::lstat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
        report(notAFile ? e : platform::runtime::standardError(platform::runtime::kErrPathFileAccess));
    }
}

} // namespace main_window
