#pragma once
// The main window fMain: the form with its controls, and what the shell
// relies on of it (MainWindowPort). The device road, polling, buttons and
// input boxes hang their handlers on this form.

#include "device/vantorx_wshp.h"
#include "platform/runtime/log_sink.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "shell/main_window_port.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace main_window {

class FMain : public platform::ui::Form, public shell::MainWindowPort {
  public:
    FMain();
    ~FMain() override;

    // MainWindowPort.
    platform::ui::Form& form() override { return *this; }
    std::shared_ptr<platform::lns::LcaObjectServer> LcaOS() override { return m_LcaOS; }
    bool Visible() const override { return Form::Visible(); }
    void setVisible(bool visible) override { Form::setVisible(visible); }
    float Height() const override { return Form::Height(); }
    void setHeight(float v) override { Form::setHeight(v); }
    float Width() const override { return Form::Width(); }
    void setWidth(float v) override { Form::setWidth(v); }
    float Left() const override { return Form::Left(); }
    void setLeft(float v) override { Form::setLeft(v); }
    float Top() const override { return Form::Top(); }
    void setTop(float v) override { Form::setTop(v); }
    std::int16_t WindowState() const override { return static_cast<std::int16_t>(windowState()); }
    void setWindowState(std::int16_t state) override;
    std::int16_t BorderStyle() const override { return static_cast<std::int16_t>(Form::BorderStyle()); }
    void ProcessDeviceCommand(std::shared_ptr<platform::lns::AppDevice>& TheDevice,
                              shell::CommandEntry& commandId) override;
    void ProcessLonMarkObjectCommand(std::shared_ptr<platform::lns::LonMarkObject>& TheLMObject,
                                     shell::CommandEntry& commandId) override;
    void EndPlugIn() override;
    platform::ui::ListBox& lstLog() override { return lstLog_; }
    platform::ui::Timer& tmrShort() override { return tmrShort_; }
    void InitDevice() override;
    platform::ui::CommandButton& cmdAbout() override { return cmdAbout_; }
    platform::ui::Menu& mnuAbout() override { return mnuAbout_; }

    // The object server control; the object server layer plugs it in.
    void setLcaOS(std::shared_ptr<platform::lns::LcaObjectServer> server) { m_LcaOS = std::move(server); }

    // Seams that later parts of the window fill in.
    struct Hooks {
        std::function<void(FMain&, std::shared_ptr<platform::lns::AppDevice>&)> processDeviceCommand;
        std::function<void(FMain&, std::shared_ptr<platform::lns::LonMarkObject>&)>
            processLonMarkObjectCommand;
        std::function<void(FMain&)> initDevice;
        // Releases the device, the device model and the open network (EndPlugIn steps 2 to 6).
        std::function<void(FMain&)> releaseAll;
    };
    static Hooks& hooks();

    // How EndPlugIn ends the process; tests replace it.
    using EndProcess = std::function<void()>;
    static EndProcess setEndProcess(EndProcess endProcess);

    // The display: reads the device for the read mode Range and fills the
    // tab shown (main_window/display/).
    void RefreshMainForm(std::int16_t Range);

    // The device model, created on first use by whoever touches it first.
    std::shared_ptr<device::VANTORXWSHP> m_DeviceModel();

    // A control of the window by name (and array index); error 438/340 when absent.
    template <class T> T& ctl(const std::string& name, int index = -1) const { return get<T>(name, index); }

    // Window state shared by the control side and the display.
    std::shared_ptr<platform::lns::AppDevice> m_AppDevice;
    std::shared_ptr<device::VANTORXWSHP> m_DeviceModel_;
    bool m_CommOk = false;
    bool m_SyncCPsPending = false;
    bool m_FormActive = false;
    // 32-bit: the timers take intervals up to 65535 ms.
    std::int32_t m_PollInterval = 4000;
    std::int32_t m_ActiveDelay = 2000;
    std::int16_t m_StatusIndex = 0;
    std::int32_t m_SecondaryHeatOption = 0;
    std::int32_t m_CoolDehumidOption = 0;

    // Controls.
    platform::ui::Menu& mnuHelp;
    platform::ui::TabContainer& tabData;
    platform::ui::Label& lblDataLogger;
    platform::ui::CommandButton& cmdClearLog;

  private:
    platform::ui::ListBox& lstLog_;
    platform::ui::Timer& tmrShort_;
    platform::ui::CommandButton& cmdAbout_;
    platform::ui::Menu& mnuAbout_;

    std::shared_ptr<platform::lns::LcaObjectServer> m_LcaOS;
    platform::runtime::LogSink previousSink_;
    bool sinkInstalled_ = false;
};

// Registers fMain's factory with the shell (start-up).
void registerMainWindow();

} // namespace main_window
