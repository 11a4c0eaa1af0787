// The Changed rule over every class of the point contract: an assignment
// sets it, a failed read or write clears it, and a failed write is sent again
// only by the classes that write on every call.

#include "platform/lns/lns_errors.h"
#include "points/nv/snvt_count.h"
#include "points/nv/snvt_lev_percent.h"
#include "points/nv/snvt_state.h"
#include "points/nv/snvt_str_asc.h"
#include "points/nv/snvt_switch.h"
#include "points/nv/snvt_temp_p.h"
#include "points/nv/snvt_temp_p_us_diff.h"
#include "points/nv/snvt_time_min.h"
#include "points/nv/snvt_time_sec.h"
#include "points/nv/unvt_byte.h"
#include "tests/support/points/nv_point_fixture.h"

using test_support::NvTestDevice;

namespace {

// The point type, its variable name and whether its WriteNV puts even when nothing changed. The
// name is passed as the address of a namespace-scope pointer so it can be a template argument.
template <class P, const char* const* Name, bool WritesAlways> struct Traits {
    using Point = P;
    // The name is dereferenced only at run time, from the constant the address points to.
    static const char* name() { return *Name; }
    static constexpr bool writesAlways = WritesAlways;
};

// Each assign overload makes one assignment that must set Changed. SNVT_state takes a bit and
// SNVT_str_asc takes a text, and every other class takes setValue(3).
void assign(points::nv::SNVT_state& p) {
    p.setBit3(true);
}
void assign(points::nv::SNVT_str_asc& p) {
    p.setValue("text");
}
void assign(points::nv::UNVT_Byte& p) {
    p.setValue(3);
}
template <class P> void assign(P& p) {
    p.setValue(3);
}

// The fixture's names are copied into constants here so that their addresses can serve as Traits
// arguments.
constexpr const char* kTemp = NvTestDevice::kTemp;
constexpr const char* kTempDiff = NvTestDevice::kTempDiff;
constexpr const char* kSwitch = NvTestDevice::kSwitch;
constexpr const char* kState = NvTestDevice::kState;
constexpr const char* kCount = NvTestDevice::kCount;
constexpr const char* kText = NvTestDevice::kText;
constexpr const char* kTimeMin = NvTestDevice::kTimeMin;
constexpr const char* kTimeSec = NvTestDevice::kTimeSec;
constexpr const char* kLevel = NvTestDevice::kLevel;
constexpr const char* kByte = NvTestDevice::kByte;

} // namespace

template <class T> class ChangedRuleTest : public test_support::NvPointTest {};

using PointTypes = ::testing::Types<
    Traits<points::nv::SNVT_temp_p, &kTemp, false>,
    Traits<points::nv::SNVT_temp_p_US_diff, &kTempDiff, false>,
    Traits<points::nv::SNVT_switch, &kSwitch, true>, Traits<points::nv::SNVT_state, &kState, true>,
    Traits<points::nv::SNVT_count, &kCount, false>, Traits<points::nv::SNVT_str_asc, &kText, false>,
    Traits<points::nv::SNVT_time_min, &kTimeMin, false>, Traits<points::nv::SNVT_time_sec, &kTimeSec, false>,
    Traits<points::nv::SNVT_lev_percent, &kLevel, false>, Traits<points::nv::UNVT_Byte, &kByte, false>>;
TYPED_TEST_SUITE(ChangedRuleTest, PointTypes);

// Every read of FormatName and Value fails, yet ReadNV must not throw, must clear Changed and must
// log. After one failed put, a second WriteNV sends again only when writesAlways is set, as it is
// for SNVT_switch and SNVT_state.
TYPED_TEST(ChangedRuleTest, FailedReadAndWriteClearChanged) {
    const char* name = TypeParam::name();
    auto point = this->template bound<typename TypeParam::Point>(name);
    EXPECT_FALSE(point.Changed());
    assign(point);
    EXPECT_TRUE(point.Changed());
    this->device.faults().raise("NetworkVariable.FormatName", name, platform::lns::kErrNotOpen, "closed",
                                platform::lns::Times::Always);
    this->device.faults().raise("NetworkVariable.Value", name, platform::lns::kErrNotOpen, "closed",
                                platform::lns::Times::Always);
    EXPECT_NO_THROW(point.ReadNV());
    EXPECT_FALSE(point.Changed());
    EXPECT_FALSE(this->log.lines.empty());

    this->device.faults().clear();
    assign(point);
    this->failNext("NetworkVariable.Value=", name, platform::lns::kErrDeviceNotOnline, "Device not online");
    EXPECT_NO_THROW(point.WriteNV());
    EXPECT_FALSE(point.Changed());
    // The puts are counted before the second write, so the failed put is not included in the
    // difference.
    const int puts = this->putsTo(name);
    point.WriteNV();
    EXPECT_EQ(this->putsTo(name) - puts, TypeParam::writesAlways ? 1 : 0);
}
