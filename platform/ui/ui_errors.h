#pragma once
// Errors the toolkit raises, with the numbers and texts the program expects.

#include "platform/runtime/platform_error.h"

#include <cstdint>
#include <string>

namespace platform::ui {

inline constexpr std::int32_t kErrInvalidPropertyValue = 380;
inline constexpr std::int32_t kErrNoSuchArrayElement = 340;
inline constexpr std::int32_t kErrReadOnlyText = 383;
inline constexpr std::int32_t kErrCantMoveMinimized = 384;
inline constexpr std::int32_t kErrAlreadyShown = 400;
inline constexpr std::int32_t kErrCancelSelected = 32755;

// The toolkit's text for its own numbers; other numbers take the run-time's.
std::string uiErrorText(std::int32_t number);
[[noreturn]] void raiseUi(std::int32_t number);
// A property value from low to high (both included), or error 380.
std::int32_t checkedProperty(std::int32_t value, std::int32_t low, std::int32_t high);
// Error 340 names the element: "Control array element '7' doesn't exist".
[[noreturn]] void raiseNoSuchElement(int index);

} // namespace platform::ui
