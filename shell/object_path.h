#pragma once
// The object path a director sends with a command: its parts, and the LNS
// object it names for an object type id.

#include <cstdint>
#include <memory>
#include <string>

namespace platform::lns {
class LnsObject;
}

namespace shell {

// Splits the path at "/" into g_PathParts; an empty part ends the list, so
// nothing after a leading "/" or a "//" becomes a part. Returns the count.
std::int16_t SplitObjectPath(const std::string& objectName);

// Part n (from 1), "" outside 1..g_PathPartCount. With afterColon, the text
// after the part's first ":" when that is not empty ("Floor:East" gives "East").
std::string PathPart(std::int16_t n, bool afterColon);

// The object that the last split path names for the object type id, or
// nothing; never raises.
std::shared_ptr<platform::lns::LnsObject> GetObjectByType(std::int16_t objectType);

} // namespace shell
