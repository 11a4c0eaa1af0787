#include "shell/module_state.h"

#include "platform/lns/lns.h"

namespace shell {

std::int32_t g_ShortTimerCount = 0;

std::shared_ptr<platform::lns::LcaObjectServer> g_ObjectServer;
std::shared_ptr<platform::lns::Network> g_Network;
std::shared_ptr<platform::lns::System> g_System;
bool g_NetworkOpen = false;
bool g_ObjectServerOpen = false;
std::string g_NetworkName;
std::int16_t g_PlugInInstances = 0;
std::string g_DevelopmentProgramId;
bool g_RemoteClient = false;
std::vector<std::string> g_PathParts;
std::int16_t g_PathPartCount = 0;
std::string g_XifDirectory;
bool g_ShowProgress = false;
bool g_CatalogChecked = false;
bool g_CannotConfigure = false;

} // namespace shell
