/*
 * Checks the temperature codecs. They turn signed big-endian 16-bit fields into text in the unit
 * that a suffix on the format name selects, and parse text back, rounding half to even to the
 * field's step. #SI gives Celsius, #US Fahrenheit and #US_diff a Fahrenheit difference; a bare
 * name reads Fahrenheit, or a Fahrenheit difference for difference CPs. Setpoint structures apply
 * this to six fields. Device CPs store tenths for absolute values and hundredths with no 32 offset
 * for differences.
 */
#include "codec_cases.h"

namespace codec_test {
namespace {

// Scope prefixes; names carrying them resolve to the same codec as the bare name in these cases.
const std::string kStd = "#0000000000000000[0].";
const std::string kDev = "#80C4E15503000000[4].";

// The field is hundredths of a degree Celsius. {8,202} is 2250, which is 22.50 °C or 72.50 °F.
// {252,24} is -1000, read as a difference -10 × 1.8 = -18.00. {255,255} is -1, which is -0.01 °C
// or 31.98 °F.
TEST(TemperatureCodecs, SnvtTempPShowsCelsiusFahrenheitAndFahrenheitDifference) {
    checkTwoWay({
        {"SNVT_temp_p#SI", "SNVT_temp_p", {0, 0}, "0.00"},
        {"SNVT_temp_p#US", "SNVT_temp_p", {0, 0}, "32.00"},
        {"SNVT_temp_p#US_diff", "SNVT_temp_p", {0, 0}, "0.00"},
        {"SNVT_temp_p#SI", "SNVT_temp_p", {8, 202}, "22.50"},
        {"SNVT_temp_p#US", "SNVT_temp_p", {8, 202}, "72.50"},
        {"SNVT_temp_p", "SNVT_temp_p", {8, 202}, "72.50"}, // the bare name is Fahrenheit
        {"SNVT_temp_p#US", "SNVT_temp_p", {9, 196}, "77.00"},
        {"SNVT_temp_p#US", "SNVT_temp_p", {252, 24}, "14.00"}, // -10 degC
        {"SNVT_temp_p#SI", "SNVT_temp_p", {252, 24}, "-10.00"},
        {"SNVT_temp_p#US_diff", "SNVT_temp_p", {252, 24}, "-18.00"},
        {"SNVT_temp_p#SI", "SNVT_temp_p", {255, 251}, "-0.05"},
        {"SNVT_temp_p#SI", "SNVT_temp_p", {149, 75}, "-273.17"}, // lowest valid
        {"SNVT_temp_p#US", "SNVT_temp_p", {149, 75}, "-459.71"},
        {"SNVT_temp_p#SI", "SNVT_temp_p", {127, 255}, "327.67"}, // invalid value, no token
        {"SNVT_temp_p#US", "SNVT_temp_p", {127, 255}, "621.81"},
        {"SNVT_temp_p#US", "SNVT_temp_p", {255, 255}, "31.98"},
        // The setpoint offset point: a SNVT_temp_p read as a difference.
        {"SNVT_temp_p#US_diff", "SNVT_temp_p_US_diff", {0, 100}, "1.80"},
        {"SNVT_temp_p#SI", "SNVT_temp_p_US_diff", {0, 100}, "1.00"},
        {"SNVT_temp_p#US", "SNVT_temp_p_US_diff", {0, 100}, "33.80"},
        {kStd + "SNVT_temp_p#US_diff", "SNVT_temp_p", {0, 100}, "1.80"},
        {kStd + "SNVT_temp_p#SI", "SNVT_temp_p", {8, 202}, "22.50"},
        {kStd + "SNVT_temp_p", "SNVT_temp_p", {8, 202}, "72.50"},
    });
}

// Text converts to hundredths of a degree Celsius before rounding. 72.51 °F is 2250.55, stored as
// 2251 = {8,203}. 621.802 °F is 32766.8, stored as 32767. With the difference type, 34 °F gives
// (34 − 32) / 1.8 = 1.11, stored as 111.
TEST(TemperatureCodecs, SnvtTempPTakesThePointClassesNumbersRoundingToTheStep) {
    checkAccepted({
        {"SNVT_temp_p#US", "SNVT_temp_p", "77", {9, 196}},
        {"SNVT_temp_p#US", "SNVT_temp_p", " 72.5 ", {8, 202}},
        {"SNVT_temp_p#US", "SNVT_temp_p", "621.802", {127, 255}},          // the main window's null
        {"SNVT_temp_p#US", "SNVT_temp_p", "72.51", {8, 203}},              // 2250.55 -> 2251
        {"SNVT_temp_p#SI", "SNVT_temp_p", "22.505", {8, 202}},             // half -> even 2250
        {"SNVT_temp_p#SI", "SNVT_temp_p", "22.515", {8, 204}},             // half -> even 2252
        {"SNVT_temp_p#SI", "SNVT_temp_p", "-17.7777777777778", {249, 14}}, // 15 digits
        {"SNVT_temp_p#US", "SNVT_temp_p_US_diff", "34", {0, 111}},         // offset 2 written as 34
        {"SNVT_temp_p#US_diff", "SNVT_temp_p", "1E-05", {0, 0}},
    });
}

// 327.68 °C and 621.82 °F both need 32768, past the field, and 1e999 overflows. Tabs, comma
// decimals, unit letters and empty text are refused.
TEST(TemperatureCodecs, SnvtTempPRefusesTextOutsideTheField) {
    checkRefused({
        {"SNVT_temp_p#SI", "SNVT_temp_p", "-273.18", 2},
        {"SNVT_temp_p#SI", "SNVT_temp_p", "327.68", 2},
        {"SNVT_temp_p#US", "SNVT_temp_p", "621.82", 2},
        {"SNVT_temp_p#US", "SNVT_temp_p", "72.5\t", 2},
        {"SNVT_temp_p#US", "SNVT_temp_p", "8\t202", 2},
        {"SNVT_temp_p#US", "SNVT_temp_p", "72,5", 2},
        {"SNVT_temp_p#US", "SNVT_temp_p", "72.5F", 2},
        {"SNVT_temp_p#US", "SNVT_temp_p", "", 2},
        {"SNVT_temp_p#SI", "SNVT_temp_p", "1e999", 2},
    });
}

// find returns nullptr for a format and type pair with no codec: a bare suffix, a lower-case unit,
// a name matched against another type, or a suffix the type does not offer.
TEST(TemperatureCodecs, UnknownUnitNamesAreNotOffered) {
    const auto& registry = platform::lns::codecs::CodecRegistry::standard();
    // The unit switch on the scoped name asks for "#SI"; it stays unknown so
    // the old name is kept.
    EXPECT_EQ(registry.find("#SI", "SNVT_temp_p"), nullptr);
    EXPECT_EQ(registry.find("SNVT_temp_p#si", "SNVT_temp_p"), nullptr);
    EXPECT_EQ(registry.find("SNVT_temp_p#US", "SNVT_count"), nullptr);
    EXPECT_EQ(registry.find("SNVT_temp_setpt#US", "SCPTsetPnts"), nullptr);
    EXPECT_EQ(registry.find("SCPTsetPnts#US_diff", "SCPTsetPnts"), nullptr);
}

// The defaults decode field by field: {8,252} is 2300, which is 23.00 °C or 73.40 °F, and {6,64}
// is 1600, which is 16.00 °C or 60.80 °F.
TEST(TemperatureCodecs, SetpointStructuresShowSixCommaSeparatedFieldsInStructureOrder) {
    const Bytes defaults{8, 252, 9, 196, 10, 240, 8, 52, 7, 108, 6, 64};
    const Bytes zeros(12, 0);
    checkTwoWay({
        {"SNVT_temp_setpt#US", "SNVT_temp_setpt", zeros, "32.00,32.00,32.00,32.00,32.00,32.00"},
        {"SNVT_temp_setpt", "SNVT_temp_setpt", zeros, "32.00,32.00,32.00,32.00,32.00,32.00"},
        {"SNVT_temp_setpt#US_diff", "SNVT_temp_setpt", zeros, "0.00,0.00,0.00,0.00,0.00,0.00"},
        {"SNVT_temp_setpt#SI", "SNVT_temp_setpt", defaults, "23.00,25.00,28.00,21.00,19.00,16.00"},
        {"SCPTsetPnts#US", "SCPTsetPnts", defaults, "73.40,77.00,82.40,69.80,66.20,60.80"},
        {"SCPTsetPnts", "SCPTsetPnts", defaults, "73.40,77.00,82.40,69.80,66.20,60.80"},
        {"SCPTsetPnts#US_LO", "SCPTsetPnts", defaults, "73.40,77.00,82.40,69.80,66.20,60.80"},
        {"SCPTsetPnts#SI", "SCPTsetPnts", defaults, "23.00,25.00,28.00,21.00,19.00,16.00"},
        {"SCPTsetPnts#SI_LO", "SCPTsetPnts", defaults, "23.00,25.00,28.00,21.00,19.00,16.00"},
        {kStd + "SCPTsetPnts#SI", "SCPTsetPnts", defaults, "23.00,25.00,28.00,21.00,19.00,16.00"},
    });
    // Negative values are two's complement: -1.5 is -150 = {255,106}. Spaces around the fields are
    // allowed.
    checkAccepted({
        {"SNVT_temp_setpt#SI",
         "SNVT_temp_setpt",
         "1.5,2,3,-1.5,-2,-3",
         {0, 150, 0, 200, 1, 44, 255, 106, 255, 56, 254, 212}},
        {"SCPTsetPnts#US", "SCPTsetPnts", " 73.4 , 77,82.4,69.8,66.2, 60.8", defaults},
    });
    // Exactly six comma-separated numbers are needed. 400 °C would need 40000, past the field.
    checkRefused({
        {"SCPTsetPnts#US", "SCPTsetPnts", "75,80,85,70,65", 12},
        {"SCPTsetPnts#US", "SCPTsetPnts", "75,80,85,70,65,60,55", 12},
        {"SCPTsetPnts#US", "SCPTsetPnts", ",,,,,", 12},
        {"SCPTsetPnts#SI", "SCPTsetPnts", "23\t25\t28\t21\t19\t16", 12},
        {"SNVT_temp_setpt#SI", "SNVT_temp_setpt", "1,2,3,4,5,400", 12},
    });
}

// The field is tenths of a degree Celsius. {0,200} shows as 20.0 °C with one decimal or 68.00 °F
// with two. 50.1 °F is 100.56 tenths and is stored as 101.
TEST(TemperatureCodecs, DeviceAbsoluteTemperatureCpsAreTenthsOfADegree) {
    checkTwoWay({
        {"UCPTlowTempProt#SI", "UCPTlowTempProt", {0, 200}, "20.0"},
        {"UCPTlowTempProt#US", "UCPTlowTempProt", {0, 200}, "68.00"},
        {"UCPTlowTempProt", "UCPTlowTempProt", {0, 200}, "68.00"},
        {"UCPThydroHtgOnSpt#SI", "UCPThydroHtgOnSpt", {1, 194}, "45.0"},
        {"UCPThydroHtgOnSpt#US", "UCPThydroHtgOnSpt", {1, 194}, "113.00"},
        {"UCPTsptAdjMin#SI", "UCPTsptAdjMin", {255, 56}, "-20.0"},
        {"UCPTsptAdjMin#US", "UCPTsptAdjMin", {255, 56}, "-4.00"},
        {kDev + "UCPTlowTempProtGL#US", "UCPTlowTempProtGL", {0, 200}, "68.00"},
        {kDev + "UCPTlowTempProtGL#SI", "UCPTlowTempProtGL", {0, 200}, "20.0"},
    });
    checkAccepted({
        {"UCPTlowTempProt#US", "UCPTlowTempProt", "50", {0, 100}},
        {"UCPTlowTempProt#US", "UCPTlowTempProt", "50.1", {0, 101}},
        {"UCPTlowTempProt#SI", "UCPTlowTempProt", "10.05", {0, 100}}, // half -> even
    });
    checkRefused({
        {"UCPTlowTempProt#SI", "UCPTlowTempProt", "21,5", 2},
        {"UCPTlowTempProt#SI", "UCPTlowTempProt", "-273.3", 2},
    });
    // Each CP's names are its own.
    EXPECT_EQ(platform::lns::codecs::CodecRegistry::standard().find("UCPTlowTempProt#US", "UCPTsptAdjMax"),
              nullptr);
}

// {0,200} is 2.00 K or 3.60 °F, and {128,0} is -32768, or -327.68. Parsing 1 °F gives 55.6 and
// stores 56. 589.83 °F would need 32768, so it is refused.
TEST(TemperatureCodecs, DeviceDifferenceCpsAreHundredthsWithoutOffset) {
    checkTwoWay({
        {"UCPThydronicDiff#US", "UCPThydronicDiff", {0, 200}, "3.60"},
        {"UCPThydronicDiff", "UCPThydronicDiff", {0, 200}, "3.60"},
        {"UCPThydronicDiff#SI", "UCPThydronicDiff", {0, 200}, "2.00"},
        {"UCPToccDiff#US", "UCPToccDiff", {1, 44}, "5.40"},
        {"UCPTunOccDiff#US", "UCPTunOccDiff", {255, 56}, "-3.60"},
        {"UCPTunOccDiff#SI", "UCPTunOccDiff", {128, 0}, "-327.68"},
        {kDev + "UCPTstg2SptDiff#SI", "UCPTstg2SptDiff", {0, 200}, "2.00"},
    });
    checkAccepted({
        {"UCPToccDiff#US", "UCPToccDiff", "1", {0, 56}},
        {"UCPToccDiff#US", "UCPToccDiff", "15", {3, 65}},
    });
    checkRefused({
        {"UCPToccDiff#US", "UCPToccDiff", "589.83", 2},
        {"UCPToccDiff#US", "UCPToccDiff", "1,5", 2},
    });
}

} // namespace
} // namespace codec_test
