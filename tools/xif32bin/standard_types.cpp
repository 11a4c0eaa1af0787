/*
 * Maps the standard type indices the converter knows to their names and byte sizes, in two tables
 * built once on first use and shared by every later lookup. standardNvType and standardCpType look
 * an index up and return nothing for an index missing from its table, so each caller decides what
 * an unknown index means. A configuration-property entry also names the type its values have,
 * which may differ from its own name.
 */
#include "tools/xif32bin/standard_types.h"

#include <map>

namespace xif32bin {
namespace {

const std::map<int, StandardNvType>& nvTypes() {
    static const std::map<int, StandardNvType> table{
        {8, {"SNVT_count", 2}},         {36, {"SNVT_str_asc", 31}},      {81, {"SNVT_lev_percent", 2}},
        {83, {"SNVT_state", 2}},        {95, {"SNVT_switch", 2}},        {105, {"SNVT_temp_p", 2}},
        {106, {"SNVT_temp_setpt", 12}}, {107, {"SNVT_time_sec", 2}},     {108, {"SNVT_hvac_mode", 1}},
        {109, {"SNVT_occupancy", 1}},   {112, {"SNVT_hvac_status", 12}}, {123, {"SNVT_time_min", 2}},
        {128, {"SNVT_tod_event", 4}},   {165, {"SNVT_state_64", 8}},
    };
    return table;
}

const std::map<int, StandardCpType>& cpTypes() {
    static const std::map<int, StandardCpType> table{
        {17, {"SCPTlocation", "SNVT_str_asc", 31}},    {34, {"SCPTbypassTime", "SNVT_time_min", 2}},
        {48, {"SCPTmaxRcvTime", "SNVT_time_sec", 2}},  {49, {"SCPTmaxSendTime", "SNVT_time_sec", 2}},
        {52, {"SCPTminSendTime", "SNVT_time_sec", 2}}, {60, {"SCPTsetPnts", "SNVT_temp_setpt", 12}},
        {165, {"SCPTdevMajVer", "UCPT_Byte", 1}},      {166, {"SCPTdevMinVer", "UCPT_Byte", 1}},
        {169, {"SCPThvacType", "SCPThvacType", 1}},
    };
    return table;
}

} // namespace

// Example: 105 gives SNVT_temp_p with 2 bytes, 106 gives SNVT_temp_setpt with 12, and 1 gives
// std::nullopt.
std::optional<StandardNvType> standardNvType(int index) {
    auto it = nvTypes().find(index);
    if (it == nvTypes().end())
        return std::nullopt;
    return it->second;
}

std::optional<StandardCpType> standardCpType(int index) {
    auto it = cpTypes().find(index);
    if (it == cpTypes().end())
        return std::nullopt;
    return it->second;
}

} // namespace xif32bin
