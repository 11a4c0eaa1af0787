// The input handlers reach a box through its handle: a box or element the
// design lacks is an error when the handlers are hung, never a box left
// without them in silence.

#include "main_window/control/input_box.h"
#include "tests/support/raised_error.h"

#include <gtest/gtest.h>

namespace {

using main_window::InputBox;
using platform::ui::Control;
using platform::ui::ControlArrayRef;
using platform::ui::ControlRef;
using platform::ui::TextBox;
using test_support::errorNumberOf;

// A single box, and a box array of elements 1 and 2.
struct Design : platform::ui::Form {
    Design() : Form("frmDesign") {
        add<TextBox>("txtSingle");
        add<TextBox>("txtArray", 1);
        add<TextBox>("txtArray", 2);
    }
};

TEST(InputBoxTest, ABoxTheDesignLacksIsAnErrorWhenHung) {
    struct Row {
        const char* what;
        InputBox box;
        int error; // 0: hung
    };
    const Row rows[] = {
        {"the single box", InputBox(ControlRef<Control>("txtSingle")), 0},
        {"a single box not designed", InputBox(ControlRef<Control>("txtMissing")), 438},
        {"the array's elements", InputBox(ControlArrayRef<Control>("txtArray"), 1, 2), 0},
        {"an element past the array's last", InputBox(ControlArrayRef<Control>("txtArray"), 1, 3), 340},
        {"an element before the array's first", InputBox(ControlArrayRef<Control>("txtArray"), 0, 2), 340},
        {"an array not designed", InputBox(ControlArrayRef<Control>("txtNone"), 0, 0), 438},
    };
    for (const Row& row : rows) {
        Design design;
        EXPECT_EQ(errorNumberOf([&] { row.box.eventsIn(design); }), row.error) << row.what;
    }
}

TEST(InputBoxTest, TheHandlersReachTheBoxThatRaisedTheEvent) {
    Design design;
    EXPECT_EQ(&InputBox(ControlRef<Control>("txtSingle")).raisedIn(design, -1), design.find("txtSingle"));
    const InputBox array(ControlArrayRef<Control>("txtArray"), 1, 2);
    EXPECT_EQ(&array.raisedIn(design, 1), design.find("txtArray", 1));
    EXPECT_EQ(&array.raisedIn(design, 2), design.find("txtArray", 2));
    // The array's handlers are those every element raises.
    EXPECT_EQ(&array.eventsIn(design), &design.array("txtArray").events());
}

} // namespace
