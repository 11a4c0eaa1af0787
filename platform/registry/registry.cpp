/*
 * Carries out the Reg* calls on the current hive. Every call except RegCloseKey takes the
 * process-wide call lock, fetches Hive::current() and runs in one read or write transaction of its
 * own. Handles other than the three roots are numbers in a process-local map that ties each to a
 * hive file and a key row; resolve() turns a handle into a row and walk() follows a subkey path
 * below it. A change also builds a pending record entry inside its transaction, reading the key's
 * path only while a listener is attached, and that entry is recorded once hive.write() has
 * returned.
 */
#include "platform/registry/registry.h"

#include "platform/registry/hive.h"
#include "platform/registry/registry_record.h"
#include "platform/runtime/platform_root.h"

#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace platform::registry {

using detail::Hive;
using detail::KeyId;

namespace {

constexpr const char* kHiveFileName = "registry.sqlite";

// Only these four types have names; for any other type the caller writes the type's decimal number
// instead.
const char* typeName(DWORD type) {
    switch (type) {
    case REG_NONE:
        return "REG_NONE";
    case REG_SZ:
        return "REG_SZ";
    case REG_BINARY:
        return "REG_BINARY";
    case REG_DWORD:
        return "REG_DWORD";
    default:
        return nullptr;
    }
}

// Example: REG_DWORD bytes {0x10, 0x27, 0, 0} are read from the last byte to the first as a
// little-endian number, 0x2710, giving "10000". A REG_DWORD whose size is not 4, and every other
// type, prints its bytes as decimals separated by TAB, so {1, 255} gives "1\t255".
std::string dataText(DWORD type, const std::uint8_t* data, DWORD size) {
    if (type == REG_SZ) {
        std::string text(reinterpret_cast<const char*>(data), size);
        return text.substr(0, text.find('\0'));
    }
    if (type == REG_DWORD && size == 4) {
        std::uint32_t number = 0;
        for (int i = 3; i >= 0; --i)
            number = (number << 8) | data[i];
        return std::to_string(number);
    }
    std::string text;
    for (DWORD i = 0; i < size; ++i)
        text += (i ? "\t" : "") + std::to_string(data[i]);
    return text;
}

// A write for the record, made inside the write's transaction (where the
// key's path can be read) and recorded once the transaction committed. It
// costs one load while nobody listens; the path is looked up only for a
// listener.
using PendingWrite = std::optional<runtime::RecordedCall>;

// Returns nothing at all while no listener is attached, so keyPath() is never queried in that
// case.
PendingWrite keyWrite(Hive& hive, const char* operation, KeyId key,
                      std::optional<std::string_view> valueName = {}) {
    if (!registryRecord().listening())
        return std::nullopt;
    std::string path = hive.keyPath(key);
    if (valueName)
        path += "\\" + std::string(*valueName);
    return runtime::RecordedCall{operation, path, "", ""};
}

// The type becomes its name or its decimal number, and a null `data` leaves the argument empty.
PendingWrite valueWrite(Hive& hive, const char* operation, KeyId key, std::string_view valueName, DWORD type,
                        const std::uint8_t* data, DWORD size) {
    if (!registryRecord().listening())
        return std::nullopt;
    const char* name = typeName(type);
    return runtime::RecordedCall{operation, hive.keyPath(key) + "\\" + std::string(valueName),
                                 name ? name : std::to_string(type), data ? dataText(type, data, size) : ""};
}

void recordCommitted(const PendingWrite& write) {
    if (write)
        registryRecord().record(write->operation, write->objectName, write->argumentType, write->argument);
}

// An open key: the row it names in the hive it was opened in.
struct OpenKey {
    std::filesystem::path hive;
    KeyId id = 0;
};

// Serialises the calls of this process and guards openKeys() and the handle counter in
// addHandle().
std::mutex& callLock() {
    static std::mutex m;
    return m;
}

// Handles live only in this process. Each one remembers the file of its hive, so a handle opened
// under another $LNS_ROOT no longer resolves after the root changes.
std::map<HKEY, OpenKey>& openKeys() {
    static std::map<HKEY, OpenKey> keys;
    return keys;
}

// The caller must hold callLock(), because `next` is shared. Handles count 1, 2, … up to
// 0x3fffffff and then wrap to 1, skipping any number that is still open. As a signed 32-bit value
// the counter never reaches 0 or the root handles, which are negative.
HKEY addHandle(const Hive& hive, KeyId id) {
    static HKEY next = 0;
    do {
        next = next >= 0x3fffffff ? 1 : next + 1;
    } while (openKeys().count(next));
    openKeys()[next] = OpenKey{hive.file(), id};
    return next;
}

const char* rootName(HKEY key) {
    switch (key) {
    case HKEY_CLASSES_ROOT:
        return "HKEY_CLASSES_ROOT";
    case HKEY_CURRENT_USER:
        return "HKEY_CURRENT_USER";
    case HKEY_LOCAL_MACHINE:
        return "HKEY_LOCAL_MACHINE";
    default:
        return nullptr;
    }
}

// The key row a handle stands for, or the status code explaining why none.
struct Resolved {
    LONG status = ERROR_SUCCESS;
    KeyId id = 0;
};

// A root is looked up by its name on every call, and a hive without that root row answers
// ERROR_INVALID_HANDLE. A handle that is unknown, or that belongs to another hive file, is also
// invalid. A handle whose row has since been removed answers ERROR_KEY_DELETED.
Resolved resolve(Hive& hive, HKEY key) {
    if (const char* name = rootName(key)) {
        const auto id = hive.root(name);
        return id ? Resolved{ERROR_SUCCESS, *id} : Resolved{ERROR_INVALID_HANDLE, 0};
    }
    const auto it = openKeys().find(key);
    if (it == openKeys().end() || it->second.hive != hive.file())
        return {ERROR_INVALID_HANDLE, 0};
    if (!hive.exists(it->second.id))
        return {ERROR_KEY_DELETED, 0};
    return {ERROR_SUCCESS, it->second.id};
}

// Walks `path` below the resolved key; creates what is missing when asked.
Resolved walk(Hive& hive, HKEY key, std::string_view path, bool create) {
    Resolved r = resolve(hive, key);
    if (r.status != ERROR_SUCCESS)
        return r;
    for (const auto part : detail::splitKeyPath(path)) {
        auto next = hive.child(r.id, part);
        if (!next && !create)
            return {ERROR_FILE_NOT_FOUND, 0};
        r.id = next ? *next : hive.createChild(r.id, part);
    }
    return r;
}

// Runs one call against the current hive in a transaction of its own.
template <class F> LONG inRead(F&& call) {
    std::lock_guard lock(callLock());
    Hive& hive = Hive::current();
    LONG status = ERROR_SUCCESS;
    hive.read([&] { status = call(hive); });
    return status;
}

// The same for a change: call(hive, pending) sets `pending` to the write
// it made, which is recorded once the transaction committed.
template <class F> LONG inWrite(F&& call) {
    PendingWrite pending;
    LONG status = ERROR_SUCCESS;
    {
        std::lock_guard lock(callLock());
        Hive& hive = Hive::current();
        hive.write([&] { status = call(hive, pending); });
    }
    recordCommitted(pending);
    return status;
}

// `*result` is zeroed first, so every failure after the null check leaves 0 behind. A create runs
// in a write transaction and records "RegCreateKey" even when the key already existed. A plain
// open runs in a read transaction and passes a pending entry that is thrown away.
LONG openKey(HKEY key, std::string_view subKey, HKEY* result, bool create) {
    if (!result)
        return ERROR_INVALID_PARAMETER;
    *result = 0;
    const auto call = [&](Hive& hive, PendingWrite& pending) {
        const Resolved r = walk(hive, key, subKey, create);
        if (r.status != ERROR_SUCCESS)
            return r.status;
        if (create)
            pending = keyWrite(hive, "RegCreateKey", r.id);
        // The roots open as themselves, as the original platform did.
        *result = rootName(key) && detail::splitKeyPath(subKey).empty() ? key : addHandle(hive, r.id);
        return ERROR_SUCCESS;
    };
    if (create)
        return inWrite(call);
    return inRead([&](Hive& hive) {
        PendingWrite none;
        return call(hive, none);
    });
}

} // namespace

// The record is a function-local static, one for the whole process.
runtime::FaultInjector& registryRecord() {
    static runtime::FaultInjector record("Registry");
    return record;
}

std::filesystem::path hiveFile() {
    return runtime::platformRoot() / kHiveFileName;
}

LONG RegOpenKey(HKEY key, std::string_view subKey, HKEY* result) {
    return openKey(key, subKey, result, false);
}

// The options and the access mask are ignored; the call opens the key exactly as RegOpenKey does.
LONG RegOpenKeyEx(HKEY key, std::string_view subKey, DWORD /*options*/, DWORD /*samDesired*/, HKEY* result) {
    return openKey(key, subKey, result, false);
}

LONG RegCreateKey(HKEY key, std::string_view subKey, HKEY* result) {
    return openKey(key, subKey, result, true);
}

// Closing a root always succeeds. Closing another handle only drops it from the map, so a second
// close of the same handle answers ERROR_INVALID_HANDLE.
LONG RegCloseKey(HKEY key) {
    std::lock_guard lock(callLock());
    if (rootName(key))
        return ERROR_SUCCESS;
    return openKeys().erase(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

// `*type` is written even when ERROR_MORE_DATA follows. Example: a 6-byte value read with `*size`
// 4 sets `*size` to 6, copies nothing and answers ERROR_MORE_DATA. A null `data` is the probe:
// only the type and size are filled in.
LONG RegQueryValueEx(HKEY key, std::string_view valueName, DWORD* type, std::uint8_t* data, DWORD* size) {
    if (data && !size)
        return ERROR_INVALID_PARAMETER;
    return inRead([&](Hive& hive) {
        const Resolved r = resolve(hive, key);
        if (r.status != ERROR_SUCCESS)
            return r.status;
        const auto value = hive.value(r.id, valueName);
        if (!value)
            return ERROR_FILE_NOT_FOUND;
        if (type)
            *type = value->type;
        const auto needed = static_cast<DWORD>(value->data.size());
        if (data && *size < needed) {
            *size = needed;
            return ERROR_MORE_DATA;
        }
        if (data && needed)
            std::memcpy(data, value->data.data(), needed);
        if (size)
            *size = needed;
        return ERROR_SUCCESS;
    });
}

// A null `data` with size 0 stores an empty value. The record entry is built after setValue() but
// still inside the transaction.
LONG RegSetValueEx(HKEY key, std::string_view valueName, DWORD type, const std::uint8_t* data, DWORD size) {
    if (!data && size)
        return ERROR_INVALID_PARAMETER;
    return inWrite([&](Hive& hive, PendingWrite& pending) {
        const Resolved r = resolve(hive, key);
        if (r.status != ERROR_SUCCESS)
            return r.status;
        hive.setValue(r.id, valueName, type, data, size);
        pending = valueWrite(hive, "RegSetValueEx", r.id, valueName, type, data, size);
        return ERROR_SUCCESS;
    });
}

// The entry is built after the value has gone; the key itself, and so its path, is still there.
LONG RegDeleteValue(HKEY key, std::string_view valueName) {
    return inWrite([&](Hive& hive, PendingWrite& pending) {
        const Resolved r = resolve(hive, key);
        if (r.status != ERROR_SUCCESS)
            return r.status;
        if (!hive.removeValue(r.id, valueName))
            return ERROR_FILE_NOT_FOUND;
        pending = keyWrite(hive, "RegDeleteValue", r.id, valueName);
        return ERROR_SUCCESS;
    });
}

// Stored bytes are cut at their first zero, and the count includes the terminator. A subkey
// without a default value reads as "" with size 1. The subkey must already exist, because the walk
// does not create.
LONG RegQueryValue(HKEY key, std::string_view subKey, char* data, LONG* size) {
    if (data && !size)
        return ERROR_INVALID_PARAMETER;
    return inRead([&](Hive& hive) {
        const Resolved r = walk(hive, key, subKey, false);
        if (r.status != ERROR_SUCCESS)
            return r.status;
        std::string text;
        if (const auto value = hive.value(r.id, "")) {
            text.assign(value->data.begin(), value->data.end());
            text.resize(std::strlen(text.c_str()));
        }
        const auto needed = static_cast<LONG>(text.size() + 1);
        if (data && *size < needed) {
            *size = needed;
            return ERROR_MORE_DATA;
        }
        if (data)
            std::memcpy(data, text.c_str(), text.size() + 1);
        if (size)
            *size = needed;
        return ERROR_SUCCESS;
    });
}

// Exactly `size` bytes are stored, with no terminator added; the walk creates any missing keys of
// the path.
LONG RegSetValue(HKEY key, std::string_view subKey, DWORD type, const char* data, DWORD size) {
    if (type != REG_SZ || (!data && size))
        return ERROR_INVALID_PARAMETER;
    return inWrite([&](Hive& hive, PendingWrite& pending) {
        const Resolved r = walk(hive, key, subKey, true);
        if (r.status != ERROR_SUCCESS)
            return r.status;
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(data);
        hive.setValue(r.id, "", REG_SZ, bytes, size);
        pending = valueWrite(hive, "RegSetValue", r.id, "", REG_SZ, bytes, size);
        return ERROR_SUCCESS;
    });
}

// The name plus its terminating zero must fit into `nameSize`. Unlike the query calls,
// ERROR_MORE_DATA reports no needed size back.
LONG RegEnumKey(HKEY key, DWORD index, char* name, DWORD nameSize) {
    if (!name)
        return ERROR_INVALID_PARAMETER;
    return inRead([&](Hive& hive) {
        const Resolved r = resolve(hive, key);
        if (r.status != ERROR_SUCCESS)
            return r.status;
        const auto child = hive.childAt(r.id, index);
        if (!child)
            return ERROR_NO_MORE_ITEMS;
        if (nameSize < child->size() + 1)
            return ERROR_MORE_DATA;
        std::memcpy(name, child->c_str(), child->size() + 1);
        return ERROR_SUCCESS;
    });
}

// An empty path deletes `key` itself; a handle to it then resolves to ERROR_KEY_DELETED. Roots and
// keys that still have subkeys are refused before anything changes.
LONG RegDeleteKey(HKEY key, std::string_view subKey) {
    return inWrite([&](Hive& hive, PendingWrite& pending) {
        const Resolved r = walk(hive, key, subKey, false);
        if (r.status != ERROR_SUCCESS)
            return r.status;
        if (hive.isRoot(r.id) || hive.hasChildren(r.id))
            return ERROR_ACCESS_DENIED;
        // Its path is read before the row goes.
        pending = keyWrite(hive, "RegDeleteKey", r.id);
        hive.removeKey(r.id);
        return ERROR_SUCCESS;
    });
}

} // namespace platform::registry
