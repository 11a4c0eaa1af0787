/*
 * Writes, removes and reads back the registration of automation classes under HKEY_CLASSES_ROOT,
 * and picks the server's own switch out of the command line. serveSelfRegistration asks
 * findServerSwitch for the switch. It then runs RegisterServer or UnregisterServer over every
 * class that registeredClasses() returns. Registration writes each parent key before its subkeys,
 * and removal deletes them in the reverse order. A refused write raises PlatformError, while
 * removing a key that is already gone counts as success.
 */
#include "platform/automation/server_registration.h"

#include "platform/registry/registry.h"
#include "platform/runtime/platform_error.h"

#include <algorithm>
#include <cctype>

namespace platform::automation {

namespace {
using namespace platform::registry;

constexpr const char* kSource = "Automation";
constexpr const char* kClsidKey = "CLSID\\";
constexpr const char* kProgIdSubKey = "\\ProgID";
constexpr const char* kServerSubKey = "\\LocalServer32";
constexpr const char* kClsidSubKey = "\\Clsid";

void setDefault(const std::string& key, const std::string& value) {
    // The length passed counts the terminating NUL, so "Foo" is written with size 4.
    LONG rc =
        RegSetValue(HKEY_CLASSES_ROOT, key, REG_SZ, value.c_str(), static_cast<DWORD>(value.size() + 1));
    if (rc != ERROR_SUCCESS)
        throw runtime::PlatformError(rc, kSource, "Cannot write the class registration key " + key);
}

std::string readDefault(const std::string& key) {
    LONG size = 0;
    // The first query passes no buffer and only learns the size. A failed query or a size of zero
    // or less gives an empty string, which callers read as "not registered".
    if (RegQueryValue(HKEY_CLASSES_ROOT, key, nullptr, &size) != ERROR_SUCCESS || size <= 0)
        return {};
    std::string text(static_cast<std::size_t>(size), '\0');
    if (RegQueryValue(HKEY_CLASSES_ROOT, key, text.data(), &size) != ERROR_SUCCESS)
        return {};
    // The reported size includes the terminator, so the text is cut at the first NUL: a size of 4
    // for "Foo" leaves "Foo\0", which becomes "Foo".
    text.resize(text.find('\0') == std::string::npos ? text.size() : text.find('\0'));
    return text;
}

// Keys with subkeys cannot be deleted, so the leaves go first.
void removeKey(const std::string& key) {
    LONG rc = RegDeleteKey(HKEY_CLASSES_ROOT, key);
    // A missing key is accepted, so unregistering a class that was never registered, or
    // unregistering it twice, does not raise.
    if (rc != ERROR_SUCCESS && rc != ERROR_FILE_NOT_FOUND)
        throw runtime::PlatformError(rc, kSource, "Cannot remove the class registration key " + key);
}

std::string lower(std::string text) {
    // Each char goes through unsigned char before tolower, because passing a negative char value
    // to tolower is undefined.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
} // namespace

void RegisterServer(const ClassInfo& info, const std::filesystem::path& serverFile) {
    const std::string clsidKey = kClsidKey + info.clsid;
    // The ProgID keys go first and the CLSID keys after, so every subkey is written below a key
    // that already exists.
    setDefault(info.progId, info.description);
    setDefault(info.progId + kClsidSubKey, info.clsid);
    setDefault(clsidKey, info.description);
    setDefault(clsidKey + kProgIdSubKey, info.progId);
    setDefault(clsidKey + kServerSubKey, serverFile.string());
}

void UnregisterServer(const ClassInfo& info) {
    const std::string clsidKey = kClsidKey + info.clsid;
    removeKey(info.progId + kClsidSubKey);
    removeKey(info.progId);
    removeKey(clsidKey + kProgIdSubKey);
    removeKey(clsidKey + kServerSubKey);
    removeKey(clsidKey);
}

std::string registeredServer(const std::string& progId) {
    // The lookup takes two steps: from the ProgID to its CLSID, then from that CLSID to the
    // LocalServer32 path.
    std::string clsid = readDefault(progId + kClsidSubKey);
    if (clsid.empty())
        return {};
    return readDefault(kClsidKey + clsid + kServerSubKey);
}

ServerSwitch findServerSwitch(const std::vector<std::string>& args) {
    for (const auto& arg : args) {
        // Arguments are compared in lower case, and a leading "-" is turned into "/", so
        // "-RegServer" matches "/regserver". The first argument that matches decides:
        // {"/automation", "/regserver"} gives Automation.
        std::string a = lower(arg);
        if (!a.empty() && a[0] == '-')
            a[0] = '/';
        if (a == kRegServerSwitch)
            return ServerSwitch::RegServer;
        if (a == kUnregServerSwitch)
            return ServerSwitch::UnregServer;
        if (a == kAutomationSwitch)
            return ServerSwitch::Automation;
    }
    return ServerSwitch::None;
}

bool serveSelfRegistration(const std::vector<std::string>& args, const std::filesystem::path& serverFile) {
    switch (findServerSwitch(args)) {
    case ServerSwitch::RegServer:
        for (const auto& info : registeredClasses())
            RegisterServer(info, serverFile);
        return true;
    case ServerSwitch::UnregServer:
        for (const auto& info : registeredClasses())
            UnregisterServer(info);
        return true;
    // Automation and None return false, so the caller goes on to run normally.
    default:
        return false;
    }
}

} // namespace platform::automation
