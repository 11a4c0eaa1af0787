#pragma once
// The class factory: creatable classes are registered by ProgID, and a client
// creates an object by naming it. The transport between a client and the
// server stays outside the classes, so a client in another process can be
// added without touching them.

#include "platform/automation/object_ref.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::automation {

struct ClassInfo {
    std::string progId;      // "Program.Class"
    std::string clsid;       // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"
    std::string description; // shown as the class's name in the registry
    std::function<std::unique_ptr<AutomationObject>()> create;
};

// Registers (or replaces) a class in this process.
void registerClass(ClassInfo info);
// The class of that ProgID (compared without case); null when none.
const ClassInfo* findClass(const std::string& progId);
std::vector<ClassInfo> registeredClasses();

// Creates an object of the class with one reference. An unknown ProgID raises
// 429 ("ActiveX component can't create object"); an error of the class's
// initialisation passes to the caller.
ObjectRef CreateObject(const std::string& progId);

} // namespace platform::automation
