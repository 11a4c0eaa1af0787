/*
 * Gives the toolkit's own error numbers their texts, leaves other numbers to the run-time's
 * standard texts, and throws them as PlatformError with the run-time source.
 */
#include "platform/ui/ui_errors.h"

#include "platform/runtime/runtime_errors.h"

namespace platform::ui {

namespace {
constexpr const char* kInvalidPropertyValue = "Invalid property value";
constexpr const char* kReadOnlyText = "'Text' property is read-only";
constexpr const char* kCantMoveMinimized = "Can't move or size a minimized or maximized window";
constexpr const char* kAlreadyShown = "Form already displayed; can't show modally";
constexpr const char* kCancelSelected = "Cancel was selected.";
constexpr const char* kNoSuchElementHead = "Control array element '";
constexpr const char* kNoSuchElementTail = "' doesn't exist";
} // namespace

std::string uiErrorText(std::int32_t number) {
    switch (number) {
    case kErrInvalidPropertyValue:
        return kInvalidPropertyValue;
    case kErrReadOnlyText:
        return kReadOnlyText;
    case kErrCantMoveMinimized:
        return kCantMoveMinimized;
    case kErrAlreadyShown:
        return kAlreadyShown;
    case kErrCancelSelected:
        return kCancelSelected;
    default:
        // Error 340 lands here too; its message naming the element is built only by
        // raiseNoSuchElement.
        return runtime::standardErrorText(number);
    }
}

// The text comes from uiErrorText, so raiseUi(380) throws "Invalid property value".
void raiseUi(std::int32_t number) {
    throw runtime::PlatformError(number, runtime::kRuntimeSource, uiErrorText(number));
}

std::int32_t checkedProperty(std::int32_t value, std::int32_t low, std::int32_t high) {
    // Both bounds are included: checkedProperty(2, 0, 2) returns 2, while checkedProperty(3, 0, 2)
    // raises 380.
    if (value < low || value > high)
        raiseUi(kErrInvalidPropertyValue);
    return value;
}

void raiseNoSuchElement(int index) {
    throw runtime::PlatformError(kErrNoSuchArrayElement, runtime::kRuntimeSource,
                                 kNoSuchElementHead + std::to_string(index) + kNoSuchElementTail);
}

} // namespace platform::ui
