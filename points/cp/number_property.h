#pragma once
// The read and write of the two time properties (SCPT_time_sec,
// SCPTbypassTime): the value text whatever its format, converted whole to a
// number, and the number put back. A failure is logged as
// "Error-" description " Line 0 " where, and the value stays.

#include "platform/lns/lns.h"
#include "points/common/bound_object.h"

#include <string>

namespace points::cp {

void readNumber(const BoundObject<platform::lns::ConfigProperty>& cp, double& value,
                const std::string& where);
void writeNumber(const BoundObject<platform::lns::ConfigProperty>& cp, double value,
                 const std::string& where);

} // namespace points::cp
