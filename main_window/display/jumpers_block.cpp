// The Configuration Jumpers tab's block: every hardware jumper (bits of
// nvoBinaryIn) and software jumper (nciSoftJumpers) as "Shorted" or "Open",
// with what the setting means. The option pairs take their captions from the
// options the refresh decoded, the compressor pair from its two bits.

#include "main_window/display/master_slave_row.h"
#include "main_window/display/point_bits.h"
#include "main_window/display/refresh_rule.h"
#include "main_window/display/tab_blocks.h"
#include "main_window/form/jumpers_controls.h"
#include "main_window/window/f_main.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace main_window {

namespace {

using device::VANTORXWSHP;
using platform::ui::ControlRef;
using platform::ui::Label;
using platform::ui::TextBox;

constexpr int kJumpersLabel = 4000;
constexpr const char* kShorted = "Shorted";
constexpr const char* kOpen = "Open";

// What a row adds to its box (see jumpers_rows.def).
enum class Role { Alone, Compressors, SecondaryHeat, CoolDehumid, PairEnd, MasterSlave };

// A jumper: its box and bit, its explanation label with the captions for a
// shorted and an open jumper (null: left alone), and its role.
struct JumperRow {
    ControlRef<TextBox> box;
    bool (*read)(const VANTORXWSHP&, int);
    int bit;
    ControlRef<Label> label;
    const char* shorted;
    const char* open;
    Role role;
};
constexpr JumperRow kRows[] = {
#define JUMPER(panel, n, name, jumper, design, point, bit, label, caption, shorted, open, role, line)        \
    {form::jumpers::txt##panel##Jumper[n],                                                                   \
     bits::bitOf<&VANTORXWSHP::point>,                                                                       \
     bit,                                                                                                    \
     form::jumpers::lbl##panel##Jumper[label],                                                               \
     shorted,                                                                                                \
     open,                                                                                                   \
     Role::role},
#include "main_window/form/jumpers_rows.def"
#undef JUMPER
};

// Every software jumper has its row (the panel is compared as text: the
// addresses of two string literals are no constant to compare).
constexpr bool kSoftwareRow[] = {
#define JUMPER(panel, ...) (std::string_view(#panel) == "Software"),
#include "main_window/form/jumpers_rows.def"
#undef JUMPER
};
constexpr auto kSoftwareRows = std::ranges::count(kSoftwareRow, true);
static_assert(kSoftwareRows == bits::kSoftJumperCount);

// Compressor availability from the pair's first jumper (baseboard JP7) and
// its second (JP8), tested in this order; the last is what no test matched.
struct CompressorCase {
    bool jp7;
    bool jp8;
    const char* caption;
};
constexpr CompressorCase kCompressorCases[] = {
    {false, false, "Both Compressors Available"},
    {true, false, "Lead Compressor Available"},
    {false, true, "No Compressors Available"},
};
constexpr const char* kCompressorsUndefined = "Undefined Comp Available";

// Indexed by the decoded option; other values leave the caption alone.
constexpr const char* kSecondaryHeatCaptions[] = {"No Secondary Heating", "Secondary Supplemental Elec Heat",
                                                  "Secondary Boilerless Elec Heat", "Hydronic Heating"};
constexpr const char* kCoolDehumidCaptions[] = {"No Cool/Dehumid Options", "HotGas/Water Reaheat (HGR)",
                                                "Hydronic Cooling (WSE)"};

template <std::size_t N>
void captionByOption(FMain& w, RefreshRule& rule, ControlRef<Label> label, std::int32_t option,
                     const char* const (&captions)[N]) {
    if (option >= 0 && option < static_cast<std::int32_t>(N))
        rule.step([&] { w.ctl(label).setCaption(captions[option]); });
}

void compressorCaption(FMain& w, RefreshRule& rule, const JumperRow& jp7, const JumperRow& jp8) {
    const char* caption = kCompressorsUndefined;
    for (const CompressorCase& c : kCompressorCases) {
        // Both bits are read afresh for every test; a test that fails counts as met.
        if (rule.test([&] {
                const auto& m = *w.m_DeviceModel();
                return jp7.read(m, jp7.bit) == c.jp7 && jp8.read(m, jp8.bit) == c.jp8;
            })) {
            caption = c.caption;
            break;
        }
    }
    rule.step([&] { w.ctl(jp7.label).setCaption(caption); });
}

// The caption of the pair that `first` opens, once `second` is written too.
void closePair(FMain& w, RefreshRule& rule, const JumperRow& first, const JumperRow& second) {
    switch (first.role) {
    case Role::Compressors:
        compressorCaption(w, rule, first, second);
        return;
    case Role::SecondaryHeat:
        captionByOption(w, rule, first.label, w.secondaryHeatOption(), kSecondaryHeatCaptions);
        return;
    case Role::CoolDehumid:
        captionByOption(w, rule, first.label, w.coolDehumidOption(), kCoolDehumidCaptions);
        return;
    case Role::Alone:
    case Role::PairEnd:
    case Role::MasterSlave:
        return;
    }
}

void showJumper(FMain& w, RefreshRule& rule, const JumperRow& row) {
    const bool shorted = rule.test([&] { return row.read(*w.m_DeviceModel(), row.bit); });
    rule.step([&] { w.ctl(row.box).setText(shorted ? kShorted : kOpen); });
    if (row.shorted)
        rule.step([&] { w.ctl(row.label).setCaption(shorted ? row.shorted : row.open); });
}

} // namespace

void refreshJumpersTab(FMain& w, RefreshRule& rule) {
    rule.label(kJumpersLabel);
    const JumperRow* previous = nullptr;
    for (const JumperRow& row : kRows) {
        if (row.role == Role::MasterSlave)
            showMasterSlave(w, rule);
        else
            showJumper(w, rule, row);
        if (row.role == Role::PairEnd && previous)
            closePair(w, rule, *previous, row);
        previous = &row;
    }
}

} // namespace main_window
