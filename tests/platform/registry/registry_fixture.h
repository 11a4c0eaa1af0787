/*
 * The helpers report through gtest macros instead of returning status codes. create and readText
 * record non-fatal failures. The ASSERT inside setText returns only from setText itself, so its
 * caller keeps running after a failed set.
 */
#pragma once
// A fresh platform folder per test, with small helpers over the Reg* calls.

#include "platform/registry/registry.h"
#include "tests/support/temp_root.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace registry_test {

using namespace platform::registry;

class RegistryTest : public ::testing::Test {
  protected:
    HKEY create(HKEY root, const std::string& path) {
        HKEY key = 0;
        // The path is streamed into the failure message, so a failed create names the key it was
        // trying to make.
        EXPECT_EQ(RegCreateKey(root, path, &key), ERROR_SUCCESS) << path;
        return key;
    }

    void setText(HKEY key, const std::string& name, const std::string& text) {
        // Stores exactly text.size() bytes with no terminating zero, so embedded NULs are kept.
        ASSERT_EQ(RegSetValueEx(key, name, REG_SZ, reinterpret_cast<const std::uint8_t*>(text.data()),
                                static_cast<DWORD>(text.size())),
                  ERROR_SUCCESS);
    }

    // The value's bytes after a type and size probe; the type goes to `type`.
    std::vector<std::uint8_t> read(HKEY key, const std::string& name, DWORD& type, LONG& status) {
        DWORD size = 0;
        // The first query passes a null buffer to learn only the type and size. The second fills a
        // vector of exactly that size and passes nullptr for type, since the type is already
        // known.
        status = RegQueryValueEx(key, name, &type, nullptr, &size);
        if (status != ERROR_SUCCESS)
            return {};
        std::vector<std::uint8_t> data(size);
        status = RegQueryValueEx(key, name, nullptr, data.data(), &size);
        return data;
    }

    std::string readText(HKEY key, const std::string& name) {
        DWORD type = 0;
        LONG status = 0;
        const auto data = read(key, name, type, status);
        EXPECT_EQ(status, ERROR_SUCCESS) << name;
        EXPECT_EQ(type, REG_SZ) << name;
        return std::string(data.begin(), data.end());
    }

    // Stops at the first index for which RegEnumKey does not succeed, so the list ends at the
    // first failure of any kind.
    std::vector<std::string> subkeys(HKEY key) {
        std::vector<std::string> names;
        char buffer[260];
        for (DWORD i = 0; RegEnumKey(key, i, buffer, sizeof buffer) == ERROR_SUCCESS; ++i)
            names.push_back(buffer);
        return names;
    }

    // As a member, the folder lives exactly as long as the fixture object.
    test_support::TempRoot root_;
};

} // namespace registry_test
