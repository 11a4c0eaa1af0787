// The register dialog as the Qt front end shows it at 96 dpi: every control
// lies inside the window, the Exit button with room below it.

#include "platform/ui/event_loop.h"
#include "platform/ui/qt/qt_front_end.h"
#include "platform/ui/qt/screenshot.h"
#include "platform/ui/screen.h"
#include "shell/f_register_plugin.h"
#include "tests/support/temp_root.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using platform::ui::qt::QtFrontEnd;

TEST(RegisterDialogRender, EveryControlFitsInsideTheWindow) {
    test_support::TempRoot root;
    QtFrontEnd::ensureApplication();
    platform::ui::screen().reset();
    platform::ui::eventLoop().reset();
    {
        QtFrontEnd frontEnd;
        // Not through fRegisterPlugIn(): unloading that one ends the plug-in.
        shell::FRegisterPlugIn dialog;
        dialog.Load();
        const auto path = (root.path() / "register.png").string();
        ASSERT_TRUE(platform::ui::qt::renderFormToPng(frontEnd, dialog, path));
        QImage image(QString::fromStdString(path));
        ASSERT_FALSE(image.isNull());

        QWidget* window = frontEnd.windowOf(dialog);
        EXPECT_EQ(image.height(), window->height());
        for (platform::ui::Control* control : std::initializer_list<platform::ui::Control*>{
                 &dialog.bRegister, &dialog.Frame1, &dialog.bExit}) {
            QWidget* widget = frontEnd.widgetOf(*control);
            const QRect inWindow(widget->mapTo(window, QPoint(0, 0)), widget->size());
            SCOPED_TRACE(control->Name());
            EXPECT_TRUE(QRect(QPoint(0, 0), image.size()).contains(inWindow)) << inWindow.bottom();
        }
        QWidget* exit = frontEnd.widgetOf(dialog.bExit);
        const int below = image.height() - (exit->mapTo(window, QPoint(0, 0)).y() + exit->height());
        EXPECT_GE(below, 16); // the margin above Register, 360 twips
    }
    platform::ui::eventLoop().reset();
    platform::ui::screen().reset();
}

} // namespace
