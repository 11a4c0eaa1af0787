/*
 * Keeps the process's creatable classes in one list, matched by ProgID without regard to case.
 * Registering a ProgID that is already present replaces its entry in place, so each ProgID appears
 * at most once. CreateObject looks the class up and wraps whatever its create function returns in
 * a handle with one reference.
 */
#include "platform/automation/class_factory.h"

#include "platform/runtime/runtime_errors.h"

#include <algorithm>
#include <cctype>

namespace platform::automation {

namespace {
std::vector<ClassInfo>& classes() {
    // Allocated once and never freed, so the list outlives the destructors of other statics.
    static auto* list = new std::vector<ClassInfo>();
    return *list;
}

bool sameName(const std::string& a, const std::string& b) {
    // Lengths are compared first; each char is cast to unsigned char because std::tolower is
    // undefined for negative values. So "Program.Class" matches "PROGRAM.CLASS".
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}
} // namespace

void registerClass(ClassInfo info) {
    auto& list = classes();
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const ClassInfo& c) { return sameName(c.progId, info.progId); });
    if (it != list.end())
        *it = std::move(info);
    else
        list.push_back(std::move(info));
}

// The pointer points into the list, so a later registerClass that appends can invalidate it.
const ClassInfo* findClass(const std::string& progId) {
    for (const auto& c : classes())
        if (sameName(c.progId, progId))
            return &c;
    return nullptr;
}

std::vector<ClassInfo> registeredClasses() {
    return classes();
}

ObjectRef CreateObject(const std::string& progId) {
    const ClassInfo* info = findClass(progId);
    // A class registered without a create function raises the same 429 as an unknown ProgID.
    if (!info || !info->create)
        runtime::raiseStandard(runtime::kErrCantCreateObject);
    return ObjectRef(info->create());
}

} // namespace platform::automation
