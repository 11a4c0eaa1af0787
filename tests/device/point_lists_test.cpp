// The binding order and the read lists name the model's points by member
// name, apart from the one list that defines them: every name must be a point
// of that list and stand once, and the lists that take every point must miss
// none. The tab lists leave points out on purpose; none repeats one.

#include "device/point_table.h"

#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Names = std::vector<std::string_view>;

template <std::int16_t Range> Names readNames() {
    const auto list = device::readList(Range);
    return {list.begin(), list.end()};
}

struct ListCase {
    const char* list;
    Names (*names)();
    bool everyPoint;
};

void PrintTo(const ListCase& c, std::ostream* os) {
    *os << c.list;
}

class PointList : public ::testing::TestWithParam<ListCase> {};

TEST_P(PointList, NamesEachPointOfTheModelAtMostOnce) {
    const auto& c = GetParam();
    std::map<std::string_view, int> seen;
    for (auto name : c.names()) {
        EXPECT_NE(device::findPoint(name), nullptr) << name << " is no point of the model";
        EXPECT_EQ(++seen[name], 1) << name << " stands more than once";
    }
    if (!c.everyPoint)
        return;
    std::set<std::string> missing;
    for (const auto& point : device::pointTable())
        if (!seen.contains(point.member))
            missing.emplace(point.member);
    EXPECT_EQ(missing, std::set<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Device, PointList,
                         ::testing::Values(ListCase{"Binding", device::bindingOrder, true},
                                           ListCase{"Status", readNames<0>, false},
                                           ListCase{"General", readNames<1>, false},
                                           ListCase{"DeviceSetup", readNames<2>, false},
                                           ListCase{"InputOutput", readNames<3>, false},
                                           ListCase{"Jumpers", readNames<4>, false},
                                           // Creation follows this list as well.
                                           ListCase{"AllPoints", readNames<99>, true}),
                         [](const auto& info) { return std::string(info.param.list); });

} // namespace
