/*
 * Wraps the registry for the plug-in. CRegistry reads and writes string, long, binary and default
 * values, walks the subkeys of a machine key, and deletes whole key trees. Each read or write
 * opens its key through a ScopedKey of its own. The registry work of these methods runs inside
 * guarded, so a platform error from an unusable hive is logged and returned as false or the empty
 * text, the same as a missing key. AppSetting keeps per-user settings under the plug-in's applet
 * key, while MachineSetting works on local-machine paths. Both setters report failure only through
 * the error object's number. The subkey walk keeps its open key and its index in the object, from
 * FindFirstMachineKey through each GetNextMachineKey.
 */
#include "shell/c_registry.h"

#include "platform/runtime/conversions.h"
#include "platform/runtime/err.h"
#include "platform/runtime/log_sink.h"
#include "platform/runtime/platform_error.h"
#include "shell/plugin_identity.h"

#include <string_view>

namespace shell {

using namespace platform::registry;

namespace {

constexpr const char* kLonWorksKey = "SOFTWARE\\LonWorks";
constexpr const char* kLonWorksPathValue = "LonWorks Path";
// The plug-in's own settings live under its name beside the other applets.
constexpr const char* kAppletsKey = "SOFTWARE\\LonWorks\\LCA\\Applets\\";
// The number a failed let leaves in the error object.
constexpr std::int32_t kErrWriteFailed = static_cast<std::int32_t>(0x80040201u);
// Room for a key name in the walk and the tree deletion.
constexpr DWORD kNameBufferSize = 260;

// A hive that cannot be used must not bring the caller down: the registry
// class reports failure the way it reports a missing key, and the reason goes
// to the log so it is not lost.
template <class F> bool guarded(F&& work) {
    try {
        // Only PlatformError is caught, so any other exception still reaches the caller.
        return work();
    } catch (const platform::runtime::PlatformError& e) {
        platform::runtime::writeLog(e.description);
        return false;
    }
}

std::string appKey(const std::string& sSection) {
    return std::string(kAppletsKey) + kPlugInName + "\\" + sSection;
}

const std::uint8_t* bytes(const std::string& text) {
    // This reinterprets the text's characters as the byte pointer the registry calls take. The
    // pointer is valid only while the text lives and stays unchanged.
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

} // namespace

bool CRegistry::ScopedKey::hold(LONG status, HKEY key) {
    // The status is kept even when the open fails. The held key changes only on success, and
    // because every opener closes first, it stays 0 after a failure.
    status_ = status;
    if (status != ERROR_SUCCESS)
        return false;
    key_ = key;
    return true;
}

bool CRegistry::ScopedKey::open(HKEY parent, std::string_view path) {
    // Closing first means that reopening a ScopedKey releases the key it held before.
    close();
    HKEY key = 0;
    const LONG status = RegOpenKey(parent, path, &key);
    return hold(status, key);
}

bool CRegistry::ScopedKey::open(HKEY parent, std::string_view path, DWORD access) {
    close();
    HKEY key = 0;
    const LONG status = RegOpenKeyEx(parent, path, 0, access, &key);
    return hold(status, key);
}

bool CRegistry::ScopedKey::create(HKEY parent, std::string_view path) {
    close();
    HKEY key = 0;
    const LONG status = RegCreateKey(parent, path, &key);
    return hold(status, key);
}

void CRegistry::ScopedKey::close() {
    // Zero marks that no key is held, so close does nothing when called twice.
    if (key_ != 0)
        RegCloseKey(key_);
    key_ = 0;
}

CRegistry::~CRegistry() {
    // The key of an unfinished walk is still open, and it is released here.
    if (m_EnumKey != 0)
        RegCloseKey(m_EnumKey);
}

std::string CRegistry::FindFirstMachineKey(const std::string& sSection) {
    // Close the key of an earlier walk so that walking again leaks nothing.
    if (m_EnumKey != 0) {
        RegCloseKey(m_EnumKey);
        m_EnumKey = 0;
    }
    HKEY key = 0;
    const bool opened = guarded(
        [&] { return RegOpenKeyEx(HKEY_LOCAL_MACHINE, sSection, 0, KEY_ALL_ACCESS, &key) == ERROR_SUCCESS; });
    if (!opened)
        return "";
    m_EnumKey = key;
    m_EnumIndex = 0;
    // The first name comes from GetNextMachineKey, at index 0, so both calls share one path.
    return GetNextMachineKey();
}

std::string CRegistry::GetNextMachineKey() {
    // The buffer is zero-filled, and a name longer than kNameBufferSize ends the walk as if no key
    // were left.
    std::string buffer(kNameBufferSize, '\0');
    const bool found = guarded([&] {
        return RegEnumKey(m_EnumKey, static_cast<DWORD>(m_EnumIndex), buffer.data(), kNameBufferSize) ==
               ERROR_SUCCESS;
    });
    // The index moves on whether or not a name was found.
    ++m_EnumIndex;
    return found ? TrimNull(buffer) : "";
}

std::string CRegistry::AppSetting(const std::string& sSection, const std::string& sKey) {
    std::string value;
    // A missing key, a missing value and an empty stored value all return the empty text, and the
    // caller cannot tell them apart.
    if (!GetStringValue(HKEY_CURRENT_USER, appKey(sSection), sKey, value))
        return "";
    return value;
}

void CRegistry::AppSetting(const std::string& sSection, const std::string& sKey,
                           const std::string& sSetting) {
    // Nothing is thrown on failure. The only trace is the number set in the error object, which
    // the caller must check.
    if (!SetStringValue(HKEY_CURRENT_USER, appKey(sSection), sKey, sSetting))
        platform::runtime::Err().setNumber(kErrWriteFailed);
}

std::string CRegistry::MachineSetting(const std::string& sSection, const std::string& sKey) {
    std::string value;
    if (!GetStringValue(HKEY_LOCAL_MACHINE, sSection, sKey, value))
        return "";
    return value;
}

void CRegistry::MachineSetting(const std::string& sSection, const std::string& sKey,
                               const std::string& sSetting) {
    // This follows the same rule as the per-user setter, with sSection taken as a full path under
    // the local machine.
    if (!SetStringValue(HKEY_LOCAL_MACHINE, sSection, sKey, sSetting))
        platform::runtime::Err().setNumber(kErrWriteFailed);
}

bool CRegistry::DeleteMachineKey(const std::string& sKey) {
    // This deletes the key and all of its subkeys, under the local machine only.
    return DeleteKeyTree(HKEY_LOCAL_MACHINE, sKey);
}

bool CRegistry::GetKeyDefaultValue(HKEY hKey, const std::string& sKeyPath, const std::string& sSubKey,
                                   std::string& sValue) {
    return guarded([&] {
        ScopedKey key;
        if (!key.open(hKey, sKeyPath))
            return false;
        LONG size = 0;
        // The first query asks only for the size. A size of zero or less counts as no default
        // value.
        if (RegQueryValue(key.get(), sSubKey, nullptr, &size) != ERROR_SUCCESS || size <= 0)
            return false;
        std::string buffer(static_cast<std::size_t>(size), '\0');
        if (RegQueryValue(key.get(), sSubKey, buffer.data(), &size) != ERROR_SUCCESS)
            return false;
        // TrimNull drops everything from the first zero on, including a stored terminator.
        sValue = TrimNull(buffer);
        return true;
    });
}

bool CRegistry::OpenAndProbe(ScopedKey& key, HKEY hKey, const std::string& sKeyPath,
                             const std::string& sValueName, DWORD& type, DWORD& size) {
    // Probing without a data buffer fills in only the value's type and byte size. The key stays
    // open in key for the read that follows.
    return key.open(hKey, sKeyPath) &&
           RegQueryValueEx(key.get(), sValueName, &type, nullptr, &size) == ERROR_SUCCESS;
}

bool CRegistry::GetStringValue(HKEY hKey, const std::string& sKeyPath, const std::string& sValueName,
                               std::string& sValue) {
    return guarded([&] {
        ScopedKey key;
        DWORD type = 0;
        DWORD size = 0;
        // An empty value fails the read, so it is reported like a missing one.
        if (!OpenAndProbe(key, hKey, sKeyPath, sValueName, type, size) || size == 0)
            return false;
        // A value of another type reads as the empty text, and counts as read.
        std::string buffer;
        if (type == REG_SZ) {
            // The buffer is sized to the byte count the probe returned.
            buffer.assign(size, '\0');
            if (RegQueryValueEx(key.get(), sValueName, nullptr,
                                reinterpret_cast<std::uint8_t*>(buffer.data()), &size) != ERROR_SUCCESS ||
                size == 0)
                return false;
        }
        sValue = TrimNull(buffer);
        return true;
    });
}

bool CRegistry::GetBinaryValue(HKEY hKey, const std::string& sKeyPath, const std::string& sValueName,
                               std::vector<std::uint8_t>& bValue) {
    return guarded([&] {
        ScopedKey key;
        DWORD type = 0;
        DWORD size = 0;
        // Only REG_BINARY values are read, and any other type fails.
        if (!OpenAndProbe(key, hKey, sKeyPath, sValueName, type, size) || size == 0 || type != REG_BINARY)
            return false;
        std::vector<std::uint8_t> data(size);
        if (RegQueryValueEx(key.get(), sValueName, nullptr, data.data(), &size) != ERROR_SUCCESS)
            return false;
        // bValue changes only on success, and on any failure it keeps what the caller put in.
        bValue = std::move(data);
        return true;
    });
}

bool CRegistry::GetLongValue(HKEY hKey, const std::string& sKeyPath, const std::string& sValueName,
                             std::int32_t& lValue) {
    return guarded([&] {
        ScopedKey key;
        DWORD type = 0;
        DWORD size = 0;
        // read stays false for any type other than REG_SZ or REG_DWORD, which leaves lValue
        // untouched.
        bool read = false;
        if (OpenAndProbe(key, hKey, sKeyPath, sValueName, type, size)) {
            if (type == REG_SZ) {
                // The whole stored text, cut at a terminating zero if one was
                // stored, so that the last digit of an unterminated text counts.
                std::string buffer(size, '\0');
                if (RegQueryValueEx(key.get(), sValueName, nullptr,
                                    reinterpret_cast<std::uint8_t*>(buffer.data()), &size) == ERROR_SUCCESS) {
                    try {
                        // The leading number of the text is rounded to 32 bits. A PlatformError
                        // from either step leaves read false and lValue unchanged.
                        lValue = platform::runtime::roundToInt32(
                            platform::runtime::leadingNumber(TrimNull(buffer)));
                        read = true;
                    } catch (const platform::runtime::PlatformError&) {
                        // A number beyond 32 bits is no long value.
                    }
                }
            } else if (type == REG_DWORD) {
                std::int32_t number = 0;
                // There is room for exactly four bytes, and read depends on the query's status.
                DWORD room = sizeof number;
                read = RegQueryValueEx(key.get(), sValueName, nullptr,
                                       reinterpret_cast<std::uint8_t*>(&number), &room) == ERROR_SUCCESS;
                if (read)
                    lValue = number;
            }
        }
        return read;
    });
}

bool CRegistry::DeleteKey(HKEY hKey, const std::string& sKeyPath) {
    // Only this key is deleted. DeleteKeyTree is the call that also removes subkeys.
    return guarded([&] { return RegDeleteKey(hKey, sKeyPath) == ERROR_SUCCESS; });
}

bool CRegistry::DeleteKeyTree(HKEY hKey, const std::string& sKeyPath) {
    // A path naming no key below a root would empty the whole root before the
    // root itself refused to go; such a call deletes nothing.
    if (sKeyPath.find_first_not_of('\\') == std::string::npos &&
        (hKey == HKEY_LOCAL_MACHINE || hKey == HKEY_CURRENT_USER || hKey == HKEY_CLASSES_ROOT))
        return false;
    return guarded([&] {
        // A key without subkeys goes in one call. Only when that fails is the key opened and
        // emptied.
        if (RegDeleteKey(hKey, sKeyPath) == ERROR_SUCCESS)
            return true;
        ScopedKey key;
        if (!key.open(hKey, sKeyPath, KEY_ALL_ACCESS))
            return false;
        // Each deleted subkey moves the next one to index 0.
        std::string buffer(kNameBufferSize, '\0');
        while (RegEnumKey(key.get(), 0, buffer.data(), kNameBufferSize) == ERROR_SUCCESS) {
            // The recursion is relative to the opened key. A subkey that cannot be deleted stops
            // the loop, because index 0 would name it again forever.
            if (!DeleteKeyTree(key.get(), TrimNull(buffer)))
                break;
        }
        // The key is closed before the last delete, so this call no longer holds a handle to the
        // key it removes.
        key.close();
        // The result of this last delete is the result of the whole call, so a subkey that
        // remained makes it false.
        return RegDeleteKey(hKey, sKeyPath) == ERROR_SUCCESS;
    });
}

bool CRegistry::SetKeyDefaultValue(HKEY hKey, const std::string& sKeyPath, const std::string& sSubKey,
                                   const std::string& sValue) {
    return guarded([&] {
        ScopedKey key;
        // create opens the key, or makes it when it does not exist.
        if (!key.create(hKey, sKeyPath))
            return false;
        // sSubKey names the subkey whose default value receives sValue.
        const bool stored = RegSetValue(key.get(), sSubKey, REG_SZ, sValue.data(),
                                        static_cast<DWORD>(sValue.size())) == ERROR_SUCCESS;
        return stored;
    });
}

bool CRegistry::SetStringValue(HKEY hKey, const std::string& sKeyPath, const std::string& sValueName,
                               const std::string& sValue) {
    return guarded([&] {
        ScopedKey key;
        if (!key.create(hKey, sKeyPath))
            return false;
        // The text's characters, no terminating zero.
        const bool stored = RegSetValueEx(key.get(), sValueName, REG_SZ, bytes(sValue),
                                          static_cast<DWORD>(sValue.size())) == ERROR_SUCCESS;
        return stored;
    });
}

bool CRegistry::SetLongValue(HKEY hKey, const std::string& sKeyPath, const std::string& sValueName,
                             std::int32_t lValue) {
    return guarded([&] {
        ScopedKey key;
        if (!key.create(hKey, sKeyPath))
            return false;
        // The value is stored as REG_DWORD, four bytes, which GetLongValue reads back through its
        // REG_DWORD branch.
        const bool stored =
            RegSetValueEx(key.get(), sValueName, REG_DWORD, reinterpret_cast<const std::uint8_t*>(&lValue),
                          sizeof lValue) == ERROR_SUCCESS;
        return stored;
    });
}

bool CRegistry::SetBinaryValue(HKEY hKey, const std::string& sKeyPath, const std::string& sValueName,
                               const std::vector<std::uint8_t>& bValue) {
    return guarded([&] {
        ScopedKey key;
        if (!key.create(hKey, sKeyPath))
            return false;
        // An empty vector stores a zero-length value, which GetBinaryValue then rejects because of
        // its size of zero.
        const bool stored = RegSetValueEx(key.get(), sValueName, REG_BINARY, bValue.data(),
                                          static_cast<DWORD>(bValue.size())) == ERROR_SUCCESS;
        return stored;
    });
}

std::string CRegistry::TrimNull(const std::string& sText) {
    // The text is cut at the first zero, not the last, and a text with no zero is returned whole.
    const auto zero = sText.find('\0');
    return zero == std::string::npos ? sText : sText.substr(0, zero);
}

std::string LonWorksPathSetting() {
    // Each call uses a fresh CRegistry. A missing key or value gives the empty text.
    CRegistry registry;
    return registry.MachineSetting(kLonWorksKey, kLonWorksPathValue);
}

std::string LonWorksPathSettingOrRaise() {
    // Opening the key reaches the hive: one that cannot be used raises here,
    // where the registry class would swallow it.
    HKEY key = 0;
    // The key is only opened and closed here. A failing status is ignored, and the value itself is
    // then read through the guarded path.
    if (RegOpenKey(HKEY_LOCAL_MACHINE, kLonWorksKey, &key) == ERROR_SUCCESS)
        RegCloseKey(key);
    return LonWorksPathSetting();
}

} // namespace shell
