/*
 * Declares the fieldsOf overloads, one for each point class the model binds. makeAccess calls
 * fieldsOf on the object each getter returns, so the overload is picked by the class's type at
 * compile time. Each point class in points.def needs an overload here.
 */
#pragma once
// The value fields of each point class, for pointFields(). Internal to the
// device model.

#include "device/point_table.h"
#include "points/cp/scpt_bypass_time.h"
#include "points/cp/scpt_hvac_type.h"
#include "points/cp/scpt_set_pnts.h"
#include "points/cp/scpt_str_asc.h"
#include "points/cp/scpt_time_sec.h"
#include "points/cp/ucpt_boolean.h"
#include "points/cp/ucpt_byte.h"
#include "points/cp/ucpt_soft_jumpers.h"
#include "points/cp/ucpt_temp_dif_p.h"
#include "points/cp/ucpt_temp_p.h"
#include "points/cp/ucpt_ulong.h"
#include "points/nv/snvt_count.h"
#include "points/nv/snvt_hvac_mode.h"
#include "points/nv/snvt_hvac_status.h"
#include "points/nv/snvt_occupancy.h"
#include "points/nv/snvt_state.h"
#include "points/nv/snvt_state_64.h"
#include "points/nv/snvt_str_asc.h"
#include "points/nv/snvt_switch.h"
#include "points/nv/snvt_temp_p.h"
#include "points/nv/snvt_temp_p_us_diff.h"
#include "points/nv/snvt_temp_setpt.h"
#include "points/nv/snvt_tod_event.h"
#include "points/nv/unvt_byte.h"

#include <vector>

namespace device::detail {

// A temperature gives a single Value field.
std::vector<PointField> fieldsOf(const points::nv::SNVT_temp_p& p);
std::vector<PointField> fieldsOf(const points::nv::SNVT_temp_p_US_diff& p);
// A switch gives State and Value, in that order.
std::vector<PointField> fieldsOf(const points::nv::SNVT_switch& p);
std::vector<PointField> fieldsOf(const points::nv::SNVT_count& p);
// Text rather than a number, so the field's flag is false.
std::vector<PointField> fieldsOf(const points::nv::SNVT_str_asc& p);
std::vector<PointField> fieldsOf(const points::nv::SNVT_temp_setpt& p);
// Several output fields plus the mode.
std::vector<PointField> fieldsOf(const points::nv::SNVT_hvac_status& p);
std::vector<PointField> fieldsOf(const points::nv::SNVT_hvac_mode& p);
std::vector<PointField> fieldsOf(const points::nv::SNVT_occupancy& p);
std::vector<PointField> fieldsOf(const points::nv::SNVT_tod_event& p);
// One Bits field, with highest bit first.
std::vector<PointField> fieldsOf(const points::nv::SNVT_state& p);
// The same Bits form, with more digits.
std::vector<PointField> fieldsOf(const points::nv::SNVT_state_64& p);
std::vector<PointField> fieldsOf(const points::nv::UNVT_Byte& p);
std::vector<PointField> fieldsOf(const points::cp::UCPTtemp_p& p);
std::vector<PointField> fieldsOf(const points::cp::UCPTtemp_Dif_p& p);
// The same six setpoint fields as SNVT_temp_setpt.
std::vector<PointField> fieldsOf(const points::cp::SCPTsetPnts& p);
std::vector<PointField> fieldsOf(const points::cp::SCPT_time_sec& p);
std::vector<PointField> fieldsOf(const points::cp::SCPTbypassTime& p);
std::vector<PointField> fieldsOf(const points::cp::SCPT_str_asc& p);
std::vector<PointField> fieldsOf(const points::cp::UCPT_Byte& p);
std::vector<PointField> fieldsOf(const points::cp::UCPT_Boolean& p);
// Both the type's text and its enumeration number.
std::vector<PointField> fieldsOf(const points::cp::SCPThvacType& p);
std::vector<PointField> fieldsOf(const points::cp::UCPTsoftJumpers& p);
// The last overload, a single numeric field.
std::vector<PointField> fieldsOf(const points::cp::UCPTulong& p);

} // namespace device::detail
