#pragma once
// The end of the plug-in. fMain.EndPlugIn does the work; the shell's callers
// (the release of the last instance, the register dialog) go through
// EndPlugIn() here, which runs it once: a release inside it that drops the
// last instance does not start it again.

namespace shell {

// Runs fMain.EndPlugIn unless it is running already.
void EndPlugIn();
// True while EndPlugIn runs.
bool EndingPlugIn();

// What EndPlugIn does to the shell's state, ignoring every error: closes
// g_System when it is set and open and releases it, the same with
// g_Network, closes the object server when it is open, and sets
// g_ObjectServerOpen and g_NetworkOpen to False.
void CloseSharedObjects();

} // namespace shell
