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

#include <array>

namespace main_window {

namespace {

using platform::ui::Label;
using platform::ui::TextBox;

constexpr int kJumpersLabel = 4000;
constexpr const char* kShorted = "Shorted";
constexpr const char* kOpen = "Open";
constexpr const char* kNotUsed = "Not Used";

// The caption a pair of jumpers gets once both boxes are written.
enum class Pair { None, Compressors, SecondaryHeat, CoolDehumid };

// Hardware row n: its bit, its own label (-1: none, or written by a pair)
// with the captions for a shorted and an open jumper, and the pair it closes.
struct HardwareRow {
    int bit;
    int label;
    const char* shorted;
    const char* open;
    Pair closes;
};
constexpr std::array<HardwareRow, 16> kHardwareRows{{
    {0, 0, "Service/Test Mode", "Normal Operation Mode", Pair::None},
    {1, 1, "Cycling Fan", "Continuous Fan", Pair::None},
    {2, 2, "Glycol Loop Fluid", "Water Loop Fluid", Pair::None},
    {3, 3, "Freeze Fault Protection Enabled", "Freeze Fault Protection Disabled", Pair::None},
    {4, 4, "Long Range SP Adjust: 55°F to 95°F", "Short Range SP Adjust: -5°F to +5°F", Pair::None},
    {5, 5, "Room Sensor Control", "Thermostat Control", Pair::None},
    {6, -1, nullptr, nullptr, Pair::None},
    {7, -1, nullptr, nullptr, Pair::Compressors},
    {18, -1, nullptr, nullptr, Pair::None},
    {19, -1, nullptr, nullptr, Pair::None},
    {20, -1, nullptr, nullptr, Pair::None},
    {21, -1, nullptr, nullptr, Pair::SecondaryHeat},
    {22, -1, nullptr, nullptr, Pair::None},
    {23, -1, nullptr, nullptr, Pair::CoolDehumid},
    {24, -1, nullptr, nullptr, Pair::None},
    {25, 12, "Compressor #2 Lead Selected", "Compressor #1 Lead Selected", Pair::None},
}};

constexpr int kCompressorLabel = 6;
constexpr int kSecondaryHeatLabel = 9;
constexpr int kCoolDehumidLabel = 10;

// Compressor availability from baseboard JP7 (Bit6) and JP8 (Bit7), tested
// in this order; the last is what no test matched.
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
void captionByOption(FMain& w, RefreshRule& rule, int label, std::int32_t option,
                     const char* const (&captions)[N]) {
    if (option >= 0 && option < static_cast<std::int32_t>(N))
        rule.step([&] { w.ctl(form::jumpers::lblHardwareJumper[label]).setCaption(captions[option]); });
}

void compressorCaption(FMain& w, RefreshRule& rule) {
    const char* caption = kCompressorsUndefined;
    for (const CompressorCase& c : kCompressorCases) {
        // Both bits are read afresh for every test; a test that fails counts as met.
        if (rule.test([&] {
                const auto& m = *w.m_DeviceModel();
                return bits::binaryIn(m, 6) == c.jp7 && bits::binaryIn(m, 7) == c.jp8;
            })) {
            caption = c.caption;
            break;
        }
    }
    rule.step([&] { w.ctl(form::jumpers::lblHardwareJumper[kCompressorLabel]).setCaption(caption); });
}

void closePair(FMain& w, RefreshRule& rule, Pair pair) {
    switch (pair) {
    case Pair::None:
        return;
    case Pair::Compressors:
        compressorCaption(w, rule);
        return;
    case Pair::SecondaryHeat:
        captionByOption(w, rule, kSecondaryHeatLabel, w.secondaryHeatOption(), kSecondaryHeatCaptions);
        return;
    case Pair::CoolDehumid:
        captionByOption(w, rule, kCoolDehumidLabel, w.coolDehumidOption(), kCoolDehumidCaptions);
        return;
    }
}

} // namespace

void refreshJumpersTab(FMain& w, RefreshRule& rule) {
    rule.label(kJumpersLabel);
    for (int r = 0; r < static_cast<int>(kHardwareRows.size()); ++r) {
        const HardwareRow& row = kHardwareRows[r];
        const bool shorted = rule.test([&] { return bits::binaryIn(*w.m_DeviceModel(), row.bit); });
        rule.step([&] { w.ctl(form::jumpers::txtHardwareJumper[r]).setText(shorted ? kShorted : kOpen); });
        if (row.label >= 0)
            rule.step([&] {
                w.ctl(form::jumpers::lblHardwareJumper[row.label])
                    .setCaption(shorted ? row.shorted : row.open);
            });
        closePair(w, rule, row.closes);
    }

    showMasterSlave(w, rule);
    for (int r = 1; r < bits::kSoftJumperCount; ++r) {
        const bool shorted = rule.test([&] { return bits::softJumper(*w.m_DeviceModel(), r); });
        rule.step([&] { w.ctl(form::jumpers::txtSoftwareJumper[r]).setText(shorted ? kShorted : kOpen); });
        rule.step([&] { w.ctl(form::jumpers::lblSoftwareJumper[r]).setCaption(kNotUsed); });
    }
}

} // namespace main_window
