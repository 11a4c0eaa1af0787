// How the front end draws a control: in the colours the form gives it while
// enabled, greyed when disabled, and in a face with the design face's widths.

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/qt/design_fonts.h"
#include "platform/ui/qt/qt_front_end.h"
#include "platform/ui/screen.h"

#include <QFontInfo>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

using namespace platform::ui;
using platform::ui::qt::QtFrontEnd;

namespace {

// One control of each kind whose widget the front end colours, white boxes
// as the input boxes are, the others in the button face.
struct ColouredControlsForm : Form {
    // Every control gets left 120 and the same size, stacked by top in 480-twip steps from 120 to
    // 2520, with kWindowText as fore colour. The text goes to whichever of the four captioned
    // types the control is. The combo and the list are passed nullptr, matching none of those
    // branches, so they get no text.
    ColouredControlsForm() : Form("frmLook") {
        Move(0, 0, 6000, 6000);
        auto place = [](Control& c, float top, const char* text) {
            c.Move(120, top, 2400, 360);
            c.setForeColor(kWindowText);
            if (auto* l = dynamic_cast<Label*>(&c))
                l->setCaption(text);
            else if (auto* t = dynamic_cast<TextBox*>(&c))
                t->setText(text);
            else if (auto* b = dynamic_cast<CommandButton*>(&c))
                b->setCaption(text);
            else if (auto* f = dynamic_cast<Frame*>(&c))
                f->setCaption(text);
        };
        place(add<Label>("lblSetpoint"), 120, "Local Setpoint");
        place(add<TextBox>("txtSetpoint"), 600, "74.0");
        // The input boxes get a white back colour, which the white-field test reads while the box
        // is enabled.
        get<TextBox>("txtSetpoint").setBackColor(kWhite);
        auto& combo = add<ComboBox>("cboEnable");
        place(combo, 1080, nullptr);
        combo.setBackColor(kWhite);
        combo.AddItem("Enable");
        combo.setListIndex(0);
        auto& list = add<ListBox>("lstLog");
        place(list, 1560, nullptr);
        list.setBackColor(kWhite);
        list.AddItem("first line");
        place(add<CommandButton>("cmdWink"), 2040, "&Wink");
        auto& frame = add<Frame>("fraLongRange");
        place(frame, 2520, "Long Range");
        // The frame is made taller than the 360 that place gives every control.
        frame.setHeight(900);
    }
};

// The form member is already constructed before this body runs. The body then makes sure a Qt
// application exists, resets the screen and creates the front end, and only after that shows the
// form, so its widgets belong to this front end. Teardown unloads the form before destroying the
// front end and resets the screen last.
class ControlLookTest : public ::testing::Test {
  protected:
    ControlLookTest() {
        QtFrontEnd::ensureApplication();
        screen().reset();
        frontEnd = std::make_unique<QtFrontEnd>();
        form.Show();
    }
    ~ControlLookTest() override {
        form.Unload();
        frontEnd.reset();
        screen().reset();
    }
    // Grabs the control's widget as drawn now, so two grabs can be compared pixel by pixel.
    QImage look(const Control& c) const { return frontEnd->widgetOf(c)->grab().toImage(); }

    std::unique_ptr<QtFrontEnd> frontEnd;
    ColouredControlsForm form;
};

// Each control is grabbed enabled, disabled and enabled again. The third grab must equal the first
// exactly, so disabling leaves no trace once it is undone.
TEST_F(ControlLookTest, ADisabledControlLooksDifferentFromTheSameControlEnabled) {
    for (const char* name :
         {"lblSetpoint", "txtSetpoint", "cboEnable", "lstLog", "cmdWink", "fraLongRange"}) {
        Control& c = form.control(name, -1);
        const QImage enabled = look(c);
        c.setEnabled(false);
        const QImage disabled = look(c);
        EXPECT_NE(enabled, disabled) << name;
        c.setEnabled(true);
        EXPECT_EQ(look(c), enabled) << name << " enabled again";
    }
}

TEST_F(ControlLookTest, AnInputBoxIsWhiteWhileEnabledAndGreyedWhileDisabled) {
    auto& box = form.get<TextBox>("txtSetpoint");
    // Inside the frame, right of the text.
    auto field = [&] {
        const QImage image = look(box);
        return QColor(image.pixel(image.width() - 6, image.height() / 2));
    };
    EXPECT_EQ(field(), QColor(Qt::white));
    box.setEnabled(false);
    EXPECT_EQ(field(), QColor(240, 240, 240)) << "the button face";
}

// The darkest pixel of a label is its text.
TEST_F(ControlLookTest, ALabelKeepsItsTextColourWhileEnabledAndGreysItWhileDisabled) {
    // Scans every pixel for the lowest red + green + blue sum, starting at the maximum 765. An
    // all-white image therefore leaves found as a default QColor. Black text reads red under 32,
    // and greyed text between 64 and 200.
    auto& label = form.get<Label>("lblSetpoint");
    auto darkest = [&] {
        const QImage image = look(label);
        int least = 255 * 3;
        QColor found;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c(image.pixel(x, y));
                if (c.red() + c.green() + c.blue() < least)
                    least = c.red() + c.green() + c.blue(), found = c;
            }
        return found;
    };
    EXPECT_LT(darkest().red(), 32) << "black, its edges smoothed";
    label.setEnabled(false);
    const QColor greyed = darkest();
    EXPECT_GT(greyed.red(), 64);
    EXPECT_LT(greyed.red(), 200);
}

// installedFace maps a design face to the face actually drawn. Arial and MS Sans Serif, also in
// lower case, go to Liberation Sans, while a face that is installed keeps its own name.
TEST_F(ControlLookTest, TheDesignFacesAreDrawnInTheirMetricCompatibleFace) {
    struct Case {
        const char* design;
        const char* drawn;
    } cases[] = {
        {"Arial", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"},
        {"arial", "Liberation Sans"},
        {"DejaVu Serif", "DejaVu Serif"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::ui::qt::installedFace(c.design).toStdString(), c.drawn) << c.design;
        const QFont font = platform::ui::qt::toQFont(Font{c.design, 8.25, true, false, false});
        // QFontInfo reports the face the system actually resolved, so this fails when the mapped
        // face is not installed.
        EXPECT_EQ(QFontInfo(font).family().toStdString(), c.drawn) << c.design << " is installed";
        EXPECT_TRUE(font.bold());
        // toQFont must keep bold and the fractional point size 8.25 unchanged.
        EXPECT_DOUBLE_EQ(font.pointSizeF(), 8.25);
    }
}

} // namespace
