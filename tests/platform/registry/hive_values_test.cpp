/*
 * Checks the registry layer's behaviour for values, through the RegistryTest fixture. It covers
 * case-insensitive value names and the round trip of REG_SZ, REG_DWORD and REG_BINARY data,
 * including empty data. It also covers the size reported when a buffer is too small, and the empty
 * name acting as a key's default value. Each test creates its key under a root, works through the
 * fixture helpers or raw Reg* calls, and closes every handle it opened.
 */
#include "tests/platform/registry/registry_fixture.h"

#include <cstring>

namespace registry_test {

TEST_F(RegistryTest, ValueNamesAreFoundWithoutCase) {
    const HKEY key = create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Values");
    setText(key, "Version", "1.01");
    // The value was set as "Version" and is read as "VERSION". The next set with "version"
    // overwrites that same value instead of adding one, so deleting "VerSion" removes it and the
    // second delete finds nothing.
    EXPECT_EQ(readText(key, "VERSION"), "1.01");
    setText(key, "version", "1.02");
    EXPECT_EQ(readText(key, "Version"), "1.02");
    EXPECT_EQ(RegDeleteValue(key, "VerSion"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteValue(key, "Version"), ERROR_FILE_NOT_FOUND);
    RegCloseKey(key);
}

TEST_F(RegistryTest, EachTypeIsStoredAndReadBackUnchanged) {
    const HKEY key = create(HKEY_CURRENT_USER, "SOFTWARE\\Types");
    // The UTF-8 bytes must come back unchanged, because readText compares the raw stored bytes.
    const std::string utf8 = "Temp\xC3\xA9rature \xE2\x84\x83";
    setText(key, "Text", utf8);
    EXPECT_EQ(readText(key, "Text"), utf8);

    const std::uint32_t number = 0xDEADBEEF;
    ASSERT_EQ(RegSetValueEx(key, "Number", REG_DWORD, reinterpret_cast<const std::uint8_t*>(&number), 4),
              ERROR_SUCCESS);
    const std::vector<std::uint8_t> bytes = {0, 1, 0, 255, 0};
    ASSERT_EQ(RegSetValueEx(key, "Bytes", REG_BINARY, bytes.data(), 5), ERROR_SUCCESS);
    // A null pointer with size zero is accepted and stored as an empty REG_BINARY value, which
    // reads back with success, the right type and no bytes.
    ASSERT_EQ(RegSetValueEx(key, "Empty", REG_BINARY, nullptr, 0), ERROR_SUCCESS);

    DWORD type = 0;
    LONG status = 0;
    auto data = read(key, "Number", type, status);
    EXPECT_EQ(status, ERROR_SUCCESS);
    EXPECT_EQ(type, REG_DWORD);
    ASSERT_EQ(data.size(), 4u);
    std::uint32_t back = 0;
    std::memcpy(&back, data.data(), 4);
    EXPECT_EQ(back, number);

    data = read(key, "Bytes", type, status);
    EXPECT_EQ(type, REG_BINARY);
    EXPECT_EQ(data, bytes);

    data = read(key, "Empty", type, status);
    EXPECT_EQ(status, ERROR_SUCCESS);
    EXPECT_EQ(type, REG_BINARY);
    EXPECT_TRUE(data.empty());

    data = read(key, "Absent", type, status);
    EXPECT_EQ(status, ERROR_FILE_NOT_FOUND);
    RegCloseKey(key);
}

TEST_F(RegistryTest, ASmallBufferGetsTheNeededSize) {
    const HKEY key = create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Sizes");
    setText(key, "Text", "abcdef");
    std::uint8_t buffer[4] = {};
    DWORD size = sizeof buffer;
    // Six bytes "abcdef" do not fit a 4-byte buffer, so the call returns ERROR_MORE_DATA and
    // rewrites size to 6. That is the stored length, which has no terminator because setText
    // stores text.size() bytes.
    EXPECT_EQ(RegQueryValueEx(key, "Text", nullptr, buffer, &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 6u);
    RegCloseKey(key);
}

TEST_F(RegistryTest, TheEmptyNameIsTheDefaultValue) {
    const HKEY key = create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Defaults");
    setText(key, "", "by name");
    LONG size = 0;
    // Given a subkey path, RegQueryValue reads that key's default value, and a null buffer asks
    // only for the size.
    ASSERT_EQ(RegQueryValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Defaults", nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 8); // with the terminating zero
    std::vector<char> text(static_cast<std::size_t>(size));
    ASSERT_EQ(RegQueryValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Defaults", text.data(), &size), ERROR_SUCCESS);
    EXPECT_STREQ(text.data(), "by name");

    // Setting a subkey's default value creates the subkey.
    ASSERT_EQ(RegSetValue(key, "Sub\\Deeper", REG_SZ, "deep", 4), ERROR_SUCCESS);
    HKEY deeper = 0;
    // The key is opened with a lower-case path, so key paths also match without regard to case.
    ASSERT_EQ(RegOpenKey(key, "sub\\deeper", &deeper), ERROR_SUCCESS);
    EXPECT_EQ(readText(deeper, ""), "deep");
    // RegSetValue refuses REG_DWORD with ERROR_INVALID_PARAMETER; here it takes REG_SZ only.
    EXPECT_EQ(RegSetValue(key, "Sub", REG_DWORD, "x", 1), ERROR_INVALID_PARAMETER);

    // A key without a default value reads as the empty text.
    size = 0;
    ASSERT_EQ(RegQueryValue(key, "Sub", nullptr, &size), ERROR_SUCCESS);
    // A size of 1 is just the terminator, because "Sub" was made only as the parent of "Deeper"
    // and has no default value.
    EXPECT_EQ(size, 1);
    // A subkey that does not exist is an error, not empty text.
    EXPECT_EQ(RegQueryValue(key, "Nowhere", nullptr, &size), ERROR_FILE_NOT_FOUND);
    RegCloseKey(deeper);
    RegCloseKey(key);
}

} // namespace registry_test
