#pragma once
// The one main window of the process, loaded on first reference: fMain()
// loads it through the factory the main window registered (its load handler
// runs; it is not shown). A reference made while it loads (a log line written
// by its load handler) gets the loading window: it is never loaded twice.

#include "shell/main_window_port.h"

#include <functional>
#include <memory>

namespace shell {

using MainWindowFactory = std::function<std::unique_ptr<MainWindowPort>()>;

// Registers the factory (the main window does so at start-up) and returns
// the one it replaces.
MainWindowFactory setMainWindowFactory(MainWindowFactory factory);

// The main window, loading it when needed. Raises error 91 when no factory
// is registered.
MainWindowPort& fMain();

// Whether it is loaded (or loading), without loading it.
bool fMainLoaded();
MainWindowPort* fMainIfLoaded();

// Unloads the window if loaded and forgets the instance (tests, process end).
void dropMainWindow();

// What a click on the About button or menu entry opens (the About window
// registers itself here).
void setAboutOpener(std::function<void()> opener);
void openAbout();

} // namespace shell
