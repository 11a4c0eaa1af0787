// The Device Setup tab's block: identity, state, communication times, the
// 27 configuration boxes and the Master/Slave jumper. Boxes the user can edit
// are left alone while their Tag reads "Busy"; the rest are always written.

#include "main_window/control/f_main.h"
#include "main_window/display/device_setup_texts.h"
#include "main_window/display/display_writes.h"
#include "main_window/display/master_slave_row.h"
#include "main_window/display/refresh_rule.h"
#include "main_window/display/tab_blocks.h"
#include "main_window/form/device_setup_controls.h"
#include "platform/lns/app_device.h"
#include "platform/runtime/checked_ref.h"

#include <string>

namespace main_window {

namespace {

using device::VANTORXWSHP;
using platform::runtime::checked;
using platform::ui::TextBox;

constexpr int kIdentityLabel = 2000;
constexpr int kSettingsLabel = 2006;

// "major.minor", each byte in decimal.
template <auto Major, auto Minor> std::string versionOf(const VANTORXWSHP& m) {
    return std::to_string(checked((m.*Major)()).Value()) + "." +
           std::to_string(checked((m.*Minor)()).Value());
}

template <auto Point> double valueOf(const VANTORXWSHP& m) {
    return checked((m.*Point)()).Value();
}

struct NumberRow {
    double (*value)(const VANTORXWSHP&);
    setup_texts::Format format;
};

using setup_texts::Format;
constexpr NumberRow kCommunicationRows[] = {
    {valueOf<&VANTORXWSHP::nciSndHrtBt>, Format::OneDecimal},
    {valueOf<&VANTORXWSHP::nciRcvHrtBt>, Format::OneDecimal},
    {valueOf<&VANTORXWSHP::nciMinOutTm>, Format::RoundedOneDecimal},
};
constexpr const char* kCommunicationBoxes[] = {"txtnciSndHrtBt", "txtnciRcvHrtBt", "txtnciMinOutTm"};
constexpr int kCommunicationIndex = 3;

// txtCP(1..27) in index order.
constexpr NumberRow kCpRows[] = {
#define CP_BOX(index, panel, caption, member, note, shown, ...)                                              \
    {valueOf<&VANTORXWSHP::member>, Format::shown},
#include "main_window/form/cp_boxes.def"
#undef CP_BOX
};
static_assert(std::size(kCpRows) == form::device_setup::kCpBoxes);

// Writes the box unless the user is in it. A Tag that cannot be read counts
// as not busy, so the box is written.
template <class Text>
void writeUnlessBusy(FMain& w, RefreshRule& rule, const char* name, int index, Text&& text) {
    if (rule.test([&] { return w.ctl<TextBox>(name, index).Tag() != display::kBusy; }))
        rule.step([&] { w.ctl<TextBox>(name, index).setText(text()); });
}

} // namespace

void refreshDeviceSetupTab(FMain& w, RefreshRule& rule) {
    rule.label(kIdentityLabel);
    auto model = [&]() -> const VANTORXWSHP& { return *w.m_DeviceModel(); };

    rule.step([&] {
        w.ctl<TextBox>("txtUnitAppVer", 3)
            .setText(versionOf<&VANTORXWSHP::nciUnitAppMajVer, &VANTORXWSHP::nciUnitAppMinVer>(model()));
    });
    rule.step([&] {
        w.ctl<TextBox>("txtLonAppVer", 3)
            .setText(versionOf<&VANTORXWSHP::nciDevMajVer, &VANTORXWSHP::nciDevMinVer>(model()));
    });
    writeUnlessBusy(w, rule, "txtnciLocation", -1, [&] { return checked(model().nciLocation()).Value(); });
    rule.step([&] { w.ctl<TextBox>("txtNeuronID").setText(checked(w.m_AppDevice).NeuronId()); });
    if (const auto state = rule.select([&] { return checked(w.m_AppDevice).State(); }))
        rule.step([&] { w.ctl<TextBox>("txtDeviceStatus").setText(setup_texts::deviceStateText(*state)); });

    rule.label(kSettingsLabel);
    rule.step([&] { w.ctl<TextBox>("txtHVAC_Type").setText(checked(model().nciHVACType()).Value()); });
    for (std::size_t i = 0; i < std::size(kCommunicationRows); ++i) {
        const NumberRow& row = kCommunicationRows[i];
        writeUnlessBusy(w, rule, kCommunicationBoxes[i], kCommunicationIndex,
                        [&] { return setup_texts::formatValue(row.value(model()), row.format); });
    }
    for (int index = 1; index <= static_cast<int>(std::size(kCpRows)); ++index) {
        const NumberRow& row = kCpRows[index - 1];
        writeUnlessBusy(w, rule, "txtCP", index,
                        [&] { return setup_texts::formatValue(row.value(model()), row.format); });
    }
    showMasterSlave(w, rule);
}

} // namespace main_window
