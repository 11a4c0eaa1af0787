/*
 * Checks the SNVT_switch codec. Its two bytes show as a level in half-percent steps with one
 * decimal and a signed state. The test also covers the text it parses back and the ranges level
 * and state must lie in.
 */
#include "codec_cases.h"

namespace codec_test {
namespace {

// The first byte counts half percents: 200 shows as 100.0, 101 as 50.5 and 1 as 0.5. State byte
// 255 shows as -1, and the scoped name resolves to the same codec.
TEST(SwitchCodec, ShowsLevelWithOneDecimalAndSignedState) {
    checkTwoWay({
        {"SNVT_switch", "SNVT_switch", {200, 1}, "100.0 1"},
        {"SNVT_switch", "SNVT_switch", {0, 255}, "0.0 -1"},
        {"SNVT_switch", "SNVT_switch", {101, 0}, "50.5 0"},
        {"SNVT_switch", "SNVT_switch", {1, 0}, "0.5 0"},
        {"#0000000000000000[0].SNVT_switch", "SNVT_switch", {200, 1}, "100.0 1"},
    });
}

TEST(SwitchCodec, ShowsWhateverBytesTheDeviceHolds) {
    // Bytes outside the standard's ranges are shown as they are, not cleaned.
    EXPECT_EQ(codecFor("SNVT_switch", "SNVT_switch")->format({255, 128}), "127.5 -128");
    // Byte 201 shows as 100.5 and state 2 shows as is, although parsing refuses both.
    EXPECT_EQ(codecFor("SNVT_switch", "SNVT_switch")->format({201, 2}), "100.5 2");
}

// "33.3" doubles to 66.6 and rounds to 67, and "0.25" doubles to 0.5 and rounds half to even,
// giving 0. State 255 stores the same byte as -1, yet 254 is refused.
TEST(SwitchCodec, TakesWhatTheClassWrites) {
    checkAccepted({
        {"SNVT_switch", "SNVT_switch", "33.3 1", {67, 1}},
        {"SNVT_switch", "SNVT_switch", "0.0 -1", {0, 255}},
        {"SNVT_switch", "SNVT_switch", "0.0 255", {0, 255}}, // a state read from raw text
        {"SNVT_switch", "SNVT_switch", " 100  1 ", {200, 1}},
        {"SNVT_switch", "SNVT_switch", "0.25 0", {0, 0}}, // half step to even
    });
    // Exactly one level and one state, separated by spaces, are needed. Tabs, a missing or third
    // field, levels outside 0 to 100, states other than -1, 0, 1 or 255, and words are refused.
    checkRefused({
        {"SNVT_switch", "SNVT_switch", "100.0", 2},
        {"SNVT_switch", "SNVT_switch", "100.0 1 0", 2},
        {"SNVT_switch", "SNVT_switch", "100.0\t1", 2},
        {"SNVT_switch", "SNVT_switch", "128 1", 2},
        {"SNVT_switch", "SNVT_switch", "127.5 1", 2},
        {"SNVT_switch", "SNVT_switch", "100.5 1", 2},
        {"SNVT_switch", "SNVT_switch", "50.0 2", 2},
        {"SNVT_switch", "SNVT_switch", "50.0 -2", 2},
        {"SNVT_switch", "SNVT_switch", "50.0 254", 2},
        {"SNVT_switch", "SNVT_switch", "-1 1", 2},
        {"SNVT_switch", "SNVT_switch", "100 256", 2},
        {"SNVT_switch", "SNVT_switch", "100 0.5", 2},
        {"SNVT_switch", "SNVT_switch", "on 1", 2},
    });
}

} // namespace
} // namespace codec_test
