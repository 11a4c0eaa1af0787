#pragma once
// The main window fMain: the form with its controls, and what the shell
// relies on of it (MainWindowPort). The window owns its device and device
// model and its handlers, which main_window/control/ defines: the Configure
// road (configure_road.cpp, with drf_look_up.cpp and device_checks.cpp), the
// load with its settings file and polling (window_load.cpp, polling.cpp), the
// buttons (buttons.cpp), the object server's events (lns_events.cpp) and the
// input boxes (input_boxes.cpp).

#include "device/vantorx_wshp.h"
#include "main_window/form/control_names.h"
#include "platform/runtime/log_sink.h"
#include "platform/ui/control_ref.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "shell/form_window_port.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace platform::lns {
struct LnsEvent;
}

namespace main_window {

class FMain : public shell::FormWindowPort {
  public:
    FMain();
    ~FMain() override;

    // MainWindowPort (the window properties come with the form).
    std::shared_ptr<platform::lns::LcaObjectServer> LcaOS() override { return m_LcaOS; }
    void ProcessDeviceCommand(std::shared_ptr<platform::lns::AppDevice>& TheDevice,
                              shell::CommandEntry& commandId) override;
    void ProcessLonMarkObjectCommand(std::shared_ptr<platform::lns::LonMarkObject>& TheLMObject,
                                     shell::CommandEntry& commandId) override;
    void EndPlugIn() override;
    platform::ui::ListBox& lstLog() override { return lstLog_; }
    platform::ui::Timer& tmrShort() override { return tmrShort_; }

    // The object server control; its events reach the window through the
    // event loop, never in the middle of an object server call.
    void setLcaOS(std::shared_ptr<platform::lns::LcaObjectServer> server);

    // The display: reads the device for the read mode Range and fills the
    // tab shown (main_window/display/).
    void RefreshMainForm(std::int16_t Range);

    // The device model, created on first use by whoever touches it first:
    // the one way to it.
    std::shared_ptr<device::VANTORXWSHP> m_DeviceModel();
    // Whether `model` is the window's model (none made yet: null); a refresh
    // stops when the model it began with has gone.
    bool deviceModelIs(const std::shared_ptr<device::VANTORXWSHP>& model) const {
        return m_DeviceModel_ == model;
    }
    // Puts a model in place of the window's own (null drops it).
    void setDeviceModel(std::shared_ptr<device::VANTORXWSHP> model) { m_DeviceModel_ = std::move(model); }

    // User activity: stops polling and restarts the idle wait.
    void ResetActivityTimer();

    // A control of the window by name (and array index); error 438/340 when absent.
    template <class T> T& ctl(const std::string& name, int index = -1) const { return get<T>(name, index); }
    // A control through the handle its tab declares it with.
    template <class T> T& ctl(platform::ui::ControlRef<T> control) const { return control.in(*this); }

    // The window's state: the Configure road and the refresh set it, the
    // display and polling read it.
    // The device configured last (none before the first Configure).
    const std::shared_ptr<platform::lns::AppDevice>& appDevice() const { return m_AppDevice; }
    void setAppDevice(std::shared_ptr<platform::lns::AppDevice> device) { m_AppDevice = std::move(device); }
    // Whether the last read reached the device.
    bool commOk() const { return m_CommOk; }
    void setCommOk(bool ok) { m_CommOk = ok; }
    // Whether the next refresh first asks the device to synchronise its
    // configuration properties.
    bool syncCPsPending() const { return m_SyncCPsPending; }
    void setSyncCPsPending(bool pending) { m_SyncCPsPending = pending; }
    // Whether the window has the user's attention: only then does a poll
    // refresh the tab shown.
    bool formActive() const { return m_FormActive; }
    void setFormActive(bool active) { m_FormActive = active; }
    // The settings file's intervals in milliseconds, as the load applied them.
    std::int32_t pollInterval() const { return m_PollInterval; }
    std::int32_t activeDelay() const { return m_ActiveDelay; }
    // The Status view in sight: form::kSingleView (single compressor) or
    // form::kDualView; its elements of the shared arrays have that index.
    std::int16_t statusIndex() const { return m_StatusIndex; }
    void setStatusIndex(std::int16_t index) { m_StatusIndex = index; }
    // The unit's options from its inputs: secondary heat (0-3) and cooling
    // or dehumidification (0-2).
    std::int32_t secondaryHeatOption() const { return m_SecondaryHeatOption; }
    void setSecondaryHeatOption(std::int32_t option) { m_SecondaryHeatOption = option; }
    std::int32_t coolDehumidOption() const { return m_CoolDehumidOption; }
    void setCoolDehumidOption(std::int32_t option) { m_CoolDehumidOption = option; }

    // Controls.
    platform::ui::Menu& mnuHelp;
    platform::ui::Menu& mnuAbout;
    platform::ui::TabContainer& tabData;
    platform::ui::Label& lblDataLogger;
    platform::ui::CommandButton& cmdClearLog;
    platform::ui::Timer& tmrActivity;
    platform::ui::Timer& tmrOverview;
    platform::ui::CommandButton& cmdAbout;
    platform::ui::CommandButton& cmdExit;
    platform::ui::CommandButton& cmdOneOrTwo;
    platform::ui::CommandButton& cmdRefresh;
    platform::ui::CommandButton& cmdReset;
    platform::ui::CommandButton& cmdSyncFromDevice;
    platform::ui::CommandButton& cmdWink;

  private:
    // Hang the handlers on the controls (once, when the window is made).
    void connectLifeCycle();
    void connectPolling();
    void connectButtons();
    void connectInputBoxes();

    // The load and its settings file (window_load.cpp).
    void FormLoad();
    // The Configure road's checks (drf_look_up.cpp, device_checks.cpp).
    bool DrfLookUp();
    bool SetDevTemplateLabel();
    bool InitDevice();
    // Polling (polling.cpp).
    void tmrActivityTick();
    void tmrOverviewTick();
    // Buttons (buttons.cpp).
    void cmdExitClick();
    void cmdOneOrTwoClick();
    // The object server's events, on the event loop (lns_events.cpp).
    void onLnsEvent(const platform::lns::LnsEvent& event);

    std::shared_ptr<platform::lns::AppDevice> m_AppDevice;
    std::shared_ptr<device::VANTORXWSHP> m_DeviceModel_;
    bool m_CommOk = false;
    bool m_SyncCPsPending = false;
    bool m_FormActive = false;
    // 32-bit: the timers take intervals up to 65535 ms.
    std::int32_t m_PollInterval = 4000;
    std::int32_t m_ActiveDelay = 2000;
    std::int16_t m_StatusIndex = form::kSingleView;
    std::int32_t m_SecondaryHeatOption = 0;
    std::int32_t m_CoolDehumidOption = 0;

    platform::ui::ListBox& lstLog_;
    platform::ui::Timer& tmrShort_;

    std::shared_ptr<platform::lns::LcaObjectServer> m_LcaOS;
    // Posted object server events run only while this window lives.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    platform::runtime::LogSink previousSink_;
    bool sinkInstalled_ = false;
};

// Registers fMain's factory with the shell (start-up): the one way a main
// window is made. `objectServer`, when given, makes the object server control
// each new window carries; without it the window has none until one is set.
using ObjectServerMaker = std::function<std::shared_ptr<platform::lns::LcaObjectServer>()>;
void registerMainWindow(ObjectServerMaker objectServer = {});

} // namespace main_window
