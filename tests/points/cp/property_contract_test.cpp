// The contract every configuration-property class keeps on the demo device:
// bound, it reads without a report; an assignment sets Changed and every read
// and write clears it; a write without a change makes no call; what is
// written reads back through a point of its own; a failed read or write is
// reported in the class's own form, never thrown, and keeps the value; a
// failed write is not sent again; a point that was never bound reports its
// errors instead of throwing.

#include "platform/lns/lns_errors.h"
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
#include "tests/support/points/cp_fixture.h"

#include <cstdio>
#include <string>
#include <vector>

namespace test_support {
namespace {

using namespace points::cp;

// Where a class's property sits on the demo device, and the first report of
// a failed value read ("Broken") and of a failed put ("Refused") after a
// read in the property's own format.
struct Contract {
    std::int16_t objIdx;
    const char* name;
    const char* readFailure;
    const char* writeFailure;
};

template <class P> constexpr Contract kContract{};
template <>
constexpr Contract kContract<UCPTtemp_p>{2, "UCPTlowTempProt", "Error-Broken Line 0 UCPTtemp_p.ReadNV",
                                         "Error-Refused Line 10 UCPTtemp_p.WriteNV"};
template <>
constexpr Contract kContract<UCPTtemp_Dif_p>{2, "UCPToccDiff", "Error-Broken Line 0 UCPTtemp_Dif_p.ReadNV",
                                             "Error-Refused Line 40 UCPTtemp_Dif_p.WriteNV"};
template <>
constexpr Contract kContract<SCPTsetPnts>{2, "SCPTsetPnts", "Error-Broken Line 0 SCPTsetPnts.ReadNV",
                                          "Error-Refused Line 10 SCPTsetPnts.WriteNV"};
template <>
constexpr Contract kContract<UCPTulong>{2, "UCPTbrownoutRef", "Error-Broken Line 0 UCPTulong.ReadNV",
                                        "Error-Refused Line 20 UCPTulong.WriteNV"};
template <>
constexpr Contract kContract<SCPT_time_sec>{2, "SCPTminSendTime",
                                            "Error-Broken Line 0 SCPT_time_sec.ReadCP >SCPTminSendTime<",
                                            "Error-Refused Line 0 SCPT_time_sec.WriteNV"};
template <>
constexpr Contract kContract<SCPTbypassTime>{2, "SCPTbypassTime",
                                             "Error-Broken Line 0 SCPTbypassTime.ReadCP >SCPTbypassTime<",
                                             "Error-Refused Line 0 SCPTbypassTime.WriteNV"};
template <>
constexpr Contract kContract<SCPT_str_asc>{
    2, "SCPTlocation", "Err.Number(-2147203301)-Broken Line 0 SCPT_str_asc.ReadCP >SCPTlocation<",
    "Error-Refused Line 0 SCPT_str_asc.WriteNV"};
template <>
constexpr Contract kContract<UCPT_Boolean>{2, "UCPTlocSptEnable", "UCPTlocSptEnable.ReadNV-Broken Line 20",
                                           "Error-Refused Line 20 UCPT_Boolean.WriteNV"};
template <>
constexpr Contract kContract<UCPT_Byte>{1, "SCPTdevMajVer", "SCPTdevMajVer.ReadNV-Broken Line 20",
                                        "Error-Refused Line 20 UCPT_Byte.WriteNV"};
template <>
constexpr Contract kContract<SCPThvacType>{2, "SCPThvacType", "SCPThvacType.ReadNV-Broken Line 0",
                                           "Error-Refused Line 20 SCPThvacType.WriteNV"};
template <>
constexpr Contract kContract<UCPTsoftJumpers>{2, "UCPTsoftJumpers",
                                              "Error-Broken Line 0 UCPTsoftJumpers.ReadCP",
                                              "Error-Refused Line 10 UCPTsoftJumpers.WriteCP"};

// A value other than the demo's, that the property holds exactly.
void assign(UCPTtemp_p& p) {
    p.setValue(50);
}
void assign(UCPTtemp_Dif_p& p) {
    p.setValue(2.7);
}
void assign(SCPTsetPnts& p) {
    p.setoccupied_cool(75);
}
void assign(UCPTulong& p) {
    p.setValue(1234);
}
void assign(SCPT_time_sec& p) {
    p.setValue(120.5);
}
void assign(SCPTbypassTime& p) {
    p.setValue(90);
}
void assign(SCPT_str_asc& p) {
    p.setValue("Plant room");
}
void assign(UCPT_Boolean& p) {
    p.setValue(0);
}
void assign(UCPT_Byte& p) {
    p.setValue(200);
}
void assign(SCPThvacType& p) {
    p.setValue("HVT_AHU");
}
void assign(UCPTsoftJumpers& p) {
    p.setBit3(!p.Bit3());
}

// The value as text, numbers to six decimals.
std::string number(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", value);
    return text;
}
template <class P> std::string valueText(const P& p) {
    return number(p.Value());
}
std::string valueText(const UCPT_Boolean& p) {
    return std::to_string(p.Value());
}
std::string valueText(const UCPT_Byte& p) {
    return std::to_string(p.Value());
}
std::string valueText(const SCPT_str_asc& p) {
    return p.Value();
}
// Only Value is written; EnumValue is read with it under the own format.
std::string valueText(const SCPThvacType& p) {
    return p.Value();
}
std::string valueText(const SCPTsetPnts& p) {
    return number(p.occupied_cool()) + " " + number(p.standby_cool()) + " " + number(p.unoccupied_cool()) +
           " " + number(p.occupied_heat()) + " " + number(p.standby_heat()) + " " +
           number(p.unoccupied_heat());
}
std::string valueText(const UCPTsoftJumpers& p) {
    const bool bits[] = {p.Bit0(),  p.Bit1(),  p.Bit2(),  p.Bit3(), p.Bit4(),  p.Bit5(),
                         p.Bit6(),  p.Bit7(),  p.Bit8(),  p.Bit9(), p.Bit10(), p.Bit11(),
                         p.Bit12(), p.Bit13(), p.Bit14(), p.Bit15()};
    std::string text;
    for (bool bit : bits)
        text.push_back(bit ? '1' : '0');
    return text;
}

// Bound the way the device model binds each class.
template <class P> void bindPoint(CpTest& test, P& point) {
    test.bind(point, kContract<P>.objIdx, kContract<P>.name);
}
void bindPoint(CpTest& test, SCPTbypassTime& point) {
    point.setDevice(test.demo.device());
    point.setObjIdx(kContract<SCPTbypassTime>.objIdx);
    point.setNvName("nviOccManCmd");
    point.setCpName(kContract<SCPTbypassTime>.name);
}

template <class P> class PropertyContractTest : public CpTest {
  public:
    P point;
    const char* name = kContract<P>.name;

    void SetUp() override { bindPoint(*this, point); }
    // Log lines and box texts together.
    std::vector<std::string> reports() {
        std::vector<std::string> all = log.lines;
        for (const auto& text : boxTexts())
            all.push_back(text);
        return all;
    }
    std::string readBack() {
        P other;
        bindPoint(*this, other);
        other.ReadCP();
        return valueText(other);
    }
};

using PropertyTypes =
    ::testing::Types<UCPTtemp_p, UCPTtemp_Dif_p, SCPTsetPnts, UCPTulong, SCPT_time_sec, SCPTbypassTime,
                     SCPT_str_asc, UCPT_Boolean, UCPT_Byte, SCPThvacType, UCPTsoftJumpers>;
TYPED_TEST_SUITE(PropertyContractTest, PropertyTypes);

TYPED_TEST(PropertyContractTest, BoundItReadsWithoutAReport) {
    this->point.ReadCP();
    EXPECT_TRUE(this->reports().empty());
    EXPECT_EQ(this->readBack(), valueText(this->point));
}

TYPED_TEST(PropertyContractTest, AssignmentSetsChangedAndReadOrWriteClearsIt) {
    this->point.ReadCP();
    const std::string demoValue = valueText(this->point);
    assign(this->point);
    EXPECT_TRUE(this->point.Changed());
    EXPECT_NE(valueText(this->point), demoValue);
    this->point.ReadCP();
    EXPECT_FALSE(this->point.Changed());
    EXPECT_EQ(valueText(this->point), demoValue);

    assign(this->point);
    this->point.WriteCP();
    EXPECT_FALSE(this->point.Changed());
    EXPECT_TRUE(this->reports().empty());
}

TYPED_TEST(PropertyContractTest, WriteWithoutAChangeMakesNoCall) {
    this->point.ReadCP();
    this->faults().clearCalls();
    this->point.WriteCP();
    EXPECT_EQ(this->callsTo(this->name), 0);
}

TYPED_TEST(PropertyContractTest, WrittenValueReadsBack) {
    this->point.ReadCP();
    assign(this->point);
    const std::string written = valueText(this->point);
    this->point.WriteCP();
    EXPECT_EQ(this->readBack(), written);
    EXPECT_TRUE(this->reports().empty());
}

TYPED_TEST(PropertyContractTest, FailedReadIsReportedInTheClassFormAndKeepsTheValue) {
    this->point.ReadCP();
    const std::string before = valueText(this->point);
    assign(this->point);
    const std::string assigned = valueText(this->point);
    this->failNext("ConfigProperty.Value", this->name, platform::lns::kErrInvalidValue, "Broken");
    EXPECT_NO_THROW(this->point.ReadCP());
    EXPECT_FALSE(this->point.Changed());
    const auto reports = this->reports();
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.front(), kContract<TypeParam>.readFailure);
    // The assigned value stays, or the text of the last good read is parsed
    // again; nothing else arrives.
    const std::string after = valueText(this->point);
    EXPECT_TRUE(after == assigned || after == before) << after;
}

TYPED_TEST(PropertyContractTest, FailedWriteIsReportedInTheClassFormAndNotSentAgain) {
    this->point.ReadCP();
    assign(this->point);
    const std::string assigned = valueText(this->point);
    this->failNext("ConfigProperty.Value=", this->name, platform::lns::kErrInvalidValue, "Refused");
    EXPECT_NO_THROW(this->point.WriteCP());
    EXPECT_FALSE(this->point.Changed());
    EXPECT_EQ(this->reports(), std::vector<std::string>{kContract<TypeParam>.writeFailure});
    EXPECT_EQ(valueText(this->point), assigned);
    this->faults().clearCalls();
    this->point.WriteCP();
    EXPECT_EQ(this->callsTo(this->name), 0);
}

TYPED_TEST(PropertyContractTest, NeverBoundPointReportsInsteadOfThrowing) {
    TypeParam unbound;
    unbound.setDevice(this->demo.device());
    const std::string initial = valueText(unbound);
    EXPECT_NO_THROW(unbound.ReadCP());
    EXPECT_EQ(valueText(unbound), initial);
    EXPECT_FALSE(this->reports().empty());

    this->clearLog();
    assign(unbound);
    EXPECT_NO_THROW(unbound.WriteCP());
    EXPECT_FALSE(unbound.Changed());
    EXPECT_FALSE(this->reports().empty());
}

} // namespace
} // namespace test_support
