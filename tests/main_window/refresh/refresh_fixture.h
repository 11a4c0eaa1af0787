#pragma once
// The main window bound to the demo device, for the refresh's tests: values
// are set in the device through the object server, the refresh reads them
// and the tests look at the controls and the log.

#include "platform/lns/lns.h"
#include "platform/ui/screen.h"
#include "shell/module_state.h"
#include "tests/support/demo/demo_window_test.h"

#include <cstdint>
#include <string>
#include <vector>

class RefreshTest : public DemoWindowTest {
  protected:
    RefreshTest() : DemoWindowTest(Binding::Bound) {
        window.setSyncCPsPending(false);
        window.tmrOverview.setEnabled(true);
    }
    ~RefreshTest() override { shell::g_CannotConfigure = false; }

    void refresh(std::int16_t range = 0) { window.RefreshMainForm(range); }

    std::vector<std::string> log() const { return window.lstLog().items(); }

    // The Status tab's copies are element 1.
    std::string text(const std::string& name, int index = 1) const {
        return DemoWindowTest::text(name, index);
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

    // Every temperature the refresh keeps in step shown in SI from now on.
    void presentInSi() {
        nv("nvoSpaceTemp")->setFormatName("SNVT_temp_p#SI");
        refresh(99);
        window.lstLog().Clear();
    }
};
