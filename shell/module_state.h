#pragma once
// Module state shared by the shell and the main window: one struct, so that a
// test (or a fresh plug-in process) puts all of it back with one call. The
// g_ names stay as references into it for the callers that read them.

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

struct ModuleState {
    // Whole seconds left on the one-second countdown: StartShortTimer sets it,
    // tmrShort's tick counts it down, waiting callers read it.
    std::int32_t ShortTimerCount = 0;
    // The main window's object server control, and the network (with its
    // first system) that the last networkName opened.
    std::shared_ptr<platform::lns::LcaObjectServer> ObjectServer;
    std::shared_ptr<platform::lns::Network> Network;
    std::shared_ptr<platform::lns::System> System;
    // A network and its system are open / the plug-in opened the object server.
    bool NetworkOpen = false;
    bool ObjectServerOpen = false;
    // The name of the open network, as the network database spells it.
    std::string NetworkName;
    // Live LNSPlugInAPI instances, one per director.
    std::int16_t PlugInInstances = 0;
    // A 16-character program ID a director set, else empty.
    std::string DevelopmentProgramId;
    // The object server runs as a remote client.
    bool RemoteClient = false;
    // The parts of the last object path (from 1; index 0 unused) and how many
    // of them are valid; entries beyond the count are never read.
    std::vector<std::string> PathParts;
    std::int16_t PathPartCount = 0;
    // Folder searched for XIF files.
    std::string XifDirectory;
    // Deregistration shows progress and asks questions.
    bool ShowProgress = false;
    // The resource check succeeded once in this process.
    bool CatalogChecked = false;
    // The system stayed OffNet after the plug-in tried to switch it OnNet.
    bool CannotConfigure = false;
};

// The one instance.
ModuleState& moduleState();
// Every field back at its start value.
void resetModuleState();

extern std::int32_t& g_ShortTimerCount;
extern std::shared_ptr<platform::lns::LcaObjectServer>& g_ObjectServer;
extern std::shared_ptr<platform::lns::Network>& g_Network;
extern std::shared_ptr<platform::lns::System>& g_System;
extern bool& g_NetworkOpen;
extern bool& g_ObjectServerOpen;
extern std::string& g_NetworkName;
extern std::int16_t& g_PlugInInstances;
extern std::string& g_DevelopmentProgramId;
extern bool& g_RemoteClient;
extern std::vector<std::string>& g_PathParts;
extern std::int16_t& g_PathPartCount;
extern std::string& g_XifDirectory;
extern bool& g_ShowProgress;
extern bool& g_CatalogChecked;
extern bool& g_CannotConfigure;

} // namespace shell
