#pragma once
// The object server's two events. LcaObjectServer::setEventSink receives them;
// the program posts them to its event loop so a handler never runs inside an
// object server call.

#include <cstdint>
#include <string>

namespace platform::lns {

struct LnsEvent {
    enum class Kind { Refresh, MonitorUpdate };
    Kind kind = Kind::Refresh;
    // MonitorUpdate only.
    std::int32_t tag = 0;
    std::string value;
    std::string objectName;
};

} // namespace platform::lns
