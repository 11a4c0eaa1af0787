#pragma once
// What a process needs to host the plug-in: the automation class in the
// class factory, the main window with its object server control, the
// application title, and (when there is a display) the Qt front end.

namespace platform::ui::qt {
class QtFrontEnd;
}

namespace program {

// Once per process; later calls do nothing.
void preparePlugInProcess();

// A display a person can answer on: the Qt platform named in QT_QPA_PLATFORM
// unless it draws nowhere (offscreen, minimal), else an X or Wayland display.
bool hasDisplay();

// Starts the Qt front end once; false when this build has none.
bool startFrontEnd();

// The Qt front end startFrontEnd started, else null.
platform::ui::qt::QtFrontEnd* frontEnd();

// Runs the event loop until the process ends (through EndPlugIn).
int runEventLoop();

} // namespace program
