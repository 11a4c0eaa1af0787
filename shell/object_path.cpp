/*
 * Splits a director's object path into the shared g_PathParts and g_PathPartCount, then turns an
 * object type id into an LNS object by walking down from the open network or system through the
 * parts at the end of the path. SplitObjectPath must run first, because PathPart and
 * GetObjectByType only read what the last split left behind. Each lookup step goes through
 * checked, so a missing link raises inside resolve, and GetObjectByType turns that into an empty
 * pointer.
 */
#include "shell/object_path.h"

#include "platform/lns/lns.h"
#include "platform/runtime/checked_ref.h"
#include "shell/m_main.h"
#include "shell/module_state.h"

#include <limits>

namespace shell {

namespace {
constexpr const char* kPathSeparator = "/";
constexpr const char* kNameSeparator = ":";

using platform::runtime::checked;
using Object = std::shared_ptr<platform::lns::LnsObject>;

// Looks up a subsystem of the open system by name, and raises through checked when g_System or its
// subsystem collection is empty.
std::shared_ptr<platform::lns::Subsystem> subsystem(const std::string& name) {
    return checked(checked(g_System).Subsystems()).Item(name);
}

std::shared_ptr<platform::lns::AppDevice> device(const std::string& subsystemName, const std::string& name) {
    return checked(checked(subsystem(subsystemName)).AppDevices()).Item(name);
}

// The last three parts are read with afterColon, so "Floor:East" is looked up as "East". A part
// before the first one comes back as "". For example, "Net/Sub/Dev" gives last "Dev" and second
// "Sub", so id 7 looks up device Dev in subsystem Sub.
Object resolve(std::int16_t objectType) {
    const std::string last = PathPart(g_PathPartCount, true);
    const std::string second = PathPart(static_cast<std::int16_t>(g_PathPartCount - 1), true);
    const std::string third = PathPart(static_cast<std::int16_t>(g_PathPartCount - 2), true);
    switch (objectType) {
    case 1:
        return g_Network;
    case 2:
        return checked(g_ObjectServer).Networks();
    case 3:
        return g_System;
    case 4:
        return checked(g_Network).Systems();
    case 5:
        return subsystem(last);
    case 6:
        return checked(subsystem(last)).Subsystems();
    case 7:
        return device(second, last);
    case 8:
        return checked(subsystem(last)).AppDevices();
    // Ids 19 and 28 take the device from the second-to-last part and its subsystem from the
    // third-to-last part; id 28 then picks the LonMark object that the last part names.
    case 19:
        return checked(device(third, second)).Interface();
    case 21:
        return checked(g_System).TemplateLibrary();
    case 28:
        return checked(checked(checked(device(third, second)).Interface()).LonMarkObjects()).Item(last);
    case 29:
        return checked(checked(device(second, last)).Interface()).LonMarkObjects();
    case 36:
        return checked(checked(checked(g_System).TemplateLibrary()).DeviceTemplates()).Item(last);
    case 37:
        return checked(checked(g_System).TemplateLibrary()).DeviceTemplates();
    default:
        // Routers, channels, subnets, connections, the other template kinds,
        // network service devices, the system's error and recovery status are
        // not kept by our object server: those ids (9, 10, 12, 13, 16 to 18,
        // 32 to 35, 38, 39, 41 to 44, 52) give nothing, as a failing step
        // would; so does every id the table leaves out.
        return nullptr;
    }
}
} // namespace

// The count is reset before splitting, so parts left from an earlier, longer path are never read;
// the vector grows but never shrinks. For "A/B" the loop stores part 1 "A" and part 2 "B", then
// splitting the empty rest gives "" and ends the loop.
std::int16_t SplitObjectPath(const std::string& objectName) {
    g_PathPartCount = 0;
    std::string rest;
    std::string part = SplitAt(objectName, kPathSeparator, rest);
    while (!part.empty()) {
        // The count is 16 bits wide, as directors were promised.
        if (g_PathPartCount == std::numeric_limits<std::int16_t>::max())
            platform::runtime::raiseStandard(platform::runtime::kErrOverflow);
        ++g_PathPartCount;
        // Index 0 stays unused, so the vector needs count + 1 slots.
        if (g_PathParts.size() < static_cast<std::size_t>(g_PathPartCount) + 1)
            g_PathParts.resize(static_cast<std::size_t>(g_PathPartCount) + 1);
        g_PathParts[static_cast<std::size_t>(g_PathPartCount)] = part;
        // rest is passed both as the text and as the output, which SplitAt allows.
        part = SplitAt(rest, kPathSeparator, rest);
    }
    return g_PathPartCount;
}

std::string PathPart(std::int16_t n, bool afterColon) {
    // The size check also keeps the read inside the vector if the count ever exceeds the stored
    // parts.
    if (n < 1 || n > g_PathPartCount || static_cast<std::size_t>(n) >= g_PathParts.size())
        return "";
    std::string part = g_PathParts[static_cast<std::size_t>(n)];
    if (afterColon) {
        std::string rest;
        // The text before the colon is discarded and only rest is used, so a part with no colon,
        // or one ending in a colon such as "Floor:", keeps its whole text.
        SplitAt(part, kNameSeparator, rest);
        if (!rest.empty())
            return rest;
    }
    return part;
}

std::shared_ptr<platform::lns::LnsObject> GetObjectByType(std::int16_t objectType) {
    // Every failing lookup or checked step raises inside resolve; catching everything here is what
    // keeps GetObjectByType from raising.
    try {
        return resolve(objectType);
    } catch (...) {
        return nullptr;
    }
}

} // namespace shell
