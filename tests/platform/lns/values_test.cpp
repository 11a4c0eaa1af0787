/*
 * Tests how a device's points read and write their values through the format named for them. Each
 * test runs twice: once plainly, and once with a read scope open on the device for the whole test.
 * Raw text is decimal bytes joined by tabs, checked against the point's size before anything is
 * stored. Named formats go through their type's codec. A refused put raises a numbered error
 * naming the point and leaves the stored bytes unchanged. Reads and writes raise while the device
 * is not online, and template points describe themselves but hold no value. New devices take their
 * first formats from the template or from the names given to Add.
 */
#include "platform/lns/lns_errors.h"
#include "tests/platform/lns/lns_fixture.h"

#include <optional>

namespace lns_test {
namespace {

using namespace platform::lns;

// Every value behaviour holds alike inside a read scope, where the gets are
// answered from the rows the snapshot read once: what a put wrote, here or
// by an earlier statement, is what the next get gives.
class Values : public LnsFixture, public ::testing::WithParamInterface<bool> {
  protected:
    // The parameter picks the case: when true, a ReadScope is opened on the device after the
    // fixture has built it, so the whole test body runs inside it.
    void SetUp() override {
        LnsFixture::SetUp();
        if (GetParam())
            scope_.emplace(device_.get());
    }
    // Ends the read scope, when one was opened, as each test finishes.
    void TearDown() override { scope_.reset(); }
    std::optional<ReadScope> scope_;
};
// Runs every Values test with false and then true, and the generated test names end in Outside or
// InsideAScope.
INSTANTIATE_TEST_SUITE_P(OutsideAndInsideAReadScope, Values, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "InsideAScope" : "Outside"; });

TEST_P(Values, RawTextRoundTrip) {
    auto nv = device_->Interface()->NetworkVariables()->Item("nvoSpaceTemp");
    EXPECT_EQ(nv->FormatName(), "RAW");
    // The point starts in RAW with two zero bytes, shown as "0\t0"; writing "1\t244" stores the
    // bytes 1 and 244.
    EXPECT_EQ(nv->Value(), "0\t0");
    nv->setValue(std::string("1\t244"));
    EXPECT_EQ(nv->Value(), "1\t244");
    EXPECT_EQ(nv->rawValue(), (codecs::Bytes{1, 244}));
    // Every spelling of the raw format reads and writes the same text.
    for (const char* raw : {"Raw", ""}) {
        SCOPED_TRACE(raw);
        nv->setFormatName(raw);
        EXPECT_EQ(nv->Value(), "1\t244");
        nv->setValue(std::string("2\t3"));
        EXPECT_EQ(nv->rawValue(), (codecs::Bytes{2, 3}));
        // Puts "1\t244" back so the first read in the next spelling's round sees the same text.
        nv->setValue(std::string("1\t244"));
    }
}

TEST_P(Values, RawPutsThatDoNotFitRaiseAndChangeNothing) {
    auto nv = device_->Interface()->NetworkVariables()->Item("nvoSpaceTemp");
    // Known bytes go in first, so each refused put below can be shown to have left 7 and 8 in
    // place.
    nv->setRawValue({7, 8});
    // Each text is wrong for this two-byte point: one byte, three bytes, 256 beyond a byte, text
    // that is no number, and the empty text.
    for (const char* text : {"1", "1\t2\t3", "1\t256", "abc", "1\tx", ""}) {
        SCOPED_TRACE(text);
        auto e = errorOf([&] { nv->setValue(std::string(text)); });
        EXPECT_NE(e.number, 0);
        EXPECT_NE(e.description.find("nvoSpaceTemp"), std::string::npos) << e.description;
        EXPECT_EQ(nv->rawValue(), (codecs::Bytes{7, 8}));
    }
}

TEST_P(Values, RawPutsAcceptTheLenientForms) {
    auto nv = device_->Interface()->NetworkVariables()->Item("nvoSpaceTemp");
    // Spaces around a number are allowed, and -1 is stored as the byte 255.
    nv->setValue(std::string(" 3 \t-1"));
    EXPECT_EQ(nv->rawValue(), (codecs::Bytes{3, 255}));
}

TEST_P(Values, NumbersAreTurnedIntoTextBeforeTheCodec) {
    auto nv = device_->Interface()->NetworkVariables()->Item("nviOccManCmd");
    nv->setFormatName("RAW");
    // Integers of each width and the double 1.0 reach the codec as text, giving 2, 3 and 1; 72.5
    // keeps its fraction and true becomes "True".
    nv->setValue(std::uint8_t{2});
    EXPECT_EQ(nv->Value(), "2");
    nv->setValue(std::int16_t{3});
    EXPECT_EQ(nv->Value(), "3");
    nv->setValue(1.0);
    EXPECT_EQ(nv->Value(), "1");
    EXPECT_EQ(valueArgText(72.5), "72.5");
    EXPECT_EQ(valueArgText(true), "True");
}

TEST_P(Values, FormatNamePutShowsInTheNextGetAndUnknownNamesKeepTheOld) {
    auto nv = device_->Interface()->NetworkVariables()->Item("nvoCurrentAlarm");
    // The name reads back as spelled, "Raw" and not "RAW".
    nv->setFormatName("Raw");
    EXPECT_EQ(nv->FormatName(), "Raw");
    nv->setFormatName("SNVT_str_asc");
    EXPECT_EQ(nv->FormatName(), "SNVT_str_asc");
    // Neither "#SI" nor an unknown name is taken, so the format stays SNVT_str_asc.
    nv->setFormatName("#SI");
    EXPECT_EQ(nv->FormatName(), "SNVT_str_asc");
    nv->setFormatName("NO_SUCH_FORMAT");
    EXPECT_EQ(nv->FormatName(), "SNVT_str_asc");
}

TEST_P(Values, FormattedValuesGoThroughTheTypesCodec) {
    auto nv = device_->Interface()->NetworkVariables()->Item("nviOccManCmd");
    nv->setFormatName("SNVT_occupancy");
    // OC_BYPASS is stored as the single byte 2, which the RAW format then shows as "2".
    nv->setValue(std::string("OC_BYPASS"));
    EXPECT_EQ(nv->Value(), "OC_BYPASS");
    EXPECT_EQ(nv->rawValue(), (codecs::Bytes{2}));
    nv->setFormatName("RAW");
    EXPECT_EQ(nv->Value(), "2");
}

TEST_P(Values, ATextTheCodecCannotReadNamesThePointAndTheTextAndWritesNothing) {
    auto nv = device_->Interface()->NetworkVariables()->Item("nviOccManCmd");
    nv->setFormatName("SNVT_occupancy");
    nv->setValue(std::string("OC_STANDBY"));
    // The refused text leaves OC_STANDBY stored, and the error names both the point and the text.
    auto e = errorOf([&] { nv->setValue(std::string("OC_SOMETIMES")); });
    EXPECT_NE(e.description.find("nviOccManCmd"), std::string::npos) << e.description;
    EXPECT_NE(e.description.find("OC_SOMETIMES"), std::string::npos) << e.description;
    EXPECT_EQ(nv->Value(), "OC_STANDBY");
}

TEST_P(Values, ConfigPropertyValuesAndDefaults) {
    auto cp = device_->Interface()->LonMarkObjects()->Item(2)->ConfigProperties()->Item("UCPTlowTempProt");
    // The default bytes 0x00 0x23 show in RAW as "0\t35", since 0x23 is 35.
    EXPECT_EQ(cp->rawValue(), (codecs::Bytes{0x00, 0x23}));
    cp->setFormatName("RAW");
    EXPECT_EQ(cp->Value(), "0\t35");
    cp->setValue(std::string("0\t40"));
    EXPECT_EQ(cp->Value(), "0\t40");
    // Three bytes for a two-byte property are refused, and the value stays "0\t40".
    EXPECT_EQ(errorOf([&] { cp->setValue(std::string("0\t40\t1")); }).number != 0, true);
    EXPECT_EQ(cp->Value(), "0\t40");
}

TEST_P(Values, ReadingADeviceThatIsNotOnlineRaisesTheLnsNumber) {
    auto nv = device_->Interface()->NetworkVariables()->Item("nvoSpaceTemp");
    auto cp = device_->Interface()->LonMarkObjects()->Item(2)->ConfigProperties()->Item(1);
    // Each state other than online makes reads of both kinds, and writes, raise
    // kErrDeviceNotOnline, while the format name can still be read.
    for (std::int16_t state :
         {kStateUnconfigured, kStateApplicationless, kStateOffline, kStateSoftOffline, kStateConfigBypass}) {
        SCOPED_TRACE(state);
        device_->setState(state);
        EXPECT_EQ(errorOf([&] { nv->Value(); }).number, platform::lns::kErrDeviceNotOnline);
        EXPECT_EQ(errorOf([&] { cp->Value(); }).number, platform::lns::kErrDeviceNotOnline);
        EXPECT_EQ(errorOf([&] { nv->setValue(std::string("0\t1")); }).number,
                  platform::lns::kErrDeviceNotOnline);
        EXPECT_EQ(nv->FormatName(), "RAW");
    }
    device_->setState(kStateOnline);
    // Back online, the value is still "0\t0": the puts refused in the loop stored nothing.
    EXPECT_EQ(nv->Value(), "0\t0");
}

TEST_P(Values, DirectRawPutsCheckTheSize) {
    auto nv = device_->Interface()->NetworkVariables()->Item("nvoSpaceTemp");
    // setRawValue and setDefaultRawValue both check the byte count against the point's size of
    // two.
    EXPECT_EQ(errorOf([&] { nv->setRawValue({1}); }).number, kErrInvalidValue);
    EXPECT_EQ(errorOf([&] { nv->setDefaultRawValue({1, 2, 3}); }).number, kErrInvalidValue);
}

TEST_P(Values, TemplatePointsCarryNoValue) {
    // A template point answers its type, size and direction, but reading its value raises
    // kErrInvalidValue.
    auto nv = template_->Interface()->NetworkVariables()->Item("nvoSpaceTemp");
    EXPECT_EQ(nv->TypeName(), "SNVT_temp_p");
    EXPECT_EQ(nv->Size(), 2);
    EXPECT_TRUE(nv->IsOutput());
    EXPECT_EQ(errorOf([&] { nv->Value(); }).number, kErrInvalidValue);
}

TEST_P(Values, NewDevicePointsStartInTheGivenTemplateOrTypeFormat) {
    // The template's initial format covers nviOccManCmd, while the list given to Add sets
    // nvoCurrentAlarm; the new device shows both.
    template_->setInitialFormatName("nviOccManCmd", "RAW");
    auto other =
        system_->Subsystems()->Item(1)->AppDevices()->Add("WSHP-2", template_, {{"nvoCurrentAlarm", "Raw"}});
    auto nvs = other->Interface()->NetworkVariables();
    EXPECT_EQ(nvs->Item("nvoCurrentAlarm")->FormatName(), "Raw");
    EXPECT_EQ(nvs->Item("nviOccManCmd")->FormatName(), "RAW");
    // A newly added device is unconfigured and not commissioned, with commission status 1 and
    // ProgramId equal to kProgramId.
    EXPECT_EQ(other->State(), kStateUnconfigured);
    EXPECT_FALSE(other->Commissioned());
    EXPECT_EQ(other->CommissionStatus(), 1);
    EXPECT_EQ(other->ProgramId(), kProgramId);
}

} // namespace
} // namespace lns_test
