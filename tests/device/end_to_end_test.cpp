// The points classes, the device model and the object server's codecs
// together: every point of the demo device read formatted, and read again by
// a fresh model with the server giving raw text, holds the same values
// within the raw resolution. Once with the unit's US formats, once with SI.

#include "demo/demo_points.h"
#include "platform/ui/scripted_message_boxes.h"
#include "tests/support/device/device_test_support.h"
#include "tests/support/log_capture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>

namespace {

using device::PointField;
using device::VANTORXWSHP;

// Where a point's format lives on the server.
struct ServerPoint {
    std::shared_ptr<platform::lns::NetworkVariable> variable;
    std::shared_ptr<platform::lns::ConfigProperty> property;
    std::string formatName() const { return variable ? variable->FormatName() : property->FormatName(); }
    void setFormatName(const std::string& name) const {
        variable ? variable->setFormatName(name) : property->setFormatName(name);
    }
};

ServerPoint serverPoint(platform::lns::AppDevice& device, const device::PointInfo& point) {
    auto iface = device.Interface();
    const std::string name(point.deviceName);
    if (point.kind != device::PointKind::Cp)
        return {iface->NetworkVariables()->Item(name), nullptr};
    if (!point.ownerVariable.empty())
        return {nullptr, iface->NetworkVariables()
                             ->Item(std::string(point.ownerVariable))
                             ->ConfigProperties()
                             ->Item(name)};
    return {nullptr, iface->LonMarkObjects()->Item(point.objIdx)->ConfigProperties()->Item(name)};
}

// The temperatures, and how a value read in Celsius becomes the Fahrenheit
// that a raw read gives.
enum class Temperature { None, Absolute, Difference };

Temperature temperatureOf(std::string_view member) {
    const auto* demoPoint = demo::findDemoPoint(std::string(member));
    if (member == "nviSetptOffset" || demoPoint->typeName == "UCPTtemp_Dif_p")
        return Temperature::Difference;
    if (demoPoint->typeName == "SNVT_temp_p" || demoPoint->typeName == "UCPTtemp_p" ||
        demoPoint->typeName == "SNVT_temp_setpt")
        return Temperature::Absolute;
    return Temperature::None;
}

// One step of the raw layout, in the unit the classes read raw text in.
double rawResolution(std::string_view member, const PointField& field) {
    const auto& type = demo::findDemoPoint(std::string(member))->typeName;
    if (type == "UCPTtemp_p")
        return 0.18; // tenths of a degree Celsius
    if (temperatureOf(member) != Temperature::None)
        return 0.018; // hundredths of a degree Celsius
    if (type == "SNVT_switch" && field.name == "Value")
        return 0.5;
    return 0;
}

std::map<std::string, std::vector<PointField>> snapshot(const VANTORXWSHP& model) {
    std::map<std::string, std::vector<PointField>> values;
    for (const auto& point : device::pointTable())
        values[std::string(point.member)] = device::pointFields(model, point.member);
    return values;
}

// Points whose classes take no raw text apart, by their own contracts: the
// setpoint shift parses formatted text only, and the time properties take
// the value text as one number whatever the format, so a raw text fails to
// convert and is logged. They keep what they held.
bool keepsItsValueUnderRaw(std::string_view member) {
    if (member == "nvoSetptShift" || member == "nciBypassTime")
        return true;
    const auto& type = demo::findDemoPoint(std::string(member))->typeName;
    return type == "SNVT_time_sec";
}

// The text of a raw text's bytes, up to the first NUL.
std::string bytesText(const std::string& raw) {
    std::string text;
    std::size_t from = 0;
    while (from <= raw.size()) {
        const auto tab = raw.find('\t', from);
        const int code =
            std::stoi(raw.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
        if (code == 0)
            break;
        text.push_back(static_cast<char>(code));
        if (tab == std::string::npos)
            break;
        from = tab + 1;
    }
    return text;
}

struct FormatCase {
    const char* name;
    bool si;
};

class EndToEnd : public ::testing::TestWithParam<FormatCase> {
  protected:
    platform::ui::ScriptedMessageBoxScope boxes;
    test_support::DemoDevice demo;
};

TEST_P(EndToEnd, FormattedAndRawReadsAgree) {
    auto& device = *demo.device();
    const bool si = GetParam().si;
    if (si) {
        for (const auto& point : device::pointTable()) {
            auto where = serverPoint(device, point);
            std::string name = where.formatName();
            if (name == "SNVT_temp_p#US_diff")
                where.setFormatName("SNVT_temp_p#SI");
            else if (name.size() > 3 && name.ends_with("#US"))
                where.setFormatName(name.substr(0, name.size() - 3) + "#SI");
        }
    }

    test_support::LogCapture log;
    VANTORXWSHP formatted;
    formatted.setDevice(demo.device());
    formatted.ReadDevice(99);
    const auto first = snapshot(formatted);
    EXPECT_EQ(formatted.nvoSpaceTemp()->SI(), si);

    for (const auto& point : device::pointTable())
        serverPoint(device, point).setFormatName("RAW");
    VANTORXWSHP raw;
    raw.setDevice(demo.device());
    raw.ReadDevice(99);
    const auto second = snapshot(raw);
    const auto untouched = snapshot(VANTORXWSHP{});
    EXPECT_TRUE(boxes->shown().empty());

    for (const auto& point : device::pointTable()) {
        const std::string member(point.member);
        const auto& a = first.at(member);
        const auto& b = second.at(member);
        ASSERT_EQ(a.size(), b.size()) << member;
        for (std::size_t i = 0; i < a.size(); ++i) {
            SCOPED_TRACE(member + "." + a[i].name + ": formatted " + a[i].text + ", raw " + b[i].text);
            if (keepsItsValueUnderRaw(member)) {
                EXPECT_EQ(b[i].text, untouched.at(member)[i].text);
                continue;
            }
            // The location text takes the raw text as it comes: its bytes.
            if (member == "nciLocation") {
                EXPECT_EQ(bytesText(b[i].text), a[i].text);
                continue;
            }
            // The HVAC type reads the code into Value and leaves EnumValue.
            if (member == "nciHVACType") {
                if (a[i].name == "Value")
                    EXPECT_EQ(b[i].text, a[i + 1].text);
                else
                    EXPECT_EQ(b[i].text, untouched.at(member)[i].text);
                continue;
            }
            if (!a[i].numeric) {
                EXPECT_EQ(a[i].text, b[i].text);
                continue;
            }
            double expected = a[i].number;
            if (si && temperatureOf(member) == Temperature::Absolute)
                expected = expected * 1.8 + 32;
            else if (si && temperatureOf(member) == Temperature::Difference)
                expected = expected * 1.8;
            EXPECT_NEAR(b[i].number, expected, rawResolution(member, a[i]) + 1e-9);
        }
    }
    // Formatted values are not all zero: the demo unit is running.
    EXPECT_NE(first.at("nvoSpaceTemp")[0].number, 0);
    EXPECT_NE(first.at("nciSetpoints")[0].number, 0);
}

INSTANTIATE_TEST_SUITE_P(Device, EndToEnd, ::testing::Values(FormatCase{"US", false}, FormatCase{"SI", true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
