/*
 * Mirrors a model Form as a Qt top-level window. build makes one widget per control (menus and
 * timers excepted), parents it under its container's widget, and fills widgets_ and controls_,
 * which map model controls to the Qt objects that draw and watch them. The model reports changes
 * through syncForm and syncControl, which push them into widgets with syncing_ raised so the
 * signals this causes are not fed back as user actions. User input arrives through signal
 * connections and eventFilter, and each model handler it starts runs through guarded, which counts
 * running handlers so a window unloaded inside one is deleted only later by deleteRetiredWindows.
 * While a DeferredLooks scope is open, visibility, colour and drawing changes queue per window and
 * are applied when the outermost scope closes, a QtTurn opens, or syncFocus runs.
 */
#include "platform/ui/qt/form_window.h"

#include "platform/ui/event_loop.h"
#include "platform/ui/qt/control_palette.h"
#include "platform/ui/qt/control_widgets.h"
#include "platform/ui/qt/design_fonts.h"
#include "platform/ui/qt/key_map.h"
#include "platform/ui/screen.h"
#include "platform/ui/twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <vector>

namespace platform::ui::qt {

namespace {

QString plain(const std::string& s) {
    return QString::fromStdString(s);
}

// Tooltips would take markup; device texts must stay literal.
QString plainToolTip(const std::string& s) {
    QString t = plain(s);
    // Text Qt would not take for rich text shows as it is; anything else is escaped and wrapped in
    // a pre-spaced paragraph so its characters, spaces and line breaks appear literally.
    if (t.isEmpty() || !Qt::mightBeRichText(t))
        return t;
    return "<p style='white-space:pre'>" + t.toHtmlEscaped() + "</p>";
}

Qt::Alignment alignOf(Alignment a) {
    switch (a) {
    case Alignment::Right:
        return Qt::AlignRight;
    case Alignment::Center:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

// These kinds are lowered beneath the other controls at the end of build.
bool lightweight(ControlKind k) {
    return k == ControlKind::Label || k == ControlKind::Shape || k == ControlKind::Line;
}

// How many model handlers started from a Qt event are running now. While one
// is, a window may be inside one of its own events and cannot go at once.
int g_handlersRunning = 0;
// Windows closed while a handler ran; deleted at the next safe moment.
std::vector<QPointer<TopLevel>> g_retired;

// How many DeferredLooks scopes are open (0 inside a QtTurn), and the windows
// holding looks they kept back.
int g_deferDepth = 0;
std::vector<FormWindow*> g_deferringWindows;

// The Running guard counts up before the handler and back down when the scope ends, also when
// invoke throws, so the count never drifts.
void guarded(const std::string& label, const std::function<void()>& f) {
    struct Running {
        Running() { ++g_handlersRunning; }
        ~Running() { --g_handlersRunning; }
    } running;
    eventLoop().invoke(label, f);
}

} // namespace

// Does nothing while a handler started from a Qt event is on the stack. The list is moved out
// first, so a delete that retires more windows appends to a fresh list rather than the one being
// walked; a QPointer already cleared gives null, and deleting null does nothing.
void deleteRetiredWindows() {
    if (g_handlersRunning > 0)
        return;
    auto retired = std::move(g_retired);
    g_retired.clear();
    for (auto& window : retired)
        delete window.data();
}

// Scopes nest; only the outermost one applies the queued looks when it closes.
DeferredLooks::DeferredLooks() {
    ++g_deferDepth;
}

DeferredLooks::~DeferredLooks() {
    if (--g_deferDepth == 0)
        applyDeferredLooks();
}

// Flushes everything queued, then sets the depth to 0 so changes made while the turn is open apply
// at once; the destructor restores the outer depth so deferring resumes.
QtTurn::QtTurn() : savedDepth_(g_deferDepth) {
    applyDeferredLooks();
    g_deferDepth = 0;
}

QtTurn::~QtTurn() {
    g_deferDepth = savedDepth_;
}

void applyDeferredLooks() {
    // Applying may run a widget event whose handler changes a look again.
    while (!g_deferringWindows.empty()) {
        // Moved out before applying, so windows queued during the pass land in a fresh list and
        // are handled by the next round of the loop.
        auto windows = std::move(g_deferringWindows);
        g_deferringWindows.clear();
        for (FormWindow* w : windows)
            w->applyDeferred();
    }
}

// TopLevel ------------------------------------------------------------------

TopLevel::TopLevel(FormWindow& owner) : QWidget(nullptr), owner_(&owner) {}

void TopLevel::closeEvent(QCloseEvent* e) {
    // The model decides: its QueryUnload and Unload may cancel. An unload
    // detaches this window and hides it; Qt deletes it later.
    e->ignore();
    if (!owner_)
        return;
    Form& f = owner_->form();
    guarded(f.Name() + ".Unload", [&f] { f.Unload(1); });
}

void TopLevel::changeEvent(QEvent* e) {
    // Gaining activation raises Activate only for a loaded, visible form; losing it clears the
    // active form only when it is this one, so it never clears another form's activation.
    if (owner_ && e->type() == QEvent::ActivationChange) {
        Form& f = owner_->form();
        if (isActiveWindow()) {
            if (f.Loaded() && f.Visible())
                guarded(f.Name() + ".Activate", [&f] { f.activate(); });
        } else if (platform::ui::screen().ActiveForm() == &f) {
            guarded(f.Name() + ".Deactivate", [] { platform::ui::screen().setActiveForm(nullptr); });
        }
    }
    QWidget::changeEvent(e);
}

void TopLevel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Once detached, the window has no form to take a colour from and paints its palette's window
    // colour.
    p.fillRect(rect(), owner_ ? toQColor(owner_->form().BackColor()) : palette().window().color());
}

// FormWindow ----------------------------------------------------------------

FormWindow::FormWindow(Form& form) : form_(form), top_(new TopLevel(*this)), client_(new QWidget(top_)) {
    // Filters on the frame and the client area let form-level mouse moves, keys and resizes reach
    // eventFilter.
    top_->installEventFilter(this);
    client_->installEventFilter(this);
    client_->setMouseTracking(true);
    top_->setMouseTracking(true);
    build();
    for (auto p : {FormProperty::Caption, FormProperty::Style, FormProperty::Geometry,
                   FormProperty::WindowState, FormProperty::Visible})
        syncForm(p);
}

FormWindow::~FormWindow() {
    // Controls may be gone by now: no widget may paint from them or reach
    // them through an event again (signal connections end with this object).
    for (auto& [obj, c] : controls_)
        const_cast<QObject*>(obj)->removeEventFilter(this);
    // Keeps applyDeferredLooks from calling into this window once it is gone.
    std::erase(g_deferringWindows, this);
    top_->detach();
    top_->hide();
    // Freed now, or, when a handler started from a Qt event unloads the form
    // (its close box, a button), once that event is over: the window may be
    // inside it. Not deleteLater: without Qt's own loop it never runs.
    if (g_handlersRunning == 0)
        delete top_;
    else
        g_retired.emplace_back(top_);
}

QWidget* FormWindow::widgetOf(const Control& c) const {
    auto it = widgets_.find(&c);
    return it == widgets_.end() ? nullptr : it->second;
}

// controls_ also holds inner objects (a combo box's line edit, a list's viewport, a tab bar), so
// their events map to the owning control.
Control* FormWindow::controlOf(QObject* o) const {
    auto it = controls_.find(o);
    return it == controls_.end() ? nullptr : it->second;
}

// Falls back to the client area when the control has no container or the container has no widget.
QWidget* FormWindow::parentFor(Control& c) const {
    if (Control* container = c.Container())
        if (QWidget* w = widgetOf(*container))
            return w;
    return client_;
}

void FormWindow::build() {
    // Widgets first, then their containers (a container may come after its children).
    for (auto& owned : form_.controls()) {
        Control& c = *owned;
        // Menus become QActions below; timers have nothing to show.
        if (c.kind() == ControlKind::Menu || c.kind() == ControlKind::Timer)
            continue;
        // Every widget starts under the client area; the second pass reparents it once all
        // containers exist.
        QWidget* w = makeWidget(c, client_);
        widgets_[&c] = w;
        controls_[w] = &c;
        w->installEventFilter(this);
        w->setMouseTracking(true);
        c.frontEndData = w;
    }
    for (auto& owned : form_.controls()) {
        Control& c = *owned;
        if (QWidget* w = widgetOf(c); w && parentFor(c) != client_)
            w->setParent(parentFor(c));
    }
    // Menus.
    for (auto& owned : form_.controls())
        if (owned->kind() == ControlKind::Menu)
            applyMenu(*owned);
    // Applying the first values fires widget signals such as currentRowChanged, which syncing_
    // keeps from reaching the model; building_ makes applyAll skip applyTab.
    ++syncing_;
    building_ = true;
    for (auto& owned : form_.controls())
        if (widgetOf(*owned))
            applyAll(*owned);
    building_ = false;
    --syncing_;
    // Lines, shapes and labels lie under the other controls, in their own order.
    for (auto it = form_.controls().rbegin(); it != form_.controls().rend(); ++it)
        if (lightweight((*it)->kind()))
            if (QWidget* w = widgetOf(**it))
                w->lower();
    relayoutClient();
}

QWidget* FormWindow::makeWidget(Control& c, QWidget* parent) {
    switch (c.kind()) {
    case ControlKind::Label: {
        auto* l = new QLabel(parent);
        // A caption that looks like markup still shows literally.
        l->setTextFormat(Qt::PlainText);
        return l;
    }
    case ControlKind::TextBox: {
        auto* e = new QLineEdit(parent);
        auto& box = static_cast<TextBox&>(c);
        // Only the user's edits come here (never our own setText), and the
        // model keeps them apart from the program's writes.
        QObject::connect(e, &QLineEdit::textEdited, this, [this, &box](const QString& t) {
            // Program writes raise syncing_ and are not reported as edits.
            if (!syncing_)
                guarded(box.Name() + ".Change", [&] { box.editText(t.toStdString()); });
        });
        return e;
    }
    case ControlKind::ComboBox: {
        auto* cb = new QComboBox(parent);
        auto& model = static_cast<ComboBox&>(c);
        // Only the drop-down-list style is read-only; the other styles get a line edit.
        cb->setEditable(model.style() != ComboBox::Style::DropDownList);
        QObject::connect(cb, &QComboBox::activated, this, [this, &model](int i) {
            if (!syncing_)
                guarded(model.Name() + ".Click", [&] { model.pick(i); });
        });
        if (cb->lineEdit()) {
            // The inner line edit gets the keys and focus, so it is mapped to the combo box too.
            cb->lineEdit()->installEventFilter(this);
            controls_[cb->lineEdit()] = &c;
            QObject::connect(cb->lineEdit(), &QLineEdit::textEdited, this, [this, &model](const QString& t) {
                if (!syncing_)
                    guarded(model.Name() + ".Change", [&] { model.editText(t.toStdString()); });
            });
        }
        return cb;
    }
    case ControlKind::ListBox: {
        auto* lw = new QListWidget(parent);
        // One line per row: lets the view lay out a long log list quickly.
        lw->setUniformItemSizes(true);
        auto& model = static_cast<ListBox&>(c);
        // The list's mouse events go to its viewport, so the viewport is the object watched and
        // mapped.
        lw->viewport()->installEventFilter(this);
        lw->viewport()->setMouseTracking(true);
        controls_[lw->viewport()] = &c;
        QObject::connect(lw, &QListWidget::currentRowChanged, this, [this, &model](int row) {
            // A cleared list reports row -1, which raises no Click.
            if (!syncing_ && row >= 0)
                guarded(model.Name() + ".Click", [&] { model.setListIndex(row); });
        });
        return lw;
    }
    case ControlKind::CommandButton: {
        auto* b = new QPushButton(parent);
        // The model moves the focus on a click (validating first), so Qt's
        // own click focus would validate twice.
        b->setFocusPolicy(Qt::TabFocus);
        // Return in the form does not press this button through Qt's default-button handling.
        b->setAutoDefault(false);
        auto& model = static_cast<CommandButton&>(c);
        QObject::connect(b, &QPushButton::clicked, this, [this, &model] {
            if (syncing_)
                return;
            // A click may unload the form, and this window with it.
            QPointer<FormWindow> self(this);
            guarded(model.Name() + ".Click", [&] { model.press(); });
            if (self)
                syncFocus();
        });
        return b;
    }
    case ControlKind::Frame:
        return new QGroupBox(parent);
    case ControlKind::PictureBox:
        return new PictureWidget(static_cast<PictureBox&>(c), parent);
    case ControlKind::Shape:
        return new ShapeWidget(static_cast<Shape&>(c), parent);
    case ControlKind::Line:
        return new LineWidget(static_cast<Line&>(c), parent);
    case ControlKind::TabContainer: {
        auto& model = static_cast<TabContainer&>(c);
        auto* panel = new TabPanel(model, parent);
        panel->bar()->installEventFilter(this);
        panel->bar()->setMouseTracking(true);
        controls_[panel->bar()] = &c;
        QObject::connect(panel->bar(), &QTabBar::currentChanged, this, [this, panel, &model](int i) {
            if (syncing_)
                return;
            // Bar positions skip hidden tabs, so the index is mapped back to a model tab; landing
            // on the tab already current raises no Click.
            int tab = panel->modelTabAt(i);
            if (tab >= 0 && tab != model.Tab())
                guarded(model.Name() + ".Click", [&] { model.setTab(tab); });
        });
        return panel;
    }
    default:
        // Any other kind gets a plain widget.
        return new QWidget(parent);
    }
}

void FormWindow::applyAll(Control& c) {
    // Geometry goes first so the text, list scroll and tab strip are laid out at the control's
    // size.
    applyGeometry(c);
    applyText(c);
    applyColors(c);
    applyList(c);
    // A tab panel is made with its tabs, and each control on it applies its
    // own visibility.
    if (!building_)
        applyTab(c);
    if (QWidget* w = widgetOf(c)) {
        applyEnabled(c);
        // toQFont hands back a font it has already made for an equal model font.
        w->setFont(toQFont(c.font()));
        w->setToolTip(plainToolTip(c.ToolTipText()));
        if (c.kind() == ControlKind::TextBox)
            static_cast<QLineEdit*>(w)->setReadOnly(static_cast<TextBox&>(c).Locked());
    }
    applyVisible(c);
}

void FormWindow::applyGeometry(Control& c) {
    QWidget* w = widgetOf(c);
    if (!w)
        return;
    // A line's widget is placed from its two ends, not from Left, Top, Width and Height.
    if (c.kind() == ControlKind::Line) {
        static_cast<LineWidget*>(w)->place();
        return;
    }
    const Control* container = c.Container();
    const double extentX = container ? container->Width() : form_.ScaleWidth();
    const double extentY = container ? container->Height() : form_.ScaleHeight();
    const double width = drawnSize(c.Width()), height = drawnSize(c.Height());
    // Width and height are kept at least one pixel.
    w->setGeometry(twipsToPixels(drawnPosition(c.Left(), extentX, width)),
                   twipsToPixels(drawnPosition(c.Top(), extentY, height)), std::max(1, twipsToPixels(width)),
                   std::max(1, twipsToPixels(height)));
}

void FormWindow::applyEnabled(Control& c) {
    QWidget* w = widgetOf(c);
    if (!w)
        return;
    // A locked combo box keeps its text and list: nothing can be picked.
    bool locked = c.kind() == ControlKind::ComboBox && static_cast<ComboBox&>(c).Locked();
    w->setEnabled(c.Enabled() && !locked);
}

void FormWindow::applyVisible(Control& c) {
    QWidget* w = widgetOf(c);
    if (!w)
        return;
    bool shown = c.Visible();
    // On a tab container a child shows only when visible and either on every tab (containerTab
    // below 0) or on the tab now current.
    if (Control* container = c.Container(); container && container->kind() == ControlKind::TabContainer)
        shown = shown &&
                (c.containerTab() < 0 || c.containerTab() == static_cast<TabContainer*>(container)->Tab());
    w->setVisible(shown);
}

void FormWindow::applyText(Control& c) {
    QWidget* w = widgetOf(c);
    switch (c.kind()) {
    case ControlKind::Label: {
        auto& l = static_cast<Label&>(c);
        auto* q = static_cast<QLabel*>(w);
        q->setText(plain(l.Caption()));
        q->setAlignment(alignOf(l.alignment()) | Qt::AlignTop);
        q->setWordWrap(l.WordWrap());
        break;
    }
    case ControlKind::TextBox: {
        auto& t = static_cast<TextBox&>(c);
        auto* e = static_cast<QLineEdit*>(w);
        // Set only when it differs, so an edit that left the text unchanged does not move the
        // user's cursor.
        if (e->text() != plain(t.Text()))
            e->setText(plain(t.Text()));
        e->setAlignment(alignOf(t.alignment()));
        break;
    }
    case ControlKind::ComboBox: {
        auto& m = static_cast<ComboBox&>(c);
        auto* cb = static_cast<QComboBox*>(w);
        // An editable combo shows the model's Text; a drop-down list shows the item at ListIndex.
        if (cb->isEditable()) {
            if (cb->currentText() != plain(m.Text()))
                cb->setEditText(plain(m.Text()));
        } else {
            cb->setCurrentIndex(m.ListIndex());
        }
        break;
    }
    case ControlKind::CommandButton:
        static_cast<QPushButton*>(w)->setText(plain(static_cast<CommandButton&>(c).Caption()));
        break;
    case ControlKind::Frame:
        static_cast<QGroupBox*>(w)->setTitle(plain(static_cast<Frame&>(c).Caption()));
        break;
    case ControlKind::Menu:
        applyMenu(c);
        break;
    default:
        // Other kinds paint from the model, so a repaint shows the change.
        if (w)
            w->update();
    }
}

void FormWindow::applyColors(Control& c) {
    QWidget* w = widgetOf(c);
    if (!w)
        return;
    // Only a non-transparent label and a frame fill their back; text boxes, combos, lists and
    // buttons take the palette but paint their own fields.
    bool fill = false;
    switch (c.kind()) {
    case ControlKind::Label:
        fill = !static_cast<Label&>(c).transparent();
        break;
    case ControlKind::TextBox:
    case ControlKind::ComboBox:
    case ControlKind::ListBox:
    case ControlKind::Frame:
    case ControlKind::CommandButton:
        fill = c.kind() == ControlKind::Frame;
        break;
    default:
        // The painting widgets read their colours from the model; redraw repaints them only when
        // their look changed.
        redraw(c);
        return;
    }
    const Colors wanted{c.ForeColor(), c.BackColor(), fill};
    // colors_ keeps the colours last applied per control; the first call always applies, and a
    // later one with the same colours returns here, so a colour set and set back costs nothing.
    auto [it, first] = colors_.try_emplace(&c, wanted);
    if (!first && it->second == wanted)
        return;
    it->second = wanted;
    applyControlColors(w, wanted.fore, wanted.back, wanted.fill);
}

void FormWindow::redraw(Control& c) {
    QWidget* w = widgetOf(c);
    switch (c.kind()) {
    case ControlKind::PictureBox:
        static_cast<PictureWidget*>(w)->refresh();
        break;
    case ControlKind::Shape:
        static_cast<ShapeWidget*>(w)->refresh();
        break;
    case ControlKind::Line:
        static_cast<LineWidget*>(w)->refresh();
        break;
    default:
        w->update();
    }
}

void FormWindow::defer(Control& c) {
    // A window joins g_deferringWindows once, when its queue goes from empty to non-empty.
    if (deferred_.empty())
        g_deferringWindows.push_back(this);
    deferred_.push_back(&c);
}

void FormWindow::applyDeferred() {
    auto controls = std::move(deferred_);
    deferred_.clear();
    // Sorting and unique leave each control once, e.g. a control whose colour changed three times
    // is applied once; the order becomes by address.
    std::sort(controls.begin(), controls.end());
    controls.erase(std::unique(controls.begin(), controls.end()), controls.end());
    ++syncing_;
    // Both are cheap when nothing changed: a standard widget's colours are
    // compared with those it has, the others repaint only when the model no
    // longer looks as they last painted it.
    for (Control* c : controls) {
        // Both are applied whatever property was queued, since one control may have queued
        // several.
        applyVisible(*c);
        applyColors(*c);
    }
    --syncing_;
    // Its room serves the next handler (unless one deferred more meanwhile).
    if (deferred_.empty()) {
        controls.clear();
        deferred_.swap(controls);
    }
}

void FormWindow::applyList(Control& c) {
    QWidget* w = widgetOf(c);
    if (c.kind() == ControlKind::ListBox) {
        auto& m = static_cast<ListBox&>(c);
        auto* lw = static_cast<QListWidget*>(w);
        // The log list grows by one line at the end and drops its first: keep
        // those cheap instead of refilling 500 rows per line.
        const int wn = lw->count(), mn = m.ListCount();
        auto matches = [&](int widgetFrom, int modelFrom, int n) {
            for (int i = 0; i < n; ++i)
                if (lw->item(widgetFrom + i)->text() != plain(m.List(modelFrom + i)))
                    return false;
            return true;
        };
        // E.g. 500 rows shown and 501 in the model, the first 500 equal: one row is appended.
        if (wn + 1 == mn && matches(0, 0, wn)) {
            lw->addItem(plain(m.List(mn - 1)));
        } else if (wn == mn + 1 && matches(1, 0, mn)) {
            delete lw->takeItem(0);
        } else if (wn != mn || !matches(0, 0, mn)) {
            lw->clear();
            QStringList items;
            items.reserve(mn);
            for (const auto& s : m.items())
                items << plain(s);
            lw->addItems(items);
        }
        // Runs with syncing_ raised, so the currentRowChanged it emits raises no Click; a row
        // below 0 clears the selection and skips the scroll.
        lw->setCurrentRow(m.ListIndex());
        if (m.ListIndex() >= 0)
            lw->scrollToItem(lw->item(m.ListIndex()));
    } else if (c.kind() == ControlKind::ComboBox) {
        auto& m = static_cast<ComboBox&>(c);
        auto* cb = static_cast<QComboBox*>(w);
        QStringList items;
        for (const auto& s : m.items())
            items << plain(s);
        QStringList current;
        for (int i = 0; i < cb->count(); ++i)
            current << cb->itemText(i);
        // Refilled only when the items differ; the index and edit text are applied either way.
        if (current != items) {
            cb->clear();
            cb->addItems(items);
        }
        cb->setCurrentIndex(m.ListIndex());
        if (cb->isEditable())
            cb->setEditText(plain(m.Text()));
    }
}

void FormWindow::applyTab(Control& c) {
    if (c.kind() != ControlKind::TabContainer)
        return;
    static_cast<TabPanel*>(widgetOf(c))->syncTabs();
    // The current tab decides which children show, so each child re-applies its visibility.
    for (auto& owned : form_.controls())
        if (owned->Container() == &c)
            applyVisible(*owned);
}

void FormWindow::applyMenu(Control& c) {
    auto& m = static_cast<Menu&>(c);
    // The menu bar is made with the first menu, and the client area moves down under it.
    if (!menuBar_) {
        menuBar_ = new QMenuBar(top_);
        relayoutClient();
    }
    bool hasChildren = false;
    // A menu with child menus becomes a submenu, any other a clickable action; that choice is made
    // when it is first created and later calls only update text, enabled, visible and check.
    for (auto& owned : form_.controls())
        if (owned->kind() == ControlKind::Menu && static_cast<Menu&>(*owned).parentMenu() == &m)
            hasChildren = true;
    QAction* action = nullptr;
    if (auto it = actions_.find(&c); it != actions_.end()) {
        action = it->second;
    } else {
        QMenu* parentMenu = nullptr;
        if (Menu* p = m.parentMenu()) {
            // The parent is made first, whatever the list order, so the submenu to add to exists.
            if (!menus_.count(p))
                applyMenu(*p);
            parentMenu = menus_[p];
        }
        if (hasChildren) {
            QMenu* menu =
                parentMenu ? parentMenu->addMenu(plain(m.Caption())) : menuBar_->addMenu(plain(m.Caption()));
            menus_[&c] = menu;
            action = menu->menuAction();
        } else {
            action = parentMenu ? parentMenu->addAction(plain(m.Caption()))
                                : menuBar_->addAction(plain(m.Caption()));
            QObject::connect(action, &QAction::triggered, this,
                             [&m] { guarded(m.Name() + ".Click", [&] { m.raiseClick(); }); });
        }
        actions_[&c] = action;
    }
    action->setText(plain(m.Caption()));
    action->setEnabled(m.Enabled());
    action->setVisible(m.Visible());
    // Checkable only while checked, so an unchecked item shows no empty check box.
    action->setCheckable(m.Checked());
    action->setChecked(m.Checked());
}

void FormWindow::relayoutClient() {
    int top = menuBar_ ? menuBar_->sizeHint().height() : 0;
    if (menuBar_)
        menuBar_->setGeometry(0, 0, top_->width(), top);
    client_->setGeometry(0, top, top_->width(), std::max(1, top_->height() - top));
}

void FormWindow::syncForm(FormProperty p) {
    ++syncing_;
    switch (p) {
    case FormProperty::Caption:
        top_->setWindowTitle(plain(form_.Caption()));
        break;
    case FormProperty::Geometry: {
        // ScaleWidth and ScaleHeight are the client area; the menu bar's height is added so the
        // controls keep their designed room.
        int menu = menuBar_ ? menuBar_->sizeHint().height() : 0;
        top_->move(twipsToPixels(form_.Left()), twipsToPixels(form_.Top()));
        top_->resize(std::max(1, twipsToPixels(form_.ScaleWidth())),
                     std::max(1, twipsToPixels(form_.ScaleHeight())) + menu);
        relayoutClient();
        break;
    }
    case FormProperty::Visible:
        if (form_.Visible()) {
            top_->show();
            // Raising and activating are skipped on the offscreen platform.
            if (QGuiApplication::platformName() != "offscreen") {
                top_->raise();
                top_->activateWindow();
            }
        } else {
            top_->hide();
        }
        break;
    case FormProperty::WindowState:
        if (form_.windowState() == WindowState::Minimized)
            top_->setWindowState(Qt::WindowMinimized);
        else if (form_.windowState() == WindowState::Maximized)
            top_->setWindowState(Qt::WindowMaximized);
        else
            top_->setWindowState(Qt::WindowNoState);
        break;
    case FormProperty::Style: {
        Qt::WindowFlags flags = Qt::Window;
        const int border = form_.BorderStyle();
        if (border == kBorderFixedDialog || border == kBorderFixedSingle || border == kBorderFixedToolWindow)
            flags |= Qt::MSWindowsFixedSizeDialogHint;
        if (border == kBorderNone)
            flags |= Qt::FramelessWindowHint;
        if (!form_.ShowInTaskbar())
            flags |= Qt::Tool;
        flags |= Qt::WindowTitleHint;
        if (form_.ControlBox())
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (form_.MinButton())
            flags |= Qt::WindowMinimizeButtonHint;
        if (form_.MaxButton())
            flags |= Qt::WindowMaximizeButtonHint;
        // setWindowFlags hides a visible window, so it is shown again afterwards.
        bool wasVisible = top_->isVisible();
        top_->setWindowFlags(flags);
        if (wasVisible)
            top_->show();
        top_->update();
        break;
    }
    case FormProperty::Focus:
        // syncFocus raises syncing_ itself, so this case returns before the shared decrement.
        --syncing_;
        syncFocus();
        return;
    case FormProperty::Active:
        break;
    case FormProperty::Repaint: {
        // Queued looks are applied first and those set during the repaint go straight through, so
        // the paint shows the current model.
        QtTurn paintNow;
        top_->repaint();
        break;
    }
    }
    --syncing_;
}

void FormWindow::syncControl(Control& c, Property p) {
    // Menus have no widget; their actions are updated directly.
    if (c.kind() == ControlKind::Menu) {
        applyMenu(c);
        return;
    }
    QWidget* w = widgetOf(c);
    if (!w)
        return;
    ++syncing_;
    // What only shows (and may well be set back before anything is drawn)
    // waits for the handler to end.
    if (g_deferDepth > 0 && (p == Property::Visible || p == Property::ForeColor || p == Property::BackColor ||
                             p == Property::Drawing)) {
        // Queued until the outermost DeferredLooks scope closes, so a value set and set back
        // within one handler never reaches the widget.
        defer(c);
        --syncing_;
        return;
    }
    switch (p) {
    case Property::Geometry:
        applyGeometry(c);
        break;
    case Property::Visible:
        applyVisible(c);
        break;
    case Property::Enabled:
        applyEnabled(c);
        break;
    case Property::Text:
    case Property::Style:
        applyText(c);
        if (p == Property::Style)
            applyColors(c);
        break;
    case Property::ForeColor:
    case Property::BackColor:
        applyColors(c);
        break;
    case Property::Font:
        w->setFont(toQFont(c.font()));
        break;
    case Property::ToolTipText:
        w->setToolTip(plainToolTip(c.ToolTipText()));
        break;
    case Property::List:
    case Property::ListIndex:
        applyList(c);
        // A combo box's list index also picks its shown text.
        if (c.kind() == ControlKind::ComboBox)
            applyText(c);
        break;
    case Property::Drawing:
        redraw(c);
        break;
    case Property::Repaint: {
        QtTurn paintNow;
        w->repaint();
        break;
    }
    case Property::Tab:
        applyTab(c);
        break;
    case Property::Locked:
        if (c.kind() == ControlKind::TextBox)
            static_cast<QLineEdit*>(w)->setReadOnly(static_cast<TextBox&>(c).Locked());
        else
            applyEnabled(c);
        break;
    }
    --syncing_;
}

void FormWindow::syncFocus() {
    // A control the handler has just shown takes the focus shown.
    applyDeferredLooks();
    Control* active = form_.ActiveControl();
    QWidget* w = active ? widgetOf(*active) : nullptr;
    // Nothing to do when the active control has no widget or already has the focus.
    if (!w || w->hasFocus())
        return;
    // Keeps the FocusIn this causes from being reported as the user moving the focus.
    ++syncing_;
    w->setFocus(Qt::OtherFocusReason);
    --syncing_;
}

bool FormWindow::handleKey(QObject*, QEvent* event) {
    auto* e = static_cast<QKeyEvent*>(event);
    int code = keyCodeOf(*e);
    int shift = shiftOf(e->modifiers());
    // Qt reports Shift+Tab as Backtab; the model gets the shift bit set with it.
    if (e->key() == Qt::Key_Backtab)
        shift |= kShiftMask;
    // Key releases raise KeyUp but never consume the key.
    if (event->type() == QEvent::KeyRelease) {
        if (code)
            guarded(form_.Name() + ".KeyUp", [&] { form_.keyUp(code, shift); });
        return false;
    }
    int ascii = asciiOf(*e);
    // Keys with neither a code nor a character go to Qt untouched.
    if (!code && !ascii)
        return false;
    bool used = false;
    // A key may unload the form, and this window with it.
    QPointer<FormWindow> self(this);
    if (code)
        guarded(form_.Name() + ".KeyDown", [&] { used = form_.keyDown(code, shift); });
    // The window is gone; the key counts as used so nothing more handles it here.
    if (!self)
        return true;
    if (used) {
        syncFocus();
        return true;
    }
    if (!ascii)
        return false;
    int left = ascii;
    guarded(form_.Name() + ".KeyPress", [&] { left = form_.raiseKeyPress(ascii); });
    // A KeyPress handler that clears the character swallows the key; Return and Escape are always
    // swallowed so Qt's widgets do not act on them too.
    if (left == 0 || left == kKeyReturn || left == kKeyEscape)
        return true;
    // E.g. a handler turns 97 into 65: the original key is swallowed, 65 is inserted into the
    // focused line edit, and textEdited is emitted so the model's Change runs; characters outside
    // 32 to 255 are dropped.
    if (left != ascii) {
        // A handler changed the character: type the one it left.
        if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            edit && left >= 32 && left < 256) {
            edit->insert(QString(QChar(left)));
            Q_EMIT edit->textEdited(edit->text());
        }
        return true;
    }
    return false;
}

// Only key events can be consumed here; every other event goes on to Qt after the model has seen
// it.
bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return handleKey(watched, event);
    case QEvent::FocusIn: {
        Control* c = controlOf(watched);
        // Focus set by the program, focus on the control already active, or on one that cannot
        // take focus raises no GotFocus.
        if (!c || syncing_ || form_.ActiveControl() == c || !c->canTakeFocus())
            break;
        bool moved = true;
        guarded(c->Name() + ".GotFocus", [&] { moved = form_.moveFocus(c); });
        // When the model refuses the move, the focus is put back by a zero-delay timer, after this
        // focus event is over.
        if (!moved)
            QTimer::singleShot(0, this, [this] { syncFocus(); });
        break;
    }
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        auto* me = static_cast<QMouseEvent*>(event);
        // Positions are turned into twips relative to the watched widget.
        float x = static_cast<float>(me->position().x() * kTwipsPerPixel);
        float y = static_cast<float>(me->position().y() * kTwipsPerPixel);
        // On a release buttons() no longer holds the released button, so button() reports which
        // one it was.
        int buttons = buttonsOf(event->type() == QEvent::MouseButtonRelease ? me->button() : me->buttons());
        int shift = shiftOf(me->modifiers());
        Control* c = controlOf(watched);
        if (!c) {
            // Over the form's own background only moves are reported, as the form's MouseMove.
            if (event->type() == QEvent::MouseMove && (watched == client_ || watched == top_))
                guarded(form_.Name() + ".MouseMove", [&] { form_.raiseMouseMove(buttons, shift, x, y); });
            break;
        }
        if (c->kind() == ControlKind::TabContainer && event->type() == QEvent::MouseMove) {
            guarded(c->Name() + ".MouseMove", [&] { c->raiseMouseMove(buttons, shift, x, y); });
            break;
        }
        if (event->type() == QEvent::MouseMove)
            guarded(c->Name() + ".MouseMove", [&] { c->raiseMouseMove(buttons, shift, x, y); });
        else if (event->type() == QEvent::MouseButtonPress)
            guarded(c->Name() + ".MouseDown", [&] { c->raiseMouseDown(buttons, shift, x, y); });
        else if (event->type() == QEvent::MouseButtonDblClick)
            guarded(c->Name() + ".DblClick", [&] { c->raiseDblClick(); });
        else {
            guarded(c->Name() + ".MouseUp", [&] { c->raiseMouseUp(buttons, shift, x, y); });
            // Labels, pictures and frames have no widget signal for a click.
            if (c->kind() == ControlKind::Label || c->kind() == ControlKind::PictureBox ||
                c->kind() == ControlKind::Frame)
                guarded(c->Name() + ".Click", [&] { c->raiseClick(); });
        }
        break;
    }
    case QEvent::Resize:
        // The menu bar and client area follow the window's size.
        if (watched == top_)
            relayoutClient();
        break;
    default:
        break;
    }
    return false;
}

} // namespace platform::ui::qt
