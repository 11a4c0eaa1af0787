// The Status tab's block on the demo device: each text, the option boxes,
// the setpoint source and the live drawing, from values set in the device.

#include "main_window/display/display_helpers.h"
#include "refresh_fixture.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;
using main_window::FormatTemperature;
using platform::ui::Color;
using platform::ui::rgb;

// A point's value and the text its box shows for it.
struct PointBox {
    // Name of the network variable the row writes.
    const char* point;
    // Raw bytes written to that point.
    Bytes value;
    // Name of the text box; its Status copy, element 1, is read.
    const char* box;
    // Exact text the box must show after the refresh.
    const char* text;
};

// Compared exactly with the controls' colours: green for a running compressor, red and blue for
// the two coil sides, white and black for the digits.
constexpr Color kGreen = rgb(0, 255, 0);
constexpr Color kRed = rgb(255, 0, 0);
constexpr Color kBlue = rgb(0, 0, 255);
constexpr Color kWhite = rgb(255, 255, 255);
constexpr Color kBlack = rgb(0, 0, 0);

// Adds readers for fill, back, line and text colours and label captions, plus writers that set
// nvoBinaryOut and nvoBinaryIn byte by byte.
class StatusBlockTest : public RefreshTest {
  protected:
    // Every test here starts with temperatures shown in SI, so hundredths(2150) reads "21.5".
    StatusBlockTest() { presentInSi(); }

    Color fill(const std::string& name, int index) const {
        return window.ctl<platform::ui::Shape>(name, index).FillColor();
    }
    Color back(const std::string& name, int index) const {
        return window.ctl<platform::ui::Control>(name, index).BackColor();
    }
    Color lineColour(const std::string& name, int index) const {
        return window.ctl<platform::ui::Line>(name, index).BorderColor();
    }
    Color textColour(const std::string& name, int index) const {
        return window.ctl<platform::ui::Control>(name, index).ForeColor();
    }
    std::string caption(const std::string& name, int index) const {
        return window.ctl<platform::ui::Label>(name, index).Caption();
    }
    // The first byte holds output bits 0 to 7 (Bit0 is 0x80); the second holds bits 8 to 15 (Bit9
    // 0x40, Bit10 0x20, Bit11 0x10, Bit12 0x08).
    void setOutputs(std::uint8_t first, std::uint8_t second) { setNv("nvoBinaryOut", {first, second}); }
    // nvoBinaryIn with bit 4, the option bits 20-23 and bit 25 as given.
    void setInputs(std::uint8_t byte0, std::uint8_t byte2, std::uint8_t byte3 = 0) {
        // Bit 4 is 0x08 of byte 0, bits 20 to 23 the low nibble of byte 2, bit 25 is 0x40 and bit
        // 31 is 0x01 of byte 3; bytes 1 and 4 to 7 stay zero.
        setNv("nvoBinaryIn", {byte0, 0, byte2, byte3, 0, 0, 0, 0});
    }
};

// The views are swapped by their Left: the dual one takes the single one's 60 and the single one
// is moved out to 16000.
TEST_F(StatusBlockTest, TheDualViewIsPutInSightAndItsSetFilled) {
    window.ctl<platform::ui::PictureBox>("picSingleCompressorSystem").setLeft(60);
    window.ctl<platform::ui::PictureBox>("picDualCompressorSystem").setLeft(16000);
    refresh();
    EXPECT_EQ(window.statusIndex(), 1);
    EXPECT_EQ(window.ctl<platform::ui::PictureBox>("picSingleCompressorSystem").Left(), 16000);
    EXPECT_EQ(window.ctl<platform::ui::PictureBox>("picDualCompressorSystem").Left(), 60);
    EXPECT_EQ(text("txtnvoSpaceTemp", 0), "---") << "the single view's copy is never written";
    EXPECT_EQ(text("txtnvoKRNHPUnitStat"), "Cooling");
    EXPECT_EQ(text("txtUnitAppVer"), "1.7");
    EXPECT_EQ(text("txtLonAppVer"), "2.14");
}

TEST_F(StatusBlockTest, EachTextFollowsItsPoint) {
    // Temperatures read NULL at 32700 hundredths, yet 32696 rounds to "327.0", and nviSetptOffset
    // shows 32767 as "327.7" where nvoLWT shows NULL. Two-byte points are value then state:
    // nviComprEnable {200,1} is Flow, {200,2} Error.
    const PointBox cases[] = {
        {"nvoEffectSetpt", hundredths(32700), "txtnvoEffectSpt", "NULL"},
        {"nvoEffectSetpt", hundredths(32696), "txtnvoEffectSpt", "327.0"},
        {"nvoEffectSetpt", hundredths(7200), "txtnvoEffectSpt", "72.0"},
        {"nvoEffectSetpt", hundredths(-320), "txtnvoEffectSpt", "-3.2"},
        {"nviApplicMode", {14}, "txtnviApplicMode", "Dehumid"},
        {"nviApplicMode", {255}, "txtnviApplicMode", "NULL"},
        {"nvoUnitStatus", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "txtnvoUnitStatus", "Automatic"},
        {"nvoKrnHPUnitStat", {255}, "txtnvoKRNHPUnitStat", "Unknown"},
        {"nvoKrnHPUnitStat", {9}, "txtnvoKRNHPUnitStat", "Dehumidification"},
        {"nvoCurrentAlarm", Bytes(31, 0), "txtCurrentAlarm", ""},
        {"nviOccSchedule", {2, 0, 0, 0}, "txtnviOccSch", "Error"},
        {"nviOccManCmd", {2}, "txtOccManCmd", "Bypass"},
        {"nviOccSensor", {3}, "txtnviOccSensor", "Error"},
        {"nviOccSensor", {255}, "txtnviOccSensor", "NULL"},
        {"nvoEffectOccup", {3}, "txtnvoEffectOccup", "Standby"},
        {"nvoPumpRequest", {0, 0}, "txtnvoPumprequest", "Off"},
        {"nvoPumpRequest", {0, 255}, "txtnvoPumprequest", "NULL"},
        {"nvoPumpRequest", {0, 2}, "txtnvoPumprequest", "Error"},
        {"nviComprEnable", {0, 1}, "txtnviComprEnable", "No Flow"},
        {"nviComprEnable", {200, 1}, "txtnviComprEnable", "Flow"},
        {"nviComprEnable", {200, 2}, "txtnviComprEnable", "Error"},
        {"nvoHumidistat", {200, 1}, "txtnvoHumidistat_stat", "True"},
        {"nvoHumidistat", {100, 1}, "txtnvoHumidistat_stat", "ERROR"},
        {"nvoHumidistat", {0, 0}, "txtnvoHumidistat_stat", "False"},
        {"nvoHeatCoolAuto", {4}, "txtnvoHeatCoolAuto", "ERROR"},
        {"nvoHeatCoolAuto", {255}, "txtnvoHeatCoolAuto", "NULL"},
        {"nvoFanOnAuto", {0, 0}, "txtnvoFanOnAuto", "On"},
        {"nvoFanOnAuto", {100, 1}, "txtnvoFanOnAuto", "ERROR"},
        {"nvoFanOnAuto", {200, 0}, "txtnvoFanOnAuto", "ERROR"},
        {"nvoLWT", hundredths(32767), "txtLWT", "NULL"},
        {"nvoEWT", hundredths(2944), "txtEWT", "29.4"},
        {"nvoDischAirTemp", hundredths(0), "txtDischAirTemp", "0.0"},
        {"nviSetptOffset", hundredths(32767), "txtnviSetptOffset", "327.7"},
        {"nviSpaceTemp", hundredths(32700), "txtnviSpaceTemp", "NULL"},
        {"nvoLocalSpaceTmp", hundredths(2150), "txtnvoLocalSpaceTemp", "21.5"},
    };
    // Rows run in order on one window, each setting only its own point, so a point no row touches
    // keeps what the seeding gave it.
    for (const auto& c : cases) {
        setNv(c.point, c.value);
        refresh(99);
        EXPECT_EQ(text(c.box), c.text) << c.point;
    }
}

// Every number of the Status copies from a value of its own, all shown by
// one refresh: a box bound to another point shows another number.
TEST_F(StatusBlockTest, EveryNumberBoxShowsItsOwnPoint) {
    // Ten distinct values are set before a single refresh, so a box bound to the wrong point shows
    // another row's number.
    const PointBox cases[] = {
        {"nvoEffectSetpt", hundredths(2110), "txtnvoEffectSpt", "21.1"},
        {"nvoLWT", hundredths(2220), "txtLWT", "22.2"},
        {"nvoEWT", hundredths(2330), "txtEWT", "23.3"},
        {"nvoDischAirTemp", hundredths(2440), "txtDischAirTemp", "24.4"},
        {"nvoSpaceTemp", hundredths(2550), "txtnvoSpaceTemp", "25.5"},
        {"nviSpaceTemp", hundredths(2660), "txtnviSpaceTemp", "26.6"},
        {"nvoLocalSpaceTmp", hundredths(2770), "txtnvoLocalSpaceTemp", "27.7"},
        {"nviSetpoint", hundredths(2880), "txtnviSetpoint", "28.8"},
        {"nvoSetpoint", hundredths(2990), "txtnvoSetpoint", "29.9"},
        {"nviSetptOffset", hundredths(310), "txtnviSetptOffset", "3.1"},
    };
    for (const auto& c : cases)
        setNv(c.point, c.value);
    refresh(99);
    for (const auto& c : cases)
        EXPECT_EQ(text(c.box), c.text) << c.box << " shows " << c.point;
}

// The six setpoint copies, each member a value of its own.
TEST_F(StatusBlockTest, EverySetpointBoxShowsItsOwnMember) {
    // SCPTsetPnts packs six temperatures of two bytes each; joining them in order gives the twelve
    // raw bytes.
    Bytes raw;
    for (int value : {2110, 2220, 2330, 1440, 1550, 1660}) { // in the structure's order
        const auto t = hundredths(value);
        raw.insert(raw.end(), t.begin(), t.end());
    }
    cp(2, "SCPTsetPnts")->setRawValue(raw);
    refresh(99);
    // The members run occupied, standby, unoccupied for cooling, then the same for heating; the
    // distinct values tell each box's member apart.
    const std::pair<const char*, const char*> cases[] = {
        {"txtOccClgSpt", "21.1"}, {"txtStbyClgSpt", "22.2"}, {"txtUnOccClgSpt", "23.3"},
        {"txtOccHtgSpt", "14.4"}, {"txtStbyHtgSpt", "15.5"}, {"txtUnOccHtgSpt", "16.6"},
    };
    for (auto [box, shown] : cases)
        EXPECT_EQ(text(box), shown) << box;
}

TEST_F(StatusBlockTest, ARawNullPumpRequestReadsNull) {
    // Under the RAW format, state byte 255 must still read NULL, as it does for the formatted
    // point.
    nv("nvoPumpRequest")->setFormatName("RAW");
    setNv("nvoPumpRequest", {0, 255});
    refresh();
    EXPECT_EQ(text("txtnvoPumprequest"), "NULL");
}

TEST_F(StatusBlockTest, BypassTimeAndVersionsAreWholeNumbers) {
    auto bypass = nv("nviOccManCmd")->ConfigProperties()->Item("SCPTbypassTime");
    // SCPTbypassTime is one of the bypass command point's own properties, and the minutes sit in
    // its second byte.
    for (auto [minutes, shown] : {std::pair{0, "0"}, {120, "120"}}) {
        bypass->setRawValue({0, static_cast<std::uint8_t>(minutes)});
        refresh();
        EXPECT_EQ(text("txtnciByPassTime"), shown);
    }
    // Major and minor versions are joined with a dot, so 255 gives "255.255" and 0 gives "0.0".
    for (std::uint8_t v : {0, 255}) {
        cp(1, "SCPTdevMajVer")->setRawValue({v});
        cp(1, "SCPTdevMinVer")->setRawValue({v});
        refresh();
        EXPECT_EQ(text("txtLonAppVer"), v ? "255.255" : "0.0");
    }
}

// A box tagged Busy and holding typed text is still overwritten on the Status tab with the model's
// occupied cooling setpoint.
TEST_F(StatusBlockTest, BusySetpointBoxesAreRewrittenOnTheStatusTab) {
    window.ctl<platform::ui::TextBox>("txtOccClgSpt", 1).editText("typed");
    window.ctl<platform::ui::TextBox>("txtOccClgSpt", 1).setTag("Busy");
    refresh();
    EXPECT_EQ(text("txtOccClgSpt"),
              FormatTemperature(window.m_DeviceModel()->nciSetpoints()->occupied_cool()));
}

TEST_F(StatusBlockTest, OptionBoxesFollowTheInstalledOptions) {
    // Hydronic cooling (bit 23) with its valve output (bit 11) open, then closed.
    setInputs(0xA0, 0x01);
    // 0x10 of the second output byte is bit 11, the hydronic cooling valve; 0xF0 sets output bits
    // 0 to 3.
    setOutputs(0xF0, 0x10);
    refresh();
    EXPECT_EQ(text("txtHydroCoolVlv", 0), "OPEN");
    EXPECT_TRUE(visible("txtHydroCoolVlv", 0));
    EXPECT_TRUE(visible("lblHydroCoolVlv", 0));
    setOutputs(0xF0, 0x00);
    refresh();
    EXPECT_EQ(text("txtHydroCoolVlv", 0), "CLOSED");
    setInputs(0xA0, 0x02); // hot gas reheat: hidden, the text stays
    refresh();
    EXPECT_FALSE(visible("txtHydroCoolVlv", 0));
    EXPECT_FALSE(visible("lblHydroCoolVlv", 0));
    EXPECT_EQ(text("txtHydroCoolVlv", 0), "CLOSED");

    // Option bits, the second output byte, and the text and caption expected for them.
    struct Heat {
        std::uint8_t bits;
        std::uint8_t output;
        const char* text;
        const char* caption;
    };
    // 0x08 (bit 20) is supplemental electric heat, 0x04 (bit 21) boilerless, and 0x0C hydronic,
    // whose valve reads OPEN when 0x08 of the second output byte (bit 12) is set.
    const Heat heats[] = {
        {0x08, 0x08, "ON", "Supplemental Elec Heat"},
        {0x04, 0x00, "OFF", "Boilerless Elec Heat"},
        {0x0C, 0x00, "CLOSED", "Hydronic Heating Valve"},
        {0x0C, 0x08, "OPEN", "Hydronic Heating Valve"},
    };
    for (const auto& h : heats) {
        setInputs(0xA0, h.bits);
        setOutputs(0xF0, h.output);
        refresh();
        EXPECT_EQ(text("txtSecondaryHeat", 0), h.text);
        EXPECT_EQ(caption("lblSecondaryHeat", 0), h.caption);
        EXPECT_TRUE(visible("txtSecondaryHeat", 0) && visible("lblSecondaryHeat", 0));
    }
    // With no heat option, both box and label are hidden.
    setInputs(0xA0, 0x00);
    refresh();
    EXPECT_FALSE(visible("txtSecondaryHeat", 0));
    EXPECT_FALSE(visible("lblSecondaryHeat", 0));
}

// UCPTlocSptEnable 0 selects the remote setpoint boxes and 1 the local ones. Bit 4 of the inputs
// (0x08 of byte 0) then picks long range when set, short range when clear.
TEST_F(StatusBlockTest, TheSetpointSourceEnablesItsBoxes) {
    auto enable = cp(2, "UCPTlocSptEnable");
    const auto enabled = [&](const char* name) {
        return window.ctl<platform::ui::Control>(name, 1).Enabled();
    };
    // Remote: the jumper is not looked at.
    enable->setRawValue({0});
    // 0xA8 is 0xA0 with bit 4 set, which makes no difference in the remote case.
    setInputs(0xA8, 0x00);
    refresh(99);
    EXPECT_TRUE(enabled("txtnviSetpoint") && enabled("lblnviSetpoint") && enabled("txtnviSetptOffset") &&
                enabled("lblnviSetptOffset"));
    EXPECT_FALSE(enabled("txtnvoSetpoint") || enabled("lblLongRange") || enabled("txtnvosetptShift") ||
                 enabled("lblShortRange"));
    // A disabled shift box shows "N/A".
    EXPECT_EQ(text("txtnvosetptShift"), "N/A");
    // Local, long range: the shift box keeps its tooltip.
    const std::string tip = window.ctl<platform::ui::TextBox>("txtnvosetptShift", 1).ToolTipText();
    enable->setRawValue({1});
    refresh(99);
    EXPECT_FALSE(enabled("txtnviSetpoint") || enabled("lblnviSetptOffset"));
    EXPECT_TRUE(enabled("txtnvoSetpoint") && enabled("lblLongRange"));
    EXPECT_FALSE(enabled("txtnvosetptShift"));
    EXPECT_EQ(text("txtnvosetptShift"), "N/A");
    EXPECT_EQ(window.ctl<platform::ui::TextBox>("txtnvosetptShift", 1).ToolTipText(), tip);
    // Local, short range.
    setInputs(0xA0, 0x00);
    refresh(99);
    EXPECT_TRUE(enabled("txtnvosetptShift") && enabled("lblShortRange"));
    EXPECT_FALSE(enabled("txtnvoSetpoint") || enabled("txtnviSetpoint"));
}

// In short range, the shift box shows the nvoSetptShift member picked by occupancy and by heat or
// cool, and names that member in its tooltip.
TEST_F(StatusBlockTest, TheShortRangeShowsTheShiftOfTheOccupancyAndHeatOrCool) {
    cp(2, "UCPTlocSptEnable")->setRawValue({1});
    setInputs(0xA0, 0x00);
    // Six two-byte members, high byte first: raw 100, 200, 300, 400, 500 and 600, all distinct.
    setNv("nvoSetptShift", {0, 100, 0, 200, 1, 44, 1, 144, 1, 244, 2, 88});
    using Setpt = points::nv::SNVT_temp_setpt;
    struct Case {
        std::uint8_t occupancy;
        std::uint8_t unitState; // 7 cooling, 5 heating
        // A member pointer, so the expected text is built from the model's own decoded value
        // through FormatTemperature.
        double (Setpt::*member)() const;
        const char* tip;
    };
    // Occupancy 0, 1 and 3 pick occupied, unoccupied and standby; 2 and 255 fall back to occupied.
    const Case cases[] = {
        {0, 7, &Setpt::occupied_cool, "nvoSetptShift.occupied_cool"},
        {0, 5, &Setpt::occupied_heat, "nvoSetptShift.occupied_heat"},
        {1, 7, &Setpt::unoccupied_cool, "nvoSetptShift.unoccupied_cool"},
        {1, 5, &Setpt::unoccupied_heat, "nvoSetptShift.unoccupied_heat"},
        {3, 7, &Setpt::standby_cool, "nvoSetptShift.standby_cool"},
        {3, 5, &Setpt::standby_heat, "nvoSetptShift.standby_heat"},
        {2, 7, &Setpt::occupied_cool, "nvoSetptShift.occupied_cool"},
        {255, 5, &Setpt::occupied_heat, "nvoSetptShift.occupied_heat"},
    };
    for (const auto& c : cases) {
        setNv("nvoEffectOccup", {c.occupancy});
        setNv("nvoKrnHPUnitStat", {c.unitState});
        refresh(99);
        const auto& shift = *window.m_DeviceModel()->nvoSetptShift();
        EXPECT_EQ(text("txtnvosetptShift"), FormatTemperature((shift.*c.member)())) << c.tip;
        EXPECT_EQ(window.ctl<platform::ui::TextBox>("txtnvosetptShift", 1).ToolTipText(), c.tip);
    }
    // Unit off: bit 31 of the inputs decides; set means cooling.
    setNv("nvoEffectOccup", {0});
    setNv("nvoKrnHPUnitStat", {1});
    // 0x01 of byte 3 is bit 31.
    setNv("nvoBinaryIn", {0xA0, 0, 0, 0x01, 0, 0, 0, 0});
    refresh(99);
    EXPECT_EQ(window.ctl<platform::ui::TextBox>("txtnvosetptShift", 1).ToolTipText(),
              "nvoSetptShift.occupied_cool");
}

// What a circuit's overlays show.
struct CircuitLook {
    // Whether the compressor and all its piping overlays are shown.
    bool running;
    Color coil; // water coil and its piping
    Color air;  // fins and air-coil piping
    // Whether the reversing-valve picture is shown, which does not depend on running.
    bool valvePicture;
};

class SchematicTest : public StatusBlockTest {
  protected:
    // index addresses the compressor shapes, while water, fin and air address piping copies
    // numbered differently per circuit: 6, 7 and 4 for circuit 1; 12, 14 and 8 for circuit 2.
    void expectCircuit(int index, int water, int fin, int air, const CircuitLook& look) {
        SCOPED_TRACE(index);
        EXPECT_EQ(visible("shpCompressorColor1", index), look.running);
        EXPECT_EQ(visible("shpCompressorTopColor", index), look.running);
        EXPECT_EQ(visible("shpCondenserColor", index), look.running);
        EXPECT_EQ(visible("shpCompressorLineIn", index), look.running);
        EXPECT_EQ(visible("shpCompressorLineOut", index), look.running);
        EXPECT_EQ(visible("shpCondensorLine", water), look.running);
        EXPECT_EQ(visible("EvaporatorFill", fin), look.running);
        EXPECT_EQ(visible("shpEvaporatorLine", air), look.running);
        EXPECT_EQ(visible("picReversingValveActive", index), look.valvePicture);
        // The colours of hidden overlays are not checked.
        if (!look.running)
            return;
        EXPECT_EQ(fill("shpCompressorColor1", index), kGreen);
        EXPECT_EQ(fill("shpCompressorTopColor", index), kGreen);
        EXPECT_EQ(fill("shpCondenserColor", index), look.coil);
        EXPECT_EQ(back("shpCondensorLine", water), look.coil);
        EXPECT_EQ(lineColour("EvaporatorFill", fin), look.air);
        EXPECT_EQ(back("shpEvaporatorLine", air), look.air);
    }
};

// Bit0 runs circuit 1 and Bit9 circuit 2. Bit2 and Bit10 reverse them, swapping coil and air from
// red/blue to blue/red, and show the valve picture even while the circuit is off.
TEST_F(SchematicTest, EachCircuitOffOnAndReversed) {
    struct Case {
        std::uint8_t first, second; // Bit0 0x80, Bit2 0x20; Bit9 0x40, Bit10 0x20
        CircuitLook circuit1, circuit2;
    };
    const Case cases[] = {
        {0x00, 0x00, {false, 0, 0, false}, {false, 0, 0, false}},
        {0x20, 0x20, {false, 0, 0, true}, {false, 0, 0, true}},
        {0x80, 0x00, {true, kRed, kBlue, false}, {false, 0, 0, false}},
        {0xA0, 0x00, {true, kBlue, kRed, true}, {false, 0, 0, false}},
        {0x00, 0x40, {false, 0, 0, false}, {true, kRed, kBlue, false}},
        {0x00, 0x60, {false, 0, 0, false}, {true, kBlue, kRed, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.first) << "/" << int(c.second));
        setOutputs(c.first, c.second);
        refresh();
        expectCircuit(1, 6, 7, 4, c.circuit1);
        expectCircuit(2, 12, 14, 8, c.circuit2);
        // Circuit 1's piping of the single view follows; its compressor is never written.
        EXPECT_EQ(visible("shpCondensorLine", 0), c.circuit1.running);
        EXPECT_FALSE(visible("shpCompressorColor1", 0));
        EXPECT_FALSE(visible("picReversingValveActive", 0));
        // Digits: circuit 1's stay, black while it is off; circuit 2's show while it runs.
        EXPECT_EQ(textColour("lbl1", 0), c.circuit1.running ? kWhite : kBlack);
        EXPECT_TRUE(visible("lbl1", 0) && visible("lbl1", 2));
        EXPECT_EQ(visible("lbl1", 3), c.circuit2.running);
        EXPECT_EQ(visible("lbl1", 4), c.circuit2.running);
        EXPECT_TRUE(visible("lbl2", 0) && visible("lbl2", 1) && visible("lbl2", 2));
        EXPECT_EQ(textColour("lbl1", 1), kBlack);
    }
}

// Overflow is shown for {0,1}, {100,0} and {255,255}, but not for {0,0} or {0,255}.
TEST_F(SchematicTest, CondensateAndFan) {
    struct Overflow {
        Bytes value;
        bool shown;
    };
    for (const auto& o : {Overflow{{0, 1}, true}, Overflow{{100, 0}, true}, Overflow{{0, 0}, false},
                          Overflow{{0, 255}, false}, Overflow{{255, 255}, true}}) {
        setNv("nvoCondOverflow", o.value);
        refresh();
        EXPECT_EQ(visible("picCondensateOvrFlw"), o.shown) << int(o.value[0]) << " " << int(o.value[1]);
    }
    // The single view's overflow picture, element 0, stays hidden throughout.
    EXPECT_FALSE(visible("picCondensateOvrFlw", 0));

    struct Fan {
        Bytes value;
        bool picture;
        const char* text;
    };
    // The speed byte is shown halved: 100 gives "50.0" and 255 gives "127.5". With 200, state 1
    // reads ON and {0,1} reads OFF; the picture hides for {0,0} and {255,255}.
    for (const auto& f : {Fan{{200, 1}, true, "ON"}, Fan{{0, 0}, false, "OFF"}, Fan{{100, 1}, true, "50.0"},
                          Fan{{0, 1}, true, "OFF"}, Fan{{255, 255}, false, "127.5"}}) {
        setNv("nvoFanSpeed", f.value);
        refresh();
        EXPECT_EQ(visible("picFanGreen"), f.picture) << f.text;
        EXPECT_EQ(text("txtFanSpeed"), f.text);
    }
    // The single view's fan text is never written.
    EXPECT_EQ(text("txtFanSpeed", 0), "---");
}

// With Bit0 clear the text reads OFF; Bit0 alone gives LOW, and Bit0 with Bit9 (0x40 of the second
// byte) HIGH. 0x40 of input byte 3, bit 25, decides whether the text is shown.
TEST_F(SchematicTest, CapacityTextOfTheSingleView) {
    struct Case {
        std::uint8_t first, second, byte3;
        const char* text;
        bool shown;
    };
    const Case cases[] = {
        {0x00, 0x40, 0x40, "OFF", true},
        {0x80, 0x00, 0x40, "LOW", true},
        {0x80, 0x40, 0x40, "HIGH", true},
        {0x80, 0x40, 0x00, "HIGH", false},
    };
    for (const auto& c : cases) {
        setOutputs(c.first, c.second);
        setInputs(0xA0, 0x00, c.byte3);
        refresh();
        EXPECT_EQ(text("txtComp1Capacity", 0), c.text);
        EXPECT_EQ(visible("txtComp1Capacity", 0), c.shown);
    }
}

// The electric options 0x08 and 0x04 show the casing. The caption lists the running stages, Bit10
// as 1 and Bit12 as 2: "Aux:None" with neither, and plain "2" with Bit12 alone.
TEST_F(SchematicTest, AuxiliaryHeatCaptions) {
    struct Case {
        std::uint8_t option; // bits 20/21
        std::uint8_t stages; // Bit10 0x20, Bit12 0x08
        bool casing;
        bool element;
        bool label;
        const char* caption;
    };
    const Case cases[] = {
        {0x08, 0x00, true, false, false, "Aux:None"}, {0x08, 0x20, true, true, true, "Aux:1"},
        {0x04, 0x08, true, true, true, "2"},          {0x04, 0x28, true, true, true, "Aux:1,2"},
        {0x0C, 0x00, false, true, false, "Aux:1,2"}, // hydronic: element and caption left as they were
    };
    // The hydronic row depends on the row before it: it expects the element and caption that
    // "Aux:1,2" left.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        setInputs(0xA0, c.option);
        setOutputs(0xF0, c.stages);
        refresh();
        // All five casing copies, elements 0 to 4, follow the option.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(visible("shpElecHeatbg", i), c.casing);
        EXPECT_EQ(visible("shpElectricHeat", -1), c.element);
        EXPECT_EQ(visible("lblAuxHeatStat", -1), c.label);
        EXPECT_EQ(caption("lblAuxHeatStat", -1), c.caption);
    }
}

} // namespace
