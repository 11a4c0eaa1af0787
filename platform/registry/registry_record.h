#pragma once
// The registry's write record, for tests: the call record of the platform's
// other components (platform/runtime/fault_injector.h), one for the process
// as the hive's connection is. It keeps the writes the hive carried out, in
// order; it looks at no rules.
//
//   operation        objectName                         argumentType  argument
//   "RegCreateKey"   the key's path                     ""            ""
//   "RegSetValueEx"  the key's path, "\", value name    "REG_SZ" ...  the data
//   "RegSetValue"    the subkey's path, "\"             "REG_SZ"      the text
//   "RegDeleteValue" the key's path, "\", value name    ""            ""
//   "RegDeleteKey"   the key's path                     ""            ""
//
// A path starts at its root ("HKEY_LOCAL_MACHINE\SOFTWARE\LonWorks"); the
// default value has the empty name, so its path ends in "\". The data reads
// as the text up to its first zero for REG_SZ, the decimal number for
// REG_DWORD, and the decimal bytes separated by TAB for the other types,
// whose names are "REG_NONE", "REG_BINARY" or the type's number.

#include "platform/runtime/fault_injector.h"

namespace platform::registry {

runtime::FaultInjector& registryRecord();

} // namespace platform::registry
