/*
 * Tests that two processes forked from the test can write 200 values each into one shared registry
 * key at the same time. All 400 values must read back afterwards, and SOFTWARE must remain the
 * only key under HKEY_LOCAL_MACHINE.
 */
#include "tests/platform/registry/registry_fixture.h"

#include <sys/wait.h>
#include <unistd.h>

namespace registry_test {

namespace {

constexpr int kValuesPerWriter = 200;

// The child's whole life: its own values, and a key both children create.
int writeValues(const std::string& prefix) {
    // Exit codes 2, 3 and 4 tell which step went wrong: creating the key, setting the value, or an
    // exception.
    try {
        for (int i = 0; i < kValuesPerWriter; ++i) {
            HKEY key = 0;
            // Each value reopens the key with RegCreateKey, so both children keep creating the
            // same key while the other writes.
            if (RegCreateKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\Shared\\Both Write Here", &key) != ERROR_SUCCESS)
                return 2;
            const std::string name = prefix + std::to_string(i);
            if (RegSetValueEx(key, name, REG_SZ, reinterpret_cast<const std::uint8_t*>(name.data()),
                              static_cast<DWORD>(name.size())) != ERROR_SUCCESS)
                return 3;
            RegCloseKey(key);
        }
        return 0;
    } catch (...) {
        return 4;
    }
}

} // namespace

TEST_F(RegistryTest, TwoProcessesWritingAtOnceLoseNothing) {
    // The parent holds a connection of its own across the fork.
    RegCloseKey(create(HKEY_LOCAL_MACHINE, "SOFTWARE"));

    pid_t children[2] = {};
    const char* prefixes[2] = {"first ", "second "};
    for (int c = 0; c < 2; ++c) {
        children[c] = fork();
        ASSERT_GE(children[c], 0);
        // The child leaves through _exit with the code from writeValues, so it never returns into
        // the test and runs no atexit handlers or stdio flushes inherited from the parent.
        if (children[c] == 0)
            _exit(writeValues(prefixes[c]));
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }

    HKEY key = 0;
    ASSERT_EQ(RegOpenKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\Shared\\Both Write Here", &key), ERROR_SUCCESS);
    int found = 0;
    for (const char* prefix : prefixes)
        for (int i = 0; i < kValuesPerWriter; ++i) {
            const std::string name = prefix + std::to_string(i);
            // A value counts only when its text equals its own name, as the child wrote it.
            if (readText(key, name) == name)
                ++found;
        }
    EXPECT_EQ(found, 2 * kValuesPerWriter);
    RegCloseKey(key);
    EXPECT_EQ(subkeys(HKEY_LOCAL_MACHINE), (std::vector<std::string>{"SOFTWARE"}));
}

} // namespace registry_test
