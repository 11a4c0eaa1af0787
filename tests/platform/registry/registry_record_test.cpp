// The registry's write record: every write the hive carried out, in order,
// with the key's path, the value's name, type and data; nothing while nobody
// listens.

#include "platform/registry/registry_record.h"
#include "tests/platform/registry/registry_fixture.h"

namespace registry_test {
namespace {

using platform::runtime::RecordedCall;

// On construction the fixture empties the call list. On teardown it clears the record and stops
// listening, so neither recorded calls nor the listening state reach the next test.
class RegistryRecord : public RegistryTest {
  protected:
    RegistryRecord() { registryRecord().clearCalls(); }
    ~RegistryRecord() override {
        registryRecord().clear();
        registryRecord().listen(false);
    }
};

TEST_F(RegistryRecord, WritesAreRecordedInOrderWithPathTypeAndData) {
    HKEY key = create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Test\\Plug");
    setText(key, "", "Prog.Id");
    // This 9-byte text has an embedded NUL, and the expected entry is "Plug": the record cuts
    // REG_SZ data at the first zero.
    setText(key, "Name", std::string("Plug\0tail", 9));
    // These little-endian bytes are 0x00002710, which the record shows in decimal as "10000".
    const std::uint8_t dword[] = {0x10, 0x27, 0, 0};
    ASSERT_EQ(RegSetValueEx(key, "Count", REG_DWORD, dword, 4), ERROR_SUCCESS);
    const std::uint8_t bytes[] = {1, 0, 255};
    // REG_BINARY data is recorded as decimal byte values separated by tabs, so {1, 0, 255} becomes
    // "1\t0\t255".
    ASSERT_EQ(RegSetValueEx(key, "Raw", REG_BINARY, bytes, 3), ERROR_SUCCESS);
    setText(key, "Name", "Plug 2");
    // This call makes Prog.Id\Clsid on the way, yet only one RegSetValue entry is expected for it.
    // Its path ends in a backslash for the default value.
    ASSERT_EQ(RegSetValue(HKEY_CLASSES_ROOT, "Prog.Id\\Clsid", REG_SZ, "{X}", 4), ERROR_SUCCESS);
    ASSERT_EQ(RegDeleteValue(key, "Raw"), ERROR_SUCCESS);
    // What the hive refused is no write.
    EXPECT_EQ(RegDeleteValue(key, "Raw"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegDeleteKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\Test"), ERROR_ACCESS_DENIED);
    RegCloseKey(key);
    // The lower-case path deletes the same key, and the entry is recorded under the key's stored
    // spelling.
    ASSERT_EQ(RegDeleteKey(HKEY_LOCAL_MACHINE, "software\\test\\plug"), ERROR_SUCCESS);

    const std::string plug = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Test\\Plug";
    // Each entry holds the call name, the full path with the root's name and the value name after
    // a backslash (an empty name leaves a trailing backslash), the type name, and the data as
    // text. Key-level calls leave type and data empty.
    const std::vector<RecordedCall> expected = {
        {"RegCreateKey", plug, "", ""},
        {"RegSetValueEx", plug + "\\", "REG_SZ", "Prog.Id"},
        {"RegSetValueEx", plug + "\\Name", "REG_SZ", "Plug"},
        {"RegSetValueEx", plug + "\\Count", "REG_DWORD", "10000"},
        {"RegSetValueEx", plug + "\\Raw", "REG_BINARY", "1\t0\t255"},
        {"RegSetValueEx", plug + "\\Name", "REG_SZ", "Plug 2"},
        {"RegSetValue", "HKEY_CLASSES_ROOT\\Prog.Id\\Clsid\\", "REG_SZ", "{X}"},
        {"RegDeleteValue", plug + "\\Raw", "", ""},
        {"RegDeleteKey", plug, "", ""},
    };
    EXPECT_EQ(registryRecord().calls(), expected);
}

TEST_F(RegistryRecord, NothingIsRecordedWhileNobodyListens) {
    // Listening is turned off before any call, so the create and set below must leave calls()
    // empty.
    registryRecord().listen(false);
    HKEY key = create(HKEY_CURRENT_USER, "Quiet");
    setText(key, "Name", "text");
    RegCloseKey(key);
    EXPECT_TRUE(registryRecord().calls().empty());
}

} // namespace
} // namespace registry_test
