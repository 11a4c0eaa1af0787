#pragma once
// The Qt 6 Widgets front end: mirrors every loaded model form into a real
// top-level window, each control the matching widget at its model position
// and size, kept in step with the model. User input becomes model events
// (typing is Change; focus moves raise Validate, LostFocus, GotFocus; clicks,
// keys, mouse moves, tab changes). Texts are always plain text. Our event
// loop runs inside Qt's: a Qt timer dispatches our timers and posted events,
// set for the next of them that is due, so an idle window sleeps until then;
// and DoEvents also processes Qt's events.

#include "platform/ui/screen.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

class QApplication;
class QWidget;

namespace platform::ui::qt {

class FormWindow;

class QtFrontEnd : public UiObserver {
  public:
    // Needs a QApplication. Mirrors the forms already loaded, and installs
    // the Qt message box and file dialog services and real text metrics.
    QtFrontEnd();
    ~QtFrontEnd() override;
    QtFrontEnd(const QtFrontEnd&) = delete;
    QtFrontEnd& operator=(const QtFrontEnd&) = delete;

    // A QApplication for programs and tests that have none yet.
    static QApplication& ensureApplication();

    // The window mirroring a loaded form (null when not loaded).
    QWidget* windowOf(const Form& form) const;
    // The widget mirroring a control (null for timers and menus).
    QWidget* widgetOf(const Control& control) const;

    void formLoaded(Form& f) override;
    void formUnloaded(Form& f) override;
    void formChanged(Form& f, FormProperty p) override;
    void controlChanged(Control& c, Property p) override;
    void mousePointerChanged(MousePointer p) override;

    // How often Qt's loop has dispatched ours so far (tests, benchmarks).
    std::uint64_t pumpCount() const { return pumpCount_; }

  private:
    void pumpOurLoop();
    // Qt's loop sleeps until our next timer is due (null: nothing to do).
    std::optional<int> pumpGap() const;
    void wakePump();

    std::unordered_map<const Form*, std::unique_ptr<FormWindow>> windows_;
    QTimer pump_;
    std::shared_ptr<void> previousBoxes_;
    bool overrideCursor_ = false;
    std::uint64_t pumpCount_ = 0;
};

} // namespace platform::ui::qt
