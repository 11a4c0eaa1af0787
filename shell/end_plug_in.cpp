/*
 * Makes sure the plug-in's end runs once at a time, using a flag that EndPlugIn holds while
 * fMain().EndPlugIn runs. Also closes and releases the shared system, network and object server,
 * ignoring every error.
 */
#include "shell/end_plug_in.h"

#include "platform/lns/lns.h"
#include "shell/f_main_access.h"
#include "shell/module_state.h"

namespace shell {

namespace {
bool g_Ending = false;

template <class F> void ignoring(F&& statement) {
    try {
        statement();
    } catch (...) {
    }
}
} // namespace

void EndPlugIn() {
    if (g_Ending)
        return;
    g_Ending = true;
    // Clears the flag on every exit, an exception from fMain included, so a later end can run.
    struct Reset {
        ~Reset() { g_Ending = false; }
    } reset;
    fMain().EndPlugIn();
}

bool EndingPlugIn() {
    return g_Ending;
}

void CloseSharedObjects() {
    ignoring([] {
        if (g_System && g_System->IsOpen())
            g_System->Close();
    });
    // Released whether or not the close succeeded.
    g_System.reset();
    ignoring([] {
        if (g_Network && g_Network->IsOpen())
            g_Network->Close();
    });
    g_Network.reset();
    ignoring([] {
        if (g_ObjectServer && g_ObjectServer->IsOpen())
            g_ObjectServer->Close();
    });
    // The flags are cleared even if the closes above failed.
    g_ObjectServerOpen = false;
    g_NetworkOpen = false;
}

} // namespace shell
