#pragma once
// The main window on the demo device with the General tab shown: the device
// model bound and read for the General tab, so a test can change a value in
// the device (setRaw) or in the model's point objects and fill the tab.

#include "demo/demo_points.h"
#include "main_window/control/f_main.h"
#include "main_window/display/refresh_rule.h"
#include "main_window/display/tab_blocks.h"
#include "main_window/form/main_form.h"
#include "shell/f_main_access.h"
#include "tests/support/demo/demo_device.h"
#include "tests/support/shell/main_window_fixture.h"

#include <stdexcept>
#include <string>

class GeneralTabTest : public MainWindowTest {
  protected:
    GeneralTabTest() : window(dynamic_cast<main_window::FMain&>(shell::fMain())) {
        window.m_AppDevice = demo.device();
        window.m_DeviceModel()->setDevice(demo.device());
        window.tabData.setTab(main_window::form::kTabGeneral);
        model().ReadDevice(main_window::form::kTabGeneral);
    }

    device::VANTORXWSHP& model() { return *window.m_DeviceModel(); }

    // Puts raw bytes into the device's point of that device-model name.
    void setRaw(const std::string& member, const platform::lns::codecs::Bytes& bytes) {
        const auto* point = demo::findDemoPoint(member);
        if (!point)
            throw std::invalid_argument(member);
        auto iface = demo.device()->Interface();
        if (point->kind == demo::DemoPoint::Kind::NetworkVariable) {
            iface->NetworkVariables()->Item(point->deviceName)->setRawValue(bytes);
        } else if (!point->ownerVariable.empty()) {
            iface->NetworkVariables()
                ->Item(point->ownerVariable)
                ->ConfigProperties()
                ->Item(point->deviceName)
                ->setRawValue(bytes);
        } else {
            iface->LonMarkObjects()
                ->Item(point->objectIndex)
                ->ConfigProperties()
                ->Item(point->deviceName)
                ->setRawValue(bytes);
        }
    }

    // The General block alone, from the values the point objects hold.
    void fillGeneralTab() {
        main_window::RefreshRule rule(window);
        rule.holdDevice();
        main_window::refreshGeneralTab(window, rule);
    }

    std::string text(const std::string& name, int index = -1) const {
        auto& c = window.control(name, index);
        if (c.kind() == platform::ui::ControlKind::ComboBox)
            return static_cast<platform::ui::ComboBox&>(c).Text();
        if (c.kind() == platform::ui::ControlKind::Label)
            return static_cast<platform::ui::Label&>(c).Caption();
        return dynamic_cast<platform::ui::TextBox&>(c).Text();
    }

    template <class T = platform::ui::Control> T& ctl(const std::string& name, int index = -1) {
        return window.ctl<T>(name, index);
    }

    test_support::DemoDevice demo;
    main_window::FMain& window;
};
