// director configure NETWORK DEVICE-PATH [--tab N] [--screenshot DIR]:
// creates the plug-in's LNSPlugInAPI in this process, sends Configure (13)
// for the device and shows the main window, as a director does; the event
// loop runs until the user ends the plug-in (OK or the close box). With
// --screenshot it renders each visible tab after the first refresh to
// DIR/tab-N.png (and the whole window to DIR/window.png) without needing a
// display, and exits.

#include "main_window/form/main_form.h"
#include "main_window/window/f_main.h"
#include "platform/automation/class_factory.h"
#include "platform/process/process_end.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/outside_text.h"
#include "platform/runtime/platform_error.h"
#include "platform/ui/message_box.h"
#include "program/plugin_process.h"
#include "shell/command_table.h"
#include "shell/f_main_access.h"
#include "shell/lns_plugin_api.h"
#include "shell/plugin_identity.h"
#include "tools/director/command_registry.h"
#include "tools/director/console_message_boxes.h"
#include "tools/director/context.h"

#ifdef WSHP_WITH_QT
#include "platform/ui/qt/screenshot.h"

#include <QCoreApplication>
#endif

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>

namespace director {
namespace {

constexpr std::int16_t kConfigure = 13;
constexpr std::int16_t kAppDevice = 7;

struct ConfigureArgs {
    std::string network;
    std::string devicePath;
    std::optional<int> tab;
    std::optional<std::filesystem::path> screenshotDir;
};

ConfigureArgs parse(const Args& args) {
    ConfigureArgs parsed;
    std::vector<std::string> words;
    bool switchesDone = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (!switchesDone && args[i] == kEndOfSwitches) {
            switchesDone = true;
        } else if (!switchesDone && (args[i] == "--tab" || args[i] == "--screenshot")) {
            if (i + 1 >= args.size())
                throw UsageError(args[i] + " needs a value.");
            const std::string& value = args[++i];
            if (args[i - 1] == "--screenshot") {
                parsed.screenshotDir = value;
                continue;
            }
            int tab = -1;
            try {
                tab = platform::runtime::textToInt32(value);
            } catch (const platform::runtime::PlatformError&) {
            }
            if (tab < 0 || tab >= main_window::form::kTabCount)
                throw UsageError("--tab takes a tab index from 0 to 5, not " +
                                 platform::runtime::quoteOutsideText(value) + ".");
            parsed.tab = tab;
        } else {
            words.push_back(args[i]);
        }
    }
    if (words.size() != 2)
        throw UsageError("configure takes a network and a device path.");
    parsed.network = words[0];
    parsed.devicePath = words[1];
    return parsed;
}

#ifdef WSHP_WITH_QT
int writeScreenshots(Context& context, main_window::FMain& window, const std::filesystem::path& dir) {
    auto* frontEnd = program::frontEnd();
    if (!frontEnd)
        throw DirectorError("this build has no window front end to render with.");
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    int failures = 0;
    // One image that cannot be written (a link at its name) does not keep
    // the others from being written.
    const auto write = [&](const auto& render, const std::filesystem::path& file) {
        try {
            if (render()) {
                context.out() << "wrote " << file.string() << '\n';
                return;
            }
            context.err() << "director: cannot write " << file.string() << '\n';
        } catch (const platform::runtime::PlatformError& e) {
            context.err() << "director: " << e.description << " (error " << e.number << ", " << e.source
                          << ")\n";
        }
        ++failures;
    };
    const int shown = window.tabData.Tab();
    for (int tab = 0; tab < window.tabData.Tabs(); ++tab) {
        if (!window.tabData.TabVisible(tab))
            continue;
        const auto file = dir / ("tab-" + std::to_string(tab) + ".png");
        write(
            [&] {
                return platform::ui::qt::renderTabToPng(*frontEnd, window, window.tabData, tab,
                                                        file.string());
            },
            file);
    }
    window.tabData.setTab(shown);
    const auto file = dir / "window.png";
    write([&] { return platform::ui::qt::renderFormToPng(*frontEnd, window, file.string()); }, file);
    return failures == 0 ? 0 : 1;
}
#endif

int configure(Context& context, const Args& args) {
    const ConfigureArgs parsed = parse(args);
    // Names that find nothing are refused before the plug-in starts.
    const auto where = context.openDevice(parsed.devicePath);
    context.openNetwork(parsed.network);

    const bool screenshots = parsed.screenshotDir.has_value();
    if (screenshots && !program::hasDisplay())
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    program::preparePlugInProcess();
    const bool windowShown = program::startFrontEnd() && (screenshots || program::hasDisplay());
    if (screenshots || !program::hasDisplay())
        platform::ui::setMessageBoxService(std::make_shared<ConsoleMessageBoxes>(
            context.out(), std::deque<std::string>{}, refuseAnswerAndExit));

    // The plug-in ends the process when the user ends it; here that ends the
    // director's event loop instead, and the director exits with its status.
    platform::process::setExitHook([](int) {
#ifdef WSHP_WITH_QT
        if (QCoreApplication::instance())
            QCoreApplication::exit(0);
#endif
    });

    int status = 0;
    auto ref = platform::automation::CreateObject(shell::kProgId);
    auto* api = ref.as<shell::LNSPlugInAPI>();
    try {
        api->setNetworkName(parsed.network);
        api->SendCommand(kConfigure, kAppDevice, parsed.devicePath);
        auto& window = dynamic_cast<main_window::FMain&>(shell::fMain());
        if (parsed.tab)
            window.tabData.setTab(*parsed.tab);
        if (screenshots) {
#ifdef WSHP_WITH_QT
            status = writeScreenshots(context, window, *parsed.screenshotDir);
#endif
        } else if (windowShown) {
            api->setVisible(true);
            program::runEventLoop();
        } else {
            context.out() << "no display: nothing to show; use --screenshot DIR for the tab images\n";
        }
    } catch (const platform::runtime::PlatformError& e) {
        context.err() << "director: " << e.description << " (error " << e.number << ", " << e.source << ")\n";
        status = 1;
    }
    (void)where;
    ref.Release();
    return status;
}

const DirectorCommand kCommand{
    "configure", "NETWORK DEVICE-PATH [--tab N] [--screenshot DIR]",
    "send Configure for the device and show the plug-in's window (or write its tab images)", configure};

} // namespace
} // namespace director
