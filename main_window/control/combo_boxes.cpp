#include "main_window/control/combo_boxes.h"

#include "main_window/control/input_texts.h"
#include "main_window/form/device_setup_controls.h"
#include "main_window/form/general_controls.h"
#include "main_window/window/f_main.h"
#include "platform/runtime/checked_ref.h"
#include "shell/mod_public.h"

#include <array>

namespace main_window {

namespace {

using platform::runtime::checked;
using V = device::VANTORXWSHP;

void softJumperBit0(V& model, const ComboChoice& c) {
    checked(model.nciSoftJumpers()).setBit0(c.code != 0);
    checked(model.nciSoftJumpers()).WriteCP();
}

void localSetpointEnable(V& model, const ComboChoice& c) {
    checked(model.nciLocSptEnable()).setValue(static_cast<std::uint8_t>(c.code));
    checked(model.nciLocSptEnable()).WriteCP();
}

template <auto Getter> void enumeratedByte(V& model, const ComboChoice& c) {
    checked((model.*Getter)()).setValue(static_cast<std::uint8_t>(c.code));
    checked((model.*Getter)()).WriteNV();
}

void scheduleState(V& model, const ComboChoice& c) {
    // Only the state now: the next state and its time go out as last read.
    checked(model.nviOccSchedule()).setcurrent_state(static_cast<std::uint8_t>(c.code));
    checked(model.nviOccSchedule()).WriteNV();
}

// The enables assign the level first, the fan and humidistat the state.
template <auto Getter, bool StateFirst> void switchPoint(V& model, const ComboChoice& c) {
    auto& point = checked((model.*Getter)());
    if (StateFirst)
        point.setState(c.code);
    point.setValue(c.level);
    if (!StateFirst)
        point.setState(c.code);
    checked((model.*Getter)()).WriteNV();
}

constexpr std::int16_t kSwitchNull = -1;
constexpr std::int16_t kByteNull = 255;

constexpr std::array<ComboChoice, 2> kMasterSlave{{{"Master", 0}, {"Slave", 1}}};
constexpr std::array<ComboChoice, 2> kDisableEnable{{{"Disable", 0}, {"Enable", 1}}};
constexpr std::array<ComboChoice, 7> kApplicMode{{{"Auto", 0},
                                                  {"Heating", 1},
                                                  {"Cooling", 3},
                                                  {"Off", 6},
                                                  {"Fan Only", 9},
                                                  {"Dehumid", 14},
                                                  {"Null", kByteNull}}};
constexpr std::array<ComboChoice, 3> kEnableSwitch{
    {{"Disable", 0, 0.0}, {"Enable", 1, 100.0}, {"Null", kSwitchNull, 0.0}}};
constexpr std::array<ComboChoice, 3> kFanOnAuto{
    {{"Auto", 1, 0.0}, {"On", 1, 100.0}, {"Null", kSwitchNull, 0.0}}};
constexpr std::array<ComboChoice, 3> kHumidistat{
    {{"Dry", 1, 0.0}, {"Humid", 1, 100.0}, {"Null", kSwitchNull, 0.0}}};
constexpr std::array<ComboChoice, 5> kOccManCmd{
    {{"Occupied", 0}, {"Unoccupied", 1}, {"Bypass", 2}, {"Standby", 3}, {"Null", kByteNull}}};
constexpr std::array<ComboChoice, 4> kOccSchedule{
    {{"Occupied", 0}, {"Unoccupied", 1}, {"Standby", 3}, {"Null", kByteNull}}};
constexpr std::array<ComboChoice, 3> kOccSensor{{{"Occupied", 0}, {"Unoccupied", 1}, {"Null", kByteNull}}};

const std::array<ComboBoxSpec, 11> kBoxes{{
    {form::device_setup::cboMaster_Slave.name, kMasterSlave, &softJumperBit0, false},
    {form::general::cbonciLocSptEnable.name, kDisableEnable, &localSetpointEnable, true},
    {form::general::cbonviApplicMode.name, kApplicMode, &enumeratedByte<&V::nviApplicMode>, true},
    {form::general::cbonviAuxHeatEnable.name, kEnableSwitch, &switchPoint<&V::nviAuxHeatEnable, false>, true},
    {form::general::cbonviComprEnable.name, kEnableSwitch, &switchPoint<&V::nviComprEnable, false>, true},
    {form::general::cbonviEnergyHoldOff.name, kEnableSwitch, &switchPoint<&V::nviEnergyHoldOff, false>, true},
    {form::general::cbonviFanOnAuto.name, kFanOnAuto, &switchPoint<&V::nviFanOnAuto, true>, true},
    {form::general::cbonviHumidistat.name, kHumidistat, &switchPoint<&V::nviHumidistat, true>, true},
    {form::general::cbonviOccManCmd.name, kOccManCmd, &enumeratedByte<&V::nviOccManCmd>, true},
    {form::general::cbonviOccSchedule.name, kOccSchedule, &scheduleState, true},
    {form::general::cbonviOccSensor.name, kOccSensor, &enumeratedByte<&V::nviOccSensor>, true},
}};

} // namespace

std::span<const ComboBoxSpec> comboBoxes() {
    return kBoxes;
}

const ComboChoice* findChoice(const ComboBoxSpec& box, std::string_view text) {
    for (const auto& choice : box.choices)
        if (choice.text == text)
            return &choice;
    return nullptr;
}

void validateComboBox(FMain& window, const ComboBoxSpec& box, bool logRefusal) {
    const std::string text = window.ctl<platform::ui::ComboBox>(box.name).Text();
    if (isPlaceholder(text))
        return;
    // A text the refresh put there ("Enabled", "ERROR") or a typing slip
    // names no choice: sending a null state for it would change the unit
    // behind the user's back.
    const ComboChoice* choice = findChoice(box, text);
    if (!choice) {
        if (logRefusal)
            shell::AddLogEntry(std::string(box.name) + " - \"" + text +
                               "\" is not in its list, nothing written");
        return;
    }
    box.write(*window.m_DeviceModel(), *choice);
}

} // namespace main_window
