// The drawing of the heat pump on each Status view and its overlays. One
// table of geometry per circuit drives both: the grey drawing underneath and
// the overlay elements that the refresh colours and shows on top of it, so
// every overlay sits exactly on the part of the drawing it names.

#include "main_window/form/point_box_tips.h"
#include "main_window/form/schematic_colours.h"
#include "main_window/form/shared_boxes.h"
#include "main_window/form/status_controls.h"
#include "main_window/form/status_views.h"
#include "platform/ui/control_rows.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <cmath>
#include <string>
#include <vector>

namespace main_window::form {

namespace {

using platform::ui::Color;
using platform::ui::ControlKind;
using platform::ui::ControlSpec;
using platform::ui::PictureBox;
using platform::ui::rgb;

// Local short names for the shared overlay colours, so every overlay built here starts in the same
// colour set the refresh uses.
constexpr Color kGreen = kRunningGreen;
constexpr Color kRed = kHotRed;
constexpr Color kBlue = kColdBlue;
constexpr Color kWhite = kDigitWhite;
constexpr Color kBlack = kDigitBlack;
// Only the wide back line of the electric heater uses this colour.
constexpr Color kLightGrey = rgb(224, 224, 224);
// The unit as drawn underneath the overlays.
constexpr Color kPipeGrey = rgb(170, 170, 170);
// Fills the water coil, compressor dome and body, valve body and fins of the grey drawing;
// kOutline frames them.
constexpr Color kPartGrey = rgb(210, 210, 210);
constexpr Color kOutline = rgb(90, 90, 90);
// Colours the loop water lines, the Pump Request caption and the condensate picture.
constexpr Color kLoopWater = rgb(0, 150, 200);

// Thickness of every piping bar. Each bar runs kBar / 2 past both of its end points, so two runs
// that meet at a corner overlap instead of leaving a notch.
constexpr float kBar = 75;   // piping bars, twips
// Line width of the blue fin overlays, not twips like the rest.
constexpr int kFinWidth = 8; // pixels

// Twips on the view's picture, the same units the control rows take.
struct Rect {
    float left, top, width, height;
};
// One corner of a piping path; consecutive points form one straight run.
struct Point {
    float x, y;
};
using Path = std::vector<Point>;

// One refrigerant circuit of one view.
struct Circuit {
    // Element index of this circuit's coil, dome, body, stubs and valve picture: 0 on the single
    // view, 1 and 2 on the dual view.
    int index; // compressor, coil, stubs and reversing valve
    // Dome and body are one compressor: the dome is drawn and overlaid as a circle and the body as
    // a rectangle.
    Rect body, dome, coil, valve;
    // Both stubs run from stubFrom to stubTo, at the heights stubOutY and stubInY.
    float stubFrom, stubTo, stubOutY, stubInY; // compressor to valve
    std::vector<Path> waterPiping;
    // Element index of this circuit's first shpCondensorLine bar; the rest follow one per run. The
    // single view takes 0–5, dual circuit 1 takes 6–11 and circuit 2 takes 12–17, so one control
    // array serves both views without clashing.
    int waterFirst;
    std::vector<Path> airPiping;
    // The same scheme for shpEvaporatorLine: single 0–3, dual circuit 1 4–7, circuit 2 8–17.
    int airFirst;
    Rect fins; // the area of its fins on the air coil
    // Fin indices in EvaporatorFill: single 0–6, circuit 1 7–13, circuit 2 14–20.
    int finFirst, finCount;
    // Horizontal shift of a fin's top end from its bottom end.
    float finSlant;
};

// The geometry is built once as a function-local static and returned by reference, so the grey
// drawing and the overlays read the same numbers. Its water piping ends at (7700, 1800), where its
// second air path starts.
const Circuit& dualCircuit1() {
    static const Circuit c{.index = 1,
                           .body = {5130, 5160, 735, 900},
                           .dome = {5130, 4695, 735, 930},
                           .coil = {5070, 2220, 525, 1080},
                           .valve = {6300, 5175, 735, 690},
                           .stubFrom = 5865,
                           .stubTo = 6300,
                           .stubOutY = 5330,
                           .stubInY = 5560,
                           .waterPiping = {{{5450, 3300}, {5450, 4350}, {6630, 4350}, {6630, 5175}},
                                           {{5595, 2415}, {5900, 2415}, {5900, 1800}, {7700, 1800}}},
                           .waterFirst = 6,
                           .airPiping = {{{7035, 5550}, {8880, 5550}},
                                         {{7700, 1800}, {10600, 1800}, {10600, 5100}, {9990, 5100}}},
                           .airFirst = 4,
                           .fins = {8880, 4500, 1110, 1125},
                           .finFirst = 7,
                           .finCount = 7,
                           .finSlant = 330};
    return c;
}

// Circuit 2 reuses circuit 1's shapes moved left. Its starting indices continue after circuit 1's
// ranges.
const Circuit& dualCircuit2() {
    static const Circuit c{
        .index = 2,
        .body = {1545, 5145, 750, 900},
        .dome = {1545, 4725, 750, 885},
        .coil = {1500, 2235, 525, 1080},
        .valve = {2730, 5190, 735, 690},
        .stubFrom = 2295,
        .stubTo = 2730,
        .stubOutY = 5330,
        .stubInY = 5560,
        .waterPiping = {{{1880, 3315}, {1880, 4350}, {3060, 4350}, {3060, 5190}},
                        {{2025, 2415}, {2330, 2415}, {2330, 1500}, {4200, 1500}}},
        .waterFirst = 12,
        // Along the bottom of the view to the air coil, and the liquid line over the top.
        .airPiping = {{{3100, 5880}, {3100, 7720}, {5600, 7720}, {8100, 7720}, {8100, 4500}, {8370, 4500}},
                      {{4200, 1500}, {7600, 1500}, {10900, 1500}, {10900, 4050}, {9480, 4050}},
                      {{8295, 3975}, {8295, 5100}}},
        .airFirst = 8,
        .fins = {8370, 3975, 1110, 1125},
        .finFirst = 14,
        .finCount = 7,
        .finSlant = 330};
    return c;
}

// Every starting index is 0 here, because the dual view's ranges begin where these end.
const Circuit& singleCircuit() {
    static const Circuit c{
        .index = 0,
        .body = {585, 5190, 750, 900},
        .dome = {585, 4710, 750, 930},
        .coil = {540, 2250, 510, 1050},
        .valve = {1770, 5190, 735, 690},
        .stubFrom = 1335,
        .stubTo = 1770,
        .stubOutY = 5330,
        .stubInY = 5560,
        .waterPiping = {{{920, 3300}, {920, 4350}, {2100, 4350}, {2100, 5190}},
                        {{1050, 2415}, {1370, 2415}, {1370, 1800}, {3170, 1800}}},
        .waterFirst = 0,
        .airPiping = {{{2505, 5550}, {5670, 5550}}, {{3170, 1800}, {7400, 1800}, {7400, 5100}, {6825, 5100}}},
        .airFirst = 0,
        .fins = {5670, 4500, 1155, 1155},
        .finFirst = 0,
        .finCount = 7,
        .finSlant = 315};
    return c;
}

// Each straight run of a path as a bar of piping.
std::vector<Rect> bars(const std::vector<Path>& paths) {
    std::vector<Rect> out;
    for (const auto& path : paths)
        for (std::size_t i = 1; i < path.size(); ++i) {
            const Point a = path[i - 1], b = path[i];
            out.push_back({std::min(a.x, b.x) - kBar / 2, std::min(a.y, b.y) - kBar / 2,
                           std::abs(b.x - a.x) + kBar, std::abs(b.y - a.y) + kBar});
        }
    return out;
}

struct Fin {
    float x1, y1, x2, y2;
};

std::vector<Fin> fins(const Circuit& c) {
    std::vector<Fin> out;
    // Spaces the fins so the last one's top end reaches the fin area's right edge. finCount must
    // be at least two because the step divides by finCount − 1. For the single view, (1155 − 315)
    // / 6 = 140, and fin 6 runs from x = 6510 at the bottom to 6825 = 5670 + 1155 at the top.
    const float step = (c.fins.width - c.finSlant) / static_cast<float>(c.finCount - 1);
    for (int i = 0; i < c.finCount; ++i) {
        const float x = c.fins.left + static_cast<float>(i) * step;
        // Each fin runs from the area's bottom edge up to its top edge, leaning right by finSlant.
        out.push_back({x, c.fins.top + c.fins.height, x + c.finSlant, c.fins.top});
    }
    return out;
}

// A horizontal bar across the compressor-to-valve gap, centred on y. For circuit 1 at 5330 it
// gives left 5865, top 5292.5 and width 435.
Rect stub(const Circuit& c, float y) {
    return {c.stubFrom, y - kBar / 2, c.stubTo - c.stubFrom, kBar};
}

// Every overlay row starts hidden on the view's picture. Callers that must show from the start set
// visible themselves.
ControlSpec onView(const StatusView& view, ControlKind kind, const char* name, int index, Rect r) {
    return ControlSpec{.kind = kind,
                       .name = name,
                       .index = index,
                       .container = view.picture,
                       .left = r.left,
                       .top = r.top,
                       .width = r.width,
                       .height = r.height,
                       .visible = false};
}

// The shape's colour comes from its fill colour, with the border turned off.
ControlSpec solid(const StatusView& view, const char* name, int index, Rect r,
                  platform::ui::Shape::Kind shape, Color fill) {
    ControlSpec row = onView(view, ControlKind::Shape, name, index, r);
    row.shape = shape;
    row.fillColor = fill;
    row.fillStyle = 0;
    row.borderStyle = 0;
    return row;
}

// Bars take their colour from the back colour with backStyle 1 and no border, unlike the filled
// shapes from solid.
ControlSpec bar(const StatusView& view, const char* name, int index, Rect r, Color back) {
    ControlSpec row = onView(view, ControlKind::Shape, name, index, r);
    row.backColor = back;
    row.backStyle = 1;
    row.borderStyle = 0;
    return row;
}

// Only a white, borderless frame is made here; its content is drawn after buildControls creates
// the control.
ControlSpec picture(const StatusView& view, const char* name, int index, Rect r) {
    ControlSpec row = onView(view, ControlKind::PictureBox, name, index, r);
    row.backColor = kWhite;
    row.border = false;
    return row;
}

void addOverlays(std::vector<ControlSpec>& rows, const StatusView& view, const Circuit& c) {
    using K = platform::ui::Shape::Kind;
    // One counter runs on from each first index, giving each bar or fin the next element of its
    // array.
    int i = c.waterFirst;
    for (const Rect& r : bars(c.waterPiping))
        rows.push_back(bar(view, status::shpCondensorLine.name, i++, r, kRed));
    i = c.airFirst;
    for (const Rect& r : bars(c.airPiping))
        rows.push_back(bar(view, status::shpEvaporatorLine.name, i++, r, kBlue));
    i = c.finFirst;
    for (const Fin& f : fins(c)) {
        ControlSpec row =
            onView(view, ControlKind::Line, status::EvaporatorFill.name, i++, {f.x1, f.y1, f.x2, f.y2});
        row.foreColor = kBlue;
        row.borderWidth = kFinWidth;
        rows.push_back(row);
    }
    // Coil, dome, body, stubs and valve picture all take the circuit's own index, so on the dual
    // view circuits 1 and 2 each fill their own element.
    rows.push_back(solid(view, status::shpCondenserColor.name, c.index, c.coil, K::Rectangle, kRed));
    rows.push_back(solid(view, status::shpCompressorTopColor.name, c.index, c.dome, K::Circle, kGreen));
    rows.push_back(solid(view, status::shpCompressorColor1.name, c.index, c.body, K::Rectangle, kGreen));
    rows.push_back(bar(view, status::shpCompressorLineOut.name, c.index, stub(c, c.stubOutY), kRed));
    rows.push_back(bar(view, status::shpCompressorLineIn.name, c.index, stub(c, c.stubInY), kBlue));
    rows.push_back(picture(view, status::picReversingValveActive.name, c.index, c.valve));
}

// The circuit digits of the dual view: lbl1 over the overlays, lbl2 the
// fixed "2" beside circuit 2's.
void addDigits(std::vector<ControlSpec>& rows, const StatusView& view) {
    // lbl2 appears only here, by its literal name. lbl1 elements 3 and 4 are the only digits that
    // start hidden.
    struct Digit {
        const char* name;
        int index;
        Rect at;
        const char* text;
        Color color;
        bool visible;
    };
    const Digit digits[] = {
        {"lbl2", 0, {1515, 2670, 525, 255}, "2", platform::ui::kWindowText, true},
        {"lbl2", 1, {1560, 5490, 750, 255}, "2", platform::ui::kWindowText, true},
        {"lbl2", 2, {8705, 4435, 470, 255}, "2", platform::ui::kWindowText, true},
        {status::lbl1.name, 0, {5070, 2640, 525, 255}, "1", kWhite, true},
        {status::lbl1.name, 1, {5130, 5490, 735, 255}, "1", kBlack, true},
        {status::lbl1.name, 2, {9200, 4960, 470, 255}, "1", kWhite, true},
        {status::lbl1.name, 3, {1500, 2655, 525, 255}, "2", kWhite, false},
        {status::lbl1.name, 4, {1545, 5475, 750, 255}, "2", kBlack, false},
        {status::lbl1.name, 5, {8690, 4420, 470, 255}, "2", kWhite, true},
    };
    // Each digit is a centred, bold, 12-point transparent label, placed where its rectangle puts
    // it.
    for (const auto& d : digits) {
        ControlSpec row = onView(view, ControlKind::Label, d.name, d.index, d.at);
        row.text = d.text;
        row.foreColor = d.color;
        row.alignment = platform::ui::Alignment::Center;
        row.transparent = true;
        row.bold = true;
        row.fontSize = 12;
        row.visible = d.visible;
        rows.push_back(row);
    }
}

// The single view's electric heater: its casing, the element and the label
// naming the stages that are on.
void addHeater(std::vector<ControlSpec>& rows, const StatusView& view) {
    // Four lines that close into a slanted frame; each line ends where the next one starts.
    const Fin casing[] = {{5023, 4617, 5878, 3777},
                          {5878, 3777, 6032, 3933},
                          {6032, 3933, 5177, 4773},
                          {5177, 4773, 5023, 4617}};
    int i = 0;
    for (const Fin& f : casing) {
        ControlSpec row =
            onView(view, ControlKind::Line, status::shpElecHeatbg.name, i++, {f.x1, f.y1, f.x2, f.y2});
        row.foreColor = platform::ui::kWindowText;
        rows.push_back(row);
    }
    // Element 4 follows the casing's elements 0–3 in shpElecHeatbg. It shares its end points with
    // the element line but is drawn one width wider.
    ControlSpec back =
        onView(view, ControlKind::Line, status::shpElecHeatbg.name, 4, {5100, 4695, 5955, 3855});
    back.foreColor = kLightGrey;
    back.borderWidth = 7;
    rows.push_back(back);
    ControlSpec element =
        onView(view, ControlKind::Line, status::shpElectricHeat.name, -1, {5100, 4695, 5955, 3855});
    element.foreColor = kRed;
    element.borderWidth = 6;
    rows.push_back(element);
    ControlSpec label =
        onView(view, ControlKind::Label, status::lblAuxHeatStat.name, -1, {4950, 3720, 885, 240});
    label.text = "AuxHeat";
    label.alignment = platform::ui::Alignment::Center;
    label.transparent = true;
    rows.push_back(label);
}

// The one overlay kind that starts visible: a locked, centred box on the button-face colour.
ControlSpec displayBox(const StatusView& view, const char* name, int index, Rect r, const char* text,
                       const char* tip) {
    ControlSpec row = onView(view, ControlKind::TextBox, name, index, r);
    row.text = text;
    row.toolTip = tip;
    row.backColor = platform::ui::kButtonFace;
    row.foreColor = platform::ui::kButtonText;
    row.alignment = platform::ui::Alignment::Center;
    row.locked = true;
    row.visible = true;
    return row;
}

// A box of point_boxes.def, element view.index, with its tooltip there.
ControlSpec pointBox(const StatusView& view, platform::ui::ControlArrayRef<platform::ui::TextBox> box,
                     Rect r) {
    // The tooltip is the Status column of the box's line in point_box_tips.
    return displayBox(view, box.name, view.index, r, kDesignText, pointBoxTips(box.name).status);
}

// Where the view's fan, condensate, temperatures and pump request stand.
struct Places {
    // Only the left and top of condensateCaption are used, as the position of its caption.
    Rect condensate, condensateCaption, fan, fanSpeed, dat, room, ewt, lwt, pumpRequest, airCoil;
    // loopFrom and loopTo give the x range of the two loop water lines, drawn at ewtY and lwtY.
    float loopFrom, loopTo; // the loop water lines into circuit 1's water coil
    float ewtY, lwtY;
};

// Two statics, one per layout, chosen by view.dual.
const Places& placesOf(const StatusView& view) {
    static const Places dual{.condensate = {6810, 6780, 975, 855},
                             .condensateCaption = {6250, 6500, 0, 0},
                             .fan = {9420, 2595, 1050, 1050},
                             .fanSpeed = {8325, 2970, 750, 300},
                             .dat = {8325, 2250, 750, 300},
                             .room = {9600, 750, 750, 300},
                             .ewt = {3500, 2350, 750, 300},
                             .lwt = {3500, 2850, 750, 300},
                             .pumpRequest = {3300, 3450, 1600, 255},
                             .airCoil = {8250, 3900, 1810, 1800},
                             .loopFrom = 4250,
                             .loopTo = 5070,
                             .ewtY = 2500,
                             .lwtY = 3000};
    static const Places single{.condensate = {3600, 5835, 975, 855},
                               .condensateCaption = {3400, 6740, 0, 0},
                               .fan = {6225, 2610, 1050, 1050},
                               .fanSpeed = {5145, 2955, 750, 300},
                               .dat = {5145, 2400, 750, 300},
                               .room = {5145, 750, 750, 300},
                               .ewt = {1650, 2600, 750, 300},
                               .lwt = {1650, 2950, 750, 300},
                               .pumpRequest = {1650, 3450, 1600, 255},
                               .airCoil = {5600, 4420, 1300, 1315},
                               .loopFrom = 1050,
                               .loopTo = 1600,
                               .ewtY = 2750,
                               .lwtY = 3100};
    return view.dual ? dual : single;
}

void addIndicators(std::vector<ControlSpec>& rows, const StatusView& view) {
    const Places& p = placesOf(view);
    rows.push_back(picture(view, status::picCondensateOvrFlw.name, view.index, p.condensate));
    rows.push_back(picture(view, status::picFanGreen.name, view.index, p.fan));
    // The dual view shows "OFF" from the start; the single view shows the design text.
    rows.push_back(displayBox(view, status::txtFanSpeed.name, view.index, p.fanSpeed,
                              view.dual ? "OFF" : kDesignText, "nvoFanSpeed"));
    rows.push_back(pointBox(view, shared::txtDischAirTemp, p.dat));
    rows.push_back(pointBox(view, shared::txtnvoSpaceTemp, p.room));
    rows.push_back(pointBox(view, shared::txtEWT, p.ewt));
    rows.push_back(pointBox(view, shared::txtLWT, p.lwt));
    ControlSpec pump =
        onView(view, ControlKind::Label, status::lblPumpRequest.name, view.index, p.pumpRequest);
    pump.text = "Pump Request";
    pump.foreColor = kLoopWater;
    pump.transparent = true;
    pump.bold = true;
    rows.push_back(pump);
    if (!view.dual) {
        // The capacity of the lead compressor, on its body.
        rows.push_back(
            displayBox(view, status::txtComp1Capacity.name, 0, {605, 5700, 690, 330}, "OFF", "nvoBinaryOut"));
        addHeater(rows, view);
    }
}

// --- The grey drawing of the unit -------------------------------------------

void fillBox(PictureBox& pic, Rect r, Color color) {
    // Converts left/top/width/height into the two corners Box takes; the last argument chooses
    // filled (fillBox) or outline (outlineBox).
    pic.Box(r.left, r.top, r.left + r.width, r.top + r.height, color, true);
}

void outlineBox(PictureBox& pic, Rect r, Color color) {
    pic.Box(r.left, r.top, r.left + r.width, r.top + r.height, color, false);
}

// Uses the same bars, stub and fins helpers as addOverlays, so each grey part lies exactly under
// its overlay.
void drawCircuit(PictureBox& pic, const Circuit& c) {
    for (const Rect& r : bars(c.waterPiping))
        fillBox(pic, r, kPipeGrey);
    for (const Rect& r : bars(c.airPiping))
        fillBox(pic, r, kPipeGrey);
    fillBox(pic, stub(c, c.stubOutY), kPipeGrey);
    fillBox(pic, stub(c, c.stubInY), kPipeGrey);
    // Water coil: a plate with its tubes.
    fillBox(pic, c.coil, kPartGrey);
    outlineBox(pic, c.coil, kOutline);
    // Draws one tube every 120 twips while more than 60 remain above the bottom edge. For the
    // single coil at 2250 with height 1050, that gives eight tubes, at 2370 through 3210.
    for (float y = c.coil.top + 120; y < c.coil.top + c.coil.height - 60; y += 120)
        pic.Line(c.coil.left + 45, y, c.coil.left + c.coil.width - 45, y, kPipeGrey);
    // Compressor: the dome over the body.
    pic.setFillStyle(0);
    pic.setFillColor(kPartGrey);
    // Uses half the smaller side so the circle fits its rectangle; circuit 1's 735 × 930 dome
    // gives a radius of 367.5.
    const float radius = std::min(c.dome.width, c.dome.height) / 2;
    pic.Circle(c.dome.left + c.dome.width / 2, c.dome.top + c.dome.height / 2, radius, kOutline);
    pic.setFillStyle(1);
    fillBox(pic, c.body, kPartGrey);
    outlineBox(pic, c.body, kOutline);
    // Reversing valve: a slide valve body.
    const Rect v{c.valve.left + 90, c.valve.top + 210, c.valve.width - 180, c.valve.height - 420};
    fillBox(pic, v, kPartGrey);
    outlineBox(pic, v, kOutline);
    // Fins: the coil's plates, thin.
    pic.setDrawWidth(2);
    for (const Fin& f : fins(c))
        pic.Line(f.x1, f.y1, f.x2, f.y2, kPartGrey);
    pic.setDrawWidth(1);
}

void drawFan(PictureBox& pic, Rect r, Color blade, Color hub) {
    // The ring sits 60 inside the rectangle. A 1050-wide fan gets a radius of 465 and blades about
    // 395 long.
    const float cx = r.left + r.width / 2, cy = r.top + r.height / 2, radius = r.width / 2 - 60;
    pic.setFillStyle(1);
    pic.setDrawWidth(2);
    pic.Circle(cx, cy, radius, kOutline);
    pic.setDrawWidth(6);
    for (int k = 0; k < 4; ++k) {
        // Four blades a quarter turn apart, turned 0.4 rad from the axes.
        const double a = k * 1.5707963 + 0.4;
        pic.Line(cx, cy, cx + static_cast<float>(std::cos(a) * radius * 0.85),
                 cy + static_cast<float>(std::sin(a) * radius * 0.85), blade);
    }
    pic.setDrawWidth(1);
    pic.setFillStyle(0);
    pic.setFillColor(hub);
    // A filled hub of radius 90 at the centre, drawn after the blades.
    pic.Circle(cx, cy, 90, hub);
    pic.setFillStyle(1);
}

void drawUnit(PictureBox& pic, const StatusView& view) {
    const Places& p = placesOf(view);
    // Cabinet.
    pic.setDrawWidth(2);
    // The cabinet is wider on the dual view to hold both circuits.
    outlineBox(pic, {120, 600, view.dual ? 10950.0F : 7650.0F, 7250}, kOutline);
    pic.setDrawWidth(1);
    // Air coil frame and the fan above it.
    outlineBox(pic, p.airCoil, kOutline);
    drawCaption(pic, p.airCoil.left + 450, p.airCoil.top + p.airCoil.height + 40, "Air Coil");
    drawFan(pic, p.fan, kPipeGrey, kOutline);
    drawCaption(pic, p.fanSpeed.left - 450, p.fanSpeed.top + 30, "Fan");
    drawCaption(pic, p.dat.left - 450, p.dat.top + 30, "DAT");
    drawCaption(pic, p.room.left - 1050, p.room.top + 30, "Room Temp");
    // The loop water through circuit 1's water coil.
    pic.setDrawWidth(3);
    // On the single view these lines leave the coil's right edge (540 + 510 = 1050); on the dual
    // view they end at circuit 1's coil left edge, 5070.
    pic.Line(p.loopFrom, p.ewtY, p.loopTo, p.ewtY, kLoopWater);
    pic.Line(p.loopFrom, p.lwtY, p.loopTo, p.lwtY, kLoopWater);
    if (view.dual) {
        // They end at 1500, circuit 2's coil left edge.
        pic.Line(700, p.ewtY, 1500, p.ewtY, kLoopWater);
        pic.Line(700, p.lwtY, 1500, p.lwtY, kLoopWater);
    }
    pic.setDrawWidth(1);
    // Puts the EWT and LWT captions left of the boxes on the dual view (3500 − 450 = 3050) and
    // right of them on the single view (1650 + 750 + 60 = 2460).
    const float captionX = view.dual ? p.ewt.left - 450 : p.ewt.left + p.ewt.width + 60;
    drawCaption(pic, captionX, p.ewt.top + 30, "EWT");
    drawCaption(pic, captionX, p.lwt.top + 30, "LWT");
    const Rect coil = view.dual ? dualCircuit1().coil : singleCircuit().coil;
    // Over the coil; in the single view above its liquid line.
    drawCaption(pic, coil.left - (view.dual ? 700 : 0), coil.top - (view.dual ? 290 : 700),
                "Loop Water Coil");
    drawCaption(pic, p.condensateCaption.left, p.condensateCaption.top, "Condensate Overflow");
    // Drain pan under the air coil.
    outlineBox(pic, {p.airCoil.left, p.airCoil.top + p.airCoil.height + 330, p.airCoil.width, 90}, kOutline);
    if (view.dual) {
        // Circuit 2 is drawn before circuit 1, the same order the overlays are added in.
        drawCircuit(pic, dualCircuit2());
        drawCircuit(pic, dualCircuit1());
    } else {
        drawCircuit(pic, singleCircuit());
        // Labels the heater that addHeater draws on the single view.
        drawCaption(pic, 4950, 4780, "Elec Heat");
    }
}

// --- The small pictures ------------------------------------------------------

void drawValveActive(PictureBox& pic) {
    // The valve body energised: yellow, with its slide moved over.
    pic.Box(90, 210, 645, 480, rgb(255, 200, 0), true);
    // Coordinates are the valve picture's own. The red arrow to the right shows the slide moved
    // over, and "RV" is printed below the body.
    pic.Box(90, 210, 645, 480, kOutline, false);
    pic.Box(360, 255, 600, 435, kOutline, true);
    pic.Line(120, 90, 615, 90, kRed);
    pic.Line(615, 90, 540, 30, kRed);
    pic.Line(615, 90, 540, 150, kRed);
    pic.setCurrentX(180);
    pic.setCurrentY(480);
    pic.Print("RV");
}

void drawCondensate(PictureBox& pic) {
    // A pan running over: water above the rim and drops falling off it.
    pic.Box(60, 450, 915, 690, kOutline, false);
    // Water rises above the pan's rim at 450, with three drops over it and two falling streams at
    // the pan's ends.
    pic.Box(75, 360, 900, 600, kLoopWater, true);
    pic.setFillStyle(0);
    pic.setFillColor(kLoopWater);
    for (float x : {150.0F, 480.0F, 810.0F})
        pic.Circle(x, 160, 70, kLoopWater);
    pic.setFillStyle(1);
    pic.setDrawWidth(3);
    pic.Line(30, 690, 30, 840, kLoopWater);
    pic.Line(945, 690, 945, 840, kLoopWater);
    pic.setDrawWidth(1);
}

// Looks up one element of a control array after buildControls has created it.
template <class T> T& element(platform::ui::Form& form, const char* name, int index) {
    return form.get<T>(name, index);
}

} // namespace

void drawCaption(PictureBox& picture, float x, float y, const char* text, bool bold) {
    auto font = picture.font();
    const bool wasBold = font.Bold;
    // The font is changed only when the requested boldness differs, and it is restored afterwards,
    // so the picture's font is the same after the call as before.
    if (bold != wasBold) {
        font.Bold = bold;
        picture.setFont(font);
    }
    picture.setCurrentX(x);
    picture.setCurrentY(y);
    picture.Print(text);
    if (bold != wasBold) {
        font.Bold = wasBold;
        picture.setFont(font);
    }
}

void buildStatusSchematic(platform::ui::Form& form, const StatusView& view) {
    // The grey drawing goes onto the picture first; the overlay controls are built over it
    // afterwards.
    drawUnit(form.get<PictureBox>(view.picture), view);

    std::vector<ControlSpec> rows;
    if (view.dual) {
        addOverlays(rows, view, dualCircuit2());
        addOverlays(rows, view, dualCircuit1());
    } else {
        addOverlays(rows, view, singleCircuit());
    }
    addIndicators(rows, view);
    if (view.dual)
        addDigits(rows, view);
    platform::ui::buildControls(form, rows);

    // Drawing into the small pictures has to wait for buildControls to create them. The valve
    // elements match the circuits' indices: 1 and 2 on the dual view, 0 on the single view.
    for (int i : view.dual ? std::vector<int>{1, 2} : std::vector<int>{0})
        drawValveActive(element<PictureBox>(form, status::picReversingValveActive.name, i));
    drawCondensate(element<PictureBox>(form, status::picCondensateOvrFlw.name, view.index));
    auto& fan = element<PictureBox>(form, status::picFanGreen.name, view.index);
    // The fan picture is drawn in its own coordinates, filling its whole area, with green blades
    // and a kGreen hub.
    drawFan(fan, {0, 0, fan.Width(), fan.Height()}, rgb(0, 160, 0), kGreen);
}

} // namespace main_window::form
