// The Status drawing: which compressors run, which side of each coil is hot,
// the fan, condensate overflow, capacity and the electric heater. Every
// overlay is coloured before it is shown, in ascending index order.

#include "main_window/display/display_writes.h"
#include "main_window/display/refresh_rule.h"
#include "main_window/display/status_sections.h"
#include "main_window/form/schematic_colours.h"
#include "main_window/form/status_controls.h"
#include "main_window/window/f_main.h"
#include "platform/runtime/checked_ref.h"
#include "platform/runtime/conversions.h"

#include <string>

namespace main_window {

namespace {

using platform::runtime::checked;

using platform::ui::Color;
using platform::ui::rgb;

// The drawing's colours: green for a running compressor, red and blue for the hot and cold sides
// of a coil, and white and black for the digit labels.
constexpr Color kGreen = form::kRunningGreen;
constexpr Color kRed = form::kHotRed;
constexpr Color kBlue = form::kColdBlue;
constexpr Color kWhite = form::kDigitWhite;
constexpr Color kBlack = form::kDigitBlack;

// Which property of an overlay carries its colour.
enum class Paint { Fill, Back, Line, Text };

using Part = platform::ui::ControlRef<platform::ui::Control>;
using Parts = platform::ui::ControlArrayRef<platform::ui::Control>;

// The control lookup and the cast run inside one rule step. Fill and Line cast to Shape or Line,
// so the part must be of that kind or the reference cast throws std::bad_cast. Back and Text work
// on any control.
void paint(FMain& window, RefreshRule& rule, Part part, Paint how, Color color) {
    rule.step([&] {
        auto& c = window.ctl(part);
        switch (how) {
        case Paint::Fill:
            dynamic_cast<platform::ui::Shape&>(c).setFillColor(color);
            break;
        case Paint::Back:
            c.setBackColor(color);
            break;
        case Paint::Line:
            dynamic_cast<platform::ui::Line&>(c).setBorderColor(color);
            break;
        case Paint::Text:
            c.setForeColor(color);
            break;
        }
    });
}

// Paints before showing, so the overlay comes into sight already in its new colour.
void paintAndShow(FMain& window, RefreshRule& rule, Part part, Paint how, Color color) {
    paint(window, rule, part, how, color);
    display::show(window, rule, part, true);
}

// An index range of piping bars or fins.
struct Range {
    Parts name;
    // Both bounds are inclusive. For example, kWater2 runs from 12 to 17, which is six bars.
    int first, last;
    // Every element of the range takes its colour through this property.
    Paint how;
};

// Walks the range in ascending index, painting and then showing each element. With first 0 and
// last 11 that is twelve elements.
void paintAndShow(FMain& window, RefreshRule& rule, const Range& r, Color color) {
    for (int i = r.first; i <= r.last; ++i)
        paintAndShow(window, rule, r.name[i], r.how, color);
}

// Only hides each element and leaves its colour as it was, so the next paintAndShow recolours it
// before it reappears.
void hide(FMain& window, RefreshRule& rule, const Range& r) {
    for (int i = r.first; i <= r.last; ++i)
        display::show(window, rule, r.name[i], false);
}

// Water-coil piping, fins and air-coil piping of circuit 1 (both views) and
// of circuit 2 (dual view).
constexpr Range kWater1{.name = form::status::shpCondensorLine, .first = 0, .last = 11, .how = Paint::Back};
// Fins take their colour as a border (Line), while the piping bars take a back colour.
constexpr Range kFins1{.name = form::status::EvaporatorFill, .first = 0, .last = 13, .how = Paint::Line};
constexpr Range kAir1{.name = form::status::shpEvaporatorLine, .first = 0, .last = 7, .how = Paint::Back};
// Circuit 2's elements follow circuit 1's in the same arrays: water bars 12 to 17, fins 14 to 20
// and air bars 8 to 17.
constexpr Range kWater2{.name = form::status::shpCondensorLine, .first = 12, .last = 17, .how = Paint::Back};
constexpr Range kFins2{.name = form::status::EvaporatorFill, .first = 14, .last = 20, .how = Paint::Line};
constexpr Range kAir2{.name = form::status::shpEvaporatorLine, .first = 8, .last = 17, .how = Paint::Back};
// Element 2 of the per-circuit arrays belongs to circuit 2, while circuit 1 uses the status index
// (0 or 1).
constexpr int kCircuit2 = 2;

// Fetches the binary output point again on every call, so each test lambda that calls it reads the
// point inside its own rule test.
std::shared_ptr<points::nv::SNVT_state> outputs(FMain& window) {
    return window.m_DeviceModel()->nvoBinaryOut();
}

// The overflow icon shows when the point's value is above zero or its state is 1. For example,
// value 0 with state 1 still shows it.
void showCondensate(FMain& window, RefreshRule& rule) {
    const auto overflow = [&] { return window.m_DeviceModel()->nvoCondOverflow(); };
    const bool over =
        rule.test([&] { return checked(overflow()).Value() > 0 || checked(overflow()).State() == 1; });
    display::show(window, rule, form::status::picCondensateOvrFlw[window.statusIndex()], over);
}

// Valve 1 follows output bit 2 on the current view. Valve 2 follows bit 10 on element 2 whichever
// view is in sight.
void showReversingValves(FMain& window, RefreshRule& rule) {
    const bool valve1 = rule.test([&] { return checked(outputs(window)).Bit2(); });
    display::show(window, rule, form::status::picReversingValveActive[window.statusIndex()], valve1);
    const bool valve2 = rule.test([&] { return checked(outputs(window)).Bit10(); });
    display::show(window, rule, form::status::picReversingValveActive[kCircuit2], valve2);
}

// Output bit 9 runs the second compressor. Its condenser is first painted red, then repainted blue
// without a second show when bit 10 is set.
void showCircuit2(FMain& window, RefreshRule& rule) {
    if (rule.test([&] { return checked(outputs(window)).Bit9(); })) {
        paintAndShow(window, rule, form::status::shpCompressorColor1[kCircuit2], Paint::Fill, kGreen);
        paintAndShow(window, rule, form::status::shpCompressorTopColor[kCircuit2], Paint::Fill, kGreen);
        paintAndShow(window, rule, form::status::shpCondenserColor[kCircuit2], Paint::Fill, kRed);
        display::show(window, rule, form::status::shpCompressorLineIn[kCircuit2], true);
        display::show(window, rule, form::status::shpCompressorLineOut[kCircuit2], true);
        if (rule.test([&] { return checked(outputs(window)).Bit10(); }))
            paint(window, rule, form::status::shpCondenserColor[kCircuit2], Paint::Fill, kBlue);
        // Digit labels 3 and 5 are painted white and 4 black, and all three are shown.
        paintAndShow(window, rule, form::status::lbl1[3], Paint::Text, kWhite);
        paintAndShow(window, rule, form::status::lbl1[4], Paint::Text, kBlack);
        paintAndShow(window, rule, form::status::lbl1[5], Paint::Text, kWhite);
        // Bit 10 reverses the coil colours: water bars blue with fins and air bars red. Without it
        // the water bars are red and the fins and air bars blue.
        const bool reversed = rule.test([&] { return checked(outputs(window)).Bit10(); });
        paintAndShow(window, rule, kWater2, reversed ? kBlue : kRed);
        paintAndShow(window, rule, kFins2, reversed ? kRed : kBlue);
        paintAndShow(window, rule, kAir2, reversed ? kRed : kBlue);
    } else {
        // When circuit 2 is off, its compressor overlays, all three ranges and labels 3 to 5 are
        // hidden rather than recoloured.
        for (Parts part :
             {Parts(form::status::shpCompressorColor1), Parts(form::status::shpCompressorTopColor),
              Parts(form::status::shpCondenserColor), Parts(form::status::shpCompressorLineIn),
              Parts(form::status::shpCompressorLineOut)})
            display::show(window, rule, part[kCircuit2], false);
        hide(window, rule, kWater2);
        hide(window, rule, kFins2);
        hide(window, rule, kAir2);
        for (int i = 3; i <= 5; ++i)
            display::show(window, rule, form::status::lbl1[i], false);
    }
}

// Output bit 0 runs compressor 1 on the current view. Bit 2 then chooses between the reversed
// colouring (condenser and water blue, fins and air red) and the normal one.
void showCircuit1(FMain& window, RefreshRule& rule) {
    const int i = window.statusIndex();
    if (rule.test([&] { return checked(outputs(window)).Bit0(); })) {
        paintAndShow(window, rule, form::status::shpCompressorColor1[i], Paint::Fill, kGreen);
        paintAndShow(window, rule, form::status::shpCompressorTopColor[i], Paint::Fill, kGreen);
        display::show(window, rule, form::status::shpCompressorLineIn[i], true);
        display::show(window, rule, form::status::shpCompressorLineOut[i], true);
        if (rule.test([&] { return checked(outputs(window)).Bit2(); })) {
            paintAndShow(window, rule, form::status::shpCondenserColor[i], Paint::Fill, kBlue);
            // Labels 0 and 2 are only recoloured here; whether they show is left as it was.
            paint(window, rule, form::status::lbl1[0], Paint::Text, kWhite);
            paint(window, rule, form::status::lbl1[2], Paint::Text, kWhite);
            // The label changes before each of the three ranges, so each range's steps run under
            // its own label.
            rule.label(81);
            paintAndShow(window, rule, kWater1, kBlue);
            rule.label(82);
            paintAndShow(window, rule, kFins1, kRed);
            rule.label(83);
            paintAndShow(window, rule, kAir1, kRed);
        } else {
            rule.label(83);
            paintAndShow(window, rule, form::status::shpCondenserColor[i], Paint::Fill, kRed);
            paint(window, rule, form::status::lbl1[0], Paint::Text, kWhite);
            paint(window, rule, form::status::lbl1[2], Paint::Text, kWhite);
            paintAndShow(window, rule, kWater1, kRed);
            paintAndShow(window, rule, kFins1, kBlue);
            paintAndShow(window, rule, kAir1, kBlue);
        }
    } else {
        rule.label(83);
        for (Parts part :
             {Parts(form::status::shpCompressorColor1), Parts(form::status::shpCompressorTopColor),
              Parts(form::status::shpCompressorLineIn), Parts(form::status::shpCompressorLineOut),
              Parts(form::status::shpCondenserColor)})
            display::show(window, rule, part[i], false);
        // The digits stay, black on the bare drawing.
        paint(window, rule, form::status::lbl1[0], Paint::Text, kBlack);
        paint(window, rule, form::status::lbl1[2], Paint::Text, kBlack);
        // The piping and fins are hidden but keep their last colour until the compressor runs
        // again.
        hide(window, rule, kWater1);
        hide(window, rule, kFins1);
        hide(window, rule, kAir1);
    }
}

// The single view's capacity text: off, or the low or high stage.
void showCapacity(FMain& window, RefreshRule& rule) {
    rule.label(84);
    // The text starts as LOW. Bit 0 clear gives OFF; otherwise bit 9 gives HIGH. For example, bits
    // 0 and 9 both set read HIGH, and bit 0 alone reads LOW.
    const char* text = "LOW";
    if (rule.test([&] { return !checked(outputs(window)).Bit0(); }))
        text = "OFF";
    else if (rule.test([&] { return checked(outputs(window)).Bit9(); }))
        text = "HIGH";
    // The text is always written, but the box is shown only while input bit 25 is set.
    display::writeText(window, rule, form::status::txtComp1Capacity[0], [&] { return std::string(text); });
    const bool lead2 = rule.test([&] { return checked(window.m_DeviceModel()->nvoBinaryIn()).Bit25(); });
    display::show(window, rule, form::status::txtComp1Capacity[0], lead2);
}

void showFan(FMain& window, RefreshRule& rule) {
    const auto fan = [&] { return window.m_DeviceModel()->nvoFanSpeed(); };
    rule.label(85);
    // The green fan icon follows only the fan point's state being 1, not its level.
    const bool running = rule.test([&] { return checked(fan()).State() == 1; });
    display::show(window, rule, form::status::picFanGreen[window.statusIndex()], running);
    rule.label(86);
    // Level 100 reads ON and level 0 reads OFF. Any other level is formatted with one decimal, so
    // 45 gives 45.0.
    display::writeText(window, rule, form::status::txtFanSpeed[window.statusIndex()], [&]() -> std::string {
        if (rule.test([&] { return checked(fan()).Value() == 100; }))
            return "ON";
        if (rule.test([&] { return checked(fan()).Value() == 0; }))
            return "OFF";
        return platform::runtime::formatNumber(checked(fan()).Value(), "#0.0");
    });
}

// The single view's electric heater and the stages that are on.
void showAuxHeat(FMain& window, RefreshRule& rule) {
    constexpr Range kCasing{.name = form::status::shpElecHeatbg, .first = 0, .last = 4, .how = Paint::Line};
    const std::int32_t option = window.secondaryHeatOption();
    if (option != 1 && option != 2) {
        display::show(window, rule, form::status::lblAuxHeatStat, false);
        hide(window, rule, kCasing);
        return;
    }
    for (int i = kCasing.first; i <= kCasing.last; ++i)
        display::show(window, rule, kCasing.name[i], true);
    const auto out = [&] { return outputs(window); };
    // Bit 10 or bit 12 means heat is on. Both bits give Aux:1,2 and bit 10 alone gives Aux:1,
    // while bit 12 alone keeps the starting caption 2.
    if (rule.test([&] { return checked(out()).Bit10() || checked(out()).Bit12(); })) {
        const char* caption = "2";
        if (rule.test([&] { return checked(out()).Bit10() && checked(out()).Bit12(); }))
            caption = "Aux:1,2";
        else if (rule.test([&] { return checked(out()).Bit10(); }))
            caption = "Aux:1";
        display::writeCaption(window, rule, form::status::lblAuxHeatStat,
                              [&] { return std::string(caption); });
        display::show(window, rule, form::status::lblAuxHeatStat, true);
        display::show(window, rule, form::status::shpElectricHeat, true);
    } else {
        // With neither bit set, the heater and the label are hidden, and the caption is still
        // written as Aux:None while hidden.
        display::show(window, rule, form::status::shpElectricHeat, false);
        display::show(window, rule, form::status::lblAuxHeatStat, false);
        display::writeCaption(window, rule, form::status::lblAuxHeatStat,
                              [] { return std::string("Aux:None"); });
    }
}

} // namespace

void showStatusSchematic(FMain& window, RefreshRule& rule) {
    rule.label(68);
    showCondensate(window, rule);
    showReversingValves(window, rule);
    // Circuit 2 is touched only on the dual view; on the single view its overlays keep whatever
    // visibility they had.
    if (window.statusIndex() == form::kDualView)
        showCircuit2(window, rule);
    showCircuit1(window, rule);
    showCapacity(window, rule);
    showFan(window, rule);
    showAuxHeat(window, rule);
}

} // namespace main_window
