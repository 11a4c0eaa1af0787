#pragma once
// Widgets for the controls Qt has no match for: they paint straight from the
// model control they mirror. Each keeps the look it last painted, so a model
// change that ends where it began (a colour set and set back, a drawing
// cleared and drawn again the same) repaints nothing.

#include "platform/ui/controls.h"
#include "platform/ui/qt/control_palette.h"
#include "platform/ui/qt/design_fonts.h"

#include <QPoint>
#include <QTabBar>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

namespace platform::ui::qt {

class PictureWidget : public QWidget {
  public:
    PictureWidget(PictureBox& model, QWidget* parent);
    // Schedules a repaint when the model no longer looks as last painted.
    void refresh();

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    struct Look {
        std::vector<DrawOp> drawing;
        std::string picture;
        Color back = 0;
        bool border = false;
    };
    bool showsModel() const;

    PictureBox& model_;
    std::optional<Look> painted_;
};

class ShapeWidget : public QWidget {
  public:
    ShapeWidget(Shape& model, QWidget* parent);
    void refresh();

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    struct Look {
        Shape::Kind shape;
        Color back, fill, border;
        int fillStyle, backStyle, borderStyle, borderWidth;
        bool operator==(const Look&) const = default;
    };
    Look lookOf() const;

    Shape& model_;
    std::optional<Look> painted_;
};

// A line's widget covers the line's box plus its width; it takes no input.
class LineWidget : public QWidget {
  public:
    LineWidget(Line& model, QWidget* parent);
    void place();
    void refresh();

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    struct Look {
        Color color;
        int width;
        bool operator==(const Look&) const = default;
    };
    Look lookOf() const { return {model_.BorderColor(), model_.BorderWidth()}; }

    Line& model_;
    QPoint from_, to_; // the ends as drawn, in the parent's pixels
    std::optional<Look> painted_;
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
