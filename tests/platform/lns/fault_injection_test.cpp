/*
 * Exercises the server's fault injector, which intercepts object operations named like
 * NetworkVariable.Value, with a trailing = for a put, together with the object's name. It can
 * raise an error, return scripted text or numbers, and record each call with the type and text of
 * its argument. A rule given Times::Once is used up by its first matching call, while an Always
 * rule lasts until clear(). Recording is separate from the rules: listen switches it, recordOnly
 * narrows it, clearCalls empties it, and it keeps at most kMaxCalls entries.
 */
#include "platform/lns/lns_errors.h"
#include "tests/platform/lns/lns_fixture.h"

namespace lns_test {
namespace {

using namespace platform::lns;

class FaultInjection : public LnsFixture {
  protected:
    void SetUp() override {
        LnsFixture::SetUp();
        nv_ = device_->Interface()->NetworkVariables()->Item("nvoSpaceTemp");
        // Runs after nv_ is looked up, so neither setup's rules nor its recorded lookups reach the
        // tests; each test's first recorded call is its own.
        server_->faults().clear();
    }
    std::shared_ptr<NetworkVariable> nv_;
};

TEST_F(FaultInjection, RaiseOnceFailsTheNextCallOnly) {
    server_->faults().raise("NetworkVariable.Value", "nvoSpaceTemp", platform::lns::kErrDeviceNotOnline,
                            "Not now", Times::Once);
    auto e = errorOf([&] { nv_->Value(); });
    EXPECT_EQ(e.number, platform::lns::kErrDeviceNotOnline);
    EXPECT_EQ(e.description, "Not now");
    EXPECT_EQ(e.source, kLnsSource);
    // The Once rule is spent, so the real two zero bytes come back as tab-separated text.
    EXPECT_EQ(nv_->Value(), "0\t0");
}

TEST_F(FaultInjection, RaiseAlwaysFailsUntilCleared) {
    // An empty object name matches any object.
    server_->faults().raise("AppDevice.Wink", "", 5, "Wink refused", Times::Always);
    EXPECT_EQ(errorOf([&] { device_->Wink(); }).number, 5);
    EXPECT_EQ(errorOf([&] { device_->Wink(); }).number, 5);
    // A refused Wink does not reach the device's own record of calls.
    EXPECT_TRUE(device_->calls().empty());
    server_->faults().clear();
    device_->Wink();
    EXPECT_EQ(device_->calls().size(), 1u);
}

TEST_F(FaultInjection, RulesMatchTheOperationAndTheObjectName) {
    // The rule covers puts only: a get of the same point, or a put on another point, does not
    // match it.
    server_->faults().raise("NetworkVariable.Value=", "nvoSpaceTemp", 7, "put refused", Times::Always);
    // A get of the same point and a put on another point are untouched.
    EXPECT_EQ(nv_->Value(), "0\t0");
    auto other = device_->Interface()->NetworkVariables()->Item("nviOccManCmd");
    other->setFormatName("RAW");
    other->setValue(std::string("1"));
    EXPECT_EQ(errorOf([&] { nv_->setValue(std::string("1\t1")); }).number, 7);
    // The refused put left the raw bytes unchanged.
    EXPECT_EQ(nv_->rawValue(), (codecs::Bytes{0, 0}));
}

TEST_F(FaultInjection, ScriptedTextReplacesTheValue) {
    // Object names match regardless of case, so nvospacetemp matches nvoSpaceTemp.
    server_->faults().returnText("NetworkVariable.Value", "nvospacetemp", "72.5");
    server_->faults().returnText("NetworkVariable.FormatName", "nvoSpaceTemp", "SNVT_temp_p#US", Times::Once);
    EXPECT_EQ(nv_->Value(), "72.5");
    EXPECT_EQ(nv_->Value(), "72.5");
    EXPECT_EQ(nv_->FormatName(), "SNVT_temp_p#US");
    // The Once rule for FormatName is spent and the real RAW comes back, while the Value rule,
    // given no Times, answered both gets.
    EXPECT_EQ(nv_->FormatName(), "RAW");
}

TEST_F(FaultInjection, CallsAreRecordedInOrderWithTheirArguments) {
    nv_->Value();
    nv_->setFormatName("RAW");
    nv_->setValue(std::string("1\t2"));
    // Refused by the raw format, but recorded as put.
    errorOf([&] { nv_->setValue(72.5); });
    // Each put is recorded with the type of its argument, here String, Double or Integer, and its
    // text. Every hop of a chained access is recorded too, with collections carrying an empty
    // object name and Item carrying its index as Long or its name as String.
    errorOf([&] { nv_->setValue(std::int16_t{-3}); });
    device_->State();
    device_->Interface()
        ->LonMarkObjects()
        ->Item(2)
        ->ConfigProperties()
        ->Item("UCPTlowTempProt")
        ->FormatName();
    device_->Interface()->NetworkVariables()->Item(1);
    const auto calls = server_->faults().calls();
    const std::vector<LnsCall> expected = {
        {"NetworkVariable.Value", "nvoSpaceTemp", "", ""},
        {"NetworkVariable.FormatName=", "nvoSpaceTemp", "", ""},
        {"NetworkVariable.Value=", "nvoSpaceTemp", "String", "1\t2"},
        {"NetworkVariable.Value=", "nvoSpaceTemp", "Double", "72.5"},
        {"NetworkVariable.Value=", "nvoSpaceTemp", "Integer", "-3"},
        {"AppDevice.State", "WSHP-1", "", ""},
        {"AppDevice.Interface", "WSHP-1", "", ""},
        {"Interface.LonMarkObjects", "", "", ""},
        {"LonMarkObjects.Item", "", "Long", "2"},
        {"LonMarkObject.ConfigProperties", "WSHP", "", ""},
        {"ConfigProperties.Item", "", "String", "UCPTlowTempProt"},
        {"ConfigProperty.FormatName", "UCPTlowTempProt", "", ""},
        {"AppDevice.Interface", "WSHP-1", "", ""},
        {"Interface.NetworkVariables", "", "", ""},
        {"NetworkVariables.Item", "", "Long", "1"},
    };
    EXPECT_EQ(calls, expected);
    server_->faults().clearCalls();
    EXPECT_TRUE(server_->faults().calls().empty());
}

// Recording starts only here, after the system name and template lookups.
TEST_F(FaultInjection, MethodsAreRecordedWithTheNumberOrProgramIdTheyAreGiven) {
    const std::string systemName = system_->Name();
    auto templates = system_->TemplateLibrary()->DeviceTemplates();
    server_->faults().clearCalls();
    system_->PostOpenAction(200);
    system_->InternetAction(-1);
    templates->ItemByProgramId(kProgramId);
    // A lookup that fails is recorded all the same, with the program id it was given.
    errorOf([&] { templates->ItemByProgramId("80C4E1550304043F"); });
    const std::vector<LnsCall> expected = {
        {"System.PostOpenAction", systemName, "Long", "200"},
        {"System.InternetAction", systemName, "Long", "-1"},
        {"DeviceTemplates.ItemByProgramId", "", "String", kProgramId},
        {"DeviceTemplates.ItemByProgramId", "", "String", "80C4E1550304043F"},
    };
    EXPECT_EQ(server_->faults().calls(), expected);
}

TEST_F(FaultInjection, NothingIsRecordedUntilSomeoneListens) {
    // listen(false) stops recording, but rules still apply; listen() with no argument turns
    // recording back on.
    server_->faults().listen(false);
    nv_->Value();
    EXPECT_TRUE(server_->faults().calls().empty());
    // Rules still apply with no one listening.
    server_->faults().raise("NetworkVariable.Value", "nvoSpaceTemp", 7, "refused");
    EXPECT_EQ(errorOf([&] { nv_->Value(); }).number, 7);
    EXPECT_TRUE(server_->faults().calls().empty());
    server_->faults().listen();
    nv_->Value();
    EXPECT_EQ(server_->faults().calls().size(), 1u);
}

TEST_F(FaultInjection, ARecordKeptToSomeOperationsHoldsThoseOnlyWhileRulesSeeEveryCall) {
    auto& faults = server_->faults();
    // Only these two puts are recorded, yet the FormatName rule still fires on a call that is not
    // recorded.
    faults.recordOnly({"NetworkVariable.Value=", "ConfigProperty.Value="});
    faults.raise("NetworkVariable.FormatName", "nvoSpaceTemp", 7, "refused");
    nv_->Value();
    EXPECT_EQ(errorOf([&] { nv_->FormatName(); }).number, 7);
    nv_->setValue(std::string("1\t2"));
    auto cp = device_->Interface()->LonMarkObjects()->Item(2)->ConfigProperties()->Item("UCPTlowTempProt");
    // Writes back the current value, so the recorded text equals cp->Value().
    cp->setValue(cp->Value());
    const std::vector<LnsCall> expected = {
        {"NetworkVariable.Value=", "nvoSpaceTemp", "String", "1\t2"},
        {"ConfigProperty.Value=", "UCPTlowTempProt", "String", cp->Value()},
    };
    EXPECT_EQ(faults.calls(), expected);

    // An empty set lifts the filter, and every operation is recorded again.
    faults.recordOnly({});
    faults.clearCalls();
    nv_->Value();
    EXPECT_EQ(faults.calls(), (std::vector<LnsCall>{{"NetworkVariable.Value", "nvoSpaceTemp", "", ""}}));
}

TEST_F(FaultInjection, ScriptedNumbersGiveAnySixteenBitValue) {
    auto& faults = server_->faults();
    // Scripted numbers skip the checks a put makes, so State can give 5 even though setState
    // refuses it, and the full range from -32768 to 32767 comes through.
    faults.returnNumber("AppDevice.State", "WSHP-1", 5, Times::Once);
    faults.returnNumber("AppDevice.CommissionStatus", "", -32768, Times::Once);
    faults.returnNumber("System.ManagementMode", "", 32767, Times::Once);
    // 5 is no state a put may set; the get gives it all the same.
    EXPECT_EQ(device_->State(), 5);
    EXPECT_EQ(device_->CommissionStatus(), -32768);
    EXPECT_EQ(system_->ManagementMode(), 32767);
    // The Once rules are spent, so the real values return.
    EXPECT_EQ(device_->State(), kStateOnline);
    EXPECT_EQ(device_->CommissionStatus(), 0);
}

TEST_F(FaultInjection, TheCallRecordIsBounded) {
    // A standalone injector, not the server's; enter records an operation directly, as the objects
    // do.
    FaultInjector faults(kLnsSource);
    faults.listen();
    // kMaxCalls + 10 entries go in, numbered 0 to kMaxCalls + 9; the oldest ten are dropped, so
    // the first one kept is 10.
    for (std::size_t i = 0; i < FaultInjector::kMaxCalls + 10; ++i)
        faults.enter("X.Y", std::to_string(i));
    const auto calls = faults.calls();
    ASSERT_EQ(calls.size(), FaultInjector::kMaxCalls);
    EXPECT_EQ(calls.front().objectName, "10");
}

} // namespace
} // namespace lns_test
