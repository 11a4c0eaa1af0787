#pragma once
// The main window on the demo device, its model bound and fully read, for
// the tests of the data tabs' blocks: set a value in the model, run one
// block under a fresh error rule, look at the controls and the log.

#include "device/vantorx_wshp.h"
#include "main_window/control/f_main.h"
#include "main_window/display/refresh_rule.h"
#include "platform/ui/controls.h"
#include "tests/shell/main_window_fixture.h"
#include "tests/support/demo/demo_device.h"

#include <string>
#include <vector>

class DataTabTest : public MainWindowTest {
  protected:
    DataTabTest() : window(dynamic_cast<main_window::FMain&>(shell::fMain())) {
        window.m_AppDevice = demo.device();
        model().setDevice(demo.device());
        model().ReadDevice(99);
        window.lstLog().Clear(); // the binding's own lines
    }

    device::VANTORXWSHP& model() { return *window.m_DeviceModel(); }

    // Runs one tab block as the refresh does.
    void run(void (*block)(main_window::FMain&, main_window::RefreshRule&)) {
        main_window::RefreshRule rule(window);
        block(window, rule);
    }

    std::string text(const std::string& box, int index = -1) const {
        return window.ctl<platform::ui::TextBox>(box, index).Text();
    }
    std::string caption(const std::string& label, int index = -1) const {
        return window.ctl<platform::ui::Label>(label, index).Caption();
    }
    std::vector<std::string> logLines() { return window.lstLog().items(); }

    test_support::DemoDevice demo;
    main_window::FMain& window;
};
