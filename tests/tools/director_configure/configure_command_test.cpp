// director configure: Configure on the demo device, the window's tab images.

#include "tests/tools/director/director_fixture.h"

#include <QImage>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>

namespace {

class DirectorConfigure : public DirectorTest {
  protected:
    // Seeding gives each test the "WSHP Demo" network and its demo device; if it fails, the test
    // stops before configure runs.
    void SetUp() override {
        auto seed = director({"seed-demo"});
        ASSERT_EQ(seed.exitCode, 0) << seed.err;
    }
    // The images go inside the test's own root folder, so they are removed with it.
    std::filesystem::path shots() const { return root_.path() / "shots"; }
};

// How many colours an image holds: a blank image has one.
std::size_t colours(const QImage& image) {
    std::set<QRgb> seen;
    // Only every second pixel in each direction is sampled. For a 1000 by 700 image that is 500 ×
    // 350 = 175000 pixels, enough to tell a drawn tab from a blank one.
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            seen.insert(image.pixel(x, y));
    // An image with no pixels gives 0.
    return seen.size();
}

TEST_F(DirectorConfigure, ScreenshotWritesOneNonBlankImagePerVisibleTab) {
    auto run = director({"configure", "WSHP Demo", kDemoDevice, "--screenshot", shots().string()});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // The default settings file shows tabs 0 to 4.
    for (int tab = 0; tab <= 4; ++tab) {
        const auto file = shots() / ("tab-" + std::to_string(tab) + ".png");
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        // Each image written is also reported on standard output by its full path.
        EXPECT_NE(run.out.find("wrote " + file.string()), std::string::npos) << run.out;
        QImage image(QString::fromStdString(file.string()));
        ASSERT_FALSE(image.isNull()) << file;
        EXPECT_GT(image.width(), 900);
        EXPECT_GT(image.height(), 600);
        // More than 8 colours rules out an image that is blank or nearly so.
        EXPECT_GT(colours(image), 8u) << file;
    }
    EXPECT_FALSE(std::filesystem::exists(shots() / "tab-5.png"));
}

TEST_F(DirectorConfigure, NamesThatFindNothingAreRefused) {
    struct Case {
        const char* network;
        const char* path;
        const char* says;
    } cases[] = {
        {"No Such Net", "No Such Net/Subsystem 1/WSHP-1", "No Such Net"},
        {"WSHP Demo", "WSHP Demo/Subsystem 1/WSHP-9", "WSHP-9"},
        {"WSHP Demo", "WSHP Demo/Nowhere/WSHP-1", "Nowhere"},
    };
    for (const auto& c : cases) {
        auto run = director({"configure", c.network, c.path, "--screenshot", shots().string()});
        EXPECT_NE(run.exitCode, 0) << c.path;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        // This check runs after each case, so no refused name may create the shots folder.
        EXPECT_FALSE(std::filesystem::exists(shots()));
    }
    // There is no --screenshot here; the refusal must name the option.
    auto badTab = director({"configure", "WSHP Demo", kDemoDevice, "--tab", "9"});
    EXPECT_NE(badTab.exitCode, 0);
    EXPECT_NE(badTab.err.find("--tab"), std::string::npos) << badTab.err;
}

} // namespace
