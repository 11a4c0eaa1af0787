#include "main_window/control/f_main.h"

#include "platform/ui/screen.h"
#include "platform/ui/ui_errors.h"
#include "shell/f_main_access.h"
#include "shell/mod_public.h"

#include <cstdlib>

namespace main_window {

namespace {
constexpr const char* kDesignCaption = "fMain";
constexpr const char* kLogLabel = "Data Logger";
constexpr const char* kClearLogCaption = "Clear";
constexpr const char* kAboutCaption = "&About";
constexpr const char* kHelpCaption = "&Help";
constexpr const char* kTabCaptions[] = {
    "Status", "General", "Device Setup", "Input/Output", "Configuration Jumpers", "Debug"};
constexpr int kTabs = 6;
constexpr int kDebugTab = 5;
constexpr float kWidth = 15600;
constexpr float kHeight = 11415;

FMain::EndProcess& endProcess() {
    static auto* hook = new FMain::EndProcess([] { std::exit(0); });
    return *hook;
}
} // namespace

FMain::Hooks& FMain::hooks() {
    static auto* h = new Hooks();
    return *h;
}

FMain::EndProcess FMain::setEndProcess(EndProcess hook) {
    auto previous = std::move(endProcess());
    endProcess() = hook ? std::move(hook) : EndProcess([] { std::exit(0); });
    return previous;
}

FMain::FMain()
    : Form("fMain"), mnuHelp(add<platform::ui::Menu>("mnuHelp")),
      tabData(add<platform::ui::TabContainer>("tabData", -1, nullptr, -1, kTabs)),
      lblDataLogger(add<platform::ui::Label>("lblDataLogger", -1, &tabData, kDebugTab)),
      cmdClearLog(add<platform::ui::CommandButton>("cmdClearLog", -1, &tabData, kDebugTab)),
      lstLog_(add<platform::ui::ListBox>("lstLog", -1, &tabData, kDebugTab)),
      tmrShort_(add<platform::ui::Timer>("tmrShort")),
      cmdAbout_(add<platform::ui::CommandButton>("cmdAbout")),
      mnuAbout_(add<platform::ui::Menu>("mnuAbout")) {
    using namespace platform::ui;
    setCaption(kDesignCaption);
    setBorderStyle(kBorderFixedSingle);
    setMaxButton(false);
    setKeyPreview(true);
    setWidth(kWidth);
    setHeight(kHeight);

    mnuHelp.setCaption(kHelpCaption);
    mnuAbout_.setCaption(kAboutCaption);
    mnuAbout_.setParentMenu(&mnuHelp);

    tabData.Move(60, 60, 15360, 10290);
    for (int t = 0; t < kTabs; ++t)
        tabData.setTabCaption(t, kTabCaptions[t]);

    lblDataLogger.Move(240, 480, 2400, 255);
    lblDataLogger.setCaption(kLogLabel);
    lstLog_.Move(240, 780, 14880, 8760);
    cmdClearLog.Move(240, 9600, 1215, 375);
    cmdClearLog.setCaption(kClearLogCaption);

    cmdAbout_.Move(14280, 10440, 1215, 375);
    cmdAbout_.setCaption(kAboutCaption);

    tmrShort_.setInterval(1000);
    tmrShort_.setEnabled(false);

    tmrShort_.events().Timer = [](int) { shell::ShortTimerTick(); };
    cmdClearLog.events().Click = [this](int) { lstLog_.Clear(); };
    cmdAbout_.events().Click = [](int) { shell::openAbout(); };
    mnuAbout_.events().Click = [](int) { shell::openAbout(); };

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

void registerMainWindow() {
    shell::setMainWindowFactory([] { return std::make_unique<FMain>(); });
}

} // namespace main_window
