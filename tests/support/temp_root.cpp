/*
 * Makes a uniquely named temporary folder and points LNS_ROOT at it for the object's lifetime. It
 * then puts back the earlier value, or unsets the variable, and deletes the folder.
 */
#include "tests/support/temp_root.h"

#include <cstdlib>
#include <random>
#include <system_error>

namespace test_support {

TempRoot::TempRoot() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / ("wshp-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
    if (const char* old = std::getenv("LNS_ROOT")) {
        hadPrevious_ = true;
        previous_ = old;
    }
    setenv("LNS_ROOT", path_.c_str(), 1);
}

TempRoot::~TempRoot() {
    if (hadPrevious_)
        setenv("LNS_ROOT", previous_.c_str(), 1);
    else
        unsetenv("LNS_ROOT");
    // Removal errors are ignored, so a destructor never throws.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

} // namespace test_support
