/*
 * Tests CRegistry against the registry kept under the test's temporary root. It covers text
 * settings under HKEY_LOCAL_MACHINE and per-applet settings under HKEY_CURRENT_USER, recursive key
 * deletion, and the subkey walk that FindFirstMachineKey starts and GetNextMachineKey continues.
 * It also covers ScopedKey and the private long, binary and default-value helpers reached through
 * CRegistryPrivateAccess. The walk keeps one open key handle in the object, closed by the next
 * FindFirstMachineKey or by the destructor. Writes that fail set Err's number instead of throwing,
 * and reads of anything unusable give the empty text or false.
 */
#include "platform/registry/registry.h"
#include "platform/runtime/err.h"
#include "platform/runtime/platform_root.h"
#include "shell/c_registry.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_root.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace shell {

// The private functions have no caller in the program yet; tests reach them
// here.
struct CRegistryPrivateAccess {
    using HKEY = platform::registry::HKEY;
    // A reference: the accessor must not outlive the CRegistry it wraps.
    CRegistry& r;
    bool GetKeyDefaultValue(HKEY k, const std::string& p, const std::string& s, std::string& v) {
        return r.GetKeyDefaultValue(k, p, s, v);
    }
    bool SetKeyDefaultValue(HKEY k, const std::string& p, const std::string& s, const std::string& v) {
        return r.SetKeyDefaultValue(k, p, s, v);
    }
    bool GetLongValue(HKEY k, const std::string& p, const std::string& n, std::int32_t& v) {
        return r.GetLongValue(k, p, n, v);
    }
    bool SetLongValue(HKEY k, const std::string& p, const std::string& n, std::int32_t v) {
        return r.SetLongValue(k, p, n, v);
    }
    bool GetBinaryValue(HKEY k, const std::string& p, const std::string& n, std::vector<std::uint8_t>& v) {
        return r.GetBinaryValue(k, p, n, v);
    }
    bool SetBinaryValue(HKEY k, const std::string& p, const std::string& n,
                        const std::vector<std::uint8_t>& v) {
        return r.SetBinaryValue(k, p, n, v);
    }
    bool DeleteKey(HKEY k, const std::string& p) { return r.DeleteKey(k, p); }
    static std::string TrimNull(const std::string& s) { return CRegistry::TrimNull(s); }
    // The handle of the current walk, as an int32 that the tests pass back to RegCloseKey to see
    // whether it is still open.
    std::int32_t enumKey() const { return r.m_EnumKey; }
};

namespace {

using namespace platform::registry;
using platform::runtime::Err;

// The Err number left by a write that could not be made, as the unusable-hive test checks.
constexpr std::int32_t kWriteFailed = static_cast<std::int32_t>(0x80040201u);

class CRegistryTest : public ::testing::Test {
  protected:
    // Err() keeps its number from call to call, so each test starts from 0 and its checks see only
    // its own calls.
    CRegistryTest() { Err().Clear(); }

    static bool keyExists(HKEY root, const std::string& path) {
        HKEY key = 0;
        if (RegOpenKey(root, path, &key) != ERROR_SUCCESS)
            return false;
        RegCloseKey(key);
        return true;
    }

    // Writes the given bytes with the given type directly, to store values CRegistry does not
    // write itself, such as a REG_SZ that ends in a zero or a REG_DWORD.
    static void setRaw(HKEY root, const std::string& path, const std::string& name, DWORD type,
                       const std::string& bytes) {
        HKEY key = 0;
        ASSERT_EQ(RegCreateKey(root, path, &key), ERROR_SUCCESS);
        ASSERT_EQ(RegSetValueEx(key, name, type, reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                static_cast<DWORD>(bytes.size())),
                  ERROR_SUCCESS);
        RegCloseKey(key);
    }

    // root_ is declared first, so it is destroyed after reg_ and the registry is still there while
    // reg_ closes its handles.
    test_support::TempRoot root_;
    CRegistry reg_;
};

TEST_F(CRegistryTest, MachineSettingReadsBackWhatItWrote) {
    // Non-ASCII bytes, quotes and a backslash must come back unchanged.
    const std::string text = "Orvane \xE2\x84\xA2 \"quoted\" \\ back";
    reg_.MachineSetting("SOFTWARE\\Orvane\\Test", "Text", text);
    // Key path and value name match regardless of case.
    EXPECT_EQ(reg_.MachineSetting("software\\orvane\\test", "TEXT"), text);
    EXPECT_EQ(Err().Number(), 0);

    // Stored as REG_SZ, its characters without a terminating zero.
    HKEY key = 0;
    ASSERT_EQ(RegOpenKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\Orvane\\Test", &key), ERROR_SUCCESS);
    DWORD type = 0;
    DWORD size = 0;
    ASSERT_EQ(RegQueryValueEx(key, "Text", &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_SZ);
    // size equals text.size() because no terminating zero is stored.
    EXPECT_EQ(size, text.size());
    RegCloseKey(key);
}

TEST_F(CRegistryTest, MachineSettingLetCreatesMissingKeys) {
    ASSERT_FALSE(keyExists(HKEY_LOCAL_MACHINE, "SOFTWARE\\LonWorks\\LCA"));
    reg_.MachineSetting("SOFTWARE\\LonWorks\\LCA\\Plug-Ins\\Some Plug-In", "Name", "x");
    EXPECT_TRUE(keyExists(HKEY_LOCAL_MACHINE, "SOFTWARE\\LonWorks\\LCA\\Plug-Ins\\Some Plug-In"));
    EXPECT_EQ(reg_.MachineSetting("SOFTWARE\\LonWorks\\LCA\\Plug-Ins\\Some Plug-In", "Name"), "x");
}

TEST_F(CRegistryTest, MachineSettingGetGivesTheEmptyTextForAnythingButAStoredText) {
    // Only a REG_SZ gives its text: a REG_DWORD reads as empty like a missing value, and a stored
    // trailing zero is cut off.
    setRaw(HKEY_LOCAL_MACHINE, "SOFTWARE\\Kinds", "Number", REG_DWORD, std::string("\x05\0\0\0", 4));
    setRaw(HKEY_LOCAL_MACHINE, "SOFTWARE\\Kinds", "Blank", REG_SZ, "");
    setRaw(HKEY_LOCAL_MACHINE, "SOFTWARE\\Kinds", "Terminated", REG_SZ, std::string("abc\0", 4));
    const struct {
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"SOFTWARE\\Kinds", "Missing", ""},       {"SOFTWARE\\NoSuchKey", "Number", ""},
        {"SOFTWARE\\Kinds", "Number", ""},        {"SOFTWARE\\Kinds", "Blank", ""},
        {"SOFTWARE\\Kinds", "Terminated", "abc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reg_.MachineSetting(c.section, c.key), c.expected) << c.section << " " << c.key;
    EXPECT_EQ(Err().Number(), 0);
}

TEST_F(CRegistryTest, TheEmptyValueNameReadsTheDefaultValue) {
    // RegSetValue writes the key's default value; 12 is the length of default text with no
    // terminating zero.
    ASSERT_EQ(RegSetValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Plug", REG_SZ, "default text", 12), ERROR_SUCCESS);
    reg_.MachineSetting("SOFTWARE\\Plug", "Version", "1.01");
    EXPECT_EQ(reg_.MachineSetting("SOFTWARE\\Plug", ""), "default text");
    EXPECT_EQ(reg_.MachineSetting("SOFTWARE\\Plug", "Version"), "1.01");
}

TEST_F(CRegistryTest, TheLonWorksPathIsThereOnFirstUse) {
    // The value exists though nothing in this test wrote it, and equals the platform's folder
    // path.
    EXPECT_EQ(reg_.MachineSetting("SOFTWARE\\LonWorks", "LonWorks Path"),
              platform::runtime::lonWorksFolder().string());
}

TEST_F(CRegistryTest, AppSettingLivesBelowThePlugInsAppletKey) {
    reg_.AppSetting("Window", "Left", "120");
    EXPECT_EQ(reg_.AppSetting("window", "left"), "120");
    EXPECT_EQ(reg_.AppSetting("Window", "Top"), "");
    EXPECT_TRUE(keyExists(HKEY_CURRENT_USER,
                          "SOFTWARE\\LonWorks\\LCA\\Applets\\Orvane VANTORX_WSHP TQ5M Plug-In\\Window"));
    EXPECT_FALSE(keyExists(HKEY_LOCAL_MACHINE, "SOFTWARE\\LonWorks\\LCA"));
    // The same path read through MachineSetting gives the empty text, since AppSetting wrote under
    // HKEY_CURRENT_USER only.
    EXPECT_EQ(reg_.MachineSetting(
                  "SOFTWARE\\LonWorks\\LCA\\Applets\\Orvane VANTORX_WSHP TQ5M Plug-In\\Window", "Left"),
              "");
}

TEST_F(CRegistryTest, AHiveThatCannotBeUsedFailsQuietlyAndIsLogged) {
    // Overwriting the registry file under the root with plain text makes every later use of the
    // registry fail.
    const auto file = root_.path() / "registry.sqlite";
    const std::string garbage = "not a hive at all, but some text that is long enough\n";
    std::ofstream(file, std::ios::binary) << garbage;
    test_support::LogCapture log;

    EXPECT_NO_THROW(reg_.MachineSetting("SOFTWARE\\X", "Y", "z"));
    EXPECT_EQ(Err().Number(), kWriteFailed);
    // Cleared so the next check proves that AppSetting sets the number itself.
    Err().Clear();
    EXPECT_NO_THROW(reg_.AppSetting("S", "K", "v"));
    EXPECT_EQ(Err().Number(), kWriteFailed);
    EXPECT_EQ(reg_.MachineSetting("SOFTWARE\\LonWorks", "LonWorks Path"), "");
    EXPECT_FALSE(reg_.DeleteMachineKey("SOFTWARE\\X"));
    EXPECT_EQ(reg_.FindFirstMachineKey("SOFTWARE"), "");

    // The first logged line must name the unusable file.
    ASSERT_FALSE(log.lines.empty());
    EXPECT_NE(log.lines.front().find(file.string()), std::string::npos) << log.lines.front();
    std::ifstream in(file, std::ios::binary);
    // The file must still hold exactly the text written, so none of the failed calls replaced it.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), garbage);
}

TEST_F(CRegistryTest, DeleteMachineKey) {
    EXPECT_FALSE(reg_.DeleteMachineKey("SOFTWARE\\Missing"));

    reg_.MachineSetting("SOFTWARE\\Flat", "A", "1");
    reg_.MachineSetting("SOFTWARE\\Flat", "B", "2");
    EXPECT_TRUE(reg_.DeleteMachineKey("SOFTWARE\\Flat"));
    EXPECT_FALSE(keyExists(HKEY_LOCAL_MACHINE, "SOFTWARE\\Flat"));

    reg_.MachineSetting("SOFTWARE\\Tree\\One\\Leaf", "V", "1");
    reg_.MachineSetting("SOFTWARE\\Tree\\One\\Leaf2", "V", "1");
    reg_.MachineSetting("SOFTWARE\\Tree\\Two", "V", "1");
    reg_.MachineSetting("SOFTWARE\\TreeSibling", "V", "kept");
    // A lowercase path deletes the whole tree with its nested subkeys; TreeSibling, whose name
    // only begins with Tree, stays.
    EXPECT_TRUE(reg_.DeleteMachineKey("software\\tree"));
    EXPECT_FALSE(keyExists(HKEY_LOCAL_MACHINE, "SOFTWARE\\Tree"));
    EXPECT_EQ(reg_.MachineSetting("SOFTWARE\\TreeSibling", "V"), "kept");
}

TEST_F(CRegistryTest, DeleteMachineKeyWithoutAKeyNameDeletesNothing) {
    // Paths that are empty or made only of backslashes name no key and return false.
    for (const char* path : {"", "\\", "\\\\"})
        EXPECT_FALSE(reg_.DeleteMachineKey(path)) << '"' << path << '"';
    // The value read on first use is still there, so nothing near the top of the tree was deleted.
    EXPECT_NE(reg_.MachineSetting("SOFTWARE\\LonWorks", "LonWorks Path"), "");
}

TEST_F(CRegistryTest, AWalkGivesEachSubkeyThenTheEmptyText) {
    // Created as Second, first, Third; the walk gives first, Second, Third, so subkeys come in
    // case-insensitive name order, not creation order or byte order, where first would come last.
    for (const char* name : {"Second", "first", "Third"})
        reg_.MachineSetting(std::string("SOFTWARE\\Walk\\") + name, "V", "1");
    // Nested lies below first and is never given: the walk covers one level.
    reg_.MachineSetting("SOFTWARE\\Walk\\first\\Nested", "V", "1");

    EXPECT_EQ(reg_.FindFirstMachineKey("SOFTWARE\\Walk"), "first");
    EXPECT_EQ(reg_.GetNextMachineKey(), "Second");
    EXPECT_EQ(reg_.GetNextMachineKey(), "Third");
    EXPECT_EQ(reg_.GetNextMachineKey(), "");
    // Past the end, every further call keeps giving the empty text.
    EXPECT_EQ(reg_.GetNextMachineKey(), "");

    EXPECT_EQ(reg_.FindFirstMachineKey("SOFTWARE\\Walk\\Third"), "");
    EXPECT_EQ(reg_.FindFirstMachineKey("SOFTWARE\\Nowhere"), "");
    // After a walk that found nothing, GetNextMachineKey gives nothing either.
    EXPECT_EQ(reg_.GetNextMachineKey(), "");
    // Without a walk there is nothing to give.
    CRegistry fresh;
    EXPECT_EQ(fresh.GetNextMachineKey(), "");
}

TEST_F(CRegistryTest, ANewWalkAndTheEndOfTheObjectCloseTheWalksKey) {
    reg_.MachineSetting("SOFTWARE\\Walk\\A", "V", "1");
    std::int32_t firstKey = 0;
    {
        CRegistry reg;
        CRegistryPrivateAccess access{reg};
        EXPECT_EQ(reg.FindFirstMachineKey("SOFTWARE\\Walk"), "A");
        firstKey = access.enumKey();
        // A second FindFirstMachineKey opens a new handle and closes the one held before, so
        // closing the old one reports ERROR_INVALID_HANDLE.
        EXPECT_EQ(reg.FindFirstMachineKey("SOFTWARE\\Walk"), "A");
        EXPECT_NE(access.enumKey(), firstKey);
        EXPECT_EQ(RegCloseKey(firstKey), ERROR_INVALID_HANDLE); // closed by the second walk
        firstKey = access.enumKey();
    }
    EXPECT_EQ(RegCloseKey(firstKey), ERROR_INVALID_HANDLE); // closed with the object
}

TEST_F(CRegistryTest, AScopedKeyTellsAMissingKeyAndClosesWhatItHolds) {
    reg_.MachineSetting("SOFTWARE\\Scoped", "V", "1");
    HKEY held = 0;
    {
        // status() keeps the result of the last open or create; a failed open leaves the key not
        // open.
        CRegistry::ScopedKey key;
        EXPECT_FALSE(key.open(HKEY_LOCAL_MACHINE, "SOFTWARE\\Missing"));
        EXPECT_EQ(key.status(), ERROR_FILE_NOT_FOUND);
        EXPECT_FALSE(key.isOpen());
        // Path matching ignores case here as well.
        ASSERT_TRUE(key.open(HKEY_LOCAL_MACHINE, "software\\scoped"));
        EXPECT_EQ(key.status(), ERROR_SUCCESS);
        held = key.get();
        // Opening again closes the key held before.
        ASSERT_TRUE(key.create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Scoped\\New"));
        EXPECT_EQ(RegCloseKey(held), ERROR_INVALID_HANDLE);
        held = key.get();
    }
    EXPECT_EQ(RegCloseKey(held), ERROR_INVALID_HANDLE); // closed with the scope
}

TEST_F(CRegistryTest, LongValues) {
    CRegistryPrivateAccess access{reg_};
    // -123456 written by SetLongValue must read back as the same negative number.
    ASSERT_TRUE(access.SetLongValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Longs", "Dword", -123456));
    // Text values are parsed: 42abc gives its leading 42, 2.5 gives 2 and the empty text gives 0,
    // with or without a stored terminating zero.
    setRaw(HKEY_LOCAL_MACHINE, "SOFTWARE\\Longs", "Text", REG_SZ, "42abc");
    setRaw(HKEY_LOCAL_MACHINE, "SOFTWARE\\Longs", "Unterminated", REG_SZ, "12");
    setRaw(HKEY_LOCAL_MACHINE, "SOFTWARE\\Longs", "Terminated", REG_SZ, std::string("77\0", 3));
    setRaw(HKEY_LOCAL_MACHINE, "SOFTWARE\\Longs", "Half", REG_SZ, "2.5");
    setRaw(HKEY_LOCAL_MACHINE, "SOFTWARE\\Longs", "Empty", REG_SZ, "");
    // 1e12 is refused rather than cut to its leading 1; a REG_BINARY or a missing value is refused
    // too, and each refusal leaves value at the -1 it started with.
    setRaw(HKEY_LOCAL_MACHINE, "SOFTWARE\\Longs", "Huge", REG_SZ, "1e12");
    setRaw(HKEY_LOCAL_MACHINE, "SOFTWARE\\Longs", "Bytes", REG_BINARY, "\x01\x02");
    const struct {
        const char* name;
        bool read;
        std::int32_t value;
    } cases[] = {
        {"Dword", true, -123456}, {"Text", true, 42},   {"Unterminated", true, 12},
        {"Terminated", true, 77}, {"Half", true, 2},    {"Empty", true, 0},
        {"Huge", false, -1},      {"Bytes", false, -1}, {"Missing", false, -1},
    };
    for (const auto& c : cases) {
        std::int32_t value = -1;
        EXPECT_EQ(access.GetLongValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Longs", c.name, value), c.read)
            << c.name;
        EXPECT_EQ(value, c.value) << c.name;
    }
}

TEST_F(CRegistryTest, BinaryValues) {
    CRegistryPrivateAccess access{reg_};
    const std::vector<std::uint8_t> bytes = {0, 7, 0, 255};
    // Zero bytes at the start and in the middle, and 255, come back unchanged.
    ASSERT_TRUE(access.SetBinaryValue(HKEY_CURRENT_USER, "SOFTWARE\\Bin", "Data", bytes));
    std::vector<std::uint8_t> back;
    ASSERT_TRUE(access.GetBinaryValue(HKEY_CURRENT_USER, "SOFTWARE\\Bin", "Data", back));
    EXPECT_EQ(back, bytes);

    setRaw(HKEY_CURRENT_USER, "SOFTWARE\\Bin", "Text", REG_SZ, "abc");
    // Writing an empty byte list succeeds, but reading it back fails as if it were missing.
    ASSERT_TRUE(access.SetBinaryValue(HKEY_CURRENT_USER, "SOFTWARE\\Bin", "Nothing", {}));
    // Each failed read must leave back at {9}.
    for (const char* name : {"Text", "Nothing", "Missing"}) {
        back = {9};
        EXPECT_FALSE(access.GetBinaryValue(HKEY_CURRENT_USER, "SOFTWARE\\Bin", name, back)) << name;
        EXPECT_EQ(back, std::vector<std::uint8_t>{9}) << name;
    }
}

TEST_F(CRegistryTest, KeyDefaultValuesAndSingleKeyDeletion) {
    CRegistryPrivateAccess access{reg_};
    // The arguments are root, parent path, subkey name and text: this sets the default value of
    // Some.Class\CLSID.
    ASSERT_TRUE(access.SetKeyDefaultValue(HKEY_CLASSES_ROOT, "Some.Class", "CLSID", "{1234}"));
    std::string value;
    // The subkey name matches regardless of case.
    ASSERT_TRUE(access.GetKeyDefaultValue(HKEY_CLASSES_ROOT, "Some.Class", "clsid", value));
    EXPECT_EQ(value, "{1234}");
    // A subkey without a default value reads as the empty text.
    ASSERT_TRUE(access.GetKeyDefaultValue(HKEY_CLASSES_ROOT, "", "Some.Class", value));
    EXPECT_EQ(value, "");
    EXPECT_FALSE(access.GetKeyDefaultValue(HKEY_CLASSES_ROOT, "Some.Class", "Missing", value));

    // DeleteKey removes only a key without subkeys: Some.Class fails while CLSID is below it,
    // succeeds once that is gone, and fails again when missing.
    EXPECT_FALSE(access.DeleteKey(HKEY_CLASSES_ROOT, "Some.Class"));
    EXPECT_TRUE(access.DeleteKey(HKEY_CLASSES_ROOT, "Some.Class\\CLSID"));
    EXPECT_TRUE(access.DeleteKey(HKEY_CLASSES_ROOT, "Some.Class"));
    EXPECT_FALSE(access.DeleteKey(HKEY_CLASSES_ROOT, "Some.Class"));
}

TEST_F(CRegistryTest, TrimNullCutsAtTheFirstZero) {
    // Everything from the first zero on is dropped, so a leading zero gives the empty text.
    EXPECT_EQ(CRegistryPrivateAccess::TrimNull(std::string("abc\0def", 7)), "abc");
    EXPECT_EQ(CRegistryPrivateAccess::TrimNull("abc"), "abc");
    EXPECT_EQ(CRegistryPrivateAccess::TrimNull(std::string("\0abc", 4)), "");
    EXPECT_EQ(CRegistryPrivateAccess::TrimNull(""), "");
}

} // namespace
} // namespace shell
