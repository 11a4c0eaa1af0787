// The main window's design as the Qt front end draws it: every control lies
// inside its container, no two controls of one container lie on each other
// unless the design lays one over the other, and every caption and display
// box is wide enough for what it shows in the face it is drawn in.

#include "main_window/display/code_texts.h"
#include "main_window/display/device_setup_texts.h"
#include "main_window/window/f_main.h"
#include "platform/ui/controls.h"
#include "platform/ui/qt/design_fonts.h"
#include "platform/ui/qt/qt_front_end.h"
#include "platform/ui/twips.h"
#include "tests/support/shell/main_window_fixture.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace platform::ui;
using Texts = std::vector<std::string>;

// Where a control, or a text drawn on a picture box, stands in its container (twips).
struct Extent {
    double left, top, right, bottom;
    bool overlaps(const Extent& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

Extent extentOf(const Control& c) {
    if (c.kind() == ControlKind::Line) {
        const auto& l = static_cast<const Line&>(c);
        return {std::min(l.X1(), l.X2()), std::min(l.Y1(), l.Y2()), std::max(l.X1(), l.X2()),
                std::max(l.Y1(), l.Y2())};
    }
    return {c.Left(), c.Top(), c.Left() + c.Width(), c.Top() + c.Height()};
}

std::string nameOf(const Control& c) {
    return c.inArray() ? c.Name() + "(" + std::to_string(c.Index()) + ")" : c.Name();
}

bool laidOut(const Control& c) {
    return c.kind() != ControlKind::Timer && c.kind() != ControlKind::Menu;
}

// A text's width in pixels in the face the front end draws the font in.
double textWidth(const std::string& text, const Font& font) {
    return QFontMetricsF(platform::ui::qt::toQFont(font)).horizontalAdvance(QString::fromStdString(text));
}

// Controls the design places outside their container on purpose.
const std::set<std::string_view> kDesignedOutOfView = {
    // The single-compressor view waits to the right of the tab until the
    // One/Two button swaps it with the dual view.
    "picSingleCompressorSystem",
};

// Control arrays (either way round, any elements) the design lays over each
// other, each on the container both stand in.
struct Overlay {
    std::string_view a, b;
};
const Overlay kDesignedOverlays[] = {
    // The three traffic lamps stand on one spot; one shows at a time.
    {"picNetworkTraffic", "picNetworkTraffic"},
    // The schematic: coil fins of both circuits interleave, and the heater,
    // the circuit digits and the pipe bars lie on the coils and on each other.
    {"EvaporatorFill", "EvaporatorFill"},
    {"EvaporatorFill", "lbl1"},
    {"EvaporatorFill", "lbl2"},
    {"EvaporatorFill", "shpElecHeatbg"},
    {"EvaporatorFill", "shpElectricHeat"},
    {"EvaporatorFill", "shpEvaporatorLine"},
    {"shpEvaporatorLine", "shpEvaporatorLine"},
    {"shpCondensorLine", "shpCondensorLine"},
    {"shpCondensorLine", "shpEvaporatorLine"},
    {"shpCondensorLine", "shpCondenserColor"},
    {"shpCondensorLine", "picReversingValveActive"},
    {"shpEvaporatorLine", "picReversingValveActive"},
    {"shpElecHeatbg", "shpElecHeatbg"},
    {"shpElecHeatbg", "shpElectricHeat"},
    {"shpElecHeatbg", "lblAuxHeatStat"},
    {"shpElectricHeat", "lblAuxHeatStat"},
    // A compressor: its dome on its body, its digit and capacity on both.
    {"shpCompressorTopColor", "shpCompressorColor1"},
    {"shpCompressorTopColor", "lbl1"},
    {"shpCompressorTopColor", "lbl2"},
    {"shpCompressorColor1", "lbl1"},
    {"shpCompressorColor1", "lbl2"},
    {"shpCompressorColor1", "txtComp1Capacity"},
    {"shpCompressorLineIn", "lbl2"},
    {"shpCondenserColor", "lbl1"},
    {"shpCondenserColor", "lbl2"},
    // Where both circuits share a part, digit 2 stands behind digit 1.
    {"lbl1", "lbl2"},
    // The setpoint graph: the marks cross its scale.
    {"lnScale", "lnSetpoint"},
    {"lnScale", "shpSetPoint"},
};

bool designedOverlay(const Control& x, const Control& y) {
    return std::any_of(std::begin(kDesignedOverlays), std::end(kDesignedOverlays), [&](const Overlay& o) {
        return (x.Name() == o.a && y.Name() == o.b) || (x.Name() == o.b && y.Name() == o.a);
    });
}

// Every text a code rule gives for any code of its type.
Texts allTexts(const std::function<std::string_view(int)>& rule, int from, int to) {
    std::set<std::string> seen;
    for (int code = from; code <= to; ++code)
        seen.emplace(rule(code));
    return {seen.begin(), seen.end()};
}
Texts byteTexts(std::string_view (*rule)(std::uint8_t)) {
    return allTexts([rule](int code) { return rule(static_cast<std::uint8_t>(code)); }, 0, 255);
}
Texts occupancyTexts(main_window::display::Occupancy source) {
    return allTexts(
        [source](int code) {
            return main_window::display::occupancyText(source, static_cast<std::uint8_t>(code));
        },
        0, 255);
}
Texts switchTexts(std::string_view (*rule)(std::int16_t, double)) {
    std::set<std::string> seen;
    for (int state = -1; state <= 255; ++state)
        for (double level : {0.0, 50.0, 100.0})
            seen.emplace(rule(static_cast<std::int16_t>(state), level));
    return {seen.begin(), seen.end()};
}
Texts twoPositionTexts(const main_window::display::TwoPositionTexts& texts) {
    std::set<std::string> seen;
    for (int state = -1; state <= 2; ++state)
        for (double level : {0.0, 50.0, 100.0})
            seen.emplace(
                main_window::display::twoPositionText(texts, static_cast<std::int16_t>(state), level));
    return {seen.begin(), seen.end()};
}
Texts join(std::initializer_list<Texts> parts) {
    Texts all;
    for (const Texts& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Widest number texts: a temperature is "NULL" from 327 up and the lowest
// Fahrenheit value is -459.7; an offset has no NULL limit; counters and
// minutes are words; a version is two bytes.
const Texts kTemperature = {"NULL", "-459.7", "326.9"};
const Texts kOffset = {"-589.8", "589.8"};
const Texts kWord = {"65535"};
// An alarm text is at most 30 characters.
const Texts kAlarm = {"Compressor #2 Low Suction Temp"};

// What the display can write into each display box, by control array.
std::map<std::string, Texts> displayTexts() {
    using namespace main_window::display;
    const Texts hvacModes = byteTexts(hvacModeText);
    const Texts flow = switchTexts(flowText);
    const Texts heatCoolAuto = byteTexts(heatCoolAutoText);
    const Texts fanOnAuto = twoPositionTexts(kFanOnAutoTexts);
    const Texts humidistat = twoPositionTexts(kHumidistatTexts);
    Texts pumpRequest =
        allTexts([](int s) { return pumpRequestText(static_cast<std::int16_t>(s)); }, -1, 255);
    Texts deviceStates;
    for (int code = 0; code <= 255; ++code)
        deviceStates.push_back(main_window::setup_texts::deviceStateText(static_cast<std::int16_t>(code)));
    return {
        // Status and General tabs.
        {"txtnviApplicMode", hvacModes},
        {"txtnvoUnitStatus", hvacModes},
        {"txtnvoKRNHPUnitStat", byteTexts(unitStateText)},
        {"txtnviOccSch", occupancyTexts(Occupancy::Schedule)},
        {"txtOccManCmd", occupancyTexts(Occupancy::ManualCommand)},
        {"txtnviOccSensor",
         join({occupancyTexts(Occupancy::SensorStatusTab), occupancyTexts(Occupancy::SensorGeneralTab)})},
        {"txtnvoEffectOccup", occupancyTexts(Occupancy::Effective)},
        {"txtnciByPassTime", kWord},
        {"txtnvoPumprequest", pumpRequest},
        {"txtnviComprEnable", flow},
        {"txtnvoHumidistat_stat", humidistat},
        {"txtnvoHumidistat_gen", humidistat},
        {"txtnvoHeatCoolAuto", heatCoolAuto},
        {"txtnvoFanOnAuto", fanOnAuto},
        {"txtCurrentAlarm", kAlarm},
        {"txtPreviousAlarm", kAlarm},
        {"txtUnitAppVer", {"255.255"}},
        {"txtLonAppVer", {"255.255"}},
        {"txtnvoEffectSpt", kTemperature},
        {"txtnvoSpaceTemp", kTemperature},
        {"txtnvoLocalSpaceTemp", kTemperature},
        {"txtnvoSetpoint", kTemperature},
        {"txtnviSpaceTemp", kTemperature},
        {"txtnviSetpoint", kTemperature},
        {"txtnviSetptOffset", kOffset},
        {"txtnvosetptShift", join({kTemperature, {"N/A"}})},
        {"txtDischAirTemp", kTemperature},
        {"txtEWT", kTemperature},
        {"txtLWT", kTemperature},
        {"txtnvoSuctionTemp1", kTemperature},
        {"txtnvoSuctionTemp2", kTemperature},
        {"txtHydroCoolVlv", {"OPEN", "CLOSED"}},
        {"txtSecondaryHeat", {"ON", "OFF", "OPEN", "CLOSED"}},
        {"txtComp1Capacity", {"OFF", "LOW", "HIGH"}},
        {"txtFanSpeed", {"ON", "OFF", "99.5"}},
        // Device Setup tab.
        {"txtNeuronID", {"DDDDDDDDDDDD"}},
        {"txtDeviceStatus", deviceStates},
        {"txtHVAC_Type",
         {"HVT_GENERIC", "HVT_FAN_COIL", "HVT_HEAT_PUMP", "HVT_UNIT_VENT", "HVT_CHILL_CEIL", "HVT_RADIATOR",
          "HVT_SELF_CONT"}},
        {"txtDeviceTemplate", {"VANTORX_WSHP_TQ5M"}},
        {"txtSPID", {"80C4E15503040430"}},
        {"txtMasterSlave", {"---"}},
        // Input/Output tab.
        {"TxtBinaryIn", {"Closed", "Open", " N/A "}},
        {"TxtBinaryOut", {"On", "Off", "N/A"}},
        {"txtAnalogInput", join({kTemperature, kWord, heatCoolAuto, fanOnAuto, {"Open", "Closed", "ERROR"}})},
        // Configuration Jumpers tab.
        {"txtHardwareJumper", {"Shorted", "Open", " ---"}},
        {"txtSoftwareJumper", {"Shorted", "Open", "---"}},
    };
}

// Captions the display writes into labels over their design caption.
std::map<std::string, Texts> writtenCaptions() {
    return {
        {"lblSecondaryHeat", {"Supplemental Elec Heat", "Boilerless Elec Heat", "Hydronic Heating Valve"}},
        {"lblSoftwareJumper", {"Master", "Slave", "Not Used"}},
        {"lblHardwareJumper",
         {"Service/Test Mode",
          "Normal Operation Mode",
          "Cycling Fan",
          "Continuous Fan",
          "Glycol Loop Fluid",
          "Water Loop Fluid",
          "Freeze Fault Protection Enabled",
          "Freeze Fault Protection Disabled",
          "Long Range SP Adjust: 55\u00b0F to 95\u00b0F",
          "Short Range SP Adjust: -5\u00b0F to +5\u00b0F",
          "Room Sensor Control",
          "Thermostat Control",
          "Both Compressors Available",
          "Lead Compressor Available",
          "No Compressors Available",
          "Undefined Comp Available",
          "No Secondary Heating",
          "Secondary Supplemental Elec Heat",
          "Secondary Boilerless Elec Heat",
          "Hydronic Heating",
          "No Cool/Dehumid Options",
          "HotGas/Water Reaheat (HGR)",
          "Hydronic Cooling (WSE)",
          "Compressor #2 Lead Selected",
          "Compressor #1 Lead Selected"}},
    };
}

class FormLayoutTest : public MainWindowTest {
  protected:
    FormLayoutTest() {
        platform::ui::qt::QtFrontEnd::ensureApplication();
        frontEnd = std::make_unique<platform::ui::qt::QtFrontEnd>();
        window.Load();
    }
    ~FormLayoutTest() override { frontEnd.reset(); }
    void SetUp() override {
        // Widths are only the design's in the metric-compatible face.
        ASSERT_EQ(QFontInfo(platform::ui::qt::toQFont(Font{})).family().toStdString(), "Liberation Sans")
            << "fonts-liberation2 is not installed: run scripts/install-deps";
    }

    std::vector<const Control*> laidOutControls() const {
        std::vector<const Control*> all;
        for (const auto& c : window.controls())
            if (laidOut(*c))
                all.push_back(c.get());
        return all;
    }

    // The pixels a text box leaves for its text: the width inside its frame
    // and the line edit's own margins.
    int textRoom(const TextBox& box) const {
        auto* edit = qobject_cast<QLineEdit*>(frontEnd->widgetOf(box));
        EXPECT_NE(edit, nullptr) << nameOf(box);
        if (!edit)
            return 0;
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.rect = QRect(0, 0, twipsToPixels(box.Width()), twipsToPixels(box.Height()));
        option.lineWidth =
            edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        constexpr int kLineEditMargin = 2; // each side, inside the contents
        const QMargins margins = edit->textMargins();
        return contents.width() - margins.left() - margins.right() - 2 * kLineEditMargin;
    }

    main_window::FMain& window = dynamic_cast<main_window::FMain&>(shell::fMain());
    std::unique_ptr<platform::ui::qt::QtFrontEnd> frontEnd;
};

TEST_F(FormLayoutTest, EveryControlLiesInsideItsContainer) {
    for (const Control* c : laidOutControls()) {
        if (kDesignedOutOfView.count(c->Name()))
            continue;
        const Control* container = c->Container();
        const double width = container ? container->Width() : window.ScaleWidth();
        const double height = container ? container->Height() : window.ScaleHeight();
        const Extent e = extentOf(*c);
        EXPECT_TRUE(e.left >= 0 && e.top >= 0 && e.right <= width && e.bottom <= height)
            << nameOf(*c) << " at " << e.left << "," << e.top << " to " << e.right << "," << e.bottom
            << " in " << (container ? nameOf(*container) : window.Name()) << " of " << width << " x "
            << height;
    }
}

TEST_F(FormLayoutTest, NoTwoControlsOfAContainerOverlapUnlessDesigned) {
    const auto controls = laidOutControls();
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const Control& x = *controls[i];
            const Control& y = *controls[j];
            if (x.Container() != y.Container() || x.containerTab() != y.containerTab() ||
                designedOverlay(x, y))
                continue;
            EXPECT_FALSE(extentOf(x).overlaps(extentOf(y)))
                << nameOf(x) << " and " << nameOf(y) << " in "
                << (x.Container() ? nameOf(*x.Container()) : window.Name());
        }
}

// Captions drawn on a picture box stand beside its controls, never under them.
TEST_F(FormLayoutTest, DrawnCaptionsStayClearOfTheControlsOfTheirPicture) {
    for (const Control* picture : laidOutControls()) {
        if (picture->kind() != ControlKind::PictureBox)
            continue;
        for (const DrawOp& op : static_cast<const PictureBox&>(*picture).drawing()) {
            if (op.kind != DrawOp::Kind::Text)
                continue;
            const QFontMetricsF metrics(platform::ui::qt::toQFont(op.font));
            const Extent text{op.x1, op.y1, op.x1 + textWidth(op.text, op.font) * kTwipsPerPixel,
                              op.y1 + metrics.height() * kTwipsPerPixel};
            for (const Control* c : laidOutControls()) {
                const bool drawing = c->kind() == ControlKind::Line || c->kind() == ControlKind::Shape;
                if (c->Container() != picture || drawing)
                    continue;
                EXPECT_FALSE(text.overlaps(extentOf(*c)))
                    << "\"" << op.text << "\" drawn on " << nameOf(*picture) << " runs into " << nameOf(*c);
            }
        }
    }
}

TEST_F(FormLayoutTest, EveryLabelFitsItsDesignCaptionAndWhatTheDisplayWritesIntoIt) {
    const auto written = writtenCaptions();
    for (const Control* c : laidOutControls()) {
        if (c->kind() != ControlKind::Label)
            continue;
        const auto& label = static_cast<const Label&>(*c);
        if (label.AutoSize() || label.WordWrap())
            continue;
        Texts captions = {label.Caption()};
        if (auto row = written.find(label.Name()); row != written.end())
            captions = join({captions, row->second});
        for (const std::string& caption : captions)
            EXPECT_LE(textWidth(caption, label.font()), twipsToPixels(label.Width()))
                << nameOf(label) << " \"" << caption << "\"";
    }
}

// The boxes of the Status views' right-hand panels stand in one column.
TEST_F(FormLayoutTest, TheStatusPanelBoxesLineUp) {
    const char* column[] = {"txtnviApplicMode",  "txtnvoUnitStatus",  "txtnvoKRNHPUnitStat",
                            "txtnvoEffectSpt",   "txtnviOccSch",      "txtOccManCmd",
                            "txtnciByPassTime",  "txtnviOccSensor",   "txtnvoEffectOccup",
                            "txtnvoPumprequest", "txtnviComprEnable", "txtnvoHumidistat_stat",
                            "txtUnitAppVer",     "txtLonAppVer"};
    for (int view : {0, 1}) {
        const auto& first = window.ctl<TextBox>(column[0], view);
        for (const char* name : column) {
            const auto& box = window.ctl<TextBox>(name, view);
            EXPECT_EQ(box.Left(), first.Left()) << name << "(" << view << ")";
            EXPECT_EQ(box.Width(), first.Width()) << name << "(" << view << ")";
        }
    }
}

TEST_F(FormLayoutTest, EveryDisplayBoxFitsTheLongestTextItShows) {
    const auto texts = displayTexts();
    for (const Control* c : laidOutControls()) {
        if (c->kind() != ControlKind::TextBox || !static_cast<const TextBox*>(c)->Locked())
            continue;
        const auto& box = static_cast<const TextBox&>(*c);
        auto row = texts.find(box.Name());
        if (row == texts.end()) {
            ADD_FAILURE() << nameOf(box) << " is a display box with no texts listed here";
            continue;
        }
        const int room = textRoom(box);
        for (const std::string& text : join({row->second, {box.Text()}}))
            EXPECT_LE(textWidth(text, box.font()), room) << nameOf(box) << " \"" << text << "\"";
    }
}

} // namespace
