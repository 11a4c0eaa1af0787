#include "platform/ui/qt/screenshot.h"

#include "platform/ui/qt/qt_front_end.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QWidget>

namespace platform::ui::qt {

namespace {
bool save(QWidget* w, const std::string& path) {
    if (!w)
        return false;
    QCoreApplication::processEvents();
    QPixmap image = w->grab();
    return !image.isNull() && image.save(QString::fromStdString(path), "PNG");
}
} // namespace

bool renderFormToPng(QtFrontEnd& frontEnd, Form& form, const std::string& path) {
    form.Load();
    return save(frontEnd.windowOf(form), path);
}

bool renderTabToPng(QtFrontEnd& frontEnd, Form& form, TabContainer& tabs, int tab, const std::string& path) {
    form.Load();
    if (tabs.Tab() != tab)
        tabs.setTab(tab);
    return save(frontEnd.widgetOf(tabs), path);
}

} // namespace platform::ui::qt
