#include "main_window/window/f_main.h"

#include "main_window/form/debug_controls.h"
#include "main_window/form/device_setup_controls.h"
#include "main_window/form/frame_controls.h"
#include "main_window/form/main_form.h"
#include "platform/lns/lns.h"
#include "platform/process/process_end.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/screen.h"
#include "shell/end_plug_in.h"
#include "shell/f_main_access.h"
#include "shell/mod_public.h"
#include "shell/public_classes.h"

namespace main_window {

namespace {
constexpr const char* kDesignCaption = "fMain";
constexpr float kWidth = 15600;
// Room for tabData and the button row with its lamps below it.
constexpr float kHeight = 11520;

// Builds the design before the members below take references into it.
platform::ui::Form& designed(platform::ui::Form& form) {
    form::buildMainForm(form);
    return form;
}
} // namespace

FMain::FMain()
    : FormWindowPort("fMain"), mnuHelp(form::frame::mnuHelp.in(designed(*this))),
      mnuAbout(ctl(form::frame::mnuAbout)), tabData(ctl(form::frame::tabData)),
      lblDataLogger(ctl(form::debug::lblDataLogger)), cmdClearLog(ctl(form::debug::cmdClearLog)),
      tmrActivity(ctl(form::frame::tmrActivity)), tmrOverview(ctl(form::frame::tmrOverview)),
      cmdAbout(ctl(form::frame::cmdAbout)), cmdExit(ctl(form::frame::cmdExit)),
      cmdOneOrTwo(ctl(form::frame::cmdOneOrTwo)), cmdRefresh(ctl(form::frame::cmdRefresh)),
      cmdReset(ctl(form::device_setup::cmdReset)),
      cmdSyncFromDevice(ctl(form::device_setup::cmdSyncFromDevice)),
      cmdWink(ctl(form::device_setup::cmdWink)), lstLog_(ctl(form::debug::lstLog)),
      tmrShort_(ctl(form::frame::tmrShort)) {
    using namespace platform::ui;
    setCaption(kDesignCaption);
    setBorderStyle(kBorderFixedSingle);
    setMaxButton(false);
    setKeyPreview(true);
    setWidth(kWidth);
    setHeight(kHeight);

    connectLifeCycle();
    connectPolling();
    connectButtons();
    connectInputBoxes();
}

FMain::~FMain() {
    *alive_ = false;
    if (m_LcaOS)
        m_LcaOS->setEventSink({});
    if (sinkInstalled_)
        platform::runtime::setLogSink(std::move(previousSink_));
}

void FMain::connectLifeCycle() {
    tmrShort_.events().Timer = [](int) { shell::ShortTimerTick(); };

    events().Load = [this] { FormLoad(); };
    events().Activate = [this] { setFormActive(true); };
    events().Deactivate = [this] { setFormActive(false); };
    events().LostFocus = [this] { setFormActive(false); };
    // The close box does what OK does: a window that unloaded itself would
    // come back empty and drop the device the user configured.
    events().QueryUnload = [this](bool& cancel, int reason) {
        if (reason != 1)
            return;
        cancel = true;
        cmdExitClick();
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

void FMain::setLcaOS(std::shared_ptr<platform::lns::LcaObjectServer> server) {
    if (m_LcaOS)
        m_LcaOS->setEventSink({});
    m_LcaOS = std::move(server);
    if (!m_LcaOS)
        return;
    // The sink may be called inside any object server call: the handler runs
    // later, from the event loop.
    m_LcaOS->setEventSink([this, alive = std::weak_ptr<bool>(alive_)](const platform::lns::LnsEvent& event) {
        platform::ui::EventLoop::instance().post(
            [this, alive, event] {
                if (auto a = alive.lock(); a && *a)
                    onLnsEvent(event);
            },
            "LcaOS event");
    });
}

std::shared_ptr<device::VANTORXWSHP> FMain::m_DeviceModel() {
    if (!m_DeviceModel_)
        m_DeviceModel_ = shell::NewDeviceModel();
    return m_DeviceModel_;
}

void FMain::EndPlugIn() {
    // Every step goes on whatever the one before did.
    auto ignoring = [](auto&& statement) {
        try {
            statement();
        } catch (...) {
        }
    };
    ignoring([&] { Hide(); });
    ignoring([&] { setAppDevice(nullptr); });
    ignoring([&] { m_DeviceModel_.reset(); });
    // The system, the network and the object server, when open.
    ignoring([] { shell::CloseSharedObjects(); });
    ignoring([&] { Unload(); });
    // The process ends through its one replaceable exit.
    platform::process::endProcess(0);
}

void registerMainWindow(ObjectServerMaker objectServer) {
    shell::setMainWindowFactory([objectServer = std::move(objectServer)] {
        auto window = std::make_unique<FMain>();
        if (objectServer)
            window->setLcaOS(objectServer());
        return window;
    });
}

} // namespace main_window
