// Register and Deregister sent by the director program to the plug-in, seen
// through the director's list of device templates.

#include "tests/support/program_run.h"
#include "tests/support/temp_root.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kDevice = "WSHP Demo/Subsystem 1/WSHP-1";
constexpr const char* kTemplateLine = "template KorrinVTU_WSHP: program ID 80C4E15503040430, 1 device\n";

class DirectorTemplates : public ::testing::Test {
  protected:
    test_support::ProgramOutput director(std::vector<std::string> args) {
        args.insert(args.begin(), {test_support::builtProgram("tools/director/director").string(), "--root",
                                   root_.path().string()});
        return test_support::runProgram(args);
    }

    test_support::TempRoot root_;
};

TEST_F(DirectorTemplates, RegisterAddsTheConfigureApplicationAndDeregisterRemovesIt) {
    ASSERT_EQ(director({"seed-demo"}).exitCode, 0);
    EXPECT_EQ(director({"templates", "WSHP Demo"}).out, kTemplateLine);

    auto registered = director({"send", "--batch", "--answer", "No", "WSHP Demo", "50", "7", kDevice});
    EXPECT_EQ(registered.exitCode, 0) << registered.err;
    EXPECT_NE(
        registered.out.find("Do you wish to make Configure the default action for KorrinVTU_WSHP devices?"),
        std::string::npos)
        << registered.out;
    EXPECT_EQ(director({"templates", "WSHP Demo"}).out,
              std::string(kTemplateLine) +
                  "  application Orvane VANTORX_WSHP TQ5M Configure: command 13, object type 7, ProgID "
                  "VANTORX_WSHP_TQ5M.LNSPlugInAPI, version 1.1, not the default action\n");

    auto removed = director({"send", "--batch", "WSHP Demo", "51", "7", kDevice});
    EXPECT_EQ(removed.exitCode, 0) << removed.err;
    EXPECT_EQ(director({"templates", "WSHP Demo"}).out, kTemplateLine);
}

TEST_F(DirectorTemplates, AnUnknownNetworkIsRefused) {
    auto result = director({"templates", "Nowhere"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("Unknown network \"Nowhere\""), std::string::npos) << result.err;
}

} // namespace
