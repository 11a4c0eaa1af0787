#pragma once
// One General-tab refresh from held values: the main window loaded on the
// demo device, every point read once, the graph shown (room-sensor control)
// and the values alternating between two sets, so that every refresh moves
// the marks and changes the texts. The window's timers are stopped, so the
// block's yield finds nothing to run.

#include "main_window/display/refresh_rule.h"
#include "main_window/display/tab_blocks.h"
#include "main_window/form/main_form.h"
#include "main_window/window/f_main.h"
#include "shell/f_main_access.h"
#include "tests/support/demo/demo_device.h"

#include <benchmark/benchmark.h>

struct HeldGeneralTab {
    HeldGeneralTab() : window(loaded()) {
        for (const char* timer : {"tmrActivity", "tmrOverview", "tmrShort"})
            window.ctl<platform::ui::Timer>(timer).setEnabled(false);
        window.setAppDevice(demo.device());
        window.m_DeviceModel()->setDevice(demo.device());
        window.m_DeviceModel()->ReadDevice(99);
        window.tabData.setTab(main_window::form::kTabGeneral);
        window.m_DeviceModel()->nvoBinaryIn()->setBit5(true);
    }
    ~HeldGeneralTab() {
        shell::dropMainWindow();
        shell::setMainWindowFactory(nullptr);
    }

    void refresh(bool flip) {
        auto& model = *window.m_DeviceModel();
        model.nviSetPoint()->setValue(flip ? 72.5 : 73.5);
        model.nvoSpaceTemp()->setValue(flip ? 71 : 74);
        model.nciOccDiff()->setValue(flip ? 1.5 : 3);
        model.nviFanOnAuto()->setValue(flip ? 0 : 100);
        model.nvoCurrentAlarm()->setValue(flip ? "No Alarm" : "High Pressure Lockout");
        main_window::RefreshRule rule(window);
        rule.holdDevice();
        main_window::refreshGeneralTab(window, rule);
    }

    // A refresh that stopped early would measure nothing.
    void check(benchmark::State& state) const {
        if (window.ctl<platform::ui::Label>("lblnvoSP", 4).Caption().rfind("Ref SP ", 0) != 0 ||
            window.ctl<platform::ui::TextBox>("txtnvoPumprequest", 2).Text() == "---")
            state.SkipWithError("the General block did not run to its end");
    }

    static main_window::FMain& loaded() {
        main_window::registerMainWindow();
        return dynamic_cast<main_window::FMain&>(shell::fMain());
    }

    test_support::DemoDevice demo;
    main_window::FMain& window;
};
