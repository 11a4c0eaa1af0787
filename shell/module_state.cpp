#include "shell/module_state.h"

#include "platform/lns/lns.h"

namespace shell {

namespace {
// A plain namespace-scope object, so the references below bind to it during
// constant initialisation, before any other unit's start-up code runs.
ModuleState g_State;
} // namespace

ModuleState& moduleState() {
    return g_State;
}

void resetModuleState() {
    g_State = ModuleState{};
}

std::int32_t& g_ShortTimerCount = g_State.ShortTimerCount;
std::shared_ptr<platform::lns::LcaObjectServer>& g_ObjectServer = g_State.ObjectServer;
std::shared_ptr<platform::lns::Network>& g_Network = g_State.Network;
std::shared_ptr<platform::lns::System>& g_System = g_State.System;
bool& g_NetworkOpen = g_State.NetworkOpen;
bool& g_ObjectServerOpen = g_State.ObjectServerOpen;
std::string& g_NetworkName = g_State.NetworkName;
std::int16_t& g_PlugInInstances = g_State.PlugInInstances;
std::string& g_DevelopmentProgramId = g_State.DevelopmentProgramId;
bool& g_RemoteClient = g_State.RemoteClient;
std::vector<std::string>& g_PathParts = g_State.PathParts;
std::int16_t& g_PathPartCount = g_State.PathPartCount;
std::string& g_XifDirectory = g_State.XifDirectory;
bool& g_ShowProgress = g_State.ShowProgress;
bool& g_CatalogChecked = g_State.CatalogChecked;
bool& g_CannotConfigure = g_State.CannotConfigure;

} // namespace shell
