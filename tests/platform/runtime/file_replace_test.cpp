/*
 * Tests replaceFileAtomically on a real temporary folder. It covers a plain create and overwrite
 * that leave no other files, many threads writing side by side in one folder, refusal of targets
 * that are not regular files, and the error when the parent folder is missing. The helpers read a
 * file's full bytes and list a folder's entry names sorted, so checks do not depend on directory
 * order.
 */
#include "platform/runtime/file_replace.h"
#include "platform/runtime/platform_error.h"
#include "tests/support/temp_root.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::runtime::replaceFileAtomically;

std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The file is read in binary so the bytes compare exactly; a file that cannot be opened reads
    // as empty text.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // directory_iterator gives no set order, so the names are sorted before comparing.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FileReplace, WritesANewFileOrReplacesARegularOneLeavingNothingElse) {
    test_support::TempRoot dir;
    const auto file = dir.path() / "out.xfb";
    replaceFileAtomically(file, "first");
    EXPECT_EQ(contentOf(file), "first");
    // The 100000-byte write replaces the five-byte one, and the listing below shows no unfinished
    // or temporary file left beside the target.
    replaceFileAtomically(file, std::string(100000, 'x'));
    EXPECT_EQ(contentOf(file).size(), 100000u);
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"out.xfb"});
}

// Writers side by side in one folder share its folder of unfinished files,
// which each removes once it finds it empty: one that another removes under
// it makes it again, so no write fails.
TEST(FileReplace, WritersSideBySideInOneFolderAllSucceed) {
    test_support::TempRoot dir;
    // Six writers doing 150 rounds each give many chances for one writer to remove the shared
    // folder of unfinished files while another is using it.
    constexpr int kWriters = 6;
    constexpr int kRounds = 150;
    std::vector<std::string> failures(kWriters);
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w)
        writers.emplace_back([&, w] {
            const auto file = dir.path() / ("file-" + std::to_string(w));
            // A writer stops at its first failure and keeps that error's description in its own
            // slot. Each thread touches only failures[w], so no locking is needed.
            for (int round = 0; round < kRounds && failures[w].empty(); ++round) {
                try {
                    replaceFileAtomically(file, std::to_string(w) + "/" + std::to_string(round));
                } catch (const platform::runtime::PlatformError& e) {
                    failures[w] = e.description;
                }
            }
        });
    for (auto& writer : writers)
        writer.join();
    std::vector<std::string> expected;
    for (int w = 0; w < kWriters; ++w) {
        EXPECT_EQ(failures[w], "") << "writer " << w;
        // Each file must hold its writer's last round, for example "3/149" for writer 3.
        EXPECT_EQ(contentOf(dir.path() / ("file-" + std::to_string(w))),
                  std::to_string(w) + "/" + std::to_string(kRounds - 1));
        expected.push_back("file-" + std::to_string(w));
    }
    // Only the six target files remain; the shared folder of unfinished files is gone by the end.
    EXPECT_EQ(namesIn(dir.path()), expected);
}

TEST(FileReplace, ATargetThatIsNoRegularFileIsRefusedAndLeftAlone) {
    test_support::TempRoot dir;
    const auto folder = dir.path() / "folder";
    fs::create_directory(folder);
    const auto fifo = dir.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto link = dir.path() / "link";
    // link points at a device and dangling at a name that was never made; nothing may be written
    // through either.
    fs::create_symlink("/dev/null", link);
    const auto dangling = dir.path() / "dangling";
    fs::create_symlink(dir.path() / "nowhere", dangling);

    // Each target must be refused with a "not a regular file" description instead of being
    // replaced or written through.
    for (const auto& target : {folder, fifo, link, dangling}) {
        try {
            replaceFileAtomically(target, "x");
            ADD_FAILURE() << target << " was replaced";
        } catch (const platform::runtime::PlatformError& e) {
            EXPECT_NE(e.description.find("not a regular file"), std::string::npos) << e.description;
        }
    }
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_symlink(link));
    // The dangling link must not have been followed to create its target.
    EXPECT_FALSE(fs::exists(dir.path() / "nowhere"));
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"dangling", "fifo", "folder", "link"}));
}

TEST(FileReplace, AFolderThatIsMissingGivesTheSystemsReason) {
    test_support::TempRoot dir;
    try {
        replaceFileAtomically(dir.path() / "missing" / "out.xfb", "x");
        ADD_FAILURE() << "no error";
    } catch (const platform::runtime::PlatformError& e) {
        // The error is 75, and its description names the file.
        EXPECT_EQ(e.number, 75);
        EXPECT_NE(e.description.find("out.xfb"), std::string::npos) << e.description;
    }
}

} // namespace
