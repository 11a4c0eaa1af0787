#pragma once
// One model form as a Qt top-level window with a widget per control.

#include "platform/ui/form.h"

#include <QObject>
#include <QWidget>
#include <unordered_map>
#include <vector>

class QMenuBar;
class QMenu;
class QAction;

namespace platform::ui::qt {

class FormWindow;

// The top-level widget; it hands close and activation to the model.
class TopLevel : public QWidget {
  public:
    explicit TopLevel(FormWindow& owner);
    // The window outlives its FormWindow until Qt deletes it.
    void detach() { owner_ = nullptr; }

  protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

  private:
    FormWindow* owner_;
};

// Deletes the windows of forms unloaded by a handler that ran inside a Qt
// event; does nothing while such a handler still runs. The front end calls it
// at moments no widget event is in progress.
void deleteRetiredWindows();

// Puts what DeferredLooks kept back on the widgets now.
void applyDeferredLooks();

// While one lives, the visibility, colours and drawings that the model's
// handlers change are kept back and put on the widgets when the last one
// ends: a handler that shows a lamp while it reads and hides it again, or
// paints a part one colour and then another, leaves the window as it was and
// costs it nothing. Qt shows nothing before that, unless it gets to process
// events, and then `QtTurn` applies them first.
class DeferredLooks {
  public:
    DeferredLooks();
    ~DeferredLooks();
    DeferredLooks(const DeferredLooks&) = delete;
    DeferredLooks& operator=(const DeferredLooks&) = delete;
};

// Around Qt's own event processing (or a synchronous paint): what is kept
// back is applied first, and changes made inside go to the widgets at once.
class QtTurn {
  public:
    QtTurn();
    ~QtTurn();
    QtTurn(const QtTurn&) = delete;
    QtTurn& operator=(const QtTurn&) = delete;

  private:
    int savedDepth_;
};

class FormWindow : public QObject {
  public:
    explicit FormWindow(Form& form);
    ~FormWindow() override;

    Form& form() const { return form_; }
    QWidget* window() const { return top_; }
    QWidget* client() const { return client_; }
    QWidget* widgetOf(const Control& c) const;

    void syncForm(FormProperty p);
    void syncControl(Control& c, Property p);
    // Puts Qt's focus where the model's focus is.
    void syncFocus();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    friend class TopLevel;
    friend void applyDeferredLooks();
    void defer(Control& c);
    void applyDeferred();
    void redraw(Control& c);
    void build();
    QWidget* makeWidget(Control& c, QWidget* parent);
    QWidget* parentFor(Control& c) const;
    void applyAll(Control& c);
    void applyGeometry(Control& c);
    void applyVisible(Control& c);
    void applyEnabled(Control& c);
    void applyText(Control& c);
    void applyColors(Control& c);
    void applyList(Control& c);
    void applyTab(Control& c);
    void applyMenu(Control& c);
    void relayoutClient();
    Control* controlOf(QObject* o) const;
    bool handleKey(QObject* watched, QEvent* event);

    Form& form_;
    TopLevel* top_;
    QMenuBar* menuBar_ = nullptr;
    QWidget* client_;
    std::unordered_map<const Control*, QWidget*> widgets_;
    std::unordered_map<const QObject*, Control*> controls_;
    std::unordered_map<const Control*, QAction*> actions_;
    std::unordered_map<const Control*, QMenu*> menus_;
    // The colours each standard widget was last given, so a colour the model
    // sets again costs no new palette.
    struct Colors {
        Color fore, back;
        bool fill;
        bool operator==(const Colors&) const = default;
    };
    std::unordered_map<const Control*, Colors> colors_;
    std::vector<Control*> deferred_; // controls with a look kept back
    int syncing_ = 0;                // model-to-widget updates in progress: widget signals are ours
    bool building_ = false;          // the first full apply, in build()
};

} // namespace platform::ui::qt
