#pragma once
// The main window on the demo device, its model bound and fully read, for
// the tests of the data tabs' blocks: set a value in the model, run one
// block under a fresh error rule, look at the controls and the log.

#include "device/vantorx_wshp.h"
#include "main_window/control/f_main.h"
#include "main_window/display/refresh_rule.h"
#include "platform/ui/controls.h"
#include "tests/support/demo/demo_device.h"
#include "tests/support/shell/main_window_fixture.h"

#include <array>
#include <string>
#include <vector>

class DataTabTest : public MainWindowTest {
  protected:
    static constexpr std::array<void (points::nv::SNVT_state_64::*)(bool), 32> kInSetters{
        &points::nv::SNVT_state_64::setBit0,  &points::nv::SNVT_state_64::setBit1,
        &points::nv::SNVT_state_64::setBit2,  &points::nv::SNVT_state_64::setBit3,
        &points::nv::SNVT_state_64::setBit4,  &points::nv::SNVT_state_64::setBit5,
        &points::nv::SNVT_state_64::setBit6,  &points::nv::SNVT_state_64::setBit7,
        &points::nv::SNVT_state_64::setBit8,  &points::nv::SNVT_state_64::setBit9,
        &points::nv::SNVT_state_64::setBit10, &points::nv::SNVT_state_64::setBit11,
        &points::nv::SNVT_state_64::setBit12, &points::nv::SNVT_state_64::setBit13,
        &points::nv::SNVT_state_64::setBit14, &points::nv::SNVT_state_64::setBit15,
        &points::nv::SNVT_state_64::setBit16, &points::nv::SNVT_state_64::setBit17,
        &points::nv::SNVT_state_64::setBit18, &points::nv::SNVT_state_64::setBit19,
        &points::nv::SNVT_state_64::setBit20, &points::nv::SNVT_state_64::setBit21,
        &points::nv::SNVT_state_64::setBit22, &points::nv::SNVT_state_64::setBit23,
        &points::nv::SNVT_state_64::setBit24, &points::nv::SNVT_state_64::setBit25,
        &points::nv::SNVT_state_64::setBit26, &points::nv::SNVT_state_64::setBit27,
        &points::nv::SNVT_state_64::setBit28, &points::nv::SNVT_state_64::setBit29,
        &points::nv::SNVT_state_64::setBit30, &points::nv::SNVT_state_64::setBit31};
    static constexpr std::array<void (points::nv::SNVT_state::*)(bool), 16> kOutSetters{
        &points::nv::SNVT_state::setBit0,  &points::nv::SNVT_state::setBit1,
        &points::nv::SNVT_state::setBit2,  &points::nv::SNVT_state::setBit3,
        &points::nv::SNVT_state::setBit4,  &points::nv::SNVT_state::setBit5,
        &points::nv::SNVT_state::setBit6,  &points::nv::SNVT_state::setBit7,
        &points::nv::SNVT_state::setBit8,  &points::nv::SNVT_state::setBit9,
        &points::nv::SNVT_state::setBit10, &points::nv::SNVT_state::setBit11,
        &points::nv::SNVT_state::setBit12, &points::nv::SNVT_state::setBit13,
        &points::nv::SNVT_state::setBit14, &points::nv::SNVT_state::setBit15};
    static constexpr std::array<void (points::cp::UCPTsoftJumpers::*)(bool), 16> kSoftSetters{
        &points::cp::UCPTsoftJumpers::setBit0,  &points::cp::UCPTsoftJumpers::setBit1,
        &points::cp::UCPTsoftJumpers::setBit2,  &points::cp::UCPTsoftJumpers::setBit3,
        &points::cp::UCPTsoftJumpers::setBit4,  &points::cp::UCPTsoftJumpers::setBit5,
        &points::cp::UCPTsoftJumpers::setBit6,  &points::cp::UCPTsoftJumpers::setBit7,
        &points::cp::UCPTsoftJumpers::setBit8,  &points::cp::UCPTsoftJumpers::setBit9,
        &points::cp::UCPTsoftJumpers::setBit10, &points::cp::UCPTsoftJumpers::setBit11,
        &points::cp::UCPTsoftJumpers::setBit12, &points::cp::UCPTsoftJumpers::setBit13,
        &points::cp::UCPTsoftJumpers::setBit14, &points::cp::UCPTsoftJumpers::setBit15};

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

    // Sets bit n of the held binary inputs, outputs and soft jumpers.
    void setBinaryIn(int n, bool on) { (model().nvoBinaryIn().get()->*kInSetters.at(n))(on); }
    void setBinaryOut(int n, bool on) { (model().nvoBinaryOut().get()->*kOutSetters.at(n))(on); }
    void setSoftJumper(int n, bool on) { (model().nciSoftJumpers().get()->*kSoftSetters.at(n))(on); }
    void setAllBits(bool on) {
        for (int n = 0; n < 32; ++n)
            setBinaryIn(n, on);
        for (int n = 0; n < 16; ++n) {
            setBinaryOut(n, on);
            setSoftJumper(n, on);
        }
    }

    test_support::DemoDevice demo;
    main_window::FMain& window;
};
