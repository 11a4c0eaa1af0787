#pragma once
// The window's four-line settings file: what it holds by position, how its
// fields are read, and the defaults written when it is missing or short.
// Free of the window, so that it can be tested and fuzzed on plain bytes.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace platform::runtime {
struct PlatformError;
}
namespace platform::ui {
class Timer;
}

namespace main_window {

using SettingsLines = std::array<std::string, 4>;

// The file as written when it is missing or short, one line each.
inline constexpr std::array<const char*, 4> kDefaultSettingsLines = {
    "FactoryTester = False", "LogWindow = False", "PollInterval = 2000", "ActiveDelay = 4000"};

// Line 3 and 4: the key, and where the number starts (after the line's first
// characters, counted from the line's start, whatever stands there).
inline constexpr std::string_view kPollIntervalKey = "PollInterval =";
inline constexpr std::size_t kPollIntervalSkip = 14;
inline constexpr std::int32_t kMinPollInterval = 500;
inline constexpr std::string_view kActiveDelayKey = "ActiveDelay =";
inline constexpr std::size_t kActiveDelaySkip = 13;
inline constexpr std::int32_t kMinActiveDelay = 1000;

// The first four fields of the text: a field ends at a comma or at a line
// end (CR LF, LF or CR); fields the text lacks stay empty. Any bytes.
// `fieldsFound`, when given, takes how many of the four the text holds.
SettingsLines readSettingsFields(std::string_view text, std::size_t* fieldsFound = nullptr);

// The defaults, each line ended with CR LF.
std::string defaultSettingsText();

// Line 1 fewer than 4 characters: the file is missing, empty or broken and
// is written anew with the defaults.
bool settingsNeedDefaults(const SettingsLines& lines);

// What lines 1 and 2 switch on (each searched without case).
struct WindowModes {
    bool factoryTester = false; // line 1 holds "TRUE"
    bool debugTabs = false;     // else line 1 holds "DEBUG": all six tabs
    bool logWindow = false;     // line 2 holds "TRUE": log list and Debug tab
};
WindowModes windowModes(const SettingsLines& lines);

// Lines 3 and 4: when the line holds key (without case), the timer is
// stopped and takes the number after the line's first `skip` characters
// (blanks skipped, no number 0, rounded half to even), then at least
// `minimum`. A number the timer refuses is reported and the timer keeps its
// interval; the minimum still applies. Returns the timer's interval.
std::int32_t applyIntervalLine(platform::ui::Timer& timer, const std::string& line, std::string_view key,
                               std::size_t skip, std::int32_t minimum,
                               const std::function<void(const platform::runtime::PlatformError&)>& report);

// Reads the file when it is a regular file (or a link to one). Missing,
// unreadable or anything else (a pipe, a folder): reported, all fields
// empty. Each of the four fields the file lacks is reported as a read past
// its end (error 62), once each.
SettingsLines readSettingsFile(const std::filesystem::path& file,
                               const std::function<void(const platform::runtime::PlatformError&)>& report);

// Creates the file anew with the defaults, replacing it whole. An error is
// reported (a read-only folder) and the caller goes on with the defaults; a
// link or anything else but a regular file at the name is reported naming
// it and is left as it is.
void writeDefaultSettingsFile(const std::filesystem::path& file,
                              const std::function<void(const platform::runtime::PlatformError&)>& report);

} // namespace main_window
