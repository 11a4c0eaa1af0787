/*
 * Checks buildControls, which turns a table of ControlSpec rows into controls on a Form. Each row
 * yields one control of its kind, in row order, under its name and index. The control is placed in
 * the container that the row's container name and containerIndex resolve to, on the given tab,
 * with the given geometry. Property fields land on the control, and fields left out give the same
 * defaults as Form::add. A bad container raises a runtime error number, while a repeated name and
 * index throws std::logic_error. In both failure cases nothing is added for the failing row.
 */
#include "platform/runtime/runtime_errors.h"
#include "platform/ui/control_rows.h"
#include "platform/ui/form.h"
#include "platform/ui/ui_errors.h"
#include "tests/platform/ui/ui_fixture.h"
#include "tests/support/raised_error.h"

#include <stdexcept>
#include <vector>

using namespace platform::ui;

namespace {

using test_support::errorNumberOf;

using ControlRowsTest = UiTest;

// Every geometry value differs from every other, so a swapped field or a
// row read in place of its neighbour shows up.
const ControlSpec kLayout[] = {
    {.kind = ControlKind::Frame,
     .name = "fraZone",
     .index = 1,
     .left = 110,
     .top = 120,
     .width = 3130,
     .height = 1140},
    {.kind = ControlKind::TabContainer,
     .name = "tabData",
     .left = 210,
     .top = 220,
     .width = 4230,
     .height = 2240,
     .tabs = 3},
    {.kind = ControlKind::TextBox,
     .name = "txtCP",
     .index = 2,
     .container = "fraZone",
     .containerIndex = 1,
     .left = 310,
     .top = 320,
     .width = 1330,
     .height = 340},
    {.kind = ControlKind::ComboBox,
     .name = "cboMode",
     .container = "tabData",
     .tab = 2,
     .left = 410,
     .top = 420,
     .width = 1430,
     .height = 440},
    {.kind = ControlKind::Label, .name = "lblInfo", .left = 510, .top = 520, .width = 1530, .height = 540},
    {.kind = ControlKind::ListBox,
     .name = "lstAlarms",
     .container = "tabData",
     .tab = 1,
     .left = 610,
     .top = 620,
     .width = 1630,
     .height = 640},
    {.kind = ControlKind::CommandButton,
     .name = "cmdSend",
     .index = 0,
     .container = "fraZone",
     .containerIndex = 1,
     .left = 710,
     .top = 720,
     .width = 1730,
     .height = 740},
    {.kind = ControlKind::PictureBox,
     .name = "picCircuit",
     .left = 810,
     .top = 820,
     .width = 1830,
     .height = 840},
    {.kind = ControlKind::Shape,
     .name = "shpLamp",
     .index = 4,
     .container = "picCircuit",
     .left = 910,
     .top = 920,
     .width = 1930,
     .height = 940},
    {.kind = ControlKind::Timer, .name = "tmrPoll", .left = 1010, .top = 1020, .width = 2030, .height = 1040},
};

// Each row must give one control in row order, reachable through Form::control by its name and
// index, with the row's kind, container, tab and box.
TEST_F(ControlRowsTest, EachRowBecomesAControlOfItsKindInItsContainerAtItsPlace) {
    Form f("frm");
    buildControls(f, kLayout);

    // This is an ASSERT so the loop below never indexes controls() past its end.
    ASSERT_EQ(f.controls().size(), std::size(kLayout));
    for (std::size_t i = 0; i < std::size(kLayout); ++i) {
        const ControlSpec& row = kLayout[i];
        SCOPED_TRACE(row.name);
        // Design order is the form's order: tab order and drawing follow it.
        const Control& c = *f.controls()[i];
        // This is an identity check: the i-th control and the name lookup must be the very same
        // object.
        EXPECT_EQ(&c, &f.control(row.name, row.index));
        EXPECT_EQ(c.kind(), row.kind);
        EXPECT_EQ(c.Index(), row.index);
        // A row with no container expects a null Container. Otherwise the container is looked up
        // by name and containerIndex, as fraZone(1) is for txtCP and cmdSend.
        EXPECT_EQ(c.Container(), row.container ? &f.control(row.container, row.containerIndex) : nullptr);
        EXPECT_EQ(c.containerTab(), row.tab);
        EXPECT_FLOAT_EQ(c.Left(), row.left);
        EXPECT_FLOAT_EQ(c.Top(), row.top);
        EXPECT_FLOAT_EQ(c.Width(), row.width);
        EXPECT_FLOAT_EQ(c.Height(), row.height);
    }
    // The tabs field only sizes a TabContainer; tabData was given 3.
    EXPECT_EQ(f.get<TabContainer>("tabData").Tabs(), 3);
    // A frame row with index 1 starts a control array that holds one element.
    EXPECT_EQ(f.array("fraZone").Count(), 1);
}

// Text, tool tip, colours, visibility, enabled and locked state, tab order, font, items, interval
// and menu parent must reach the matching properties of each kind.
TEST_F(ControlRowsTest, PropertyFieldsLandOnTheControl) {
    const Color red = rgb(255, 0, 0), navy = rgb(0, 0, 128), olive = rgb(128, 128, 0),
                teal = rgb(0, 128, 128);
    const ControlSpec rows[] = {
        {.kind = ControlKind::Label,
         .name = "lblTemp",
         .text = "Supply",
         .toolTip = "Supply water",
         .foreColor = red,
         .backColor = navy,
         .visible = false,
         .fontSize = 12,
         .bold = true,
         .tabIndex = 7,
         .fontName = "Arial"},
        {.kind = ControlKind::TextBox,
         .name = "txtSP",
         .text = "45.5",
         .toolTip = "Set point",
         .enabled = false,
         .locked = true,
         .tabIndex = 3,
         .tabStop = false},
        {.kind = ControlKind::ComboBox,
         .name = "cboRole",
         .text = "Null",
         .backColor = olive,
         .locked = true,
         .items = "Master|Slave|Null"},
        {.kind = ControlKind::ListBox, .name = "lstUnits", .foreColor = teal, .items = "C|F"},
        {.kind = ControlKind::CommandButton, .name = "cmdApply", .text = "Apply", .fontSize = 10},
        {.kind = ControlKind::Frame, .name = "fraPump", .text = "Pump", .bold = true},
        {.kind = ControlKind::Timer, .name = "tmrPoll", .enabled = false, .interval = 250},
        {.kind = ControlKind::Menu, .name = "mnuFile", .text = "&File"},
        {.kind = ControlKind::Menu, .name = "mnuExit", .text = "E&xit", .parentMenu = "mnuFile"},
    };
    Form f("frm");
    buildControls(f, rows);

    auto& lbl = f.get<Label>("lblTemp");
    EXPECT_EQ(lbl.Caption(), "Supply");
    EXPECT_EQ(lbl.ToolTipText(), "Supply water");
    EXPECT_EQ(lbl.ForeColor(), red);
    EXPECT_EQ(lbl.BackColor(), navy);
    EXPECT_FALSE(lbl.Visible());
    // Only visible was cleared on this row, so Enabled keeps its default of true.
    EXPECT_TRUE(lbl.Enabled());
    EXPECT_EQ(lbl.TabIndex(), 7);
    // fontName, fontSize and bold combine into one Font. The last two flags were not given and
    // stay false.
    EXPECT_EQ(lbl.font(), (Font{"Arial", 12, true, false, false}));

    auto& txt = f.get<TextBox>("txtSP");
    EXPECT_EQ(txt.Text(), "45.5");
    EXPECT_EQ(txt.ToolTipText(), "Set point");
    EXPECT_TRUE(txt.Visible());
    EXPECT_FALSE(txt.Enabled());
    EXPECT_TRUE(txt.Locked());
    EXPECT_EQ(txt.TabIndex(), 3);
    EXPECT_FALSE(txt.TabStop());

    auto& cbo = f.get<ComboBox>("cboRole");
    // The items string is split on '|' into list entries in order. The text "Null" matches one of
    // them.
    EXPECT_EQ(cbo.Text(), "Null");
    EXPECT_EQ(cbo.items(), (std::vector<std::string>{"Master", "Slave", "Null"}));
    EXPECT_TRUE(cbo.Locked());
    EXPECT_EQ(cbo.BackColor(), olive);

    auto& lst = f.get<ListBox>("lstUnits");
    EXPECT_EQ(lst.items(), (std::vector<std::string>{"C", "F"}));
    EXPECT_EQ(lst.ForeColor(), teal);

    // A size alone, or bold alone, keeps the rest of the design font.
    const Font design;
    auto& cmd = f.get<CommandButton>("cmdApply");
    EXPECT_EQ(cmd.Caption(), "Apply");
    EXPECT_EQ(cmd.font(), (Font{design.Name, 10, false, false, false}));
    auto& fra = f.get<Frame>("fraPump");
    EXPECT_EQ(fra.Caption(), "Pump");
    EXPECT_EQ(fra.font(), (Font{design.Name, design.Size, true, false, false}));

    auto& tmr = f.get<Timer>("tmrPoll");
    EXPECT_EQ(tmr.Interval(), 250);
    EXPECT_FALSE(tmr.Enabled());

    // A menu row without parentMenu is top level. mnuExit's parentMenu name resolves to the
    // mnuFile control itself.
    EXPECT_EQ(f.get<Menu>("mnuFile").parentMenu(), nullptr);
    EXPECT_EQ(f.get<Menu>("mnuExit").parentMenu(), &f.get<Menu>("mnuFile"));
    // The '&' in the caption is kept as written.
    EXPECT_EQ(f.get<Menu>("mnuExit").Caption(), "E&xit");
}

// A row that names only kind and name must give what adding the control by
// hand gives, so a form sheet never has to restate a default.
TEST_F(ControlRowsTest, FieldsLeftOutKeepTheDesignDefaults) {
    // Menu and TabContainer rows are not part of this comparison.
    const ControlKind kinds[] = {ControlKind::Label,      ControlKind::TextBox,       ControlKind::ComboBox,
                                 ControlKind::ListBox,    ControlKind::CommandButton, ControlKind::Frame,
                                 ControlKind::PictureBox, ControlKind::Shape,         ControlKind::Line,
                                 ControlKind::Timer};
    std::vector<ControlSpec> rows;
    for (ControlKind k : kinds)
        rows.push_back({.kind = k, .name = "ctl", .index = static_cast<int>(rows.size())});
    Form built("frmBuilt");
    buildControls(built, rows);

    Form byHand("frmByHand");
    byHand.add<Label>("ctl", 0);
    byHand.add<TextBox>("ctl", 1);
    byHand.add<ComboBox>("ctl", 2);
    byHand.add<ListBox>("ctl", 3);
    byHand.add<CommandButton>("ctl", 4);
    byHand.add<Frame>("ctl", 5);
    byHand.add<PictureBox>("ctl", 6);
    byHand.add<Shape>("ctl", 7);
    byHand.add<Line>("ctl", 8);
    byHand.add<Timer>("ctl", 9);

    // Controls are compared by position, which holds only because both forms were filled in the
    // same order.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const Control& b = *built.controls()[i];
        const Control& h = *byHand.controls()[i];
        EXPECT_EQ(b.ForeColor(), h.ForeColor());
        EXPECT_EQ(b.BackColor(), h.BackColor());
        EXPECT_EQ(b.font(), h.font());
        EXPECT_EQ(b.Visible(), h.Visible());
        EXPECT_EQ(b.Enabled(), h.Enabled());
        EXPECT_EQ(b.TabIndex(), h.TabIndex());
        // TabStop only matters where the focus can land.
        if (h.focusable()) {
            EXPECT_EQ(b.TabStop(), h.TabStop());
        }
        EXPECT_EQ(b.ToolTipText(), h.ToolTipText());
    }
    // Shape and Line properties are not on Control, so they are compared through the typed
    // getters.
    const auto& shape = built.get<Shape>("ctl", 7);
    const auto& shapeByHand = byHand.get<Shape>("ctl", 7);
    EXPECT_EQ(shape.FillColor(), shapeByHand.FillColor());
    EXPECT_EQ(shape.BorderColor(), shapeByHand.BorderColor());
    EXPECT_EQ(shape.FillStyle(), shapeByHand.FillStyle());
    EXPECT_EQ(shape.BackStyle(), shapeByHand.BackStyle());
    EXPECT_EQ(shape.BorderStyle(), shapeByHand.BorderStyle());
    EXPECT_EQ(shape.BorderWidth(), shapeByHand.BorderWidth());
    EXPECT_EQ(built.get<Line>("ctl", 8).BorderColor(), byHand.get<Line>("ctl", 8).BorderColor());
    // A picture box built from a row has a border even though the row says nothing about one.
    EXPECT_TRUE(built.get<PictureBox>("ctl", 6).hasBorder());
}

// For shapes and lines the fore colour is the border; the control's own
// ForeColor (text colour) stays as designed.
TEST_F(ControlRowsTest, ShapesAndLinesTakeTheirLooksAndALineIsItsEndPoints) {
    // On a shape or line, foreColor becomes BorderColor, and the fill and style fields go straight
    // to the matching properties.
    const Color green = rgb(0, 255, 0), blue = rgb(0, 0, 255), grey = rgb(96, 96, 96);
    const ControlSpec rows[] = {
        {.kind = ControlKind::Shape,
         .name = "shpLamp",
         .foreColor = green,
         .fillColor = blue,
         .shape = Shape::Kind::Circle,
         .fillStyle = 0,
         .backStyle = 1,
         .borderStyle = 0,
         .borderWidth = 3},
        {.kind = ControlKind::Line,
         .name = "lnSetpoint",
         .left = 2445,
         .top = 2112.5f,
         .width = 2085,
         .height = 1800,
         .foreColor = grey,
         .borderWidth = 2},
    };
    Form f("frm");
    buildControls(f, rows);

    auto& shp = f.get<Shape>("shpLamp");
    EXPECT_EQ(shp.shape(), Shape::Kind::Circle);
    EXPECT_EQ(shp.BorderColor(), green);
    EXPECT_EQ(shp.FillColor(), blue);
    EXPECT_EQ(shp.FillStyle(), 0);
    EXPECT_EQ(shp.BackStyle(), 1);
    EXPECT_EQ(shp.BorderStyle(), 0);
    EXPECT_EQ(shp.BorderWidth(), 3);
    // A Shape constructed directly on the form gives the design ForeColor, which the row's
    // foreColor must not have changed.
    EXPECT_EQ(shp.ForeColor(), Shape(f, "shpDesign", -1).ForeColor());

    // The end points run right to left and bottom to top, so the box must be
    // taken from them rather than from the row's fields.
    auto& ln = f.get<Line>("lnSetpoint");
    // For a Line row, left, top, width and height are taken as X1, Y1, X2 and Y2.
    EXPECT_FLOAT_EQ(ln.X1(), 2445);
    EXPECT_FLOAT_EQ(ln.Y1(), 2112.5f);
    EXPECT_FLOAT_EQ(ln.X2(), 2085);
    EXPECT_FLOAT_EQ(ln.Y2(), 1800);
    // The box spans the end points: Left is min(2445, 2085) = 2085 and Top is min(2112.5, 1800) =
    // 1800. Width is 2445-2085 = 360 and Height is 2112.5-1800 = 312.5.
    EXPECT_FLOAT_EQ(ln.Left(), 2085);
    EXPECT_FLOAT_EQ(ln.Top(), 1800);
    EXPECT_FLOAT_EQ(ln.Width(), 360);
    EXPECT_FLOAT_EQ(ln.Height(), 312.5f);
    EXPECT_EQ(ln.BorderColor(), grey);
    EXPECT_EQ(ln.BorderWidth(), 2);
    EXPECT_EQ(ln.ForeColor(), Line(f, "lnDesign", -1).ForeColor());
}

// An unknown container name raises kErrNoSuchMember. A known array without the asked element
// raises kErrNoSuchArrayElement. Neither leaves a control behind.
TEST_F(ControlRowsTest, AnUnknownContainerRaisesAndAddsNothingForItsRow) {
    Form f("frm");
    const ControlSpec frame[] = {{.kind = ControlKind::Frame, .name = "fraZone", .index = 1}};
    buildControls(f, frame);

    const ControlSpec noSuchControl[] = {
        {.kind = ControlKind::Label, .name = "lblLost", .container = "fraNone"}};
    // fraNone names no control on the form, so the name lookup fails.
    EXPECT_EQ(errorNumberOf([&] { buildControls(f, noSuchControl); }), platform::runtime::kErrNoSuchMember);
    const ControlSpec noSuchElement[] = {
        {.kind = ControlKind::Label, .name = "lblLost", .container = "fraZone", .containerIndex = 2}};
    // fraZone exists, but only with element 1, so element 2 fails the array lookup.
    EXPECT_EQ(errorNumberOf([&] { buildControls(f, noSuchElement); }), kErrNoSuchArrayElement);

    EXPECT_EQ(f.find("lblLost"), nullptr);
    // Only the frame from the first build is left.
    EXPECT_EQ(f.controls().size(), 1u);
}

// Form::add treats a second control of one name as a design mistake and
// throws std::logic_error, which carries no error number.
TEST_F(ControlRowsTest, ADuplicateControlThrowsAndTheFirstStaysAsBuilt) {
    // Both the same name alone and the same name and index count as duplicates. The controls built
    // first keep their values.
    const ControlSpec rows[] = {
        {.kind = ControlKind::Label, .name = "lblInfo", .text = "first"},
        {.kind = ControlKind::TextBox, .name = "txtCP", .index = 3, .text = "30"},
    };
    Form f("frm");
    buildControls(f, rows);

    const ControlSpec sameName[] = {{.kind = ControlKind::Label, .name = "lblInfo", .text = "second"}};
    // A second plain lblInfo repeats the name with no index.
    EXPECT_THROW(buildControls(f, sameName), std::logic_error);
    const ControlSpec sameElement[] = {
        {.kind = ControlKind::TextBox, .name = "txtCP", .index = 3, .text = "31"}};
    // A second txtCP(3) repeats an existing array element.
    EXPECT_THROW(buildControls(f, sameElement), std::logic_error);

    // Neither duplicate row replaced or added anything, and the txtCP array still holds one
    // element.
    EXPECT_EQ(f.controls().size(), 2u);
    EXPECT_EQ(f.get<Label>("lblInfo").Caption(), "first");
    EXPECT_EQ(f.get<TextBox>("txtCP", 3).Text(), "30");
    EXPECT_EQ(f.array("txtCP").Count(), 1);
}

} // namespace
