/*
 * Feeds arbitrary text to the settings-file reader. When settingsNeedDefaults asks for it, every
 * field is replaced with its default; window modes are then evaluated. Finally, the poll-interval
 * and active-delay lines are applied to two timers, and the run aborts if either result falls
 * below its minimum.
 */
#include "main_window/control/settings_file.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {
struct Timers {
    platform::ui::Form form{"fuzz"};
    platform::ui::Timer& overview = form.add<platform::ui::Timer>("tmrOverview");
    platform::ui::Timer& activity = form.add<platform::ui::Timer>("tmrActivity");
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The form and its two timers are built once and kept across runs, so each run first resets
    // their intervals.
    static Timers timers;
    using namespace main_window;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Fields 2 and 3 are indexed below without a size check, so the reader is relied on to return
    // at least four.
    SettingsLines lines = readSettingsFields(text);
    if (settingsNeedDefaults(lines))
        for (std::size_t i = 0; i < lines.size(); ++i)
            lines[i] = kDefaultSettingsLines[i];
    (void)windowModes(lines);

    // The design intervals, as a freshly loaded window has them.
    timers.overview.setInterval(4000);
    timers.activity.setInterval(2000);
    const auto ignore = [](const platform::runtime::PlatformError&) {};
    const auto poll = applyIntervalLine(timers.overview, lines[2], kPollIntervalKey, kPollIntervalSkip,
                                        kMinPollInterval, ignore);
    const auto delay = applyIntervalLine(timers.activity, lines[3], kActiveDelayKey, kActiveDelaySkip,
                                         kMinActiveDelay, ignore);
    // Aborting is the fuzzer's signal that applyIntervalLine let through an interval below its
    // minimum.
    if (poll < kMinPollInterval || delay < kMinActiveDelay)
        std::abort();
    return 0;
}
