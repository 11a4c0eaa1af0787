/*
 * Sets up a process to host the plug-in and runs its front end. preparePlugInProcess registers the
 * automation classes, the about window and the main window once. hasDisplay and startFrontEnd
 * decide whether a Qt front end is created. runEventLoop then serves events. Without Qt in the
 * build, startFrontEnd returns false and frontEnd returns null.
 */
#include "program/plugin_process.h"

#include "main_window/window/f_main.h"
#include "platform/lns/lns.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/message_box.h"
#include "shell/end_plug_in.h"
#include "shell/frm_about.h"
#include "shell/lns_plugin_api.h"
#include "shell/plugin_identity.h"

#include <cstdlib>
#include <memory>
#include <string>

#ifdef WSHP_WITH_QT
#include "platform/ui/qt/qt_front_end.h"

#include <QApplication>
#endif

namespace program {

void preparePlugInProcess() {
    // This flag makes later calls return at once, so nothing is registered twice.
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    platform::ui::setApplicationTitle(shell::kAppTitle);
    shell::RegisterAutomationClasses();
    shell::RegisterAboutWindow();
    // The main window carries the object server control the shell opens.
    main_window::registerMainWindow([] { return platform::lns::LcaObjectServer::create(); });
}

bool hasDisplay() {
    // A Qt platform that draws nowhere leaves nobody to answer a dialog.
    if (const char* platform = std::getenv("QT_QPA_PLATFORM"); platform && *platform) {
        const std::string name = platform;
        return name != "offscreen" && name != "minimal";
    }
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return true;
    }
    return false;
}

#ifdef WSHP_WITH_QT
namespace {
std::unique_ptr<platform::ui::qt::QtFrontEnd>& theFrontEnd() {
    // This is a function-local static, so the front end lives from the first startFrontEnd until
    // the process ends.
    static std::unique_ptr<platform::ui::qt::QtFrontEnd> frontEnd;
    return frontEnd;
}
} // namespace
#endif

bool startFrontEnd() {
#ifdef WSHP_WITH_QT
    if (!theFrontEnd()) {
        // ensureApplication runs before the front end is built, and only on the first call that
        // finds no front end.
        platform::ui::qt::QtFrontEnd::ensureApplication();
        theFrontEnd() = std::make_unique<platform::ui::qt::QtFrontEnd>();
    }
    return true;
#else
    return false;
#endif
}

platform::ui::qt::QtFrontEnd* frontEnd() {
#ifdef WSHP_WITH_QT
    return theFrontEnd().get();
#else
    return nullptr;
#endif
}

int runEventLoop() {
#ifdef WSHP_WITH_QT
    // Qt's loop runs only once an application instance exists. Otherwise the platform loop waits
    // with no exit condition.
    if (QCoreApplication::instance())
        return QApplication::exec();
#endif
    // Without a front end only timers and posted events can move anything.
    for (;;)
        platform::ui::EventLoop::instance().waitWhile([] { return true; });
}

} // namespace program
