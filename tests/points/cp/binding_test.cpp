// Binding of every property class: a failure at each of the LNS steps, the
// index never set, a name the object lacks, and the property bound through
// a network variable.

#include "platform/runtime/runtime_errors.h"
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

#include <functional>

namespace test_support {
namespace {

using namespace points::cp;

// Each step after a failed one reports this text, because the object it needs was never obtained.
const std::string kNotSet = platform::runtime::standardErrorText(platform::runtime::kErrObjectNotSet);
const std::string kTypeMismatch = platform::runtime::standardErrorText(platform::runtime::kErrTypeMismatch);
// The description given to every injected fault, so the failing step's report can be told apart
// from the later ones.
constexpr const char* kInjected = "Injected";

// The LNS steps of a binding on a LonMark object, with their line labels.
struct Step {
    const char* operation;
    int label;
};
// The steps are listed in the order they run. The first two share label 0 and the next two share
// label 20, so a label alone does not identify the step.
constexpr Step kSteps[] = {{"AppDevice.Interface", 0},
                           {"Interface.LonMarkObjects", 0},
                           {"LonMarkObjects.Item", 20},
                           {"LonMarkObject.ConfigProperties", 20},
                           {"ConfigProperties.Item", 60}};

// Whether a class reports into the log or into message boxes; here only the hvac type uses boxes.
enum class Report { Log, Box };

struct ClassCase {
    const char* className;
    Report report;
    // Binds a new point (setObjIdx skipped when objIdx < 0, setDevice when
    // withDevice is false).
    std::function<void(CpTest&, int objIdx, const std::string& name, bool withDevice)> bind;
    // The property the class binds by default. At index 2 it is found, so the only reports are the
    // injected ones.
    const char* cpName;
    // The report of a failing step.
    std::function<std::string(const std::string& description, int label)> line;
};

// setCpName comes last, so the device and index are already in place when the name is given. An
// objIdx of -1 leaves the index never set, and withDevice false leaves the device unset.
template <class Point> auto binder() {
    return [](CpTest& test, int objIdx, const std::string& name, bool withDevice) {
        Point point;
        if (withDevice)
            point.setDevice(test.demo.device());
        if (objIdx >= 0)
            point.setObjIdx(static_cast<std::int16_t>(objIdx));
        point.setCpName(name);
    };
}

// The report ignores both the description and the label, so every failing step of these classes
// logs the same line, e.g. "UCPTtemp_p-Can't find UCPTlowTempProt".
auto cantFind(std::string head, std::string name) {
    return [line = head + "-Can't find " + name](const std::string&, int) { return line; };
}

std::string labelText(const std::string& description, int label) {
    return description + " Line " + std::to_string(label);
}

// Nine classes: eight log their reports and the hvac type shows boxes. Each line function rebuilds
// that class's own report format.
std::vector<ClassCase> classCases() {
    return {
        {"UCPTtemp_p", Report::Log, binder<UCPTtemp_p>(), "UCPTlowTempProt",
         cantFind("UCPTtemp_p", "UCPTlowTempProt")},
        {"UCPTtemp_Dif_p", Report::Log, binder<UCPTtemp_Dif_p>(), "UCPToccDiff",
         cantFind("UCPTtemp_Dif_p", "UCPToccDiff")},
        {"SCPTsetPnts", Report::Log, binder<SCPTsetPnts>(), "SCPTsetPnts",
         cantFind("SCPTsetPnts", "SCPTsetPnts")},
        {"UCPTulong", Report::Log, binder<UCPTulong>(), "UCPTbrownoutRef",
         cantFind("UCPTulong", "UCPTbrownoutRef")},
        // The soft jumpers' line names the setpoint class.
        {"UCPTsoftJumpers", Report::Log, binder<UCPTsoftJumpers>(), "UCPTsoftJumpers",
         cantFind("SCPTsetPnts", "UCPTsoftJumpers")},
        {"SCPT_time_sec", Report::Log, binder<SCPT_time_sec>(), "SCPTminSendTime",
         [](const std::string& d, int l) {
             return "Error-" + labelText(d, l) + " SCPT_time_sec.Let CpName(SCPTminSendTime)";
         }},
        {"SCPT_str_asc", Report::Log, binder<SCPT_str_asc>(), "SCPTlocation",
         [](const std::string& d, int l) { return "Error-" + labelText(d, l) + " SCPT_str_asc.Let CpName"; }},
        {"UCPT_Boolean", Report::Log, binder<UCPT_Boolean>(), "UCPTlocSptEnable",
         [](const std::string& d, int l) { return "Error - " + labelText(d, l) + " - UCPT_Boolean.CpName"; }},
        {"SCPThvacType", Report::Box, binder<SCPThvacType>(), "SCPThvacType",
         [](const std::string& d, int l) { return "SCPThvacType.CpName: Error - " + labelText(d, l); }},
    };
}

class BindingTest : public CpTest {
  protected:
    // Box reports are compared by their texts, so both kinds come out as lists of strings.
    std::vector<std::string> reports(Report kind) { return kind == Report::Log ? log.lines : boxTexts(); }
    // Clears the log and the boxes between cases, because each test loops over all classes within
    // one fixture.
    void reset() {
        clearLog();
        boxes->clear();
    }
};

TEST_F(BindingTest, EachFailingStepIsReportedAndTheStepsAfterItFailToo) {
    for (const auto& c : classCases()) {
        // Each step fails once in turn. Failing at LonMarkObjects.Item, for instance, expects
        // Injected at 20, then the not-set text at 20 and at 60 for the two steps after it.
        for (std::size_t failing = 0; failing < std::size(kSteps); ++failing) {
            reset();
            // Times::Once limits the fault to one call, so any later failure must come from the
            // missing object, not from the fault.
            faults().raise(kSteps[failing].operation, "", 1001, kInjected, platform::lns::Times::Once);
            c.bind(*this, 2, c.cpName, true);
            std::vector<std::string> expected{c.line(kInjected, kSteps[failing].label)};
            for (std::size_t later = failing + 1; later < std::size(kSteps); ++later)
                expected.push_back(c.line(kNotSet, kSteps[later].label));
            EXPECT_EQ(reports(c.report), expected)
                << c.className << " failing at " << kSteps[failing].operation;
        }
    }
}

TEST_F(BindingTest, WithoutDeviceEveryLnsStepFails) {
    for (const auto& c : classCases()) {
        reset();
        // With no device even the first step has nothing to start from, so all five steps report
        // the not-set text, at labels 0, 0, 20, 20 and 60.
        c.bind(*this, 2, c.cpName, false);
        std::vector<std::string> expected;
        for (const auto& step : kSteps)
            expected.push_back(c.line(kNotSet, step.label));
        EXPECT_EQ(reports(c.report), expected) << c.className;
    }
}

TEST_F(BindingTest, AnIndexNeverSetFailsTheLastThreeSteps) {
    for (const auto& c : classCases()) {
        reset();
        // The first two steps succeed. The item lookup at 20 gets a type mismatch from the unset
        // index, and the two steps after it report not set.
        c.bind(*this, -1, c.cpName, true);
        const std::vector<std::string> expected{c.line(kTypeMismatch, 20), c.line(kNotSet, 20),
                                                c.line(kNotSet, 60)};
        EXPECT_EQ(reports(c.report), expected) << c.className;
    }
}

TEST_F(BindingTest, ANameTheObjectLacksIsOneReport) {
    for (const auto& c : classCases()) {
        reset();
        // The lookup by name fails once, and nothing after it is reported.
        c.bind(*this, 2, "UCPTnoSuchProperty", true);
        EXPECT_EQ(reports(c.report).size(), 1u) << c.className;
    }
}

TEST_F(BindingTest, AWrongObjectIndexShowsThreeBoxesForTheHvacType) {
    SCPThvacType point;
    bind(point, 7, "SCPThvacType");
    ASSERT_EQ(boxes->shown().size(), 3u);
    for (const auto& box : boxes->shown()) {
        EXPECT_EQ(box.icon, platform::ui::MsgBoxIcon::Critical);
        EXPECT_EQ(box.buttons, platform::ui::MsgBoxButtons::OKOnly);
    }
    // For this class the failures go only to boxes, none to the log.
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(BindingTest, UnboundPointLogsAtEveryReadAndWriteAndKeepsItsValue) {
    UCPTulong point;
    // The name is not found, so the point stays unbound.
    bind(point, 2, "UCPTnoSuchProperty");
    clearLog();
    // 850 = 3 × 256 + 82, which is why the logged output grows from "3\t" to "3\t82".
    point.setValue(850);
    point.WriteCP();
    // The write fails, yet the changed flag ends up cleared.
    EXPECT_FALSE(point.Changed());
    // The format name is not known, which counts as raw.
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"Error-" + kNotSet + " Line 10 UCPTulong.WriteNV",
                                        "UCPTulong.WriteNV - vOut>3\t<", "UCPTulong.WriteNV - vOut>3\t82<",
                                        "Error-" + kNotSet + " Line 50 UCPTulong.WriteNV"}));
    clearLog();
    point.ReadCP();
    // The failed read keeps the value set before, 850, and logs its error.
    EXPECT_DOUBLE_EQ(point.Value(), 850);
    EXPECT_FALSE(log.lines.empty());
}

TEST_F(BindingTest, ByteBindingReadsAndNamesThePropertyAskedForWhileNoneIsBound) {
    UCPT_Byte point;
    bind(point, 1, "SCPTdevMajVer");
    // Binding alone reads the property: Value is 2 without any ReadCP call and with nothing
    // logged.
    EXPECT_EQ(point.Value(), 2);
    EXPECT_TRUE(log.lines.empty());

    UCPT_Byte missing;
    failNext("ConfigProperties.Item", "", 1001, kInjected);
    // With the property lookup failing, the bind logs the CpName error at 60. It then logs the
    // read it attempts, which fails at 10 and 20 under the property's name.
    bind(missing, 1, "SCPTdevMajVer");
    EXPECT_EQ(log.lines, (std::vector<std::string>{
                             "Error - Injected Line 60 - UCPT_Byte.CpName >SCPTdevMajVer<",
                             "SCPTdevMajVer.ReadNV-" + kNotSet + " Line 10",
                             "SCPTdevMajVer.ReadNV-" + kNotSet + " Line 20",
                         }));
}

TEST_F(BindingTest, ByteIndexNeverSetLooksOnObjectZero) {
    UCPT_Byte point;
    point.setDevice(demo.device());
    point.setCpName("SCPTdevMajVer");
    // An index that was never set reads as 0 for this class.
    EXPECT_EQ(point.ObjIdx(), 0);
    // The index itself never fails: object 0 is found, and it does not carry
    // the property, so only the property step fails.
    ASSERT_FALSE(log.lines.empty());
    // Only the tail is compared, since the start of the line holds the lookup's own description.
    const std::string tail = " Line 60 - UCPT_Byte.CpName >SCPTdevMajVer<";
    EXPECT_EQ(log.lines[0].substr(log.lines[0].size() - tail.size()), tail);
}

TEST_F(BindingTest, BypassTimeIsFoundThroughItsVariable) {
    SCPTbypassTime point;
    point.setDevice(demo.device());
    point.setObjIdx(2);
    point.setNvName("nviOccManCmd");
    point.setCpName("SCPTbypassTime");
    // Bound through the variable nviOccManCmd on object 2, the read gets 60 without any report.
    point.ReadCP();
    EXPECT_DOUBLE_EQ(point.Value(), 60);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(boxes->shown().empty());
}

TEST_F(BindingTest, BypassTimeWithoutIndexLogsOnlyTheObjectStepAndStillBinds) {
    SCPTbypassTime point;
    point.setDevice(demo.device());
    point.setNvName("nviOccManCmd");
    point.setCpName("SCPTbypassTime");
    // Without the index, the object step at 20 fails with a type mismatch twice: once in a box
    // from setNvName and once in the log from setCpName. The binding still succeeds, and the read
    // gives 60.
    EXPECT_EQ(boxTexts(),
              std::vector<std::string>{"SCPTbypassTime.NvName: Error - " + kTypeMismatch + " Line 20"});
    EXPECT_EQ(log.lines, std::vector<std::string>{"Error-" + kTypeMismatch +
                                                  " Line 20 SCPTbypassTime.Let CpName(SCPTbypassTime)"});
    point.ReadCP();
    EXPECT_DOUBLE_EQ(point.Value(), 60);
}

TEST_F(BindingTest, BypassTimeOnAnUnknownVariableShowsTwoBoxesAndStaysUnbound) {
    SCPTbypassTime point;
    point.setDevice(demo.device());
    point.setObjIdx(2);
    point.setNvName("nviNoSuchVariable");
    // An unknown variable fails its lookup at label 0, then the step at 20 reports not set, each
    // in its own box.
    const auto shown = boxTexts();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].rfind("SCPTbypassTime.NvName: Error - ", 0), 0u);
    EXPECT_EQ(shown[0].substr(shown[0].size() - 7), " Line 0");
    EXPECT_EQ(shown[1], "SCPTbypassTime.NvName: Error - " + kNotSet + " Line 20");

    point.setCpName("SCPTbypassTime");
    // The later name binding reports not set at 20 and at 60, and a read afterwards logs the
    // not-set text at label 0.
    EXPECT_EQ(log.lines, (std::vector<std::string>{
                             "Error-" + kNotSet + " Line 20 SCPTbypassTime.Let CpName(SCPTbypassTime)",
                             "Error-" + kNotSet + " Line 60 SCPTbypassTime.Let CpName(SCPTbypassTime)"}));
    clearLog();
    point.ReadCP();
    EXPECT_EQ(log.lines, std::vector<std::string>{"Error-" + kNotSet +
                                                  " Line 0 SCPTbypassTime.ReadCP >SCPTbypassTime<"});
}

} // namespace
} // namespace test_support
