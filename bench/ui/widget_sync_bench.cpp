// Model-to-widget sync for a form of 300 controls: building the window, and
// one round of property changes over every control with the front end
// mirroring them (against the model alone).

#include "platform/ui/controls.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/form.h"
#include "platform/ui/qt/qt_front_end.h"
#include "platform/ui/screen.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

using namespace platform::ui;

namespace {

constexpr int kControls = 300;

// 100 labels, 80 text boxes, 20 combo boxes, 50 shapes, 50 lines.
std::unique_ptr<Form> makeForm() {
    auto form = std::make_unique<Form>("frmBench");
    form->Move(0, 0, 15600, 11400);
    for (int i = 0; i < kControls; ++i) {
        // Controls are laid out twenty to a row, 750 apart across and 700 down. For example, i =
        // 259 lands at x 14250, y 8400, and the last row, i 280 to 299, sits at y 9800.
        float x = static_cast<float>((i % 20) * 750), y = static_cast<float>((i / 20) * 700);
        // The index ranges decide the kinds: 0-99 labels, 100-179 text boxes, 180-199 combo boxes,
        // 200-249 shapes and 250-299 lines. Each array takes the loop index as its index, so only
        // the labels start at 0.
        if (i < 100) {
            auto& l = form->add<Label>("lbl", i);
            l.Move(x, y, 700, 255);
            l.setCaption("---");
        } else if (i < 180) {
            auto& t = form->add<TextBox>("txt", i);
            t.Move(x, y, 700, 285);
            t.setText("---");
        } else if (i < 200) {
            auto& c = form->add<ComboBox>("cbo", i);
            c.Move(x, y, 700, 315);
            c.AddItem("Enable");
            c.AddItem("Disable");
        } else if (i < 250) {
            auto& s = form->add<Shape>("shp", i);
            s.Move(x, y, 600, 600);
            s.setFillStyle(0);
        } else {
            auto& l = form->add<Line>("ln", i);
            l.setX1(x);
            l.setX2(x + 600);
            l.setY1(y);
            l.setY2(y);
        }
    }
    return form;
}

// One refresh-like round: every control gets a new value.
void updateAll(Form& form, int round) {
    // Round 1 gives "61.5" and round 40 gives "60.5", since the text cycles every 40 rounds. Odd
    // rounds colour the shapes red and even rounds blue.
    std::string text = std::to_string(60 + round % 40) + ".5";
    Color colour = (round % 2) ? rgb(255, 0, 0) : rgb(0, 0, 255);
    for (auto& owned : form.controls()) {
        Control& c = *owned;
        switch (c.kind()) {
        case ControlKind::Label:
            static_cast<Label&>(c).setCaption(text);
            break;
        case ControlKind::TextBox:
            static_cast<TextBox&>(c).setText(text);
            break;
        case ControlKind::ComboBox:
            // Odd rounds set "Enable", which is one of the two items; even rounds set "Null",
            // which is not among them.
            static_cast<ComboBox&>(c).setText(round % 2 ? "Enable" : "Null");
            break;
        case ControlKind::Shape:
            static_cast<Shape&>(c).setFillColor(colour);
            break;
        case ControlKind::Line: {
            auto& l = static_cast<Line&>(c);
            // Y1 moves by 15 one way and then back on alternate rounds, and Y2 follows it, so the
            // line stays horizontal and swings between two heights.
            l.setY1(l.Y1() + (round % 2 ? 15 : -15));
            l.setY2(l.Y1());
            break;
        }
        default:
            break;
        }
    }
}

} // namespace

// No front end is created here, so nothing mirrors the updates; this is the baseline the Qt
// variants are measured against.
static void BM_ModelOnlyUpdate300(benchmark::State& state) {
    auto form = makeForm();
    form->Load();
    int round = 0;
    for (auto _ : state)
        updateAll(*form, ++round);
    form->Unload();
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kControls);
}
BENCHMARK(BM_ModelOnlyUpdate300);

static void BM_WidgetSyncUpdate300(benchmark::State& state) {
    qt::QtFrontEnd::ensureApplication();
    qt::QtFrontEnd frontEnd;
    auto form = makeForm();
    form->Show();
    int round = 0;
    for (auto _ : state) {
        updateAll(*form, ++round);
        // Argument 0 measures the front end mirroring the changes without running Qt's event
        // queue; argument 1 also processes events each round.
        if (state.range(0))
            QCoreApplication::processEvents(); // and paint
    }
    form->Unload();
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kControls);
}
BENCHMARK(BM_WidgetSyncUpdate300)->Arg(0)->Arg(1);

static void BM_MirrorForm300(benchmark::State& state) {
    qt::QtFrontEnd::ensureApplication();
    qt::QtFrontEnd frontEnd;
    for (auto _ : state) {
        auto form = makeForm();
        form->Load(); // builds the window and its 300 widgets
        form->Unload();
        // Unloaded forms are collected every round so that they do not pile up across iterations.
        screen().collectUnloaded();
    }
}
BENCHMARK(BM_MirrorForm300);

// One log line into a full 500-line list that the front end mirrors.
static void BM_LogLineIntoMirroredList(benchmark::State& state) {
    qt::QtFrontEnd::ensureApplication();
    qt::QtFrontEnd frontEnd;
    Form form("frmLog");
    auto& lst = form.add<ListBox>("lstLog");
    lst.Move(0, 0, 9000, 6000);
    form.Show();
    long n = 0;
    for (auto _ : state) {
        lst.AddItem("SNVT_temp_p.ReadNV >nvoSpaceTemp< " + std::to_string(++n));
        // From the 501st line on, each add is followed by one removal from the top, so the list
        // stays at 500 lines.
        while (lst.ListCount() > 500)
            lst.RemoveItem(0);
        // Selects the newest line each round.
        lst.setListIndex(lst.ListCount() - 1);
    }
    form.Unload();
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_LogLineIntoMirroredList);
