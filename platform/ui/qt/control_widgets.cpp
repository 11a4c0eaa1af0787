/*
 * Paints the controls that have no stock Qt widget straight from their model: a picture box
 * replays the model's drawing list, shapes and lines draw from their style numbers, and the tab
 * panel keeps a QTabBar in step with the model's visible tabs. Each painting widget keeps the Look
 * it last painted in painted_; refresh compares the model's current look with it and calls
 * update() only when they differ, and paintEvent records the new look as it draws. Model
 * coordinates are twips, turned into pixels by px or twipsToPixels. TabPanel's shown_ maps bar
 * positions to model tab numbers and is rebuilt only by syncTabs.
 */
#include "platform/ui/qt/control_widgets.h"

#include "platform/ui/form.h"
#include "platform/ui/twips.h"

#include <QPainter>
#include <QPen>
#include <algorithm>

namespace platform::ui::qt {

namespace {
// Unrounded, so a drawing op can land between pixels; the rounding is left to QPainter.
double px(float twips) {
    return twips / kTwipsPerPixel;
}

// FillStyle 1 and any number outside 0 to 7 give no fill at all.
Qt::BrushStyle brushOf(int fillStyle) {
    switch (fillStyle) {
    case 0:
        return Qt::SolidPattern;
    case 2:
        return Qt::HorPattern;
    case 3:
        return Qt::VerPattern;
    case 4:
        return Qt::FDiagPattern;
    case 5:
        return Qt::BDiagPattern;
    case 6:
        return Qt::CrossPattern;
    case 7:
        return Qt::DiagCrossPattern;
    default:
        return Qt::NoBrush;
    }
}

// BorderStyle 0 draws no outline; 1 and any unknown number draw a solid line.
Qt::PenStyle penOf(int borderStyle) {
    switch (borderStyle) {
    case 0:
        return Qt::NoPen;
    case 2:
        return Qt::DashLine;
    case 3:
        return Qt::DotLine;
    case 4:
        return Qt::DashDotLine;
    case 5:
        return Qt::DashDotDotLine;
    default:
        return Qt::SolidLine;
    }
}
} // namespace

// PictureWidget -------------------------------------------------------------

PictureWidget::PictureWidget(PictureBox& model, QWidget* parent) : QWidget(parent), model_(model) {}

// True only after a first paint and while all four parts of the painted look still equal the
// model's; the drawing lists are compared op by op.
bool PictureWidget::showsModel() const {
    return painted_ && painted_->back == model_.BackColor() && painted_->border == model_.hasBorder() &&
           painted_->picture == model_.Picture() && painted_->drawing == model_.drawing();
}

void PictureWidget::refresh() {
    if (!showsModel())
        update();
}

void PictureWidget::paintEvent(QPaintEvent*) {
    // paintEvent also runs for exposes and resizes, so the look is copied only when it changed,
    // sparing a copy of a long drawing list.
    if (!showsModel())
        painted_ = Look{model_.drawing(), model_.Picture(), model_.BackColor(), model_.hasBorder()};
    QPainter p(this);
    // Every paint starts again from the back colour and replays the whole drawing, so the model's
    // drawing list is the only record of what was drawn.
    p.fillRect(rect(), toQColor(model_.BackColor()));
    if (!model_.Picture().empty()) {
        // Named images are not bundled: mark where one stands.
        p.setPen(QPen(QColor(128, 128, 128), 1, Qt::DotLine));
        p.drawRect(rect().adjusted(2, 2, -3, -3));
    }
    // Ops are drawn without antialiasing, so a one-pixel line or point covers whole pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const DrawOp& op : model_.drawing()) {
        // A width of 0 or less still draws one pixel wide.
        QPen pen(toQColor(op.color), std::max(1, op.width));
        p.setPen(pen);
        switch (op.kind) {
        case DrawOp::Kind::Line:
            p.drawLine(QPointF(px(op.x1), px(op.y1)), QPointF(px(op.x2), px(op.y2)));
            break;
        case DrawOp::Kind::Box:
        case DrawOp::Kind::FilledBox: {
            QRectF r(QPointF(px(op.x1), px(op.y1)), QPointF(px(op.x2), px(op.y2)));
            // A filled box gets the fill colour with no outline; normalized lets corners come in
            // either order, e.g. x1 300 and x2 100 still give a rectangle of positive width.
            if (op.filled)
                p.fillRect(r.normalized(), toQColor(op.fillColor));
            else
                p.drawRect(r.normalized());
            break;
        }
        case DrawOp::Kind::Circle:
            p.setBrush(op.filled ? QBrush(toQColor(op.fillColor)) : QBrush(Qt::NoBrush));
            // For a circle x1,y1 is the centre and x2 the radius used for both axes; the brush is
            // cleared after so later boxes are not filled.
            p.drawEllipse(QPointF(px(op.x1), px(op.y1)), px(op.x2), px(op.x2));
            p.setBrush(Qt::NoBrush);
            break;
        case DrawOp::Kind::Text:
            p.setFont(toQFont(op.font));
            // The op's y is the top of the text; adding the ascent turns it into the baseline
            // drawText expects.
            p.drawText(QPointF(px(op.x1), px(op.y1) + p.fontMetrics().ascent()),
                       QString::fromStdString(op.text));
            break;
        case DrawOp::Kind::Point:
            p.drawPoint(QPointF(px(op.x1), px(op.y1)));
            break;
        }
    }
    // Drawn last, over the drawing; the -1 adjustment keeps the right and bottom edges inside the
    // widget.
    if (model_.hasBorder()) {
        p.setPen(QPen(QColor(128, 128, 128), 1));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// ShapeWidget ---------------------------------------------------------------

ShapeWidget::ShapeWidget(Shape& model, QWidget* parent) : QWidget(parent), model_(model) {
    // Clicks pass through a shape to whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

ShapeWidget::Look ShapeWidget::lookOf() const {
    return {model_.shape(),     model_.BackColor(), model_.FillColor(),   model_.BorderColor(),
            model_.FillStyle(), model_.BackStyle(), model_.BorderStyle(), model_.BorderWidth()};
}

void ShapeWidget::refresh() {
    if (painted_ != lookOf())
        update();
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    painted_ = lookOf();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    int bw = model_.BorderStyle() == 0 ? 0 : model_.BorderWidth();
    // Insets by half the pen width so a stroke centred on the outline stays inside the widget,
    // with half a pixel more on the right and bottom: bw 3 gives 1.5 on the left and top, 2.0 on
    // the right and bottom.
    QRectF r =
        QRectF(rect()).adjusted(bw / 2.0, bw / 2.0, -bw / 2.0 - (bw ? 0.5 : 0), -bw / 2.0 - (bw ? 0.5 : 0));
    using K = Shape::Kind;
    // E.g. a 100 by 60 rectangle becomes a 60 by 60 square centred in it.
    if (model_.shape() == K::Square || model_.shape() == K::Circle || model_.shape() == K::RoundedSquare) {
        // Square kinds take the smaller side, centred.
        double side = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    // The back pass and the fill-and-border pass share this, so both follow the same outline.
    auto draw = [&](const QBrush& brush, const QPen& pen) {
        p.setBrush(brush);
        p.setPen(pen);
        switch (model_.shape()) {
        case K::Oval:
        case K::Circle:
            p.drawEllipse(r);
            break;
        case K::RoundedRectangle:
        case K::RoundedSquare:
            p.drawRoundedRect(r, 10, 10, Qt::RelativeSize);
            break;
        default:
            p.drawRect(r);
        }
    };
    // BackStyle 1 paints the back colour first with no pen; the fill pattern then goes over it, so
    // a hatched fill shows the back colour between its lines.
    if (model_.BackStyle() == 1)
        draw(QBrush(toQColor(model_.BackColor())), Qt::NoPen);
    QBrush fill(toQColor(model_.FillColor()), brushOf(model_.FillStyle()));
    QPen pen = bw ? QPen(toQColor(model_.BorderColor()), bw, penOf(model_.BorderStyle())) : QPen(Qt::NoPen);
    draw(fill, pen);
}

// LineWidget ----------------------------------------------------------------

LineWidget::LineWidget(Line& model, QWidget* parent) : QWidget(parent), model_(model) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Sizes the widget to the line's box plus pad on each side so a thick pen is not clipped: ends
// (10,10) and (50,10) with width 4 give pad 3 and geometry at (7,7), 47 by 7.
void LineWidget::place() {
    // The ends as drawn inside the container (see drawnPosition).
    const Control* container = model_.Container();
    const double extentX = container ? container->Width() : model_.form().ScaleWidth();
    const double extentY = container ? container->Height() : model_.form().ScaleHeight();
    // A line has no extent of its own, so each end is placed with size 0.
    from_ = QPoint(twipsToPixels(drawnPosition(model_.X1(), extentX, 0)),
                   twipsToPixels(drawnPosition(model_.Y1(), extentY, 0)));
    to_ = QPoint(twipsToPixels(drawnPosition(model_.X2(), extentX, 0)),
                 twipsToPixels(drawnPosition(model_.Y2(), extentY, 0)));
    int pad = model_.BorderWidth() / 2 + 1;
    setGeometry(std::min(from_.x(), to_.x()) - pad, std::min(from_.y(), to_.y()) - pad,
                std::abs(to_.x() - from_.x()) + 2 * pad + 1, std::abs(to_.y() - from_.y()) + 2 * pad + 1);
    update();
}

void LineWidget::refresh() {
    if (painted_ != lookOf())
        update();
}

void LineWidget::paintEvent(QPaintEvent*) {
    painted_ = lookOf();
    QPainter p(this);
    // FlatCap ends the stroke exactly at the end points instead of half the width beyond them.
    p.setPen(QPen(toQColor(model_.BorderColor()), model_.BorderWidth(), Qt::SolidLine, Qt::FlatCap));
    // from_ and to_ are in the parent's pixels; subtracting the widget's position maps them into
    // its own. refresh checks only colour and width, so moved ends need place() again.
    QPoint origin = pos();
    p.drawLine(from_ - origin, to_ - origin);
}

// TabPanel ------------------------------------------------------------------

TabPanel::TabPanel(TabContainer& model, QWidget* parent)
    : QWidget(parent), model_(model), bar_(new QTabBar(this)) {
    bar_->setExpanding(false);
    bar_->setDrawBase(false);
    syncTabs();
}

void TabPanel::syncTabs() {
    // Keeps the rebuild from emitting currentChanged, which the form window would take for a
    // user's tab click.
    QSignalBlocker block(bar_);
    while (bar_->count() > 0)
        bar_->removeTab(0);
    shown_.clear();
    for (int t = 0; t < model_.Tabs(); ++t) {
        if (!model_.TabVisible(t))
            continue;
        int i = bar_->addTab(QString::fromStdString(model_.TabCaption(t)));
        bar_->setTabEnabled(i, model_.TabEnabled(t));
        shown_.push_back(t);
    }
    // barIndexOf gives -1 when the model's current tab is hidden.
    bar_->setCurrentIndex(barIndexOf(model_.Tab()));
    bar_->setGeometry(0, 0, width(), bar_->sizeHint().height());
    update();
}

// -1 for any position outside the bar, e.g. the -1 a bar reports with no current tab.
int TabPanel::modelTabAt(int barIndex) const {
    return barIndex >= 0 && barIndex < static_cast<int>(shown_.size())
               ? shown_[static_cast<std::size_t>(barIndex)]
               : -1;
}

// shown_ lists model tab numbers in ascending order; a hidden tab is not in it.
int TabPanel::barIndexOf(int modelTab) const {
    auto it = std::find(shown_.begin(), shown_.end(), modelTab);
    return it == shown_.end() ? -1 : static_cast<int>(it - shown_.begin());
}

void TabPanel::resizeEvent(QResizeEvent*) {
    bar_->setGeometry(0, 0, width(), bar_->sizeHint().height());
}

void TabPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    int top = bar_->height();
    // The page starts one pixel above the bar's bottom so its top border line meets the bar.
    QRect page = rect().adjusted(0, top - 1, -1, -1);
    p.fillRect(page, toQColor(model_.BackColor()));
    p.setPen(QColor(160, 160, 160));
    p.drawRect(page);
}

} // namespace platform::ui::qt
