#pragma once
// The main window bound to the demo device, for the refresh's tests: values
// are set in the device through the object server, the refresh reads them
// and the tests look at the controls and the log.

#include "main_window/control/f_main.h"
#include "platform/lns/lns.h"
#include "platform/ui/controls.h"
#include "platform/ui/screen.h"
#include "shell/f_main_access.h"
#include "shell/module_state.h"
#include "tests/support/demo/demo_device.h"
#include "tests/support/shell/main_window_fixture.h"

#include <cstdint>
#include <string>
#include <vector>

class RefreshTest : public MainWindowTest {
  protected:
    RefreshTest() : window(dynamic_cast<main_window::FMain&>(shell::fMain())) {
        ensureFrameControls();
        window.m_AppDevice = demo.device();
        window.m_DeviceModel()->setDevice(demo.device());
        window.m_SyncCPsPending = false;
        window.ctl<platform::ui::Timer>("tmrOverview").setEnabled(true);
        window.lstLog().Clear();
        demo.server()->faults().clearCalls();
    }
    ~RefreshTest() override { shell::g_CannotConfigure = false; }

    void refresh(std::int16_t range = 0) { window.RefreshMainForm(range); }

    std::vector<std::string> log() const { return window.lstLog().items(); }

    std::string text(const std::string& name, int index = 1) const {
        return window.ctl<platform::ui::TextBox>(name, index).Text();
    }
    bool visible(const std::string& name, int index = 1) const {
        return window.ctl<platform::ui::Control>(name, index).Visible();
    }

    std::shared_ptr<platform::lns::NetworkVariable> nv(const std::string& name) const {
        return demo.device()->Interface()->NetworkVariables()->Item(name);
    }
    void setNv(const std::string& name, std::vector<std::uint8_t> bytes) const {
        nv(name)->setRawValue(bytes);
    }
    std::shared_ptr<platform::lns::ConfigProperty> cp(int object, const std::string& type) const {
        return demo.device()->Interface()->LonMarkObjects()->Item(object)->ConfigProperties()->Item(type);
    }

    // A temperature in hundredths of a degree C, as the device sends it.
    static std::vector<std::uint8_t> hundredths(int value) {
        const auto raw = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
        return {static_cast<std::uint8_t>(raw >> 8), static_cast<std::uint8_t>(raw & 0xFF)};
    }

    // Every temperature the refresh keeps in step shown in SI from now on.
    void presentInSi() {
        nv("nvoSpaceTemp")->setFormatName("SNVT_temp_p#SI");
        refresh(99);
        window.lstLog().Clear();
    }

    test_support::DemoDevice demo;
    main_window::FMain& window;

  private:
    // The frame's poll timer and lamps, when the window's design has none yet.
    void ensureFrameControls() {
        if (!window.find("tmrOverview"))
            window.add<platform::ui::Timer>("tmrOverview");
        for (int i = 0; i < 3; ++i)
            if (!window.find("picNetworkTraffic", i))
                window.add<platform::ui::PictureBox>("picNetworkTraffic", i);
    }
};
