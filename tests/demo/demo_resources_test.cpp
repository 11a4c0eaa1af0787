// What seeding leaves for the plug-in's registration: the resource file in
// the LonWorks folder and the XIF file in the system's XIF folder.

#include "demo/demo_resources.h"
#include "demo/seed_demo.h"
#include "platform/runtime/native_path.h"
#include "platform/runtime/platform_root.h"
#include "tests/support/demo/demo_device.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(DemoResourcesTest, SeedingInstallsTheResourceFileAndLeavesTheXifInTheXifFolder) {
    test_support::DemoDevice demo;
    const fs::path resource =
        platform::runtime::lonWorksFolder() / "types" / "User" / "Korrin" / "KorrinVTU_WSHP.FPT";
    EXPECT_EQ(readAll(resource), demo::demoResourceText());
    EXPECT_NE(demo::demoResourceText().find("programId 80C4E15503000000\nscope 4\n"), std::string::npos);
    EXPECT_NE(demo::demoResourceText().find("profile 20001 WSHP\n"), std::string::npos);

    const fs::path xif = platform::runtime::toNativePath(demo.system()->XifFolder()) / demo::kDemoXifFileName;
    EXPECT_EQ(readAll(xif), demo::demoXifText());

    // A damaged file is written whole again by the next seeding.
    std::ofstream(resource, std::ios::trunc) << "damaged";
    demo::seedDemoNetwork(*demo.server());
    EXPECT_EQ(readAll(resource), demo::demoResourceText());
}

} // namespace
