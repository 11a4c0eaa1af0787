/*
 * Checks SNVT_str_asc, a text point of at most 30 characters, through the shared NV test fixture.
 * The tests cover reading written text, switching the variable to its own format, refusing longer
 * texts, a format the server keeps, writing under another format, a failed put and an unbound
 * point.
 */
#include "points/nv/snvt_str_asc.h"
#include "tests/support/points/nv_point_fixture.h"

using points::nv::SNVT_str_asc;
using test_support::NvTestDevice;

namespace {
constexpr const char* kName = NvTestDevice::kText;
constexpr const char* kReset = "SNVT_str_asc.ReadNV - Unsupported format. Reset format in browser..";
} // namespace

class SnvtStrAscTest : public test_support::NvPointTest {
  protected:
    SNVT_str_asc point = bound<SNVT_str_asc>(kName);
};

TEST_F(SnvtStrAscTest, ReadsTheServersText) {
    // The point writes "x" and then the alarm text; the read returns the last one and logs
    // nothing.
    point.setValue("x");
    point.WriteNV();
    point.setValue("High Pressure Alarm");
    point.WriteNV();
    point.ReadNV();
    EXPECT_EQ(point.Value(), "High Pressure Alarm");
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(SnvtStrAscTest, SwitchesAnyOtherFormatToItsOwnWithoutALine) {
    // Under RAW, the read switches the format name to SNVT_str_asc without a line and returns an
    // empty value.
    setFormat(kName, "RAW");
    point.ReadNV();
    EXPECT_EQ(nv(kName)->FormatName(), "SNVT_str_asc");
    EXPECT_EQ(point.Value(), "");
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(SnvtStrAscTest, RefusesTextsLongerThan30) {
    // Exactly 30 characters are accepted; 31 log the reset line and keep the earlier 30.
    const std::string thirty(30, 'a');
    nextValueText(kName, thirty);
    point.ReadNV();
    EXPECT_EQ(point.Value(), thirty);
    nextValueText(kName, thirty + "b");
    point.ReadNV();
    EXPECT_EQ(log.lines, std::vector<std::string>{kReset});
    EXPECT_EQ(point.Value(), thirty);
}

TEST_F(SnvtStrAscTest, FormatTheServerKeepsIsUnsupported) {
    point.setValue("keep");
    // FormatName keeps returning RAW, so the switch does not take. The read logs the unsupported
    // line, keeps "keep" and clears Changed.
    device.faults().returnText("NetworkVariable.FormatName", kName, "RAW");
    nextValueText(kName, "65\t66");
    point.ReadNV();
    EXPECT_EQ(log.lines, std::vector<std::string>{"SNVT_str_asc.ReadNV - Unsupported DS format."});
    EXPECT_EQ(point.Value(), "keep");
    EXPECT_FALSE(point.Changed());
}

TEST_F(SnvtStrAscTest, WriteUnderAnotherFormatSendsNothing) {
    nextValueText(kName, "old");
    point.ReadNV();
    setFormat(kName, "RAW");
    point.setValue("new");
    point.WriteNV();
    // The logged line quotes the device's current text, old, rather than the assigned new, and no
    // put is made.
    EXPECT_EQ(log.lines, std::vector<std::string>{"SNVT_str_asc-StrToNV->RAW< not supported for >old<"});
    EXPECT_EQ(putsTo(kName), 0);
    EXPECT_FALSE(point.Changed());
}

TEST_F(SnvtStrAscTest, FailedPutIsLoggedAndNotRepeated) {
    point.setValue(std::string(40, 'z')); // the server refuses more than 30 characters
    point.WriteNV();
    ASSERT_EQ(log.lines.size(), 1u);
    // Only the prefix and the location in the error line are checked, since its message comes from
    // the server.
    EXPECT_EQ(log.lines[0].rfind("Error-", 0), 0u);
    EXPECT_NE(log.lines[0].find(" Line 0 SNVT_str_asc.WriteNV"), std::string::npos);
    EXPECT_FALSE(point.Changed());
}

TEST_F(SnvtStrAscTest, UnboundReadReportsEveryAccess) {
    SNVT_str_asc unbound;
    unbound.ReadNV();
    // An unbound point logs five lines on a read: the first is error 91 with an empty name between
    // the markers, and the last is the unsupported-format line.
    ASSERT_EQ(log.lines.size(), 5u);
    EXPECT_EQ(log.lines[0],
              "Err.Number(91)-Object variable or With block variable not set Line 0 SNVT_str_asc.ReadNV ><");
    EXPECT_EQ(log.lines[4], "SNVT_str_asc.ReadNV - Unsupported DS format.");
}
