/*
 * Connects the platform's UI model to Qt. The constructor makes sure a QApplication exists and
 * installs Qt message boxes, file dialogs and text measuring. It keeps the previous ones to put
 * back when the front end is destroyed, and hands the program's event loop a native pump built on
 * Qt calls. A single-shot timer runs the program's own queue from Qt's loop and is rearmed for the
 * next post or timer. As a screen observer it keeps one FormWindow per loaded form and forwards
 * form and control changes to it.
 */
#include "platform/ui/qt/qt_front_end.h"

#include "platform/ui/event_loop.h"
#include "platform/ui/qt/control_widgets.h"
#include "platform/ui/qt/form_window.h"
#include "platform/ui/qt/qt_dialogs.h"
#include "platform/ui/text_metrics.h"
#include "platform/ui/twips.h"

#include <QApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstdint>

namespace platform::ui::qt {

namespace {

struct Previous {
    std::shared_ptr<MessageBoxService> boxes;
    std::shared_ptr<FileDialogService> files;
    TextMeasure measure;
};

TextSize qtMeasure(const std::string& text, const Font& font) {
    QFontMetrics fm(toQFont(font));
    // lines starts at 1 and gains one per piece, so the decrement leaves the piece count: "a\nb"
    // goes 1, 2, 3, then 2. An empty string still measures one line high.
    int lines = 1, widest = 0;
    for (const QString& line : QString::fromStdString(text).split('\n')) {
        widest = std::max(widest, fm.horizontalAdvance(line));
        ++lines;
    }
    --lines;
    return {pixelsToTwips(widest), pixelsToTwips(fm.height() * lines)};
}
} // namespace

QApplication& QtFrontEnd::ensureApplication() {
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return *app;
    // QApplication keeps references to argc and argv, so they are static; the application is never
    // deleted and is reused by any later front end.
    static int argc = 1;
    static char name[] = "wshp";
    static char* argv[] = {name, nullptr};
    static auto* app = new QApplication(argc, argv);
    return *app;
}

QtFrontEnd::QtFrontEnd() {
    ensureApplication();
    auto* prev = new Previous;
    prev->boxes = setMessageBoxService(std::make_shared<QtMessageBoxService>());
    prev->files = setFileDialogService(std::make_shared<QtFileDialogService>());
    prev->measure = setTextMeasure(qtMeasure);
    // The deleter puts the saved services back when the last owner of previousBoxes_ lets go.
    previousBoxes_ = std::shared_ptr<void>(prev, [](void* p) {
        auto* q = static_cast<Previous*>(p);
        setMessageBoxService(std::move(q->boxes));
        setFileDialogService(std::move(q->files));
        setTextMeasure(std::move(q->measure));
        delete q;
    });

    // Without a primary screen, the model's screen size is left unchanged.
    if (QScreen* s = QGuiApplication::primaryScreen())
        screen().setSize(pixelsToTwips(s->geometry().width()), pixelsToTwips(s->geometry().height()));

    eventLoop().setNativePump(NativePump{[] {
                                             QtTurn turn;
                                             QCoreApplication::processEvents(QEventLoop::AllEvents);
                                         },
                                         [](std::int64_t ms) {
                                             QtTurn turn;
                                             // Waits ms in a nested Qt loop, so Qt events keep
                                             // being handled; the single-shot timer ends the wait.
                                             QEventLoop wait;
                                             QTimer::singleShot(static_cast<int>(ms), &wait,
                                                                &QEventLoop::quit);
                                             wait.exec();
                                         },
                                         [this] { wakePump(); }});

    pump_.setSingleShot(true);
    // A coarse timer may come a little early, which costs a second wake-up.
    pump_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&pump_, &QTimer::timeout, [this] { pumpOurLoop(); });
    // A start of 0 makes the first run come on Qt's first loop turn.
    pump_.start(0);

    screen().addObserver(this);
    // formLoaded skips forms it already has, so a form reported both here and to the observer gets
    // one window.
    for (Form* f : screen().loadedForms())
        formLoaded(*f);
}

QtFrontEnd::~QtFrontEnd() {
    // Undone in reverse: no new notifications, no more calls into the pump, then the windows go,
    // and the windows they retired are deleted last.
    screen().removeObserver(this);
    eventLoop().setNativePump({});
    pump_.stop();
    windows_.clear();
    deleteRetiredWindows();
    if (overrideCursor_)
        QGuiApplication::restoreOverrideCursor();
}

void QtFrontEnd::pumpOurLoop() {
    ++pumpCount_;
    // A timer's turn: no widget event is in progress.
    deleteRetiredWindows();
    // Inside one of our waits the wait itself dispatches; only Qt's own idle
    // loop needs this. Qt has just processed its own input: ours only.
    if (eventLoop().depth() == 0) {
        DeferredLooks untilDone;
        eventLoop().dispatchDue();
    }
    // Nothing posted and no timer armed: Qt's loop sleeps until its own input
    // or until a post or an armed timer wakes it.
    if (auto gap = pumpGap())
        pump_.start(*gap);
}

std::optional<int> QtFrontEnd::pumpGap() const {
    if (eventLoop().pendingEvents() > 0)
        return 0;
    if (auto due = eventLoop().nextTimerDue())
        return static_cast<int>(std::clamp<std::int64_t>(*due - eventLoop().nowMs(), 0, INT32_MAX));
    return std::nullopt;
}

void QtFrontEnd::wakePump() {
    const auto gap = pumpGap();
    // Already set to come in time: leave it.
    if (!gap || (pump_.isActive() && pump_.remainingTime() <= *gap))
        return;
    pump_.start(*gap);
}

QWidget* QtFrontEnd::windowOf(const Form& form) const {
    auto it = windows_.find(&form);
    return it == windows_.end() ? nullptr : it->second->window();
}

QWidget* QtFrontEnd::widgetOf(const Control& control) const {
    auto it = windows_.find(&control.form());
    return it == windows_.end() ? nullptr : it->second->widgetOf(control);
}

void QtFrontEnd::formLoaded(Form& f) {
    // A second load of the same form keeps its existing window.
    if (!windows_.count(&f))
        windows_[&f] = std::make_unique<FormWindow>(f);
}

void QtFrontEnd::formUnloaded(Form& f) {
    // Destroys the form's FormWindow; an unknown form changes nothing.
    windows_.erase(&f);
}

void QtFrontEnd::formChanged(Form& f, FormProperty p) {
    if (auto it = windows_.find(&f); it != windows_.end())
        it->second->syncForm(p);
}

void QtFrontEnd::controlChanged(Control& c, Property p) {
    if (auto it = windows_.find(&c.form()); it != windows_.end())
        it->second->syncControl(c, p);
}

void QtFrontEnd::mousePointerChanged(MousePointer p) {
    bool wait = p == MousePointer::Hourglass;
    // Qt keeps override cursors on a stack, so overrideCursor_ pairs each set with one restore.
    // Only Hourglass shows the wait cursor.
    if (wait && !overrideCursor_)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else if (!wait && overrideCursor_)
        QGuiApplication::restoreOverrideCursor();
    overrideCursor_ = wait;
}

} // namespace platform::ui::qt
