/*
 * Implements the automation class that directors drive. The constructor and Class_Terminate count
 * live instances in g_PlugInInstances: the first instance fills the tables and binds the object
 * server control, and the last release ends the plug-in while the main window is hidden.
 * SendCommand shows the progress window and then either registers, deregisters, or finds the
 * command by id and object type in SupportedCommands, unloading the progress window before
 * dispatching to ProcessCommand. Window properties go through fMain, converting pixels to twips
 * and back with the screen's scale and refusing sizes or moves that the window's border or state
 * forbids.
 */
#include "shell/lns_plugin_api.h"

#include "platform/runtime/conversions.h"
#include "platform/runtime/runtime_errors.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/form.h"
#include "platform/ui/screen.h"
#include "shell/command_table.h"
#include "shell/deregister_commands.h"
#include "shell/end_plug_in.h"
#include "shell/f_main_access.h"
#include "shell/f_progress.h"
#include "shell/mod_public.h"
#include "shell/module_state.h"
#include "shell/object_path.h"
#include "shell/plugin_errors.h"
#include "shell/plugin_identity.h"
#include "shell/process_command.h"
#include "shell/program_id_range.h"
#include "shell/register_commands.h"

#include <limits>

namespace shell {

namespace {
constexpr const char* kStatusRegistering = "Registering plug-in . . .";
constexpr const char* kStatusUnregistering = "Unregistering plug-in . . .";
constexpr const char* kStatusInitializing = "Initializing plug-in . . .";

void yield() {
    platform::ui::DoEvents();
}

void setStatus(const char* text) {
    // Referring to fProgress loads the window if it is not loaded yet, and yielding paints the new
    // text before the long step starts.
    fProgress()->Status.setCaption(text);
    yield();
}

// Error 20000 with what stopped the registration after its own text, so the
// director's line and the log name the cause the boxes showed.
[[noreturn]] void RaiseUnableToRegister(const std::string& cause) {
    // With the cause "key not found" the description becomes the fixed text, then ": key not
    // found"; an empty cause leaves the fixed text alone.
    std::string description = kTextUnableToRegister;
    if (!cause.empty())
        description += ": " + cause;
    try {
        AddLogEntry(description);
    } catch (...) {
        // The director still receives the reason.
    }
    RaisePlugInError(kErrUnableToRegister, description);
}

// Unloading the progress window puts the default pointer back.
void unloadProgress() {
    fProgress().drop();
}

float twipsPerPixelX() {
    return static_cast<float>(platform::ui::screen().TwipsPerPixelX());
}
float twipsPerPixelY() {
    return static_cast<float>(platform::ui::screen().TwipsPerPixelY());
}

// Twips are divided by the screen's scale, so 1500 twips at 15 twips per pixel gives 100 pixels.
std::int32_t toPixels(float twips, float twipsPerPixel) {
    return platform::runtime::roundToInt32(static_cast<double>(twips) / twipsPerPixel);
}

// Sizes are refused on a fixed border, moves and sizes outside the normal state.
void checkSizable() {
    // Any of the three fixed border styles refuses a new size with the same read-only error that
    // the identity setters raise.
    const int border = fMain().BorderStyle();
    if (border == platform::ui::kBorderFixedSingle || border == platform::ui::kBorderFixedDialog ||
        border == platform::ui::kBorderFixedToolWindow)
        RaisePlugInError(kErrReadOnlyProperty, kTextReadOnlyProperty);
}

void checkNormalState() {
    // Any state other than normal refuses the change, so setLeft and setTop also fail while the
    // window is minimized or maximized.
    if (fMain().WindowState() != static_cast<std::int16_t>(platform::ui::WindowState::Normal))
        RaisePlugInError(kErrPlugIn, kTextNotNormalState);
}

[[noreturn]] void readOnly() {
    RaisePlugInError(kErrReadOnlyProperty, kTextReadOnlyProperty);
}
} // namespace

LNSPlugInAPI::LNSPlugInAPI() {
    // Only the first live instance sets up the shared state; later instances reuse the tables and
    // the control already bound.
    if (g_PlugInInstances == 0) {
        InitCommandTable();
        InitResourceTable();
        g_ObjectServerOpen = false;
        g_NetworkOpen = false;
        // Referring to the control loads the main window (hidden).
        g_ObjectServer = fMain().LcaOS();
    }
    // The count is 16-bit, so at its maximum another instance raises overflow before the increment
    // and is never counted.
    if (g_PlugInInstances == std::numeric_limits<std::int16_t>::max())
        platform::runtime::raiseStandard(platform::runtime::kErrOverflow);
    ++g_PlugInInstances;
}

void LNSPlugInAPI::Class_Terminate() {
    // The count drops first so that the check sees it without this instance; a visible main window
    // keeps the plug-in running after the last release.
    --g_PlugInInstances;
    if (!fMain().Visible() && g_PlugInInstances == 0)
        EndPlugIn();
}

void LNSPlugInAPI::SendCommand(std::int32_t commandId, std::int16_t objectClassId,
                               const std::string& objectName) {
    // Showing the progress window loads it, and its Load handler switches the pointer to the
    // hourglass.
    fProgress()->Show(false);
    yield();

    bool known = false;
    int match = -1;
    try {
        switch (commandId) {
        case kCommandRegister:
            setStatus(kStatusRegistering);
            if (auto registration = RegisterCommands(); !registration)
                RaiseUnableToRegister(registration.cause);
            break;
        case kCommandDeregister:
            setStatus(kStatusUnregistering);
            DeregisterCommands(false, true);
            break;
        default:
            setStatus(kStatusInitializing);
            // Records whether the id exists at all and the index of the first entry with that id
            // whose object type also matches.
            for (std::size_t i = 0; i < SupportedCommands.size(); ++i) {
                if (SupportedCommands[i].CommandId != commandId)
                    continue;
                known = true;
                if (SupportedCommands[i].ObjectType == static_cast<std::int32_t>(objectClassId)) {
                    match = static_cast<int>(i);
                    break;
                }
            }
        }
    } catch (...) {
        // The director gets the error with the progress window gone and the
        // pointer back to normal, not an hourglass over a dead window.
        unloadProgress();
        platform::ui::screen().setMousePointer(platform::ui::MousePointer::Default);
        throw;
    }

    // On the normal path the progress window is unloaded before any command runs, and its Unload
    // handler restores the default pointer.
    unloadProgress();
    yield();

    // Register and deregister finish here, because their work was already done inside the try
    // block.
    if (commandId == kCommandRegister || commandId == kCommandDeregister)
        return;
    // For example, with entries (command 13, type 7) and (13, 22), command 13 on type 22
    // dispatches index 1, command 13 on type 5 raises object type not supported, and command 99
    // raises command not supported.
    if (match >= 0) {
        SplitObjectPath(objectName);
        auto object = GetObjectByType(objectClassId);
        ProcessCommand(static_cast<std::int16_t>(match), object);
        return;
    }
    if (known)
        RaisePlugInError(kErrObjectTypeNotSupported, kTextObjectTypeNotSupported);
    RaisePlugInError(kErrCommandNotSupported, kTextCommandNotSupported);
}

bool LNSPlugInAPI::Visible() const {
    return fMain().Visible();
}
void LNSPlugInAPI::setVisible(bool bNewValue) {
    fMain().setVisible(bNewValue);
}

void LNSPlugInAPI::setHeight(std::int32_t lHeight) {
    checkSizable();
    checkNormalState();
    // Pixels become twips by multiplying, so 100 pixels at 15 twips per pixel sets 1500.
    fMain().setHeight(static_cast<float>(lHeight) * twipsPerPixelY());
}
std::int32_t LNSPlugInAPI::Height() const {
    return toPixels(fMain().Height(), twipsPerPixelY());
}

void LNSPlugInAPI::setWidth(std::int32_t lWidth) {
    checkSizable();
    checkNormalState();
    fMain().setWidth(static_cast<float>(lWidth) * twipsPerPixelX());
}
std::int32_t LNSPlugInAPI::Width() const {
    return toPixels(fMain().Width(), twipsPerPixelX());
}

void LNSPlugInAPI::setLeft(std::int32_t lLeft) {
    checkNormalState();
    fMain().setLeft(static_cast<float>(lLeft) * twipsPerPixelX());
}
std::int32_t LNSPlugInAPI::Left() const {
    return toPixels(fMain().Left(), twipsPerPixelX());
}

void LNSPlugInAPI::setMinimized(bool bMinimized) {
    // The state is set first, whatever comes of it, and stays.
    try {
        fMain().setWindowState(static_cast<std::int16_t>(bMinimized ? platform::ui::WindowState::Minimized
                                                                    : platform::ui::WindowState::Normal));
    } catch (...) {
    }
    // This raises whenever the main window is hidden, even when the state change above took
    // effect, and whether minimizing or restoring.
    if (!fMain().Visible())
        RaisePlugInError(kErrPlugIn, kTextMinimizedInvisible);
}
bool LNSPlugInAPI::Minimized() const {
    return fMain().WindowState() == static_cast<std::int16_t>(platform::ui::WindowState::Minimized);
}

std::string LNSPlugInAPI::ManufacturerID() const {
    return kManufacturerID;
}
void LNSPlugInAPI::setManufacturerID(const std::string&) {
    readOnly();
}
std::string LNSPlugInAPI::ManufacturerName() const {
    return kManufacturerName;
}
void LNSPlugInAPI::setManufacturerName(const std::string&) {
    readOnly();
}
std::string LNSPlugInAPI::LcaVersion() const {
    return kLcaVersion;
}
void LNSPlugInAPI::setLcaVersion(const std::string&) {
    readOnly();
}
std::string LNSPlugInAPI::Version() const {
    return kPlugInVersion;
}
void LNSPlugInAPI::setVersion(const std::string&) {
    readOnly();
}

void LNSPlugInAPI::setTop(std::int32_t lTop) {
    checkNormalState();
    fMain().setTop(static_cast<float>(lTop) * twipsPerPixelY());
}
std::int32_t LNSPlugInAPI::Top() const {
    return toPixels(fMain().Top(), twipsPerPixelY());
}

std::string LNSPlugInAPI::Name() const {
    return kPlugInName;
}
void LNSPlugInAPI::setName(const std::string&) {
    readOnly();
}

void LNSPlugInAPI::setDevelopmentProgramId(std::string value) {
    // Any length other than kProgramIdLength clears the stored id rather than keeping the previous
    // one.
    g_DevelopmentProgramId = value.size() == kProgramIdLength ? std::move(value) : std::string();
}
std::string LNSPlugInAPI::DevelopmentProgramId() const {
    return g_DevelopmentProgramId;
}

} // namespace shell
