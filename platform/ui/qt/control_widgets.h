#pragma once
// Widgets for the controls Qt has no match for: they paint straight from the
// model control they mirror.

#include "platform/ui/controls.h"
#include "platform/ui/qt/control_palette.h"
#include "platform/ui/qt/design_fonts.h"

#include <QPoint>
#include <QTabBar>
#include <QWidget>

namespace platform::ui::qt {

class PictureWidget : public QWidget {
  public:
    PictureWidget(PictureBox& model, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    PictureBox& model_;
};

class ShapeWidget : public QWidget {
  public:
    ShapeWidget(Shape& model, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    Shape& model_;
};

// A line's widget covers the line's box plus its width; it takes no input.
class LineWidget : public QWidget {
  public:
    LineWidget(Line& model, QWidget* parent);
    void place();

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    Line& model_;
    QPoint from_, to_; // the ends as drawn, in the parent's pixels
};

// The tab container: a tab bar across the top, children placed by their
// model position relative to the whole control (the strip included).
class TabPanel : public QWidget {
  public:
    TabPanel(TabContainer& model, QWidget* parent);
    QTabBar* bar() const { return bar_; }
    void syncTabs();
    // Maps a bar position to the model tab and back (hidden tabs are left out).
    int modelTabAt(int barIndex) const;
    int barIndexOf(int modelTab) const;

  protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

  private:
    TabContainer& model_;
    QTabBar* bar_;
    std::vector<int> shown_;
};

} // namespace platform::ui::qt
