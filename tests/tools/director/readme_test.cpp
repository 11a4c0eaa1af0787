// The README's table of director commands is what `director --help` prints.

#include "tests/tools/director/director_fixture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using DirectorReadme = DirectorTest;

TEST_F(DirectorReadme, TheCommandTableMatchesTheHelp) {
    std::ifstream file(std::string(WSHP_SOURCE_DIR) + "/README.md");
    std::stringstream readme;
    readme << file.rdbuf();
    ASSERT_FALSE(readme.str().empty());

    auto help = director({"--help"});
    ASSERT_EQ(help.exitCode, 0);
    // Skipping the 10 characters of "commands:\n" starts the stream at the first command's usage
    // line.
    std::istringstream lines(help.out.substr(help.out.find("commands:\n") + 10));
    std::string usage, summary;
    int commands = 0;
    // Help prints each command as a usage line indented two spaces and a summary indented six;
    // stripping both rebuilds the README's table row.
    while (std::getline(lines, usage) && std::getline(lines, summary)) {
        const std::string row = "| `" + usage.substr(2) + "` | " + summary.substr(6);
        EXPECT_NE(readme.str().find(row), std::string::npos) << row;
        ++commands;
    }
    // At least eight pairs must be found, so an empty or misparsed help list fails.
    EXPECT_GE(commands, 8);
}

} // namespace
