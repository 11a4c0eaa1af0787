/*
 * Tests the registry's key calls. Keys are matched without regard to case but keep the spelling
 * they were created with, and the roots are separate trees. Subkeys are listed by index in name
 * order, and a key with subkeys cannot be deleted. Closed, deleted and unknown handles are refused
 * with their own error codes.
 */
#include "tests/platform/registry/registry_fixture.h"

namespace registry_test {

TEST_F(RegistryTest, KeysAreFoundWithoutCaseAndKeepTheirSpelling) {
    const HKEY created = create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Orvane\\Plug-Ins\\MyKey");
    RegCloseKey(created);

    HKEY key = 0;
    // Every part of this path differs in case from the created key, yet it opens.
    ASSERT_EQ(RegOpenKey(HKEY_LOCAL_MACHINE, "software\\ORVANE\\plug-ins\\mykey", &key), ERROR_SUCCESS);
    RegCloseKey(key);
    // Creating with another spelling opens the existing key.
    RegCloseKey(create(HKEY_LOCAL_MACHINE, "SOFTWARE\\orvane\\PLUG-INS"));

    ASSERT_EQ(RegOpenKey(HKEY_LOCAL_MACHINE, "Software\\Orvane\\Plug-ins", &key), ERROR_SUCCESS);
    // Only MyKey is listed under Plug-Ins, so the create with another spelling made no second key.
    EXPECT_EQ(subkeys(key), std::vector<std::string>{"MyKey"});
    RegCloseKey(key);
}

TEST_F(RegistryTest, OpeningAMissingKeyFailsAndCreatesNothing) {
    // The handle starts at 123 so the check below shows that a failed open sets it to 0.
    HKEY key = 123;
    EXPECT_EQ(RegOpenKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\Missing\\Deeper", &key), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Missing", 0, KEY_ALL_ACCESS, &key),
              ERROR_FILE_NOT_FOUND);
    // The same open still fails after the two misses, so they created nothing along the path.
    EXPECT_EQ(RegOpenKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\Missing\\Deeper", &key), ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryTest, RootsAreSeparateAndOpenAsThemselves) {
    RegCloseKey(create(HKEY_CURRENT_USER, "SOFTWARE\\OnlyUser"));
    RegCloseKey(create(HKEY_CLASSES_ROOT, "OnlyClasses"));
    HKEY key = 0;
    EXPECT_EQ(RegOpenKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\OnlyUser", &key), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegOpenKey(HKEY_CURRENT_USER, "OnlyClasses", &key), ERROR_FILE_NOT_FOUND);
    // An empty subkey path opens the root itself and gives back the root's own handle.
    ASSERT_EQ(RegOpenKey(HKEY_CLASSES_ROOT, "", &key), ERROR_SUCCESS);
    EXPECT_EQ(key, HKEY_CLASSES_ROOT);
    EXPECT_EQ(subkeys(HKEY_CLASSES_ROOT), std::vector<std::string>{"OnlyClasses"});
}

TEST_F(RegistryTest, SubkeysAreEnumeratedByIndexInNameOrder) {
    const HKEY parent = create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Walk");
    for (const char* name : {"charlie", "Alpha", "bravo"})
        RegCloseKey(create(parent, name));

    char buffer[260];
    // Created as charlie, Alpha, bravo, the subkeys are listed as Alpha, bravo, charlie; index 3
    // is one past the last.
    EXPECT_EQ(subkeys(parent), (std::vector<std::string>{"Alpha", "bravo", "charlie"}));
    EXPECT_EQ(RegEnumKey(parent, 3, buffer, sizeof buffer), ERROR_NO_MORE_ITEMS);
    // A buffer without room for the name and its terminating zero.
    EXPECT_EQ(RegEnumKey(parent, 0, buffer, 5), ERROR_MORE_DATA);
    // Alpha's five characters and its terminating zero need 6 bytes, so 5 fails and 6 succeeds.
    EXPECT_EQ(RegEnumKey(parent, 0, buffer, 6), ERROR_SUCCESS);
    RegCloseKey(parent);
}

TEST_F(RegistryTest, DeletingAKeyWithSubkeysIsRefused) {
    RegCloseKey(create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Tree\\Child\\Grandchild"));

    // Tree and Child are refused while they have children; deleting from the bottom up, with a
    // lower-case path for the leaf, succeeds, and a second delete finds nothing.
    EXPECT_EQ(RegDeleteKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\Tree"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\Tree\\Child"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteKey(HKEY_LOCAL_MACHINE, "software\\tree\\child\\grandchild"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\Tree\\Child"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\Tree"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\Tree"), ERROR_FILE_NOT_FOUND);
    // The roots stay.
    EXPECT_EQ(RegDeleteKey(HKEY_CLASSES_ROOT, ""), ERROR_ACCESS_DENIED);
}

TEST_F(RegistryTest, ADeletedKeyTakesItsValuesAlongAndItsHandlesGoStale) {
    const HKEY key = create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Gone");
    setText(key, "Name", "old");
    ASSERT_EQ(RegDeleteKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\Gone"), ERROR_SUCCESS);

    DWORD size = 0;
    // Reads and writes through a handle to a deleted key give ERROR_KEY_DELETED, while closing
    // that handle still succeeds.
    EXPECT_EQ(RegQueryValueEx(key, "Name", nullptr, nullptr, &size), ERROR_KEY_DELETED);
    EXPECT_EQ(RegSetValueEx(key, "Name", REG_SZ, nullptr, 0), ERROR_KEY_DELETED);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);

    const HKEY again = create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Gone");
    // The recreated key starts empty: the old Name value went with the deleted key.
    EXPECT_EQ(RegQueryValueEx(again, "Name", nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
    RegCloseKey(again);
}

TEST_F(RegistryTest, ClosedAndUnknownHandlesAreRefused) {
    const HKEY key = create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Handles");
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    // A second close of the same handle, and a close of 0, are refused as invalid handles, and so
    // are enumerating and creating under the closed handle.
    EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegCloseKey(0), ERROR_INVALID_HANDLE);
    char buffer[260];
    EXPECT_EQ(RegEnumKey(key, 0, buffer, sizeof buffer), ERROR_INVALID_HANDLE);
    HKEY child = 0;
    EXPECT_EQ(RegCreateKey(key, "Child", &child), ERROR_INVALID_HANDLE);
}

} // namespace registry_test
