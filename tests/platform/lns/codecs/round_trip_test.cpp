// Every registered (format, type) pair: bytes -> text -> the same bytes, on
// byte patterns the type holds exactly (edges, nulls, negatives).

#include "codec_cases.h"

#include <map>

namespace codec_test {
namespace {

using platform::lns::codecs::CodecRegistry;

using Samples = std::vector<Bytes>;

// Gives all 256 one-byte values, so every undefined enumeration code has to round-trip too.
Samples everyByte() {
    Samples samples;
    for (int b = 0; b < 256; ++b)
        samples.push_back({static_cast<std::uint8_t>(b)});
    return samples;
}

// Copies the text into the start of a zero-filled 31-byte point. Thirty '~' characters still leave
// the last byte zero.
Bytes text31(const std::string& text) {
    Bytes bytes(31, 0);
    std::copy(text.begin(), text.end(), bytes.begin());
    return bytes;
}

// The map is built once, on the first call, by the lambda below. Each type that the registry
// reports must have an entry here, or the first round-trip test stops at that type.
const std::map<std::string, Samples>& samplesByType() {
    static const std::map<std::string, Samples> byType = [] {
        // The values are read signed: {8, 202} is 2250, {252, 24} is -1000, {127, 255} is the
        // largest value and {0, 1} is the smallest step.
        const Samples tempHundredths{{0, 0}, {8, 202}, {252, 24}, {127, 255}, {149, 75}, {255, 255}, {0, 1}};
        // {255, 56} is -200 and {245, 84} is -2732.
        const Samples tempTenths{{0, 0}, {0, 200}, {255, 56}, {127, 255}, {245, 84}, {255, 255}, {0, 1}};
        // {128, 0} is -32768, the most negative two-byte value.
        const Samples diffHundredths{{0, 0}, {0, 200}, {255, 56}, {127, 255}, {128, 0}, {255, 255}, {0, 1}};
        const Samples setpoints{Bytes(12, 0),
                                {8, 252, 9, 196, 10, 240, 8, 52, 7, 108, 6, 64},
                                {127, 255, 149, 75, 255, 255, 0, 1, 8, 202, 252, 24}};
        // The words are unsigned, so {128, 0} must come back as 32768 and not as a negative
        // number.
        const Samples words{{0, 0}, {1, 244}, {255, 255}, {128, 0}};
        // {255, 254} is 65534 and {255, 255} is 65535.
        const Samples tenthSeconds{{0, 0}, {0, 125}, {255, 254}, {128, 0}, {255, 255}};
        // {170, 85} alternates its bits, 10101010 then 01010101, so a reversed or shifted digit
        // order would not round-trip.
        const Samples bits16{{0, 0}, {128, 1}, {255, 255}, {170, 85}};
        const Samples strings{text31(""), text31("High pressure"), text31(std::string(30, '~'))};

        std::map<std::string, Samples> m;
        for (const char* t : {"SNVT_temp_p", "SNVT_temp_p_US_diff"})
            m[t] = tempHundredths;
        m["SNVT_temp_setpt"] = setpoints;
        // Each of the six between -10 and 35 degC.
        m["SCPTsetPnts"] = {Bytes(12, 0),
                            {8, 252, 9, 196, 10, 240, 8, 52, 7, 108, 6, 64},
                            {252, 24, 13, 172, 255, 255, 0, 1, 8, 202, 252, 25}};
        m["SNVT_switch"] = {{0, 0}, {200, 1}, {0, 255}, {101, 0}, {1, 1}};
        m["SNVT_state"] = bits16;
        m["UCPTsoftJumpers"] = bits16;
        // Each byte of the third sample holds a single bit in a different position.
        m["SNVT_state_64"] = {Bytes(8, 0), Bytes(8, 255), {1, 2, 4, 8, 16, 32, 64, 128}};
        for (const char* t : {"SNVT_count", "SNVT_time_min", "SCPTbypassTime", "UCPTbrownoutRef"})
            m[t] = words;
        for (const char* t :
             {"SNVT_time_sec", "SCPTminSendTime", "SCPTmaxSendTime", "SCPTmaxRcvTime", "UCPTminCompOffTmr",
              "UCPTminCompOnTmr", "UCPTintStgOffTmr", "UCPTintStgOnTmr", "UCPTlowPresAlmDly"})
            m[t] = tenthSeconds;
        m["SNVT_lev_percent"] = {{0, 0}, {78, 32}, {128, 0}, {127, 255}, {255, 255}};
        m["SNVT_str_asc"] = strings;
        m["SCPTlocation"] = strings;
        // The last sample gives each field a different value and sets the alarm byte to 255.
        m["SNVT_hvac_status"] = {Bytes(12, 0),
                                 {3, 0, 0, 0, 0, 39, 16, 0, 0, 0, 0, 0},
                                 {255, 255, 255, 128, 0, 127, 255, 0, 200, 0, 1, 7},
                                 {20, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 255}};
        // States 4 and 5 have no occupancy names and must round-trip as numbers.
        m["SNVT_tod_event"] = {{0, 3, 0, 30}, {255, 200, 255, 255}, {4, 5, 0, 0}};
        for (const char* t : {"SNVT_hvac_mode", "SNVT_occupancy", "SCPThvacType", "UCPTlocSptEnable",
                              "SCPTdevMajVer", "SCPTdevMinVer", "UCPTunitAppMajVer", "UCPTunitAppMinVer",
                              "UNVTkrnHPUnitStat", "UNVTheatCoolAuto", "UNVT_Byte"})
            m[t] = everyByte();
        for (const char* t : {"UCPTlowTempProt", "UCPTlowEwtSptGly", "UCPTlowEwtSptWtr", "UCPThydroClgOnSpt",
                              "UCPThydroHtgOnSpt", "UCPTsptAdjMax", "UCPTsptAdjMin", "UCPTlowTempProtGL"})
            m[t] = tempTenths;
        for (const char* t : {"UCPThydronicDiff", "UCPTstg2SptDiff", "UCPTstg3SptDiff", "UCPTstg4SptDiff",
                              "UCPTlowLwtDiff", "UCPTlowTmpProtDif", "UCPToccDiff", "UCPTunOccDiff"})
            m[t] = diffHundredths;
        return m;
    }();
    return byType;
}

// Takes every (format, type) pair the registry reports. The formatted text must have no tab, and
// parsing it into a point filled with 0x5A must give the sample back, so every byte must be
// written.
TEST(CodecRoundTrip, EveryRegisteredFormatGivesTheBytesBack) {
    const auto& registry = CodecRegistry::standard();
    const auto pairs = registry.formats();
    ASSERT_FALSE(pairs.empty());
    for (const auto& [format, type] : pairs) {
        SCOPED_TRACE(format + " on " + type);
        auto found = samplesByType().find(type);
        ASSERT_NE(found, samplesByType().end()) << "no samples for " << type;
        auto codec = registry.find(format, type);
        ASSERT_NE(codec, nullptr);
        for (const auto& raw : found->second) {
            std::string text = codec->format(raw);
            EXPECT_EQ(text.find('\t'), std::string::npos) << text;
            EXPECT_EQ(codec->parse(text, Bytes(raw.size(), 0x5A)), raw) << text;
        }
    }
}

TEST(CodecRoundTrip, RawTextGivesTheBytesBackOnEveryType) {
    // The raw codec is fetched through SNVT_temp_p but then used on every type's samples, parsing
    // into a zero-filled point.
    auto raw = CodecRegistry::standard().find("RAW", "SNVT_temp_p");
    for (const auto& [type, samples] : samplesByType())
        for (const auto& bytes : samples)
            EXPECT_EQ(raw->parse(raw->format(bytes), Bytes(bytes.size(), 0)), bytes) << type;
}

// Some format names are listed on more than one type, for example SNVT_temp_p#US_diff on both
// SNVT_temp_p and SNVT_temp_p_US_diff.
TEST(CodecRegistryCoverage, EveryPointTypeOfTheDeviceHasItsFormattedName) {
    // The network variable types by their type name, the configuration
    // properties by their type name on the device (each with its own names).
    const std::vector<std::pair<std::string, std::string>> expected{
        {"SNVT_temp_p#US", "SNVT_temp_p"},
        {"SNVT_temp_p#SI", "SNVT_temp_p"},
        {"SNVT_temp_p", "SNVT_temp_p"},
        {"SNVT_temp_p#US_diff", "SNVT_temp_p"},
        {"#0000000000000000[0].SNVT_temp_p#US_diff", "SNVT_temp_p"},
        {"SNVT_temp_p#US_diff", "SNVT_temp_p_US_diff"},
        {"SNVT_switch", "SNVT_switch"},
        {"#0000000000000000[0].SNVT_switch", "SNVT_switch"},
        {"SNVT_state", "SNVT_state"},
        {"SNVT_count", "SNVT_count"},
        {"SNVT_str_asc", "SNVT_str_asc"},
        {"SNVT_time_min", "SNVT_time_min"},
        {"SNVT_time_sec", "SNVT_time_sec"},
        {"SNVT_temp_setpt#US", "SNVT_temp_setpt"},
        {"SNVT_temp_setpt#SI", "SNVT_temp_setpt"},
        {"SNVT_temp_setpt#US_diff", "SNVT_temp_setpt"},
        {"SNVT_hvac_status", "SNVT_hvac_status"},
        {"SNVT_hvac_mode", "SNVT_hvac_mode"},
        {"SNVT_occupancy", "SNVT_occupancy"},
        {"SNVT_tod_event", "SNVT_tod_event"},
        {"SNVT_lev_percent", "SNVT_lev_percent"},
        {"SNVT_state_64", "SNVT_state_64"},
        {"#80C4E15503000000[4].UNVTkrnHPUnitStat", "UNVTkrnHPUnitStat"},
        {"#80C4E15503000000[4].UNVTheatCoolAuto", "UNVTheatCoolAuto"},
        {"SCPTsetPnts#US", "SCPTsetPnts"},
        {"SCPTsetPnts#SI", "SCPTsetPnts"},
        {"SCPTsetPnts", "SCPTsetPnts"},
        {"SCPTminSendTime", "SCPTminSendTime"},
        {"SCPTmaxSendTime", "SCPTmaxSendTime"},
        {"SCPTmaxRcvTime", "SCPTmaxRcvTime"},
        {"UCPTminCompOffTmr", "UCPTminCompOffTmr"},
        {"UCPTminCompOnTmr", "UCPTminCompOnTmr"},
        {"UCPTintStgOffTmr", "UCPTintStgOffTmr"},
        {"UCPTintStgOnTmr", "UCPTintStgOnTmr"},
        {"UCPTlowPresAlmDly", "UCPTlowPresAlmDly"},
        {"SCPTbypassTime", "SCPTbypassTime"},
        {"SCPTlocation", "SCPTlocation"},
        {"SCPTdevMajVer", "SCPTdevMajVer"},
        {"SCPTdevMinVer", "SCPTdevMinVer"},
        {"UCPTunitAppMajVer", "UCPTunitAppMajVer"},
        {"UCPTunitAppMinVer", "UCPTunitAppMinVer"},
        {"UCPTlocSptEnable", "UCPTlocSptEnable"},
        {"SCPThvacType", "SCPThvacType"},
        {"UCPTsoftJumpers", "UCPTsoftJumpers"},
        {"UCPTbrownoutRef", "UCPTbrownoutRef"},
    };
    const auto& registry = CodecRegistry::standard();
    for (const auto& [format, type] : expected)
        EXPECT_NE(registry.find(format, type), nullptr) << format << " on " << type;
    // Each of these configuration types must be found under its plain, #US and #SI names, both
    // with and without the prefixed form.
    for (std::string type : {"UCPTlowTempProt", "UCPTlowEwtSptGly", "UCPTlowEwtSptWtr", "UCPThydroClgOnSpt",
                             "UCPThydroHtgOnSpt", "UCPTsptAdjMax", "UCPTsptAdjMin", "UCPTlowTempProtGL",
                             "UCPThydronicDiff", "UCPTstg2SptDiff", "UCPTstg3SptDiff", "UCPTstg4SptDiff",
                             "UCPTlowLwtDiff", "UCPTlowTmpProtDif", "UCPToccDiff", "UCPTunOccDiff"})
        for (const char* suffix : {"", "#US", "#SI"}) {
            // The loop variable is a std::string so that type + suffix joins the text; two const
            // char* values cannot be added.
            EXPECT_NE(registry.find(type + suffix, type), nullptr) << type << suffix;
            EXPECT_NE(registry.find("#80C4E15503000000[4]." + type + suffix, type), nullptr)
                << type << suffix;
        }
}

} // namespace
} // namespace codec_test
