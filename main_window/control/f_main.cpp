/*
 * Builds fMain from its design and serves the shell's port on it. The constructor builds the form,
 * binds the control references, sets size and style, and hangs the handlers. Load installs the log
 * sink, which Unload or the destructor puts back. Device commands and InitDevice go to replaceable
 * hooks, and do nothing while a hook is unset. EndPlugIn hides, releases and unloads, each step
 * swallowing its own error, then calls the end-process hook, which exits with code 0 unless
 * replaced.
 */
#include "main_window/control/f_main.h"

#include "main_window/control/input_boxes.h"
#include "main_window/form/main_form.h"
#include "platform/automation/class_factory.h"
#include "platform/ui/screen.h"
#include "platform/ui/ui_errors.h"
#include "shell/f_main_access.h"
#include "shell/mod_public.h"
#include "shell/plugin_identity.h"

#include <cstdlib>

namespace main_window {

namespace {
constexpr const char* kDesignCaption = "fMain";
constexpr float kWidth = 15600;
constexpr float kHeight = 11415;

// Allocated once and never freed, so the hook stays valid however late in shutdown EndPlugIn calls
// it.
FMain::EndProcess& endProcess() {
    static auto* hook = new FMain::EndProcess([] { std::exit(0); });
    return *hook;
}
} // namespace

FMain::Hooks& FMain::hooks() {
    static auto* h = new Hooks();
    return *h;
}

// Returns the hook that was in place so a test can put it back; an empty hook restores the default
// exit(0).
FMain::EndProcess FMain::setEndProcess(EndProcess hook) {
    auto previous = std::move(endProcess());
    endProcess() = hook ? std::move(hook) : EndProcess([] { std::exit(0); });
    return previous;
}

namespace {
// Builds the design before the members below take references into it.
platform::ui::Form& designed(platform::ui::Form& form) {
    form::buildMainForm(form);
    return form;
}
} // namespace

// mnuHelp is the first reference member declared, so designed(*this) runs buildMainForm before any
// get() looks a control up; moving another control member above it would look controls up in an
// unbuilt form.
FMain::FMain()
    : Form("fMain"), mnuHelp(designed(*this).get<platform::ui::Menu>("mnuHelp")),
      tabData(get<platform::ui::TabContainer>("tabData")),
      lblDataLogger(get<platform::ui::Label>("lblDataLogger")),
      cmdClearLog(get<platform::ui::CommandButton>("cmdClearLog")),
      lstLog_(get<platform::ui::ListBox>("lstLog")), tmrShort_(get<platform::ui::Timer>("tmrShort")),
      cmdAbout_(get<platform::ui::CommandButton>("cmdAbout")),
      mnuAbout_(get<platform::ui::Menu>("mnuAbout")) {
    using namespace platform::ui;
    setCaption(kDesignCaption);
    setBorderStyle(kBorderFixedSingle);
    setMaxButton(false);
    setKeyPreview(true);
    setWidth(kWidth);
    setHeight(kHeight);

    connectInputBoxes(*this);

    tmrShort_.events().Timer = [](int) { shell::ShortTimerTick(); };
    cmdClearLog.events().Click = [this](int) { lstLog_.Clear(); };
    cmdAbout_.events().Click = [](int) { shell::openAbout(); };
    mnuAbout_.events().Click = [](int) { shell::openAbout(); };

    // The previous sink is kept so Unload, or the destructor if Unload never ran, can restore it;
    // sinkInstalled_ limits that restore to once.
    events().Load = [this] {
        // Lower layers log into the list from now on.
        previousSink_ =
            platform::runtime::setLogSink([](const std::string& line) { shell::AddLogEntry(line); });
        sinkInstalled_ = true;
        centerOnScreen();
        lstLog_.Clear();
    };
    events().Unload = [this](bool&) {
        // The main window takes every other window of the program with it.
        std::vector<platform::ui::Form*> others;
        // The other forms are all collected before any is unloaded, so the unloading loop does not
        // depend on the screen's list staying unchanged.
        for (auto* f : platform::ui::screen().loadedForms())
            if (f != this)
                others.push_back(f);
        for (auto* f : others)
            f->Unload();
        if (sinkInstalled_) {
            platform::runtime::setLogSink(std::move(previousSink_));
            sinkInstalled_ = false;
        }
    };
}

FMain::~FMain() {
    if (sinkInstalled_)
        platform::runtime::setLogSink(std::move(previousSink_));
}

void FMain::setWindowState(std::int16_t state) {
    // Only 0 to 2 are accepted; anything else raises the invalid-property-value error before the
    // form is touched.
    if (state < 0 || state > 2)
        platform::ui::raiseUi(platform::ui::kErrInvalidPropertyValue);
    Form::setWindowState(static_cast<platform::ui::WindowState>(state));
}

void FMain::ProcessDeviceCommand(std::shared_ptr<platform::lns::AppDevice>& TheDevice, shell::CommandEntry&) {
    if (hooks().processDeviceCommand)
        hooks().processDeviceCommand(*this, TheDevice);
}

void FMain::ProcessLonMarkObjectCommand(std::shared_ptr<platform::lns::LonMarkObject>& TheLMObject,
                                        shell::CommandEntry&) {
    if (hooks().processLonMarkObjectCommand)
        hooks().processLonMarkObjectCommand(*this, TheLMObject);
}

void FMain::InitDevice() {
    if (hooks().initDevice)
        hooks().initDevice(*this);
}

void FMain::EndPlugIn() {
    // Every step goes on whatever the one before did.
    try {
        Hide();
    } catch (...) {
    }
    try {
        if (hooks().releaseAll)
            hooks().releaseAll(*this);
    } catch (...) {
    }
    try {
        Unload();
    } catch (...) {
    }
    endProcess()();
}

std::shared_ptr<device::VANTORXWSHP> FMain::m_DeviceModel() {
    // The model is given a factory for the automation object of shell::kProgId rather than the
    // object; later calls return the same model.
    if (!m_DeviceModel_)
        m_DeviceModel_ = std::make_shared<device::VANTORXWSHP>(
            [] { return platform::automation::CreateObject(shell::kProgId); });
    return m_DeviceModel_;
}

void registerMainWindow() {
    shell::setMainWindowFactory([] { return std::make_unique<FMain>(); });
}

} // namespace main_window
