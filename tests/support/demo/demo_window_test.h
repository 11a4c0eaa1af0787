#pragma once
// The test fixture of the main window on the demo device: the real window
// behind fMain (MainWindowTest: virtual clock, scripted boxes, temporary
// program folder) taken onto "WSHP-1" by DemoWindow, with what the window's
// tests look at: the text a control shows, the log, and one display block
// run under a fresh error rule.

#include "device/vantorx_wshp.h"
#include "main_window/display/refresh_rule.h"
#include "main_window/window/f_main.h"
#include "platform/ui/controls.h"
#include "tests/support/demo/demo_window.h"
#include "tests/support/shell/main_window_fixture.h"

#include <cstdint>
#include <string>
#include <vector>

class DemoWindowTest : public MainWindowTest {
  protected:
    using Binding = test_support::DemoWindow::Binding;

    explicit DemoWindowTest(Binding binding = Binding::Read) : d(binding) {}

    device::VANTORXWSHP& model() { return *window.m_DeviceModel(); }

    // What a control shows: a text box's or combo box's text, a label's caption.
    std::string text(const std::string& name, int index = -1) const {
        auto& c = window.control(name, index);
        if (c.kind() == platform::ui::ControlKind::ComboBox)
            return static_cast<platform::ui::ComboBox&>(c).Text();
        if (c.kind() == platform::ui::ControlKind::Label)
            return static_cast<platform::ui::Label&>(c).Caption();
        return dynamic_cast<platform::ui::TextBox&>(c).Text();
    }
    std::string caption(const std::string& label, int index = -1) const {
        return window.ctl<platform::ui::Label>(label, index).Caption();
    }
    template <class T = platform::ui::Control> T& ctl(const std::string& name, int index = -1) {
        return window.ctl<T>(name, index);
    }
    std::vector<std::string> logLines() const { return window.lstLog().items(); }

    // A temperature in hundredths of a degree C, as the device sends it.
    static std::vector<std::uint8_t> hundredths(int value) {
        const auto raw = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
        return {static_cast<std::uint8_t>(raw >> 8), static_cast<std::uint8_t>(raw & 0xFF)};
    }

    // Runs one tab block as the refresh does, holding the device for it.
    void run(void (*block)(main_window::FMain&, main_window::RefreshRule&)) {
        main_window::RefreshRule rule(window);
        rule.holdDevice();
        block(window, rule);
    }

  public:
    test_support::DemoWindow d;
    main_window::FMain& window = d.window;
    test_support::DemoDevice& demo = d.demo;
};
