#pragma once
// Module state shared by the shell and the main window.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::lns {
class LcaObjectServer;
class Network;
class System;
} // namespace platform::lns

namespace shell {

// Whole seconds left on the one-second countdown: StartShortTimer sets it,
// tmrShort's tick counts it down, waiting callers read it.
extern std::int32_t g_ShortTimerCount;

// The main window's object server control, and the network (with its first
// system) that the last networkName opened.
extern std::shared_ptr<platform::lns::LcaObjectServer> g_ObjectServer;
extern std::shared_ptr<platform::lns::Network> g_Network;
extern std::shared_ptr<platform::lns::System> g_System;
// A network and its system are open / the plug-in opened the object server.
extern bool g_NetworkOpen;
extern bool g_ObjectServerOpen;
// The name of the open network, as the network database spells it.
extern std::string g_NetworkName;
// Live LNSPlugInAPI instances, one per director.
extern std::int16_t g_PlugInInstances;
// A 16-character program ID a director set, else empty.
extern std::string g_DevelopmentProgramId;
// The object server runs as a remote client.
extern bool g_RemoteClient;
// The parts of the last object path (from 1; index 0 unused) and how many
// of them are valid; entries beyond the count are never read.
extern std::vector<std::string> g_PathParts;
extern std::int16_t g_PathPartCount;
// Folder searched for XIF files.
extern std::string g_XifDirectory;
// Deregistration shows progress and asks questions.
extern bool g_ShowProgress;
// The resource check succeeded once in this process.
extern bool g_CatalogChecked;
// The system stayed OffNet after the plug-in tried to switch it OnNet.
extern bool g_CannotConfigure;

} // namespace shell
