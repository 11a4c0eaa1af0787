#pragma once
// One model form as a Qt top-level window with a widget per control.

#include "platform/ui/form.h"

#include <QObject>
#include <QWidget>
#include <unordered_map>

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
    int syncing_ = 0; // model-to-widget updates in progress: widget signals are ours
};

} // namespace platform::ui::qt
