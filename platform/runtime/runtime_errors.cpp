/*
 * Maps error numbers to their standard descriptions. standardErrorText looks the number up,
 * standardError wraps the text with a source in a PlatformError, and raiseStandard throws that
 * error.
 */
#include "platform/runtime/runtime_errors.h"

#include <map>

namespace platform::runtime {

std::string standardErrorText(std::int32_t number) {
    // Built once, on the first call; since C++11 the initialisation of a function-local static is
    // thread-safe.
    static const std::map<std::int32_t, std::string> texts = {
        {3, "Return without GoSub"},
        {5, "Invalid procedure call or argument"},
        {6, "Overflow"},
        {7, "Out of memory"},
        {9, "Subscript out of range"},
        {11, "Division by zero"},
        {13, "Type mismatch"},
        {52, "Bad file name or number"},
        {53, "File not found"},
        {55, "File already open"},
        {57, "Device I/O error"},
        {58, "File already exists"},
        {62, "Input past end of file"},
        {70, "Permission denied"},
        {75, "Path/File access error"},
        {76, "Path not found"},
        {91, "Object variable or With block variable not set"},
        {94, "Invalid use of Null"},
        {424, "Object required"},
        {429, "ActiveX component can't create object"},
        {438, "Object doesn't support this property or method"},
        {440, "Automation error"},
        {450, "Wrong number of arguments or invalid property assignment"},
    };
    auto it = texts.find(number);
    // Any number not in the table, 0 or a negative one included, gets the generic
    // application-defined text, so no number is refused.
    return it != texts.end() ? it->second : "Application-defined or object-defined error";
}

PlatformError standardError(std::int32_t number, const std::string& source) {
    return PlatformError(number, source, standardErrorText(number));
}

void raiseStandard(std::int32_t number, const std::string& source) { throw standardError(number, source); }

} // namespace platform::runtime
