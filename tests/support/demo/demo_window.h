#pragma once
// The main window on the demo device: fMain with its device model bound to
// "WSHP-1" (and, unless asked otherwise, read whole), with helpers that type
// into a box, move the focus on, and read or set what the device holds
// through the object server. Needs the ui's clock and message boxes set up
// by the caller (DemoWindowTest does so for a test).

#include "demo/demo_points.h"
#include "main_window/window/f_main.h"
#include "platform/lns/lns.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/log_sink.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/screen.h"
#include "platform/ui/scripted_message_boxes.h"
#include "shell/f_main_access.h"
#include "tests/support/demo/demo_device.h"
#include "tests/support/temp_root.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace test_support {

class DemoWindow {
  private:
    // Runs f on the network variable or configuration property that holds
    // the device-model member's point on the device.
    template <class F> decltype(auto) onPoint(const std::string& member, F&& f) const {
        const auto* point = demo::findDemoPoint(member);
        if (!point)
            throw std::invalid_argument("no demo point " + member);
        auto iface = demo.device()->Interface();
        if (point->kind == demo::DemoPoint::Kind::NetworkVariable)
            return f(*iface->NetworkVariables()->Item(point->deviceName));
        auto cps = point->ownerVariable.empty()
                       ? iface->LonMarkObjects()->Item(point->objectIndex)->ConfigProperties()
                       : iface->NetworkVariables()->Item(point->ownerVariable)->ConfigProperties();
        return f(*cps->Item(point->deviceName));
    }

  public:
    // How far the window is taken onto the device: not at all (the Configure
    // command's road does it), bound, or bound and every point read.
    enum class Binding { None, Bound, Read };

    explicit DemoWindow(Binding binding = Binding::Read,
                        DemoDevice::Storage storage = DemoDevice::Storage::File)
        : demo(storage), window(dynamic_cast<main_window::FMain&>(shell::fMain().form())) {
        if (binding != Binding::None) {
            window.setAppDevice(demo.device());
            model().setDevice(demo.device());
        }
        if (binding == Binding::Read)
            model().ReadDevice(99);
        window.lstLog().Clear(); // the binding's own lines
        demo.server()->faults().clearCalls();
    }

    device::VANTORXWSHP& model() { return *window.m_DeviceModel(); }

    platform::ui::TextBox& text(const std::string& name, int index = -1) {
        return window.ctl<platform::ui::TextBox>(name, index);
    }
    platform::ui::ComboBox& combo(const std::string& name) {
        return window.ctl<platform::ui::ComboBox>(name);
    }

    // Focus into the box, the text typed over what it showed, as the user
    // types it (the box counts as edited, also when the text stays as it was).
    void type(const std::string& name, int index, const std::string& typed) {
        auto& box = window.control(name, index);
        window.moveFocus(&box);
        if (auto* t = dynamic_cast<platform::ui::TextBox*>(&box))
            t->editText(typed);
        else
            dynamic_cast<platform::ui::ComboBox&>(box).editText(typed);
    }
    // Focus into the box and on, without typing.
    void pass(const std::string& name, int index) {
        window.moveFocus(&window.control(name, index));
        leave();
    }
    // The focus on to a button that causes validation.
    void leave() { window.moveFocus(&window.control("cmdClearLog")); }
    void enter(const std::string& name, int index, const std::string& typed) {
        type(name, index, typed);
        leave();
    }

    // The value text and format name of a model member's point as the object
    // server holds them.
    std::string deviceValue(const std::string& member) const { return valueAndFormat(member).first; }
    std::string deviceFormat(const std::string& member) const { return valueAndFormat(member).second; }
    std::pair<std::string, std::string> valueAndFormat(const std::string& member) const {
        return onPoint(member, [](auto& p) { return std::pair{p.Value(), p.FormatName()}; });
    }
    // Puts raw bytes into the device's point of that device-model name.
    void setRaw(const std::string& member, const platform::lns::codecs::Bytes& bytes) const {
        onPoint(member, [&](auto& p) { p.setRawValue(bytes); });
    }
    // Another writer on the network (a building controller, another tool)
    // sets a point straight on the object server, in its current format.
    void writeAsAnotherWriter(const std::string& member, const std::string& text) const {
        onPoint(member, [&](auto& p) { p.setValue(text); });
    }
    double deviceNumber(const std::string& member) const {
        return platform::runtime::toNumber(deviceValue(member));
    }

    // Value puts since the last clear, as "<object>" names.
    std::vector<std::string> puts() const {
        std::vector<std::string> names;
        for (const auto& call : demo.server()->faults().calls())
            if (call.operation == "NetworkVariable.Value=" || call.operation == "ConfigProperty.Value=")
                names.push_back(call.objectName);
        return names;
    }
    void clearCalls() { demo.server()->faults().clearCalls(); }

    // The log list's lines.
    std::vector<std::string> log() const { return window.lstLog().items(); }

    // The device presents temperatures in Celsius (or Fahrenheit again): the
    // space temperature and the points the display keeps in step with it,
    // then the whole device read anew, or (readAll false) only the points
    // switched, which is all a switch changes: what a fuzz target that
    // switches often can afford.
    void useCelsius(bool si = true, bool readAll = true) {
        auto& m = model();
        const auto nv = [&](auto point) {
            point->setSI(si);
            if (!readAll)
                point->ReadNV();
        };
        const auto cp = [&](auto point) {
            point->setSI(si);
            if (!readAll)
                point->ReadCP();
        };
        nv(m.nvoSpaceTemp());
        cp(m.nciSetpoints());
        for (auto p : {m.nciOccDiff(), m.nciUnoccDiff(), m.nciLowTmpProtDif(), m.nciStg2SptDiff()})
            cp(p);
        for (auto p : {m.nciLowTempProtGL(), m.nciLowTempProt(), m.nciLowEwtSptGly(), m.nciLowEwtSptWtr(),
                       m.nciHydroClgOnSpt(), m.nciHydroHtgOnSpt()})
            cp(p);
        for (auto p : {m.nviSetPoint(), m.nviSpaceTemp()})
            nv(p);
        nv(m.nviSetptOffset());
        if (readAll)
            m.ReadDevice(99);
        clearCalls();
    }

    DemoDevice demo;
    main_window::FMain& window;
};

// The window on the demo device for a program without a test framework (fuzz
// targets, benchmarks): its own $LNS_ROOT, a virtual clock, message boxes
// that answer OK, and a quiet log.
struct StandaloneDemoWindow {
    explicit StandaloneDemoWindow(DemoDevice::Storage storage = DemoDevice::Storage::File) {
        platform::ui::screen().reset();
        main_window::registerMainWindow();
        platform::runtime::setLogSink([](const std::string&) {});
        window = std::make_unique<DemoWindow>(DemoWindow::Binding::Read, storage);
    }
    TempRoot root;
    platform::ui::VirtualClockScope time;
    std::shared_ptr<platform::ui::ScriptedMessageBoxes> boxes = platform::ui::ScriptedMessageBoxes::install();
    std::unique_ptr<DemoWindow> window;
};

} // namespace test_support
