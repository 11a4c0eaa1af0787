/*
 * Checks how the platform root folder is chosen from the environment. LNS_ROOT is used as given
 * when it is set and not empty. Otherwise an absolute XDG_DATA_HOME gets "lns-platform" appended,
 * and failing that HOME/.local/share/lns-platform is used. The LonWorks folder always sits
 * directly under whichever root was chosen. EnvironmentValue sets each variable for one case and
 * puts the old value back when it goes out of scope.
 */
#include "platform/runtime/platform_root.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

// Sets or clears an environment variable for one test and puts it back.
class EnvironmentValue {
  public:
    // Reads the old value before changing anything, so the destructor can restore it. A null
    // optional unsets the variable rather than setting it to empty.
    EnvironmentValue(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name))
            previous_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    // Restores the value found at construction, or unsets the variable if it was absent then.
    ~EnvironmentValue() {
        if (previous_)
            setenv(name_, previous_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    const char* name_;
    std::optional<std::string> previous_;
};

TEST(PlatformRoot, LnsRootThenTheUsersDataFolderThenHome) {
    // HOME is pinned for every case, so the last-resort path is predictable whatever the machine's
    // own HOME is.
    EnvironmentValue home("HOME", "/home/engineer");
    const struct {
        std::optional<std::string> lnsRoot;
        std::optional<std::string> dataHome;
        std::string expected;
    } cases[] = {
        {"/srv/lns", "/data", "/srv/lns"},
        {std::nullopt, "/data", "/data/lns-platform"},
        {"", "/data", "/data/lns-platform"},
        {std::nullopt, std::nullopt, "/home/engineer/.local/share/lns-platform"},
        {std::nullopt, "", "/home/engineer/.local/share/lns-platform"},
        // A relative data folder is not one.
        {std::nullopt, "relative/data", "/home/engineer/.local/share/lns-platform"},
    };
    for (const auto& c : cases) {
        // Both helpers are destroyed at the end of each pass, so no case sees the variables of the
        // one before.
        EnvironmentValue root("LNS_ROOT", c.lnsRoot);
        EnvironmentValue data("XDG_DATA_HOME", c.dataHome);
        EXPECT_EQ(platform::runtime::platformRoot(), std::filesystem::path(c.expected)) << c.expected;
        EXPECT_EQ(platform::runtime::lonWorksFolder(), std::filesystem::path(c.expected) / "LonWorks");
    }
}

} // namespace
