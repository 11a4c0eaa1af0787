#include "platform/runtime/native_path.h"
#include "tests/support/temp_root.h"

#include <gtest/gtest.h>

#include <fstream>

using platform::runtime::toNativePath;

TEST(NativePath, BackslashesBecomeSlashesAndComponentsMatchWithoutCase) {
    test_support::TempRoot root;
    std::filesystem::create_directories(root.path() / "LonWorks" / "Types" / "User");
    std::ofstream(root.path() / "LonWorks" / "Types" / "User" / "Demo.XIF") << "x";

    const std::string base = root.path().string();
    EXPECT_EQ(toNativePath(base + "\\lonworks\\types\\user\\demo.xif"),
              root.path() / "LonWorks" / "Types" / "User" / "Demo.XIF");
    // A file yet to be made keeps its own spelling below the last match.
    EXPECT_EQ(toNativePath(base + "\\LONWORKS\\TYPES\\New\\File.xfb"),
              root.path() / "LonWorks" / "Types" / "New" / "File.xfb");
    // Doubled separators are one.
    EXPECT_EQ(toNativePath(base + "\\\\LonWorks\\\\types"), root.path() / "LonWorks" / "Types");
}
