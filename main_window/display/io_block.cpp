// The Input/Output tab's block: every binary input and output as a word,
// the two option-dependent output captions, then the analog panel.

#include "main_window/display/analog_panel.h"
#include "main_window/display/point_bits.h"
#include "main_window/display/refresh_rule.h"
#include "main_window/display/tab_blocks.h"
#include "main_window/form/io_controls.h"
#include "main_window/window/f_main.h"

namespace main_window {

namespace {

using device::VANTORXWSHP;
using platform::ui::ControlRef;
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

// What the row's caption follows.
enum class CaptionBy { Design, CoolDehumid, SecondaryHeat };

// A binary box: the bit it shows, its words for a set and a clear bit, for
// the high-pressure switches the nvoBinaryOut bit of their compressor, and
// its caption when an option decides it.
struct BitRow {
    ControlRef<TextBox> box;
    bool (*read)(const VANTORXWSHP&, int);
    int bit;
    const char* set;
    const char* clear;
    int compressorOut;
    ControlRef<Label> label;
    CaptionBy captionBy;
};
constexpr BitRow kBitRows[] = {
#define IO_BIT(box, n, group, label, caption, design, point, bit, set, clear, compressor, option)            \
    {form::io::box[n],                                                                                       \
     bits::bitOf<&VANTORXWSHP::point>,                                                                       \
     bit,                                                                                                    \
     k##set,                                                                                                 \
     k##clear,                                                                                               \
     compressor,                                                                                             \
     form::io::lbl_IO[label],                                                                                \
     CaptionBy::option},
#define IO_VALUE(...)
#include "main_window/form/io_rows.def"
#undef IO_BIT
#undef IO_VALUE
};

// The HGR/WSE row's caption by m_CoolDehumidOption (any other value: not used).
constexpr const char* kCoolDehumidCaptions[] = {nullptr, "Hot Gas Reheat (HGR)", "Hydronic Cooling (WSE)"};
constexpr const char* kCoolDehumidNotUsed = "HGR/WSE Not Used";
// The auxiliary heat row's caption by m_SecondaryHeatOption (any other value
// leaves it as it is).
constexpr const char* kSecondaryHeatCaptions[] = {"Aux Heat Not Used", "Supplemental Elec Heating",
                                                  "Boilerless Elec Heating", "Hydronic Heating"};

// The caption of a row that an option decides; null: leave it as it is.
const char* optionCaption(const FMain& w, CaptionBy by) {
    switch (by) {
    case CaptionBy::Design:
        return nullptr;
    case CaptionBy::CoolDehumid: {
        const std::int32_t cool = w.coolDehumidOption();
        return cool == 1 || cool == 2 ? kCoolDehumidCaptions[cool] : kCoolDehumidNotUsed;
    }
    case CaptionBy::SecondaryHeat: {
        const std::int32_t heat = w.secondaryHeatOption();
        return heat >= 0 && heat < static_cast<std::int32_t>(std::size(kSecondaryHeatCaptions))
                   ? kSecondaryHeatCaptions[heat]
                   : nullptr;
    }
    }
    return nullptr;
}

// The captions an option decides, in row order; they are written together,
// before the first of their rows is filled.
void showOptionCaptions(FMain& w, RefreshRule& rule) {
    for (const BitRow& row : kBitRows)
        if (const char* caption = optionCaption(w, row.captionBy))
            rule.step([&] { w.ctl(row.label).setCaption(caption); });
}

void showBit(FMain& w, RefreshRule& rule, const BitRow& row) {
    // A compressor bit that cannot be read leads on to the switch itself.
    if (row.compressorOut != kNoCompressor &&
        !rule.test([&] { return bits::binaryOut(*w.m_DeviceModel(), row.compressorOut); })) {
        rule.step([&] { w.ctl(row.box).setText(kSwitchNotApplicable); });
        return;
    }
    const bool set = rule.test([&] { return row.read(*w.m_DeviceModel(), row.bit); });
    rule.step([&] { w.ctl(row.box).setText(set ? row.set : row.clear); });
}

} // namespace

void refreshInputOutputTab(FMain& w, RefreshRule& rule) {
    rule.label(kInputOutputLabel);
    bool captioned = false;
    for (const BitRow& row : kBitRows) {
        if (!captioned && row.captionBy != CaptionBy::Design) {
            showOptionCaptions(w, rule);
            captioned = true;
        }
        showBit(w, rule, row);
    }
    showAnalogPanel(w, rule);
}

} // namespace main_window
