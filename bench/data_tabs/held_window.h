#pragma once
// The program's main window on the demo device with every point read once:
// what a tab block refreshes from. No device access happens while a block
// runs. Time stands still, so no poll tick runs in the middle.

#include "main_window/display/refresh_rule.h"
#include "main_window/window/f_main.h"
#include "platform/ui/event_loop.h"
#include "shell/f_main_access.h"
#include "tests/support/demo/demo_device.h"

#include <benchmark/benchmark.h>

struct HeldWindow {
    HeldWindow() : window(loaded()) {
        window.setAppDevice(demo.device());
        window.m_DeviceModel()->setDevice(demo.device());
        window.m_DeviceModel()->ReadDevice(99);
        window.setSecondaryHeatOption(1);
        window.setCoolDehumidOption(2);
    }
    ~HeldWindow() {
        shell::dropMainWindow();
        shell::setMainWindowFactory(nullptr);
    }

    // One run of a tab block per iteration, on the tab shown.
    void refresh(benchmark::State& state, int tab,
                 void (*block)(main_window::FMain&, main_window::RefreshRule&)) {
        window.tabData.setTab(tab);
        for (auto _ : state) {
            main_window::RefreshRule rule(window);
            block(window, rule);
        }
        state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
    }

    static main_window::FMain& loaded() {
        main_window::registerMainWindow();
        return dynamic_cast<main_window::FMain&>(shell::fMain());
    }

    platform::ui::VirtualClockScope time;
    test_support::DemoDevice demo;
    main_window::FMain& window;
};
