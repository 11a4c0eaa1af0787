/*
 * Converts between the program's backslash paths and native ones. toNativePath walks the path
 * component by component, asking matchComponent for an exact or case-insensitive match in the
 * folder built so far. Once a component has no match, matching stops and the rest of the path is
 * appended as written. toWindowsPath only swaps the separators back.
 */
#include "platform/runtime/native_path.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace platform::runtime {
namespace {

bool equalsNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// The name of the entry in folder that matches component without case, or
// component itself when there is none (or the folder cannot be read).
std::string matchComponent(const std::filesystem::path& folder, const std::string& component, bool& found) {
    std::error_code ec;
    if (std::filesystem::exists(folder / component, ec)) {
        found = true;
        return component;
    }
    found = false;
    // An empty folder, meaning the first component of a relative path, is listed as the current
    // directory; a listing error ends the search with no match.
    std::filesystem::directory_iterator it(folder.empty() ? "." : folder, ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (equalsNoCase(name, component)) {
            found = true;
            return name;
        }
    }
    return component;
}

} // namespace

std::filesystem::path toNativePath(const std::string& windowsPath) {
    std::string text = windowsPath;
    std::replace(text.begin(), text.end(), '\\', '/');
    // A leading slash keeps the path absolute; otherwise the result starts empty and matching
    // begins in the current directory.
    std::filesystem::path result = (!text.empty() && text.front() == '/') ? std::filesystem::path("/") : "";
    bool matching = true;
    std::size_t start = 0;
    // The <= bound reads the last component, which has no slash after it; "a\b" gives "a" (start
    // becomes 2), then "b" (start becomes 4) and stops. Empty pieces from doubled or trailing
    // slashes are skipped.
    while (start <= text.size()) {
        std::size_t end = text.find('/', start);
        if (end == std::string::npos)
            end = text.size();
        std::string component = text.substr(start, end - start);
        start = end + 1;
        if (component.empty())
            continue;
        // "." and ".." are appended without matching, and matching carries on under them.
        if (component == "." || component == "..") {
            result /= component;
            continue;
        }
        if (matching) {
            bool found = false;
            component = matchComponent(result, component, found);
            matching = found;
        }
        result /= component;
    }
    return result;
}

std::string toWindowsPath(const std::filesystem::path& nativePath) {
    std::string text = nativePath.string();
    std::replace(text.begin(), text.end(), '/', '\\');
    return text;
}

} // namespace platform::runtime
