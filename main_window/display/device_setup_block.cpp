// The Device Setup tab's block: identity, state, communication times, the
// 27 configuration boxes and the Master/Slave jumper. Boxes the user can edit
// are left alone while their Tag reads "Busy"; the rest are always written.

#include "main_window/display/device_setup_texts.h"
#include "main_window/display/display_writes.h"
#include "main_window/display/master_slave_row.h"
#include "main_window/display/refresh_rule.h"
#include "main_window/display/tab_blocks.h"
#include "main_window/form/device_setup_controls.h"
#include "main_window/window/f_main.h"
#include "platform/lns/app_device.h"
#include "platform/runtime/checked_ref.h"

#include <span>
#include <string>

namespace main_window {

namespace {

using device::VANTORXWSHP;
using platform::runtime::checked;
using platform::ui::TextBox;

// Each value is passed to rule.label before its group of steps. The first covers identity and
// state, the second the settings boxes.
constexpr int kIdentityLabel = 2000;
constexpr int kSettingsLabel = 2006;

// "major.minor", each byte in decimal.
template <auto Major, auto Minor> std::string versionOf(const VANTORXWSHP& m) {
    // Each value is printed in decimal, so major 2 and minor 15 give "2.15".
    return std::to_string(checked((m.*Major)()).Value()) + "." +
           std::to_string(checked((m.*Minor)()).Value());
}

// Converts the point's value to double, so every point fits NumberRow's value pointer.
template <auto Point> double valueOf(const VANTORXWSHP& m) {
    return checked((m.*Point)()).Value();
}

namespace box = form::device_setup;
using setup_texts::Format;

// A box that shows one number of the model in its format.
struct NumberRow {
    platform::ui::ControlRef<TextBox> box;
    // A plain function pointer, so the row tables can be constexpr arrays.
    double (*value)(const VANTORXWSHP&);
    Format format;
};

// The minimum output time is rounded half to even before formatting; the two heartbeats are only
// formatted.
constexpr NumberRow kCommunicationRows[] = {
    {box::txtnciSndHrtBt[form::kDeviceSetupElement], valueOf<&VANTORXWSHP::nciSndHrtBt>, Format::OneDecimal},
    {box::txtnciRcvHrtBt[form::kDeviceSetupElement], valueOf<&VANTORXWSHP::nciRcvHrtBt>, Format::OneDecimal},
    {box::txtnciMinOutTm[form::kDeviceSetupElement], valueOf<&VANTORXWSHP::nciMinOutTm>,
     Format::RoundedOneDecimal},
};

// txtCP(1..27) in index order.
constexpr NumberRow kCpRows[] = {
#define CP_BOX(index, panel, caption, member, note, shown, ...)                                              \
    {box::txtCP[index], valueOf<&VANTORXWSHP::member>, Format::shown},
#include "main_window/form/cp_boxes.def"
#undef CP_BOX
};
// Stops the build unless cp_boxes.def gives exactly one row per txtCP box.
static_assert(std::size(kCpRows) == box::kCpBoxes);

// Writes the box unless the user is in it.
template <class Text>
void writeUnlessBusy(FMain& w, RefreshRule& rule, platform::ui::ControlRef<TextBox> box, Text&& text) {
    // The Tag test and the write are separate rule calls. A Tag that cannot be read still leads to
    // the write.
    if (display::notBusy(w, rule, box))
        rule.step([&] { w.ctl(box).setText(text()); });
}

} // namespace

void refreshDeviceSetupTab(FMain& w, RefreshRule& rule) {
    rule.label(kIdentityLabel);
    // A lambda rather than a reference, so each step fetches the model inside its own rule call.
    auto model = [&]() -> const VANTORXWSHP& { return *w.m_DeviceModel(); };

    rule.step([&] {
        w.ctl(box::txtUnitAppVer)
            .setText(versionOf<&VANTORXWSHP::nciUnitAppMajVer, &VANTORXWSHP::nciUnitAppMinVer>(model()));
    });
    rule.step([&] {
        w.ctl(box::txtLonAppVer)
            .setText(versionOf<&VANTORXWSHP::nciDevMajVer, &VANTORXWSHP::nciDevMinVer>(model()));
    });
    // Location is the only identity box the user edits, so only it follows the busy rule.
    // Versions, Neuron ID and state are always written.
    writeUnlessBusy(w, rule, box::txtnciLocation, [&] { return checked(model().nciLocation()).Value(); });
    rule.step([&] { w.ctl(box::txtNeuronID).setText(checked(w.appDevice()).NeuronId()); });
    // Written only when select yields a state. For example, 4 shows "OnLine" and 5 shows
    // "Undefined".
    if (const auto state = rule.select([&] { return checked(w.appDevice()).State(); }))
        rule.step([&] { w.ctl(box::txtDeviceStatus).setText(setup_texts::deviceStateText(*state)); });

    rule.label(kSettingsLabel);
    rule.step([&] { w.ctl(box::txtHVAC_Type).setText(checked(model().nciHVACType()).Value()); });
    auto writeNumbers = [&](std::span<const NumberRow> rows) {
        for (const NumberRow& row : rows)
            writeUnlessBusy(w, rule, row.box,
                            [&] { return setup_texts::formatValue(row.value(model()), row.format); });
    };
    writeNumbers(kCommunicationRows);
    // Communication rows come first, then the CP rows in txtCP index order, then the Master/Slave
    // jumper.
    writeNumbers(kCpRows);
    showMasterSlave(w, rule);
}

} // namespace main_window
