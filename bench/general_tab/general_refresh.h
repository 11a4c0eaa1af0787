#pragma once
// One General-tab refresh from held values: the demo device read once, the
// graph shown (room-sensor control), the values alternating between two sets
// so that every refresh moves the marks and changes the texts.

#include "bench/data_tabs/held_window.h"
#include "main_window/display/tab_blocks.h"
#include "main_window/form/main_form.h"

inline void prepareGeneralTab(HeldWindow& held) {
    held.window.tabData.setTab(main_window::form::kTabGeneral);
    held.window.m_DeviceModel()->nvoBinaryIn()->setBit5(true);
}

inline void refreshGeneralOnce(HeldWindow& held, bool flip) {
    auto& model = *held.window.m_DeviceModel();
    model.nviSetPoint()->setValue(flip ? 72.5 : 73.5);
    model.nvoSpaceTemp()->setValue(flip ? 71 : 74);
    model.nciOccDiff()->setValue(flip ? 1.5 : 3);
    model.nviFanOnAuto()->setValue(flip ? 0 : 100);
    model.nvoCurrentAlarm()->setValue(flip ? "No Alarm" : "High Pressure Lockout");
    main_window::RefreshRule rule(held.window);
    rule.holdDevice();
    main_window::refreshGeneralTab(held.window, rule);
}
