/*
 * Checks the Celsius and Fahrenheit conversions both ways on a table of cases: an absolute
 * temperature adds or removes the 32-degree offset, while a difference is only scaled by 9/5. It
 * also checks the step forms, which return tenths or hundredths of a degree Celsius.
 */
#include "points/common/fahrenheit.h"

#include <gtest/gtest.h>

using namespace points;

TEST(Fahrenheit, AbsoluteTemperaturesCarryTheOffsetAndDifferencesDoNot) {
    struct Case {
        double celsius;
        double fahrenheit;     // the same temperature
        double fahrenheitDiff; // the same difference
    };
    // For example, 37 °C gives 37 × 1.8 + 32 = 98.6 °F, while a 37-degree difference gives only 37
    // × 1.8 = 66.6.
    const Case cases[] = {
        {0, 32, 0}, {100, 212, 180}, {-40, -40, -72}, {37, 98.6, 66.6}, {-17.5, 0.5, -31.5},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(celsiusToFahrenheit(c.celsius), c.fahrenheit) << c.celsius;
        EXPECT_DOUBLE_EQ(fahrenheitToCelsius(c.fahrenheit), c.celsius) << c.celsius;
        EXPECT_DOUBLE_EQ(celsiusDiffToFahrenheit(c.celsius), c.fahrenheitDiff) << c.celsius;
        EXPECT_DOUBLE_EQ(fahrenheitDiffToCelsius(c.fahrenheitDiff), c.celsius) << c.celsius;
        // As counts of hundredths and of tenths of a degree Celsius.
        EXPECT_DOUBLE_EQ(fahrenheitToCelsiusSteps(c.fahrenheit, 100), c.celsius * 100) << c.celsius;
        EXPECT_DOUBLE_EQ(fahrenheitDiffToCelsiusSteps(c.fahrenheitDiff, 10), c.celsius * 10) << c.celsius;
    }
}
