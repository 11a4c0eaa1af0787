/*
 * Keeps the single main window behind fMain, which creates and loads it on demand through the
 * factory set by setMainWindowFactory. A replaced or dropped window is not destroyed at once; it
 * is handed to the screen's list of unloaded forms. The loading flag lets fMain return the window
 * that is being loaded to code running inside its own Load, instead of building another one.
 */
#include "shell/f_main_access.h"

#include "platform/runtime/runtime_errors.h"
#include "platform/ui/form.h"
#include "platform/ui/screen.h"

#include <stdexcept>

namespace shell {

namespace {
struct MainWindowSlot {
    MainWindowFactory factory;
    std::unique_ptr<MainWindowPort> instance;
    bool loading = false;
    std::function<void()> aboutOpener;
};

MainWindowSlot& slot() {
    static auto* s = new MainWindowSlot();
    return *s;
}

// An unloaded window joins the other unloaded forms: its code may still be
// on the stack, so it lives until they are collected from the top level.
void retire(std::unique_ptr<MainWindowPort> window) {
    auto* form = dynamic_cast<platform::ui::Form*>(window.get());
    if (form == nullptr)
        throw std::logic_error("a main window must be a form");
    // The unique_ptr gives up ownership before keepUnloaded takes it, so the window never has two
    // owners.
    static_cast<void>(window.release()); // the form below owns it now
    platform::ui::screen().keepUnloaded(std::unique_ptr<platform::ui::Form>(form));
}
} // namespace

MainWindowFactory setMainWindowFactory(MainWindowFactory factory) {
    auto previous = std::move(slot().factory);
    slot().factory = std::move(factory);
    return previous;
}

MainWindowPort& fMain() {
    auto& s = slot();
    // A window counts as present while it is loading or loaded; an unloaded one is retired below
    // and a new one is created.
    if (s.instance && (s.loading || s.instance->form().Loaded()))
        return *s.instance;
    // Without a factory, the standard object-not-set error is raised.
    if (!s.factory)
        platform::runtime::raiseStandard(platform::runtime::kErrObjectNotSet);
    if (s.instance)
        retire(std::move(s.instance));
    s.instance = s.factory();
    s.loading = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{s.loading};
    s.instance->form().Load();
    return *s.instance;
}

bool fMainLoaded() {
    auto& s = slot();
    return s.instance && (s.loading || s.instance->form().Loaded());
}

MainWindowPort* fMainIfLoaded() {
    return fMainLoaded() ? slot().instance.get() : nullptr;
}

void dropMainWindow() {
    auto& s = slot();
    if (!s.instance)
        return;
    // Unloads only a window that is loaded. In every case the instance is retired and the slot is
    // left empty, so the next fMain call builds a new window.
    if (s.instance->form().Loaded())
        s.instance->form().Unload();
    retire(std::move(s.instance));
}

void setAboutOpener(std::function<void()> opener) {
    slot().aboutOpener = std::move(opener);
}

void openAbout() {
    // With no opener set, nothing happens.
    if (slot().aboutOpener)
        slot().aboutOpener();
}

} // namespace shell
