#include "main_window/control/settings_file.h"

#include "platform/runtime/conversions.h"
#include "platform/runtime/error_scope.h"
#include "platform/runtime/runtime_errors.h"
#include "platform/ui/controls.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <system_error>

namespace main_window {

namespace {
using platform::runtime::PlatformError;
using Report = std::function<void(const PlatformError&)>;

constexpr const char* kLineEnd = "\r\n";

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

SettingsLines readSettingsFields(std::string_view text) {
    SettingsLines fields;
    std::size_t pos = 0;
    for (auto& field : fields) {
        if (pos >= text.size())
            break;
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
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::error_code ec;
        report(platform::runtime::standardError(std::filesystem::exists(file, ec)
                                                    ? platform::runtime::kErrPermissionDenied
                                                    : platform::runtime::kErrFileNotFound));
        return {};
    }
    // Four short fields are all the window reads; a huge file is not loaded whole.
    constexpr std::size_t kMaxRead = 64 * 1024;
    std::string text(kMaxRead, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return readSettingsFields(text);
}

void writeDefaultSettingsFile(const std::filesystem::path& file, const Report& report) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (out)
        out << defaultSettingsText();
    if (!out) {
        report(platform::runtime::standardError(platform::runtime::kErrPathFileAccess));
        return;
    }
    out.close();
    if (!out)
        report(platform::runtime::standardError(platform::runtime::kErrPathFileAccess));
}

} // namespace main_window
