/*
 * Checks the collections of the LNS object model using the fixture's server, system, template and
 * device. Items are found by case-insensitive name or by a one-based position, and LonMark objects
 * also by their zero-based index. A missed lookup raises kErrItemNotFound; a duplicate name or
 * removing a template that is in use raises kErrInvalidValue. The later tests walk a subsystem's
 * devices by position across changes made here, through a second server from openServer, in a
 * cancelled transaction and under a ReadScope. Each walk must match the devices as they stand
 * after the change.
 */
#include "tests/platform/lns/lns_fixture.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace lns_test {
namespace {

using namespace platform::lns;

using Collections = LnsFixture;

// Item(1) and ItemAt(2) both count from one, and "NVOSPACETEMP" finds nvoSpaceTemp regardless of
// case.
TEST_F(Collections, ItemTakesANameWithoutCaseOrAOneBasedPosition) {
    auto nvs = device_->Interface()->NetworkVariables();
    EXPECT_EQ(nvs->Count(), 3);
    EXPECT_EQ(nvs->Item("NVOSPACETEMP")->Name(), "nvoSpaceTemp");
    EXPECT_EQ(nvs->Item(1)->Name(), "nvoSpaceTemp");
    EXPECT_EQ(nvs->Item(3)->Name(), "nvoCurrentAlarm");
    EXPECT_EQ(nvs->ItemAt(2)->Name(), "nviOccManCmd");
}

// Every case must raise kErrItemNotFound, including position 0, a negative position, and 4 in a
// list of three.
TEST_F(Collections, ItemRaisesForANameOrPositionItDoesNotHold) {
    auto nvs = device_->Interface()->NetworkVariables();
    auto lmos = device_->Interface()->LonMarkObjects();
    auto subsystems = system_->Subsystems();
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"unknown name", [&] { nvs->Item("nvoNothing"); }},
        {"position 0", [&] { nvs->Item(0); }},
        {"position past the end", [&] { nvs->Item(4); }},
        {"negative position", [&] { nvs->Item(-1); }},
        {"LonMark index not held", [&] { lmos->Item(7); }},
        {"LonMark position past the end", [&] { lmos->ItemAt(4); }},
        {"subsystem", [&] { subsystems->Item("Subsystem 2"); }},
        {"network", [&] { server_->Networks()->Item("Other Net"); }},
        {"template by program ID",
         [&] { system_->TemplateLibrary()->DeviceTemplates()->ItemByProgramId("80C4E1550304043F"); }},
        {"configuration property", [&] { lmos->Item(2)->ConfigProperties()->Item("SCPTlocation"); }},
    };
    for (const auto& [what, call] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(errorOf(call).number, kErrItemNotFound);
    }
}

// For LonMark objects, Item(int) takes the index from 0 while ItemAt takes a position from 1, so
// position p holds index p − 1.
TEST_F(Collections, LonMarkObjectsByIndexByNameAndByPosition) {
    auto lmos = device_->Interface()->LonMarkObjects();
    ASSERT_EQ(lmos->Count(), 3);
    EXPECT_EQ(lmos->Item(0)->Name(), "Virtual");
    EXPECT_EQ(lmos->Item(2)->Name(), "WSHP");
    EXPECT_EQ(lmos->Item("wshp")->Index(), 2);
    EXPECT_EQ(lmos->Item("WSHP")->ProfileKey(), 20001);
    for (int position = 1; position <= lmos->Count(); ++position)
        EXPECT_EQ(lmos->ItemAt(position)->Index(), position - 1);
}

// Configuration properties are kept both per LonMark object and per network variable, and names
// match regardless of case.
TEST_F(Collections, ConfigPropertiesOfObjectsAndOfAVariable) {
    auto lmos = device_->Interface()->LonMarkObjects();
    EXPECT_EQ(lmos->Item(2)->ConfigProperties()->Item("ucptLowTempProt")->Name(), "UCPTlowTempProt");
    EXPECT_EQ(lmos->Item(1)->ConfigProperties()->Count(), 1);
    auto ofVariable = device_->Interface()->NetworkVariables()->Item("nviOccManCmd")->ConfigProperties();
    ASSERT_EQ(ofVariable->Count(), 1);
    EXPECT_EQ(ofVariable->Item(1)->Name(), "SCPTbypassTime");
}

// Each cast must succeed: object, then LonMarkObjects, then Interface, then AppDevice.
TEST_F(Collections, ThirdParentOfALonMarkObjectIsItsDevice) {
    auto lmo = device_->Interface()->LonMarkObjects()->Item(2);
    auto collection = std::dynamic_pointer_cast<LonMarkObjects>(lmo->Parent());
    ASSERT_TRUE(collection);
    auto iface = std::dynamic_pointer_cast<Interface>(collection->Parent());
    ASSERT_TRUE(iface);
    auto device = std::dynamic_pointer_cast<AppDevice>(iface->Parent());
    ASSERT_TRUE(device);
    EXPECT_EQ(device->Name(), "WSHP-1");
}

// Names are unique regardless of case, so adding "second" raises kErrInvalidValue.
TEST_F(Collections, ComponentAppsAddFindAndRemoveClosesTheGap) {
    auto apps = template_->ComponentApps();
    apps->Add("First", "Other.API", 7);
    auto second = apps->Add("Second", "VANTORX_WSHP_TQ5M.LNSPlugInAPI", 7);
    apps->Add("Third", "Other.API", 7);
    second->setCommandId(13);
    second->setDescription("Configure selected VANTORX WSHP-TQ5M");
    second->setVersion("1.1");
    second->setManufacturerID("50401");
    second->setDefaultAction(true);

    EXPECT_EQ(errorOf([&] { apps->Add("second", "X", 7); }).number, kErrInvalidValue);
    auto found = apps->Item("SECOND");
    EXPECT_EQ(found->ProgId(), "VANTORX_WSHP_TQ5M.LNSPlugInAPI");
    EXPECT_EQ(found->ObjectType(), 7);
    EXPECT_EQ(found->CommandId(), 13);
    EXPECT_EQ(found->Description(), "Configure selected VANTORX WSHP-TQ5M");
    EXPECT_EQ(found->Version(), "1.1");
    EXPECT_EQ(found->ManufacturerID(), "50401");
    EXPECT_TRUE(found->DefaultAction());

    // Removing position 1 shifts the rest up: Second moves to 1, Third to 2, and position 3 no
    // longer exists.
    apps->Remove(1);
    ASSERT_EQ(apps->Count(), 2);
    EXPECT_EQ(apps->Item(1)->Name(), "Second");
    EXPECT_EQ(apps->Item(2)->Name(), "Third");
    EXPECT_EQ(errorOf([&] { apps->Item(3); }).number, kErrItemNotFound);
}

// Each owner keeps its own list. Adding to the template's WSHP object leaves the template's own
// list and its Node object's list empty.
TEST_F(Collections, ComponentAppListsAreSeparatePerOwner) {
    server_->ComponentApps()->Add("Configure", "P", 7);
    system_->ComponentApps()->Add("Configure", "P", 7);
    template_->Interface()->LonMarkObjects()->Item("WSHP")->ComponentApps()->Add("Configure", "P", 7);
    EXPECT_EQ(server_->ComponentApps()->Count(), 1);
    EXPECT_EQ(system_->ComponentApps()->Count(), 1);
    EXPECT_EQ(template_->ComponentApps()->Count(), 0);
    EXPECT_EQ(template_->Interface()->LonMarkObjects()->Item("Node")->ComponentApps()->Count(), 0);
}

// Program IDs match regardless of case. Removing WSHP template, which has a device, raises
// kErrInvalidValue; the unused Spare can be removed by a name in another case.
TEST_F(Collections, TemplatesByProgramIdAndTheirDevices) {
    auto templates = system_->TemplateLibrary()->DeviceTemplates();
    EXPECT_EQ(templates->ItemByProgramId("80c4e15503040430")->Name(), "WSHP template");
    EXPECT_EQ(templates->Item("wshp TEMPLATE")->AppDevices()->Count(), 1);
    EXPECT_EQ(device_->DeviceTemplate()->Name(), "WSHP template");
    EXPECT_EQ(device_->DeviceTemplate()->DefaultValue(), "WSHP template");
    EXPECT_EQ(errorOf([&] { templates->Remove("WSHP template"); }).number, kErrInvalidValue);

    auto spare = templates->Add("Spare", 1);
    EXPECT_EQ(spare->ProgramId(), "");
    EXPECT_EQ(spare->Interface()->NetworkVariables()->Count(), 0);
    templates->Remove("SPARE");
    EXPECT_EQ(templates->Count(), 1);
}

} // namespace
} // namespace lns_test

namespace lns_test {
namespace {

// Devices by position stay right whichever way a caller walks them and
// whatever changes between two calls, here or in another program.
TEST_F(Collections, DevicesByPositionFollowEveryChange) {
    auto subsystem = system_->Subsystems()->Item("Subsystem 1");
    auto devices = subsystem->AppDevices();
    for (const char* name : {"B", "C", "D"})
        devices->Add(name, template_);
    auto names = [&] {
        std::vector<std::string> all;
        for (int i = 1; i <= devices->Count(); ++i)
            all.push_back(devices->Item(i)->Name());
        return all;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"WSHP-1", "B", "C", "D"}));
    // Positions are read out of order and repeated, so jumping back or reading again must still
    // land on the right device.
    EXPECT_EQ(devices->Item(4)->Name(), "D");
    EXPECT_EQ(devices->Item(2)->Name(), "B");
    EXPECT_EQ(devices->Item(2)->Name(), "B");
    EXPECT_EQ(devices->Item(4)->Name(), "D");
    EXPECT_EQ(errorOf([&] { devices->Item(5); }).number, kErrItemNotFound);

    // After a read, removing C moves D from position 4 to 3.
    devices->Item(2);
    devices->Remove("C");
    EXPECT_EQ(devices->Item(3)->Name(), "D");

    devices->Item(1);
    // A second server removes B through its own tree; the next read here must show D at 2 with no
    // refresh call.
    auto other = openServer();
    other->Networks()
        ->Item(kNetwork)
        ->Systems()
        ->Item(1)
        ->Subsystems()
        ->Item("Subsystem 1")
        ->AppDevices()
        ->Remove("B");
    EXPECT_EQ(devices->Item(2)->Name(), "D");
    EXPECT_EQ(names(), (std::vector<std::string>{"WSHP-1", "D"}));

    // Devices of another subsystem never count.
    system_->Subsystems()->Add("Subsystem 2")->AppDevices()->Add("E", template_);
    devices->Add("F", template_);
    EXPECT_EQ(names(), (std::vector<std::string>{"WSHP-1", "D", "F"}));
    auto ofTemplate = template_->AppDevices();
    EXPECT_EQ(ofTemplate->Item(4)->Name(), "F");
    EXPECT_EQ(ofTemplate->Item(3)->Name(), "E");
}

} // namespace
} // namespace lns_test

namespace lns_test {
namespace {

// Devices by position, walked until their kept list is made, then walked
// again after one change: what the change did to the subsystem's devices
// shows, whether made here or by another program, and a write that adds or
// removes none leaves them as they were.
struct Sides {
    std::shared_ptr<System> system;      // here
    std::shared_ptr<AppDevices> here;    // Subsystem 1, here
    std::shared_ptr<DeviceTemplate> tpl; // here
    std::shared_ptr<AppDevices> there;   // Subsystem 1, in another program
    std::shared_ptr<DeviceTemplate> tplThere;
};

// A case: a label that also names the test instance, the change made through Sides, and the names
// expected after it.
struct PositionsCase {
    const char* change;
    void (*make)(Sides&);
    std::vector<std::string> expected;
};

// Lets gtest print a case by its label.
void PrintTo(const PositionsCase& c, std::ostream* os) {
    *os << c.change;
}

class DevicesByPositionAfterAChange : public LnsFixture,
                                      public ::testing::WithParamInterface<PositionsCase> {};

// Walks positions 1 to Count() with Item, as a caller indexing by position would.
std::vector<std::string> namesByPosition(AppDevices& devices) {
    std::vector<std::string> all;
    for (int i = 1; i <= devices.Count(); ++i)
        all.push_back(devices.Item(i)->Name());
    return all;
}

// B and C are added here; a second server then supplies the other side's view of Subsystem 1 and
// its first template.
TEST_P(DevicesByPositionAfterAChange, ShowsWhatTheChangeDid) {
    auto here = system_->Subsystems()->Item("Subsystem 1")->AppDevices();
    for (const char* name : {"B", "C"})
        here->Add(name, template_);
    auto other = openServer();
    auto otherSystem = other->Networks()->Item(kNetwork)->Systems()->Item(1);
    Sides sides{system_, here, template_, otherSystem->Subsystems()->Item("Subsystem 1")->AppDevices(),
                otherSystem->TemplateLibrary()->DeviceTemplates()->Item(1)};
    // Twice: the first walk after a change reads without the list.
    ASSERT_EQ(namesByPosition(*here), (std::vector<std::string>{"WSHP-1", "B", "C"}));
    ASSERT_EQ(namesByPosition(*here), (std::vector<std::string>{"WSHP-1", "B", "C"}));
    // The walk after the change runs twice, so a fresh read and a later one must agree.
    GetParam().make(sides);
    EXPECT_EQ(namesByPosition(*here), GetParam().expected);
    EXPECT_EQ(namesByPosition(*here), GetParam().expected);
    // One past the expected count must miss, so no longer list survives the change.
    const int past = static_cast<int>(GetParam().expected.size()) + 1;
    EXPECT_EQ(errorOf([&] { here->Item(past); }).number, kErrItemNotFound);
}

// The last argument names each instance by its change label.
INSTANTIATE_TEST_SUITE_P(
    Changes, DevicesByPositionAfterAChange,
    ::testing::Values(
        PositionsCase{"StateWrittenHere",
                      [](Sides& s) { s.here->Item("B")->setState(kStateOffline); },
                      {"WSHP-1", "B", "C"}},
        PositionsCase{"StateWrittenByAnotherProgram",
                      [](Sides& s) { s.there->Item("C")->setState(kStateOffline); },
                      {"WSHP-1", "B", "C"}},
        PositionsCase{"AddedHere", [](Sides& s) { s.here->Add("D", s.tpl); }, {"WSHP-1", "B", "C", "D"}},
        PositionsCase{"RemovedHere", [](Sides& s) { s.here->Remove("B"); }, {"WSHP-1", "C"}},
        PositionsCase{"AddedByAnotherProgram",
                      [](Sides& s) { s.there->Add("E", s.tplThere); },
                      {"WSHP-1", "B", "C", "E"}},
        PositionsCase{"RemovedByAnotherProgram", [](Sides& s) { s.there->Remove("C"); }, {"WSHP-1", "B"}},
        PositionsCase{"StateWrittenThenRemovedHere",
                      [](Sides& s) {
                          // C's state is written and the list walked before WSHP-1 is removed, so
                          // the walk after the write must still follow the removal.
                          s.here->Item("C")->setState(kStateOffline);
                          namesByPosition(*s.here);
                          s.here->Remove("WSHP-1");
                      },
                      {"B", "C"}},
        // The list made inside the transaction held the device taken back.
        PositionsCase{
            "AddedInATransactionThenCancelled",
            [](Sides& s) {
                // X is visible inside the transaction; after CancelTransaction the expected list
                // no longer holds it.
                s.system->StartTransaction();
                s.here->Add("X", s.tpl);
                namesByPosition(*s.here);
                EXPECT_EQ(namesByPosition(*s.here), (std::vector<std::string>{"WSHP-1", "B", "C", "X"}));
                s.system->CancelTransaction();
            },
            {"WSHP-1", "B", "C"}},
        // The scope's snapshot does not see it; the next read does.
        PositionsCase{"AddedByAnotherProgramWhileAReadScopeHeldTheList",
                      [](Sides& s) {
                          // While the ReadScope lives, walks see the list without F. Once the
                          // scope ends with the lambda, the next walk shows F.
                          ReadScope reads(s.system);
                          namesByPosition(*s.here);
                          s.there->Add("F", s.tplThere);
                          EXPECT_EQ(namesByPosition(*s.here), (std::vector<std::string>{"WSHP-1", "B", "C"}));
                      },
                      {"WSHP-1", "B", "C", "F"}}),
    [](const auto& info) { return std::string(info.param.change); });

} // namespace
} // namespace lns_test
