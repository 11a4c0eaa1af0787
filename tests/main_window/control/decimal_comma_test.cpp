// A decimal comma in a numeric box reads as the decimal point; the value
// the point sends keeps the point, and a text box keeps its commas.

#include "input_box_fixture.h"
#include "main_window/control/input_texts.h"

#include <gtest/gtest.h>

namespace {

using DecimalComma = InputBoxTest;

TEST(DecimalPointText, TheFirstCommaBecomesThePointUnlessThereIsOne) {
    const std::pair<const char*, const char*> cases[] = {
        {"72,5", "72.5"}, {"-2,5", "-2.5"},       {",5", ".5"},       {"7,2,5", "7.2,5"},
        {"72.5", "72.5"}, {"1,234.5", "1,234.5"}, {"72", "72"},       {"", ""},
        {"NULL", "NULL"}, {"7 2,5", "7 2.5"},     {"1,5E2", "1.5E2"}, {"abc,d", "abc.d"},
    };
    for (const auto& [typed, read] : cases)
        EXPECT_EQ(main_window::withDecimalPoint(typed), read) << typed;
}

// One box of each check, typed with a comma: shown and written as with a point.
TEST_F(DecimalComma, EveryNumericBoxReadsACommaAsTheDecimalPoint) {
    struct Case {
        const char* box;
        int index;
        const char* typed;
        const char* shown;
        const char* member;
        double written;
    } cases[] = {
        {"txtCP", 9, "20,5", "20.5", "nciLowTempProtGL", 20.5},
        {"txtCP", 2, "600,6", "601", "nciMinCompOnTmr", 601},
        {"txtCP", 6, "900,4", "900", "nciBrownoutRef", 900},
        {"txtOccClgSpt", 2, "76,5", "76.5", "nciSetpoints", 76.5},
        {"txtCP", 7, "1,5", "1.5", "nciOccDiff", 1.5},
        {"txtnviSpaceTemp", 0, "72,5", "72.5", "nviSpaceTemp", 72.5},
        {"txtnviSetpoint", 2, "74,5", "74.5", "nviSetPoint", 74.5},
        {"txtnviSetptOffset", 1, "-2,5", "-2.5", "nviSetptOffset", -2.5},
        {"txtnciByPassTime", 2, "45,5", "46", "nciBypassTime", 46},
        {"txtnciSndHrtBt", 3, "12,34", "12.3", "nciSndHrtBt", 12.3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + "(" + std::to_string(c.index) + ") typed \"" + c.typed + "\"");
        d.enter(c.box, c.index, c.typed);
        EXPECT_EQ(d.text(c.box, c.index).Text(), c.shown);
        // The setpoints go out as one list, the occupied cooling one first;
        // every number in it has a point.
        const std::string value = d.deviceValue(c.member);
        EXPECT_NEAR(platform::runtime::toNumber(value.substr(0, value.find(','))), c.written, 0.02) << value;
        EXPECT_TRUE(shownTexts().empty());
    }
}

TEST_F(DecimalComma, TheLocationKeepsItsCommas) {
    d.enter("txtnciLocation", -1, "Hall 2,5");
    EXPECT_EQ(d.text("txtnciLocation").Text(), "Hall 2,5");
    EXPECT_EQ(d.deviceValue("nciLocation"), "Hall 2,5");
}

} // namespace
