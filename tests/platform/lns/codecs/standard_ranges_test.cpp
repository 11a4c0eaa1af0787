// Values as the standard types define them: ranges, invalid values and the
// members of newer enumeration lists.

#include "codec_cases.h"

namespace codec_test {
namespace {

// In the cases below all four types share one encoding: an unsigned big-endian 16-bit count of
// tenths of a second.
const char* const kTimes[] = {"SNVT_time_sec", "SCPTminSendTime", "SCPTmaxSendTime", "SCPTmaxRcvTime"};

// {255,255} is 65535 tenths, shown as 6553.5, and {255,254} is 65534, shown as 6553.4. The next
// tenth, 6553.6, would need 65536, so every type in the list refuses it.
TEST(StandardRanges, TimesInTenthsOfASecondTakeTheirHighestValue) {
    for (const char* type : kTimes)
        checkTwoWay({{type, type, {255, 255}, "6553.5"}, {type, type, {255, 254}, "6553.4"}});
    for (const char* type : kTimes)
        checkRefused({{type, type, "6553.6", 2}});
}

// The fields are hundredths of a degree Celsius. -10 is {252,24} = -1000 and 35 is {13,172} =
// 3500. The US row gives the same bytes because 14 °F and 95 °F are -10 °C and 35 °C, and 32 °F is
// 0.
TEST(StandardRanges, EachSetpointLiesBetweenMinusTenAndThirtyFiveCelsius) {
    // Six setpoints of 16 bits; the edges in both units.
    checkAccepted({
        {"SCPTsetPnts#SI", "SCPTsetPnts", "-10,35,0,0,0,0", {252, 24, 13, 172, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"SCPTsetPnts#US", "SCPTsetPnts", "14,95,32,32,32,32", {252, 24, 13, 172, 0, 0, 0, 0, 0, 0, 0, 0}},
    });
    // Each refused row has one field out of range: 50 °C, -10.01 °C, 122 °F, and 13.9 °F under the
    // bare name, which reads Fahrenheit and so falls just below 14 °F.
    checkRefused({
        {"SCPTsetPnts#SI", "SCPTsetPnts", "23,25,50,21,19,16", 12},
        {"SCPTsetPnts#SI", "SCPTsetPnts", "23,25,28,21,19,-10.01", 12},
        {"SCPTsetPnts#US", "SCPTsetPnts", "73.4,77,122,69.8,66.2,60.8", 12},
        {"SCPTsetPnts", "SCPTsetPnts", "73.4,77,82.4,69.8,66.2,13.9", 12},
    });
}

// One refusal case: text parsed into a zeroed buffer of size bytes, and the range wording the
// error description must contain.
struct RangeMessage {
    const char* format;
    const char* type;
    const char* text;
    std::size_t size;
    const char* named; // what the refusal must say
};

TEST(StandardRanges, ARefusalNamesTheRange) {
    const RangeMessage cases[] = {
        {"SCPTsetPnts#SI", "SCPTsetPnts", "23,25,50,21,19,16", 12, "-10.00 to 35.00"},
        {"SCPTsetPnts#US", "SCPTsetPnts", "73.4,77,122,69.8,66.2,60.8", 12, "14.00 to 95.00"},
        {"SNVT_switch", "SNVT_switch", "127.5 1", 2, "0 to 100"},
        {"SNVT_switch", "SNVT_switch", "50.0 2", 2, "-1, 0 and 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            // The parse must throw PlatformError; if it returns normally the case fails as
            // accepted.
            codecFor(c.format, c.type)->parse(c.text, Bytes(c.size, 0));
            ADD_FAILURE() << "accepted";
        } catch (const platform::runtime::PlatformError& e) {
            EXPECT_NE(e.description.find(c.named), std::string::npos) << e.description;
        }
    }
}

// Bytes with no named member show as signed 8-bit numbers: 128 shows as -128, 254 as -2, and 200
// as 200 − 256 = -56.
TEST(StandardRanges, EnumerationBytesWithoutAMemberAreSignedNumbers) {
    checkTwoWay({
        {"SNVT_hvac_mode", "SNVT_hvac_mode", {127}, "127"},
        {"SNVT_hvac_mode", "SNVT_hvac_mode", {128}, "-128"},
        {"SNVT_hvac_mode", "SNVT_hvac_mode", {254}, "-2"},
        {"SNVT_occupancy", "SNVT_occupancy", {200}, "-56"},
        {"SCPThvacType", "SCPThvacType", {10}, "10"},
        {"UCPTlocSptEnable", "UCPTlocSptEnable", {129}, "-127"},
    });
    // "-1" is the null of every enumeration.
    checkAccepted({
        {"SNVT_occupancy", "SNVT_occupancy", "-1", {255}},
        {"SCPThvacType", "SCPThvacType", "-1", {255}},
        {"SNVT_tod_event", "SNVT_tod_event", "-1,-56,0", {255, 200, 0, 0}},
    });
    // Text must lie in -128 to 127. "128" and "255" are refused even though byte 128 formats as
    // -128.
    checkRefused({
        {"SNVT_hvac_mode", "SNVT_hvac_mode", "128", 1},
        {"SNVT_hvac_mode", "SNVT_hvac_mode", "255", 1},
        {"SNVT_hvac_mode", "SNVT_hvac_mode", "-129", 1},
    });
}

// Modes 18 and 19 in the first byte show by name; every other field is zero here.
TEST(StandardRanges, NewerHvacModesAreNamedInTheStatusToo) {
    checkTwoWay({{"SNVT_hvac_status",
                  "SNVT_hvac_status",
                  {18, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                  "HVAC_MAX_COOL,0.000,0.000,0.000,0.000,0.000,0"},
                 {"SNVT_hvac_status",
                  "SNVT_hvac_status",
                  {19, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                  "HVAC_HVC_LOAD,0.000,0.000,0.000,0.000,0.000,0"}});
}

// The 31-byte field holds 30 characters plus the NUL terminator. Thirty characters round-trip, and
// 31 are refused.
TEST(StandardRanges, StringsKeepTheirTerminator) {
    for (const char* type : {"SNVT_str_asc", "SCPTlocation"}) {
        Bytes thirty(31, 0);
        std::fill(thirty.begin(), thirty.begin() + 30, 'a');
        checkTwoWay({{type, type, thirty, std::string(30, 'a')}});
        checkRefused({{type, type, std::string(31, 'a'), 31}});
    }
}

} // namespace
} // namespace codec_test
