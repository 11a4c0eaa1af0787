// Classes that trace the raw text they send do so before the put: a point
// whose name never bound still shows what it would have sent, followed by
// the error of the put itself.

#include "points/nv/snvt_lev_percent.h"
#include "points/nv/snvt_temp_p.h"
#include "tests/support/points/nv_point_fixture.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>

using ::testing::HasSubstr;

namespace {

template <class Point> struct TraceCase;
template <> struct TraceCase<points::nv::SNVT_temp_p> {
    static constexpr double kValue = 77;
    static constexpr const char* kHighLine = "SNVT_temp_p.WriteNV - vOut>9\t<";
    static constexpr const char* kFullLine = "SNVT_temp_p.WriteNV - vOut>9\t196<";
};
template <> struct TraceCase<points::nv::SNVT_lev_percent> {
    static constexpr double kValue = 100;
    static constexpr const char* kHighLine = "SNVT_lev_percent.WriteNV - vOut>78\t<";
    static constexpr const char* kFullLine = "SNVT_lev_percent.WriteNV - vOut>78\t32<";
};

template <class Point> class UnboundWriteTrace : public test_support::NvPointTest {};
using TracingClasses = ::testing::Types<points::nv::SNVT_temp_p, points::nv::SNVT_lev_percent>;
TYPED_TEST_SUITE(UnboundWriteTrace, TracingClasses);

TYPED_TEST(UnboundWriteTrace, TracesTheTextBeforeThePutFails) {
    TypeParam point;
    point.setDevice(this->device.device());
    EXPECT_ANY_THROW(point.setNvName("nviNoSuchPoint"));
    point.setValue(TraceCase<TypeParam>::kValue);
    this->log.lines.clear();
    point.WriteNV();

    const auto& lines = this->log.lines;
    const auto high = std::find(lines.begin(), lines.end(), TraceCase<TypeParam>::kHighLine);
    ASSERT_NE(high, lines.end());
    ASSERT_NE(high + 1, lines.end());
    EXPECT_EQ(*(high + 1), TraceCase<TypeParam>::kFullLine);
    ASSERT_NE(high + 2, lines.end()) << "the put's own error follows the trace";
    EXPECT_THAT(*(high + 2), HasSubstr("Line 40"));
    EXPECT_FALSE(point.Changed());
}

} // namespace
