/*
 * Checks the plain number codecs on one- and two-byte points. Two-byte values are stored most
 * significant byte first and shown either whole, in tenths, or in signed 0.005 steps. The tests
 * cover showing the bytes, rounding parsed fractions where the type allows them, refusing values
 * that don't fit, and failing on a point of the wrong size.
 */
#include "codec_cases.h"

namespace codec_test {
namespace {

// {1, 244} is 1×256+244 = 500. Tenth-second types show one decimal, so {0, 125} is 12.5 and {4,
// 176}, which is 1200, is 120.0. Some format names such as "UCPTbrownoutRef#LO", "UCPT_Byte" and
// "UNVT_Byte" are used on types with other names.
TEST(NumberCodecs, CountsTimesAndBytesTwoWay) {
    checkTwoWay({
        {"SNVT_count", "SNVT_count", {1, 244}, "500"},
        {"SNVT_count", "SNVT_count", {255, 255}, "65535"},
        {"SNVT_count", "SNVT_count", {0, 0}, "0"},
        {"SNVT_time_min", "SNVT_time_min", {1, 44}, "300"},
        {"SNVT_time_min", "SNVT_time_min", {156, 64}, "40000"}, // unsigned
        {"SNVT_time_sec", "SNVT_time_sec", {0, 125}, "12.5"},
        {"SNVT_time_sec", "SNVT_time_sec", {1, 44}, "30.0"},
        {"SCPTminSendTime", "SCPTminSendTime", {1, 44}, "30.0"},
        {"UCPTlowPresAlmDly", "UCPTlowPresAlmDly", {4, 176}, "120.0"},
        {"SCPTbypassTime", "SCPTbypassTime", {0, 60}, "60"},
        {"UCPTbrownoutRef", "UCPTbrownoutRef", {3, 82}, "850"},
        {"UCPTbrownoutRef#LO", "UCPTbrownoutRef", {128, 0}, "32768"},
        {"#80C4E15503000000[4].UCPTbrownoutRef", "UCPTbrownoutRef", {3, 82}, "850"},
        {"SCPTdevMajVer", "SCPTdevMajVer", {7}, "7"},
        {"UCPT_Byte", "UCPTunitAppMinVer", {255}, "255"},
        {"UNVTkrnHPUnitStat", "UNVTkrnHPUnitStat", {7}, "7"},
        {"#80C4E15503000000[4].UNVTheatCoolAuto", "UNVTheatCoolAuto", {3}, "3"},
        {"UNVT_Byte", "UNVTheatCoolAuto", {255}, "255"},
    });
}

TEST(NumberCodecs, SignedPercentInHalfHundredthSteps) {
    // The steps are 0.005: {78, 32} is 20000, giving 100.000, and {255, 56} is -200 read signed,
    // giving -1.000.
    checkTwoWay({
        {"SNVT_lev_percent", "SNVT_lev_percent", {78, 32}, "100.000"},
        {"SNVT_lev_percent", "SNVT_lev_percent", {255, 56}, "-1.000"},
        {"SNVT_lev_percent", "SNVT_lev_percent", {0, 200}, "1.000"},
        {"SNVT_lev_percent", "SNVT_lev_percent", {255, 255}, "-0.005"},
        {"SNVT_lev_percent", "SNVT_lev_percent", {128, 0}, "-163.840"},
        {"SNVT_lev_percent", "SNVT_lev_percent", {127, 255}, "163.835"}, // invalid value
        {"#0000000000000000[0].SNVT_lev_percent", "SNVT_lev_percent", {78, 32}, "100.000"},
    });
    // 33.3333333333333 divided by 0.005 is about 6666.67, which rounds to 6667, or {26, 11}.
    checkAccepted({
        {"SNVT_lev_percent", "SNVT_lev_percent", "100", {78, 32}},
        {"SNVT_lev_percent", "SNVT_lev_percent", "33.3333333333333", {26, 11}}, // 6666.67 -> 6667
    });
}

TEST(NumberCodecs, TakesWholeNumbersAndRoundsWhereTheTypeAllowsFractions) {
    // SNVT_count takes "500.0" because its fraction is zero. Types with fractions round: 2.5
    // minutes goes to 2, the even neighbour; 12.55 s is 125.5 tenths, which becomes 126; and
    // 6553.4 s is 65534, or {255, 254}.
    checkAccepted({
        {"SNVT_count", "SNVT_count", " 500 ", {1, 244}},
        {"SNVT_count", "SNVT_count", "500.0", {1, 244}},
        {"SNVT_time_min", "SNVT_time_min", "2.5", {0, 2}}, // halves to even
        {"SCPTbypassTime", "SCPTbypassTime", "30.4", {0, 30}},
        {"SNVT_time_sec", "SNVT_time_sec", "12.55", {0, 126}},
        {"SCPTmaxRcvTime", "SCPTmaxRcvTime", "6553.4", {255, 254}},
    });
}

TEST(NumberCodecs, RefusesWhatDoesNotFit) {
    // 65536 is past 16 bits, and -1 and -0.1 are below zero on unsigned types. SNVT_count refuses
    // a fraction. 65535.5 rounds to 65536, and 163.84 is 32768 steps, one past 32767. Tabs,
    // commas, trailing letters and names are all refused.
    checkRefused({
        {"SNVT_count", "SNVT_count", "65536", 2},
        {"SNVT_count", "SNVT_count", "-1", 2},
        {"SNVT_count", "SNVT_count", "12.5", 2},
        {"SNVT_count", "SNVT_count", "1\t244", 2},
        {"SNVT_count", "SNVT_count", "12abc", 2},
        {"SNVT_time_sec", "SNVT_time_sec", "-0.1", 2},
        {"SNVT_time_min", "SNVT_time_min", "65535.5", 2},
        {"UCPTbrownoutRef", "UCPTbrownoutRef", "8,573", 2},
        {"SNVT_lev_percent", "SNVT_lev_percent", "163.84", 2},
        {"SCPTdevMajVer", "SCPTdevMajVer", "256", 1},
        {"UNVTkrnHPUnitStat", "UNVTkrnHPUnitStat", "Cooling", 1},
    });
}

TEST(NumberCodecs, APointOfAnotherSizeFailsCleanly) {
    // SNVT_count is a two-byte point, so a one-byte value to show and a three-byte point to parse
    // into both throw instead of giving a result.
    auto codec = codecFor("SNVT_count", "SNVT_count");
    EXPECT_THROW(codec->format(Bytes{1}), platform::runtime::PlatformError);
    EXPECT_THROW(codec->parse("1", Bytes{1, 2, 3}), platform::runtime::PlatformError);
}

} // namespace
} // namespace codec_test
