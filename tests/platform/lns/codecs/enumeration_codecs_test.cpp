/*
 * Checks the enumeration codecs, which show a byte as its member name. A code with no name is
 * shown in decimal, and 255 is shown as the type's NUL member. It also checks two records that mix
 * enumerations with numbers: SNVT_hvac_status (a mode, five signed fields and an alarm byte) and
 * SNVT_tod_event (two occupancy states and a minute count). The three tables cover showing the
 * bytes, reading back names or decimal codes, and refusing names that don't match exactly or
 * numbers that don't fit.
 */
#include "codec_cases.h"

namespace codec_test {
namespace {

TEST(EnumerationCodecs, MemberNamesNullNameAndDecimalForUndefinedCodes) {
    // 21 has no member on SNVT_hvac_mode, so it is shown as "21". 255 has its own NUL name on
    // every type here.
    checkTwoWay({
        {"SNVT_hvac_mode", "SNVT_hvac_mode", {0}, "HVAC_AUTO"},
        {"SNVT_hvac_mode", "SNVT_hvac_mode", {3}, "HVAC_COOL"},
        {"SNVT_hvac_mode", "SNVT_hvac_mode", {17}, "HVAC_EMERG_STEAM"},
        {"SNVT_hvac_mode", "SNVT_hvac_mode", {18}, "HVAC_MAX_COOL"},
        {"SNVT_hvac_mode", "SNVT_hvac_mode", {19}, "HVAC_HVC_LOAD"},
        {"SNVT_hvac_mode", "SNVT_hvac_mode", {20}, "HVAC_NO_LOAD"},
        {"SNVT_hvac_mode", "SNVT_hvac_mode", {21}, "21"},
        {"SNVT_hvac_mode", "SNVT_hvac_mode", {255}, "HVAC_NUL"},
        {"SNVT_occupancy", "SNVT_occupancy", {0}, "OC_OCCUPIED"},
        {"SNVT_occupancy", "SNVT_occupancy", {3}, "OC_STANDBY"},
        {"SNVT_occupancy", "SNVT_occupancy", {4}, "4"},
        {"SNVT_occupancy", "SNVT_occupancy", {255}, "OC_NUL"},
        {"SCPThvacType", "SCPThvacType", {3}, "HVT_HEAT_PUMP"},
        {"SCPThvacType", "SCPThvacType", {9}, "HVT_SELF_CONT"},
        {"SCPThvacType", "SCPThvacType", {10}, "10"},
        {"SCPThvacType", "SCPThvacType", {255}, "HVT_NUL"},
        {"UCPTlocSptEnable", "UCPTlocSptEnable", {0}, "BOOL_FALSE"},
        {"UCPTlocSptEnable", "UCPTlocSptEnable", {1}, "BOOL_TRUE"},
        {"UCPTlocSptEnable", "UCPTlocSptEnable", {255}, "BOOL_NUL"},
        {"UCPTlocSptEnable", "UCPTlocSptEnable", {2}, "2"},
    });
    // A decimal code is taken as it stands, -1 becomes byte 255, and blanks around a name are
    // trimmed.
    checkAccepted({{"SNVT_hvac_mode", "SNVT_hvac_mode", "6", {6}},
                   {"SNVT_hvac_mode", "SNVT_hvac_mode", "-1", {255}},
                   {"SNVT_occupancy", "SNVT_occupancy", " OC_BYPASS ", {2}}});
    // Names must match case exactly, and 256 doesn't fit a byte. Empty text is refused, and "TRUE"
    // is not the member name BOOL_TRUE.
    checkRefused({
        {"SNVT_hvac_mode", "SNVT_hvac_mode", "hvac_cool", 1},
        {"SNVT_hvac_mode", "SNVT_hvac_mode", "hvac_max_cool", 1},
        {"SNVT_hvac_mode", "SNVT_hvac_mode", "256", 1},
        {"SNVT_hvac_mode", "SNVT_hvac_mode", "", 1},
        {"UCPTlocSptEnable", "UCPTlocSptEnable", "TRUE", 1},
    });
}

TEST(EnumerationCodecs, HvacStatusShowsModeFiveOutputsAndAlarm) {
    // Byte 0 is the mode, bytes 1 to 10 are five signed two-byte fields in 0.005 steps, and byte
    // 11 is the alarm. For example, bytes 39,16 are 10000, which times 0.005 is 50.000. {255, 255}
    // is -1, giving -0.005, and {128, 0} is -32768, giving -163.840.
    checkTwoWay({
        {"SNVT_hvac_status",
         "SNVT_hvac_status",
         {3, 0, 0, 0, 0, 39, 16, 0, 0, 0, 0, 0},
         "HVAC_COOL,0.000,0.000,50.000,0.000,0.000,0"},
        {"SNVT_hvac_status",
         "SNVT_hvac_status",
         {255, 255, 255, 128, 0, 127, 255, 0, 200, 0, 1, 7},
         "HVAC_NUL,-0.005,-163.840,163.835,1.000,0.005,7"},
        {"SNVT_hvac_status",
         "SNVT_hvac_status",
         {20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         "HVAC_NO_LOAD,0.000,0.000,0.000,0.000,0.000,0"},
        {"SNVT_hvac_status",
         "SNVT_hvac_status",
         {21, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         "21,0.000,0.000,0.000,0.000,0.000,0"},
    });
    // The numeric fields also take whole numbers and leading blanks.
    checkAccepted({{"SNVT_hvac_status",
                    "SNVT_hvac_status",
                    "HVAC_COOL,0,0, 50,0,0,0",
                    {3, 0, 0, 0, 0, 39, 16, 0, 0, 0, 0, 0}}});
    // Six fields and eight fields are refused, and so is an alarm of 256. 170 lies beyond the
    // largest field value of 163.835, and "COOL" is not a member name.
    checkRefused({
        {"SNVT_hvac_status", "SNVT_hvac_status", "HVAC_COOL,0,0,50,0,0", 12},
        {"SNVT_hvac_status", "SNVT_hvac_status", "HVAC_COOL,0,0,50,0,0,0,0", 12},
        {"SNVT_hvac_status", "SNVT_hvac_status", "HVAC_COOL,0,0,50,0,0,256", 12},
        {"SNVT_hvac_status", "SNVT_hvac_status", "HVAC_COOL,0,0,170,0,0,0", 12},
        {"SNVT_hvac_status", "SNVT_hvac_status", "COOL,0,0,50,0,0,0", 12},
    });
}

TEST(EnumerationCodecs, TodEventShowsTwoStatesAndMinutes) {
    // Bytes 2 and 3 are an unsigned minute count, so {1, 44} is 300. State 200 has no name and is
    // shown as -56, the byte read as signed.
    checkTwoWay({
        {"SNVT_tod_event", "SNVT_tod_event", {0, 3, 0, 30}, "OC_OCCUPIED,OC_STANDBY,30"},
        {"SNVT_tod_event", "SNVT_tod_event", {1, 0, 1, 44}, "OC_UNOCCUPIED,OC_OCCUPIED,300"},
        {"SNVT_tod_event", "SNVT_tod_event", {255, 200, 255, 255}, "OC_NUL,-56,65535"},
    });
    // 45.5 minutes rounds to 46, the even neighbour.
    checkAccepted({{"SNVT_tod_event", "SNVT_tod_event", "OC_UNOCCUPIED,OC_NUL,45.5", {1, 255, 0, 46}}});
    // In "30,5" the comma splits the text, so the 5 becomes a fourth field.
    checkRefused({
        {"SNVT_tod_event", "SNVT_tod_event", "OC_OCCUPIED,OC_STANDBY", 4},
        {"SNVT_tod_event", "SNVT_tod_event", "OC_OCCUPIED,OC_STANDBY,30,5", 4}, // a comma decimal
        {"SNVT_tod_event", "SNVT_tod_event", "OC_OCCUPIED,OC_STANDBY,65536", 4},
        {"SNVT_tod_event", "SNVT_tod_event", "oc_occupied,OC_STANDBY,30", 4},
    });
}

} // namespace
} // namespace codec_test
