// The Input/Output tab's block: every binary input and output as a word,
// the two option-dependent output captions, then the analog panel.

#include "main_window/display/analog_panel.h"
#include "main_window/display/point_bits.h"
#include "main_window/display/refresh_rule.h"
#include "main_window/display/tab_blocks.h"
#include "main_window/form/io_controls.h"
#include "main_window/window/f_main.h"

#include <array>

namespace main_window {

namespace {

using platform::ui::Label;
using platform::ui::TextBox;

constexpr int kInputOutputLabel = 3000;
constexpr const char* kClosed = "Closed";
constexpr const char* kOpen = "Open";
constexpr const char* kOn = "On";
constexpr const char* kOff = "Off";
constexpr const char* kNotApplicable = "N/A";
// A high-pressure switch of a compressor that is not running.
constexpr const char* kSwitchNotApplicable = " N/A ";
constexpr int kNoCompressor = -1;

// TxtBinaryIn(n): its nvoBinaryIn bit, the words for a set and a clear bit,
// and for the high-pressure switches the nvoBinaryOut bit of their compressor.
struct InputRow {
    int bit;
    const char* set;
    const char* clear;
    int compressorOut;
};
constexpr std::array<InputRow, 13> kInputs{{
    {8, kClosed, kOpen, kNoCompressor},
    {9, kClosed, kOpen, 0},
    {10, kOpen, kClosed, kNoCompressor}, // emergency shutdown and occupancy read the other way round
    {11, kOpen, kClosed, kNoCompressor},
    {12, kClosed, kOpen, kNoCompressor},
    {13, kClosed, kOpen, kNoCompressor},
    {14, kClosed, kOpen, kNoCompressor},
    {15, kClosed, kOpen, kNoCompressor},
    {16, kClosed, kOpen, kNoCompressor},
    {17, kClosed, kOpen, kNoCompressor},
    {26, kClosed, kOpen, kNoCompressor},
    {27, kClosed, kOpen, 9},
    {28, kClosed, kOpen, kNoCompressor},
}};

// TxtBinaryOut(n) shows nvoBinaryOut.Bitn; the LED circuits show "N/A" when off.
constexpr std::array<const char*, 16> kOutputClear{
    kOff, kOff, kOff, kOff, kOff, kNotApplicable, kNotApplicable, kNotApplicable,
    kOff, kOff, kOff, kOff, kOff, kNotApplicable, kNotApplicable, kNotApplicable};
// The outputs before these captions are written; the rest follow them.
constexpr int kOutputsBeforeCaptions = 11;

// The HGR/WSE row's caption by m_CoolDehumidOption (any other value: not used).
constexpr int kCoolDehumidLabel = 14;
constexpr const char* kCoolDehumidCaptions[] = {nullptr, "Hot Gas Reheat (HGR)", "Hydronic Cooling (WSE)"};
constexpr const char* kCoolDehumidNotUsed = "HGR/WSE Not Used";
// The auxiliary heat row's caption by m_SecondaryHeatOption (any other value
// leaves it as it is).
constexpr int kSecondaryHeatLabel = 10;
constexpr const char* kSecondaryHeatCaptions[] = {"Aux Heat Not Used", "Supplemental Elec Heating",
                                                  "Boilerless Elec Heating", "Hydronic Heating"};

void showInput(FMain& w, RefreshRule& rule, int n) {
    const InputRow& row = kInputs[n];
    // A compressor bit that cannot be read leads on to the switch itself.
    if (row.compressorOut != kNoCompressor &&
        !rule.test([&] { return bits::binaryOut(*w.m_DeviceModel(), row.compressorOut); })) {
        rule.step([&] { w.ctl(form::io::TxtBinaryIn[n]).setText(kSwitchNotApplicable); });
        return;
    }
    const bool set = rule.test([&] { return bits::binaryIn(*w.m_DeviceModel(), row.bit); });
    rule.step([&] { w.ctl(form::io::TxtBinaryIn[n]).setText(set ? row.set : row.clear); });
}

void showOutput(FMain& w, RefreshRule& rule, int n) {
    const bool set = rule.test([&] { return bits::binaryOut(*w.m_DeviceModel(), n); });
    rule.step([&] { w.ctl(form::io::TxtBinaryOut[n]).setText(set ? kOn : kOutputClear[n]); });
}

void showOptionCaptions(FMain& w, RefreshRule& rule) {
    const std::int32_t cool = w.coolDehumidOption();
    const char* coolCaption = cool == 1 || cool == 2 ? kCoolDehumidCaptions[cool] : kCoolDehumidNotUsed;
    rule.step([&] { w.ctl(form::io::lbl_IO[kCoolDehumidLabel]).setCaption(coolCaption); });
    const std::int32_t heat = w.secondaryHeatOption();
    if (heat >= 0 && heat < static_cast<std::int32_t>(std::size(kSecondaryHeatCaptions)))
        rule.step(
            [&] { w.ctl(form::io::lbl_IO[kSecondaryHeatLabel]).setCaption(kSecondaryHeatCaptions[heat]); });
}

} // namespace

void refreshInputOutputTab(FMain& w, RefreshRule& rule) {
    rule.label(kInputOutputLabel);
    for (int n = 0; n < static_cast<int>(kInputs.size()); ++n)
        showInput(w, rule, n);
    for (int n = 0; n < kOutputsBeforeCaptions; ++n)
        showOutput(w, rule, n);
    showOptionCaptions(w, rule);
    for (int n = kOutputsBeforeCaptions; n < static_cast<int>(kOutputClear.size()); ++n)
        showOutput(w, rule, n);
    showAnalogPanel(w, rule);
}

} // namespace main_window
