// The register dialog as a real window through the Qt front end.

#ifdef WSHP_WITH_QT

#include "main_window/window/f_main.h"
#include "platform/process/process_end.h"
#include "platform/ui/form.h"
#include "program/plugin_process.h"
#include "shell/f_register_plugin.h"
#include "shell/process_entry.h"
#include "tests/support/temp_root.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Only a visible top-level widget with exactly this title counts, so a window that was hidden or
// destroyed reads as not shown.
bool windowShown(const QString& title) {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->windowTitle() == title)
            return true;
    return false;
}

TEST(RegisterDialogOnScreen, OpensAsAWindowAndClosingItEndsThePlugIn) {
    test_support::TempRoot root;
    std::vector<int> exits;
    program::preparePlugInProcess();
    // exits records each code passed to the exit hook; the hook captures this local vector, so it
    // is cleared at the end of the test.
    platform::process::setExitHook([&](int code) { exits.push_back(code); });
    ASSERT_TRUE(program::startFrontEnd());

    shell::setCommandArguments({});
    shell::Main();
    // Lets Qt process pending events so the dialog is on screen before it is looked for.
    QApplication::processEvents();
    const QString title = QString::fromUtf8("Orvane VANTORX_WSHP TQ5M Plug-In");
    EXPECT_TRUE(windowShown(title));

    // Escape must both close the dialog and end the plug-in with exactly one exit, code 0.
    shell::fRegisterPlugIn()->keyDown(platform::ui::kKeyEscape);
    QApplication::processEvents();
    EXPECT_FALSE(windowShown(title));
    EXPECT_EQ(exits, std::vector<int>{0});
    platform::process::setExitHook(nullptr);
}

} // namespace

#endif
