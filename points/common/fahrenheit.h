#pragma once
// Degrees Fahrenheit and Celsius, absolute and as a difference. The device
// holds temperatures as signed counts of a fraction of a degree Celsius; the
// program shows Fahrenheit. Each conversion keeps the order of operations the
// points have always used (divide the count first on reading, multiply
// before dividing on writing), so a value converts to the same bits.

namespace points {

inline constexpr double kFahrenheitPerCelsius = 1.8;
// 0 degrees Celsius in Fahrenheit: the offset between an absolute Fahrenheit
// temperature and a Fahrenheit difference.
inline constexpr double kFahrenheitZero = 32;

constexpr double celsiusToFahrenheit(double celsius) {
    return celsius * kFahrenheitPerCelsius + kFahrenheitZero;
}
constexpr double celsiusDiffToFahrenheit(double celsius) {
    return celsius * kFahrenheitPerCelsius;
}

// Fahrenheit in degrees Celsius, for a device that shows Celsius.
constexpr double fahrenheitToCelsius(double fahrenheit) {
    return (fahrenheit - kFahrenheitZero) / kFahrenheitPerCelsius;
}
constexpr double fahrenheitDiffToCelsius(double fahrenheit) {
    return fahrenheit / kFahrenheitPerCelsius;
}

// Fahrenheit as a count of 1/stepsPerDegree degree Celsius.
constexpr double fahrenheitToCelsiusSteps(double fahrenheit, double stepsPerDegree) {
    return (fahrenheit - kFahrenheitZero) * stepsPerDegree / kFahrenheitPerCelsius;
}
constexpr double fahrenheitDiffToCelsiusSteps(double fahrenheit, double stepsPerDegree) {
    return fahrenheit * stepsPerDegree / kFahrenheitPerCelsius;
}

} // namespace points
