/*
 * Builds the read lists of ReadDevice at compile time from single names and shared runs of names,
 * then turns them into read steps. namesOf picks a list by read mode, labelOf gives the line label
 * of each position in it, and resolve pairs each name's access row with that label. readSteps
 * resolves all six lists on its first call and hands out spans into that static storage. Modes 0
 * to 4 have their own lists; every other value, negatives included, gets the all-points list.
 */
#include "device/read_lists.h"

#include <array>
#include <type_traits>

namespace device::detail {
namespace {

using Name = std::string_view;
template <std::size_t N> using Names = std::array<Name, N>;

// How many names a part adds to join: 1 for a single name (a string literal deduces as a char
// array), N for a Names<N> run.
template <class Part> constexpr std::size_t kNamesIn = 1;
template <std::size_t N> constexpr std::size_t kNamesIn<Names<N>> = N;

// One list from names and runs of names, in order.
template <class... Parts> constexpr auto join(const Parts&... parts) {
    // The size is the fold of the parts' counts, e.g. kInputOutputTab is 1 + 22 + 1 + 10 + 3 = 37.
    Names<(kNamesIn<Parts> + ...)> list{};
    std::size_t at = 0;
    // A literal part converts to string_view and fills one slot; a Names run is copied name by
    // name. Because the counts above match what put writes, at ends exactly at the list's size.
    auto put = [&](const auto& part) {
        if constexpr (std::is_convertible_v<decltype(part), Name>)
            list[at++] = part;
        else
            for (Name name : part)
                list[at++] = name;
    };
    (put(parts), ...);
    return list;
}

// Runs of reads that several lists make in the same order.
constexpr Names<5> kCounters{"nviFanHours", "nviComp1Hours", "nviComp1Starts", "nviComp2Hours",
                             "nviComp2Starts"};
// Shared by Device Setup, Input/Output, Jumpers and all-points in this same order, so one edit
// here changes all four lists.
constexpr Names<22> kValuesThenInputs{
    "nviSpaceTemp",     "nvoDischAirTemp",  "nvoEffectSetpt",  "nvoEWT",         "nvoLWT",
    "nvoLocalSpaceTmp", "nvoSuctionTemp1",  "nvoSuctionTemp2", "nvoSetpoint",    "nvoKrnHPUnitStat",
    "nvoHeatCoolAuto",  "nvoBrownout",      "nvoSetptShift",   "nvoEffectOccup", "nvoSpaceTemp",
    "nviApplicMode",    "nviAuxHeatEnable", "nviClearAlarm",   "nviComprEnable", "nviEnergyHoldOff",
    "nviFanOnAuto",     "nviHumidistat",
};
constexpr Names<10> kOccupancyToFanSpeed{"nviOccManCmd",  "nviOccSchedule", "nviOccSensor", "nviSetptOffset",
                                         "nvoUnitStatus", "nvoBinaryIn",    "nvoBinaryOut", "nvoCondOverflow",
                                         "nvoFanOnAuto",  "nvoFanSpeed"};
constexpr Names<3> kPumpAndAlarms{"nvoPumpRequest", "nvoCurrentAlarm", "nvoPreviousAlarm"};
constexpr Names<4> kVersions{"nciDevMajVer", "nciDevMinVer", "nciUnitAppMajVer", "nciUnitAppMinVer"};
constexpr Names<8> kTimers{"nciMinOutTm",    "nciMinCompOffTmr", "nciMinCompOnTmr", "nciIntStgOffTmr",
                           "nciIntStgOnTmr", "nciLowPresAlmDly", "nciSndHrtBt",     "nciRcvHrtBt"};
constexpr Names<12> kLimitsAndStages{
    "nciLowEwtSptGly", "nciLowEwtSptWtr", "nciHydroClgOnSpt", "nciHydroHtgOnSpt",
    "nciHydronicDiff", "nciStg2SptDiff",  "nciStg3SptDiff",   "nciStg4SptDiff",
    "nciSptAdjMax",    "nciSptAdjMin",    "nciLowLwtDiff",    "nciHVACType",
};

// The point properties each list reads, in read order; the tabs show the
// values of their own lists, and the all-points list serves the first read
// and the polls while the window is not active.
// "Status".
constexpr Names<31> kStatusTab{
    "nvoFanOnAuto",    "nvoHeatCoolAuto", "nvoCurrentAlarm",  "nvoPreviousAlarm", "nvoSpaceTemp",
    "nvoDischAirTemp", "nvoEffectSetpt",  "nvoEWT",           "nvoLWT",           "nvoLocalSpaceTmp",
    "nviComprEnable",  "nvoSuctionTemp1", "nvoSuctionTemp2",  "nvoSetpoint",      "nvoKrnHPUnitStat",
    "nvoBrownout",     "nvoSetptShift",   "nvoEffectOccup",   "nvoUnitStatus",    "nvoBinaryIn",
    "nvoBinaryOut",    "nvoHumidistat",   "nvoCondOverflow",  "nvoFanSpeed",      "nvoPumpRequest",
    "nciDevMajVer",    "nciDevMinVer",    "nciUnitAppMajVer", "nciUnitAppMinVer", "nciBypassTime",
    "nciSetpoints",
};

// "General".
constexpr Names<43> kGeneralTab{
    "nviApplicMode",    "nvoHeatCoolAuto",  "nvoFanOnAuto",     "nciBypassTime",   "nvoCurrentAlarm",
    "nvoPreviousAlarm", "nviSpaceTemp",     "nvoDischAirTemp",  "nvoEffectSetpt",  "nvoEWT",
    "nvoLWT",           "nvoLocalSpaceTmp", "nviSetPoint",      "nvoSuctionTemp1", "nvoSuctionTemp2",
    "nvoSetpoint",      "nviOccManCmd",     "nviOccSchedule",   "nviOccSensor",    "nviComprEnable",
    "nvoBinaryIn",      "nvoUnitStatus",    "nciLocSptEnable",  "nciOccDiff",      "nciUnoccDiff",
    "nciLocation",      "nciSetpoints",     "nvoKrnHPUnitStat", "nvoBrownout",     "nvoSetptShift",
    "nvoEffectOccup",   "nvoSpaceTemp",     "nviAuxHeatEnable", "nviClearAlarm",   "nviEnergyHoldOff",
    "nviFanOnAuto",     "nviHumidistat",    "nvoHumidistat",    "nviSetptOffset",  "nvoBinaryOut",
    "nvoCondOverflow",  "nvoFanSpeed",      "nvoPumpRequest",
};

// "Device Setup".
constexpr auto kDeviceSetupTab =
    join("nciBrownoutRef", "nciLowTempProtGL", "nciOccDiff", "nciUnoccDiff", "nciLowTempProt",
         "nciLowTmpProtDif", kLimitsAndStages, "nciLocation", "nviSetPoint", kCounters, kValuesThenInputs,
         kOccupancyToFanSpeed, kPumpAndAlarms, kVersions, kTimers, "nciSoftJumpers");

// "Input/Output".
constexpr auto kInputOutputTab =
    join("nviSetPoint", kValuesThenInputs, "nvoHumidistat", kOccupancyToFanSpeed, kPumpAndAlarms);

// "Configuration Jumpers".
constexpr auto kJumpersTab =
    join("nviSetPoint", kValuesThenInputs, kOccupancyToFanSpeed, kPumpAndAlarms, "nciSoftJumpers");

// every other read mode.
constexpr auto kAllPoints =
    join("nviSetPoint", kCounters, kValuesThenInputs, kOccupancyToFanSpeed, "nvoHumidistat", kPumpAndAlarms,
         "nciSetpoints", "nciBypassTime", kTimers, "nciLocation", kVersions, "nciLocSptEnable",
         "nciSoftJumpers", "nciBrownoutRef", "nciLowTempProt", "nciLowTempProtGL", "nciOccDiff",
         "nciUnoccDiff", "nciLowTmpProtDif", kLimitsAndStages);

// Line labels: a list's reads report under its label, the Device Setup list
// changes label after its 19th read and the all-points list after its 42nd.
constexpr std::int16_t kLabelStatus = 30;
// General and the first part of Device Setup report under the same label.
constexpr std::int16_t kLabelGeneral = 100;
constexpr std::int16_t kLabelDeviceSetupFirst = 100;
constexpr std::int16_t kLabelDeviceSetupRest = 200;
// Device Setup positions 0 to 18 (six single names, the twelve kLimitsAndStages, nciLocation)
// report under 100; nviSetPoint at position 19 and everything after it report under 200.
constexpr std::size_t kDeviceSetupFirstCount = 19;
constexpr std::int16_t kLabelInputOutput = 300;
constexpr std::int16_t kLabelJumpers = 400;
constexpr std::int16_t kLabelAllFirst = 600;
constexpr std::int16_t kLabelAllRest = 650;
// In the all-points list positions 0 to 41 run from nviSetPoint through kPumpAndAlarms (1 + 5 + 22
// + 10 + 1 + 3 = 42), so nciSetpoints at 42 is the first read under 650. Reordering the join moves
// this boundary.
constexpr std::size_t kAllFirstCount = 42;

// Spans over the constexpr arrays, which live for the whole program.
std::span<const std::string_view> namesOf(std::int16_t range) {
    switch (range) {
    case 0:
        return kStatusTab;
    case 1:
        return kGeneralTab;
    case 2:
        return kDeviceSetupTab;
    case 3:
        return kInputOutputTab;
    case 4:
        return kJumpersTab;
    default:
        return kAllPoints;
    }
}

// position is the index within the mode's list, so labelOf must be given the same range that
// namesOf used.
std::int16_t labelOf(std::int16_t range, std::size_t position) {
    switch (range) {
    case 0:
        return kLabelStatus;
    case 1:
        return kLabelGeneral;
    case 2:
        return position < kDeviceSetupFirstCount ? kLabelDeviceSetupFirst : kLabelDeviceSetupRest;
    case 3:
        return kLabelInputOutput;
    case 4:
        return kLabelJumpers;
    default:
        return position < kAllFirstCount ? kLabelAllFirst : kLabelAllRest;
    }
}

// One step per name, in list order, with the label of its own position.
std::vector<ReadStep> resolve(std::int16_t range) {
    std::vector<ReadStep> steps;
    const auto names = namesOf(range);
    for (std::size_t i = 0; i < names.size(); ++i)
        steps.push_back({&accessOf(names[i]), labelOf(range, i)});
    return steps;
}

} // namespace

std::span<const std::string_view> readListNames(std::int16_t range) {
    return namesOf(range);
}

// The function-local static is initialised once, on the first call; kReadAll falls into the
// default branch, so lists[5] holds the all-points steps.
std::span<const ReadStep> readSteps(std::int16_t range) {
    // Resolved once.
    static const std::array<std::vector<ReadStep>, 6> lists{resolve(0), resolve(1), resolve(2),
                                                            resolve(3), resolve(4), resolve(kReadAll)};
    // Any mode outside 0 to 4 maps to the all-points entry, matching namesOf. The returned span
    // stays valid for the rest of the program.
    return range >= 0 && range <= 4 ? lists[static_cast<std::size_t>(range)] : lists[5];
}

} // namespace device::detail
