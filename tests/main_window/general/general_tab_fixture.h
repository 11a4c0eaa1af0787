#pragma once
// The window on the demo device with the General tab shown and the model read
// for it, so a test can change a value in the device (setRaw) or in the
// model's point objects and fill the tab.

#include "main_window/display/tab_blocks.h"
#include "main_window/form/main_form.h"
#include "tests/support/demo/demo_window_test.h"

#include <string>

class GeneralTabTest : public DemoWindowTest {
  protected:
    GeneralTabTest() : DemoWindowTest(Binding::Bound) {
        window.tabData.setTab(main_window::form::kTabGeneral);
        model().ReadDevice(main_window::form::kTabGeneral);
    }

    void setRaw(const std::string& member, const platform::lns::codecs::Bytes& bytes) {
        d.setRaw(member, bytes);
    }

    // The General block alone, from the values the point objects hold.
    void fillGeneralTab() { run(main_window::refreshGeneralTab); }
};
