// Register and Deregister sent by the director program to the plug-in, seen
// through the director's list of device templates.

#include "tests/tools/director/director_fixture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

constexpr const char* kTemplateLine = "template KorrinVTU_WSHP: program ID 80C4E15503040430, 1 device\n";

using DirectorTemplates = DirectorTest;

TEST_F(DirectorTemplates, RegisterAddsTheConfigureApplicationAndDeregisterRemovesIt) {
    ASSERT_EQ(director({"seed-demo"}).exitCode, 0);
    EXPECT_EQ(director({"templates", "WSHP Demo"}).out, kTemplateLine);

    auto registered = director({"send", "--batch", "--answer", "No", "WSHP Demo", "50", "7", kDemoDevice});
    EXPECT_EQ(registered.exitCode, 0) << registered.err;
    EXPECT_NE(
        registered.out.find("Do you wish to make Configure the default action for KorrinVTU_WSHP devices?"),
        std::string::npos)
        << registered.out;
    EXPECT_EQ(director({"templates", "WSHP Demo"}).out,
              std::string(kTemplateLine) +
                  "  application Orvane VANTORX_WSHP TQ5M Configure: command 13, object type 7, ProgID "
                  "VANTORX_WSHP_TQ5M.LNSPlugInAPI, version 1.1, not the default action\n");

    // No window shows the plug-in's log while it registers: its lines are
    // kept in the platform folder's log file.
    std::ifstream log(root_.path() / "wshp-plugin.log");
    std::stringstream logText;
    logText << log.rdbuf();
    EXPECT_NE(logText.str().find(" MMain.CreateComponentApp - Start\n"), std::string::npos) << logText.str();

    auto removed = director({"send", "--batch", "WSHP Demo", "51", "7", kDemoDevice});
    EXPECT_EQ(removed.exitCode, 0) << removed.err;
    EXPECT_EQ(director({"templates", "WSHP Demo"}).out, kTemplateLine);
}

} // namespace
