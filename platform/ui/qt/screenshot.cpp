#include "platform/ui/qt/screenshot.h"

#include "platform/runtime/file_replace.h"
#include "platform/ui/qt/form_window.h"
#include "platform/ui/qt/qt_front_end.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QPixmap>
#include <QWidget>
#include <string_view>

namespace platform::ui::qt {

namespace {
bool save(QWidget* w, const std::string& path) {
    if (!w)
        return false;
    QtTurn turn;
    QCoreApplication::processEvents();
    QPixmap image = w->grab();
    if (image.isNull())
        return false;
    // Qt's own save opens the name as it finds it, following a link planted
    // there; the image is encoded here and written by the runtime, which
    // refuses a link.
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return false;
    platform::runtime::replaceFileAtomically(
        path, std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
    return true;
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
