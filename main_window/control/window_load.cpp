#include "main_window/control/settings_file.h"
#include "main_window/form/main_form.h"
#include "main_window/window/f_main.h"
#include "platform/process/program_path.h"
#include "platform/runtime/error_scope.h"
#include "platform/runtime/log_sink.h"
#include "shell/mod_public.h"
#include "shell/process_entry.h"

namespace main_window {

namespace {
constexpr const char* kCaption = "LonMark\u00AE Plug-In for the TQ5M VANTORX_WSHP\u2122";
constexpr const char* kFactoryCaption = "VANTORX_WSHP\u2122 Water Source Heat Pump Factory Test Stand";
constexpr const char* kLoadErrorHead = "FrmMain.load-";
// The load's steps carry no line label.
constexpr const char* kLoadErrorTail = " 0";
} // namespace

void FMain::FormLoad() {
    // Lower layers log into the list from now on.
    previousSink_ = platform::runtime::setLogSink([](const std::string& line) { shell::AddLogEntry(line); });
    sinkInstalled_ = true;

    const auto logError = [](const platform::runtime::PlatformError& e) {
        shell::AddLogEntry(kLoadErrorHead + e.description + kLoadErrorTail);
    };
    platform::runtime::ErrorScope scope([&](const platform::runtime::PlatformError& e, int) { logError(e); });

    scope.step(0, [&] { centerOnScreen(); });
    scope.step(0, [&] { setCaption(kCaption); });
    scope.step(0, [&] { lstLog_.Clear(); });

    const auto file = platform::process::programFolder() / shell::kSettingsFileName;
    SettingsLines lines = readSettingsFile(file, logError);
    if (settingsNeedDefaults(lines)) {
        writeDefaultSettingsFile(file, logError);
        for (std::size_t i = 0; i < lines.size(); ++i)
            lines[i] = kDefaultSettingsLines[i];
    }

    // Each call returns the interval its timer ends with, at least the minimum when the key is
    // found. For example, "PollInterval = 300" gives 500, so m_PollInterval is 500.
    m_PollInterval = applyIntervalLine(tmrOverview, lines[2], kPollIntervalKey, kPollIntervalSkip,
                                       kMinPollInterval, logError);
    m_ActiveDelay = applyIntervalLine(tmrActivity, lines[3], kActiveDelayKey, kActiveDelaySkip,
                                      kMinActiveDelay, logError);

    const WindowModes modes = windowModes(lines);
    scope.step(0, [&] {
        for (int t = form::kTabStatus; t <= form::kTabJumpers; ++t)
            tabData.setTabVisible(t, true);
        tabData.setTabVisible(form::kTabDebug, modes.debugTabs);
        if (modes.factoryTester)
            setCaption(kFactoryCaption);
    });
    scope.step(0, [&] {
        lstLog_.setVisible(modes.logWindow);
        lblDataLogger.setVisible(modes.logWindow);
        cmdClearLog.setVisible(modes.logWindow);
        if (modes.logWindow)
            tabData.setTabVisible(form::kTabDebug, true);
    });

    scope.step(0, [&] { tmrActivity.setEnabled(true); });
    setSyncCPsPending(true);
}

} // namespace main_window
