#pragma once
// CRegistry: the program's way into the registry. Callers create one where
// they need it and drop it at their end. Text values under HKEY_LOCAL_MACHINE
// (MachineSetting) and under the plug-in's applet key below HKEY_CURRENT_USER
// (AppSetting), deletion of a key tree, and a walk over a key's subkeys.
//
// No member raises: reads report absence (and a hive that cannot be used) as
// the empty text, a failed let sets Err's number to 80040201 hexadecimal,
// deletions report False. A hive that cannot be used is also logged.

#include "platform/registry/registry.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

class CRegistry {
  public:
    // An open key that closes itself however the work on it ends, a hive
    // error raised in the middle included. Holds nothing when opening failed.
    class ScopedKey {
      public:
        using HKEY = platform::registry::HKEY;
        using DWORD = platform::registry::DWORD;

        ScopedKey() = default;
        ~ScopedKey() { close(); }
        ScopedKey(const ScopedKey&) = delete;
        ScopedKey& operator=(const ScopedKey&) = delete;

        // Each first closes what the key held, then reports whether the
        // registry call succeeded.
        bool open(HKEY parent, std::string_view path);
        bool open(HKEY parent, std::string_view path, DWORD access);
        // Creates the key and any missing keys above it.
        bool create(HKEY parent, std::string_view path);
        void close();

        HKEY get() const { return key_; }
        bool isOpen() const { return key_ != 0; }
        // The registry's answer to the last open or create, for a caller that
        // tells a missing key from one it may not open.
        platform::registry::LONG status() const { return status_; }

      private:
        bool hold(platform::registry::LONG status, HKEY key);
        HKEY key_ = 0;
        platform::registry::LONG status_ = platform::registry::ERROR_SUCCESS;
    };

    CRegistry() = default;
    // Closes the key of the last walk.
    ~CRegistry();
    CRegistry(const CRegistry&) = delete;
    CRegistry& operator=(const CRegistry&) = delete;

    // Starts a walk over the subkeys of sSection under HKEY_LOCAL_MACHINE:
    // the first subkey's name, empty when there is none or the key cannot be
    // opened. A walk still open is closed first.
    std::string FindFirstMachineKey(const std::string& sSection);
    // The next subkey's name, empty at the end.
    std::string GetNextMachineKey();

    // Below "SOFTWARE\LonWorks\LCA\Applets\<plug-in name>\" + sSection.
    std::string AppSetting(const std::string& sSection, const std::string& sKey);
    void AppSetting(const std::string& sSection, const std::string& sKey, const std::string& sSetting);

    // sKey empty names the key's default value.
    std::string MachineSetting(const std::string& sSection, const std::string& sKey);
    void MachineSetting(const std::string& sSection, const std::string& sKey, const std::string& sSetting);

    // True when the key and all its subkeys are gone.
    bool DeleteMachineKey(const std::string& sKey);

  private:
    using HKEY = platform::registry::HKEY;

    bool GetKeyDefaultValue(HKEY hKey, const std::string& sKeyPath, const std::string& sSubKey,
                            std::string& sValue);
    using DWORD = platform::registry::DWORD;

    // Opens the key and reads the value's type and size; false when either fails.
    static bool OpenAndProbe(ScopedKey& key, HKEY hKey, const std::string& sKeyPath,
                             const std::string& sValueName, DWORD& type, DWORD& size);
    bool GetStringValue(HKEY hKey, const std::string& sKeyPath, const std::string& sValueName,
                        std::string& sValue);
    bool GetBinaryValue(HKEY hKey, const std::string& sKeyPath, const std::string& sValueName,
                        std::vector<std::uint8_t>& bValue);
    bool GetLongValue(HKEY hKey, const std::string& sKeyPath, const std::string& sValueName,
                      std::int32_t& lValue);
    bool DeleteKey(HKEY hKey, const std::string& sKeyPath);
    bool DeleteKeyTree(HKEY hKey, const std::string& sKeyPath);
    bool SetKeyDefaultValue(HKEY hKey, const std::string& sKeyPath, const std::string& sSubKey,
                            const std::string& sValue);
    bool SetStringValue(HKEY hKey, const std::string& sKeyPath, const std::string& sValueName,
                        const std::string& sValue);
    bool SetLongValue(HKEY hKey, const std::string& sKeyPath, const std::string& sValueName,
                      std::int32_t lValue);
    bool SetBinaryValue(HKEY hKey, const std::string& sKeyPath, const std::string& sValueName,
                        const std::vector<std::uint8_t>& bValue);
    static std::string TrimNull(const std::string& sText);

    // Tests reach the private functions, which nothing in the program calls
    // yet, through this.
    friend struct CRegistryPrivateAccess;

    // Handle of the key FindFirstMachineKey opened, and the index of the next
    // subkey GetNextMachineKey asks for.
    std::int32_t m_EnumKey = 0;
    std::int32_t m_EnumIndex = 0;
};

// The LonWorks folder the registry names ("LonWorks Path" under
// HKEY_LOCAL_MACHINE\SOFTWARE\LonWorks), empty when it names none.
std::string LonWorksPathSetting();
// The same, but a registry that cannot be read raises its error (the hive's
// file and SQLite's reason) instead of reading as "names none".
std::string LonWorksPathSettingOrRaise();

} // namespace shell
