// The member names of the standard enumerations the device's points use.

#include "platform/lns/codecs/enumeration_codecs.h"

namespace platform::lns::codecs {

const EnumTable& hvacModeTable() {
    static const EnumTable table{{"HVAC_AUTO",        "HVAC_HEAT",        "HVAC_MRNG_WRMUP", "HVAC_COOL",
                                  "HVAC_NIGHT_PURGE", "HVAC_PRE_COOL",    "HVAC_OFF",        "HVAC_TEST",
                                  "HVAC_EMERG_HEAT",  "HVAC_FAN_ONLY",    "HVAC_FREE_COOL",  "HVAC_ICE",
                                  "HVAC_MAX_HEAT",    "HVAC_ECONOMY",     "HVAC_DEHUMID",    "HVAC_CALIBRATE",
                                  "HVAC_EMERG_COOL",  "HVAC_EMERG_STEAM", "HVAC_MAX_COOL",   "HVAC_HVC_LOAD",
                                  "HVAC_NO_LOAD"},
                                 "HVAC_NUL"};
    return table;
}

const EnumTable& occupancyTable() {
    // Codes 0..3. The static is built once and returned by reference, which the enumeration codecs
    // keep.
    static const EnumTable table{{"OC_OCCUPIED", "OC_UNOCCUPIED", "OC_BYPASS", "OC_STANDBY"}, "OC_NUL"};
    return table;
}

const EnumTable& hvacTypeTable() {
    // Ten members, codes 0..9. Any other code below 255 prints as a number.
    static const EnumTable table{{"HVT_GENERIC", "HVT_FAN_COIL", "HVT_VAV", "HVT_HEAT_PUMP", "HVT_ROOFTOP",
                                  "HVT_UNIT_VENT", "HVT_CHILL_CEIL", "HVT_RADIATOR", "HVT_AHU",
                                  "HVT_SELF_CONT"},
                                 "HVT_NUL"};
    return table;
}

const EnumTable& booleanTable() {
    // BOOL_FALSE is 0 and BOOL_TRUE is 1. Because enumCode also takes numbers, "1" gives the same
    // byte as BOOL_TRUE.
    static const EnumTable table{{"BOOL_FALSE", "BOOL_TRUE"}, "BOOL_NUL"};
    return table;
}

} // namespace platform::lns::codecs
