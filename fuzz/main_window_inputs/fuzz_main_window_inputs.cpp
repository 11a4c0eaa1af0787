// Types arbitrary texts into the main window's input boxes and moves the
// focus on arbitrarily, against the demo device. After every step each value
// the object server received must lie in the range or list of the box that
// sent it; nothing may throw but the platform errors the event loop logs.
//
// Input: steps of [box byte][flags byte][text up to a 0xFF byte].
// flags: 1 leave to a button (else the focus goes to the next step's box),
// 2 that button causes no validation, 4 switch the device's unit first,
// 8 run a refresh of the tab shown while the box has the focus.

#include "main_window/control/combo_boxes.h"
#include "main_window/control/cp_boxes.h"
#include "main_window/control/limit_value.h"
#include "main_window/control/other_inputs.h"
#include "main_window/control/setpoint_boxes.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/platform_error.h"
#include "tests/support/demo/demo_window.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using main_window::effectiveLimits;
using platform::runtime::leadingNumber;

// The device keeps temperatures in tenths or hundredths of a degree Celsius.
constexpr double kTolerance = 0.1;

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

bool within(double v, double minimum, double maximum) {
    return v >= minimum - kTolerance && v <= maximum + kTolerance;
}

// What the device may hold after a write, by the object server's name of the
// point: value text and whether its format is Celsius.
using Allowed = std::function<bool(const std::string& value, bool si)>;

Allowed inRange(std::int16_t kind, double minimum, double maximum) {
    return [=](const std::string& value, bool si) {
        const auto limits = effectiveLimits(kind, maximum, minimum, si);
        return within(leadingNumber(value), limits.minimum, limits.maximum);
    };
}

Allowed oneOf(std::set<std::string> texts) {
    return [texts = std::move(texts)](const std::string& value, bool) { return texts.count(value) > 0; };
}

// A temperature input: in range, or the point's null value.
Allowed rangeOrNull(double minimum, double maximum) {
    return [=](const std::string& value, bool si) {
        const double v = leadingNumber(value);
        return inRange(main_window::kAbsoluteTemperature, minimum, maximum)(value, si) || v >= 327;
    };
}

struct World {
    World() {
        for (const auto& row : main_window::cpRows()) {
            targets.push_back({"txtCP", row.index});
            allowed[row.point] = inRange(row.kind, row.minimum, row.maximum);
        }
        for (const auto& box : main_window::comboBoxes())
            targets.push_back({box.name, -1});
        for (const auto& input : main_window::otherInputs())
            for (int i = input.firstIndex; i <= input.lastIndex; ++i)
                targets.push_back({input.name, i});
        for (const auto& box : main_window::setpointBoxes())
            for (int i = 0; i <= 2; ++i)
                targets.push_back({box.name, i});

        allowed["nciBypassTime"] = [](const std::string& v, bool) {
            return leadingNumber(v) == 0 || within(leadingNumber(v), 30, 120);
        };
        for (const char* timing : {"nciMinOutTm", "nciRcvHrtBt", "nciSndHrtBt"})
            allowed[timing] = inRange(main_window::kPlainRange, 0, 6553.4);
        allowed["nciLocation"] = [](const std::string& v, bool) {
            return v.size() <= main_window::kLocationBytes;
        };
        allowed["nviSetPoint"] = rangeOrNull(50, 95);
        allowed["nviSpaceTemp"] = rangeOrNull(14, 122);
        // The offset shows as an absolute Fahrenheit reading in the plain US
        // formats, 32 above the difference.
        allowed["nviSetptOffset"] = [](const std::string& v, bool si) {
            const bool absolute = v.starts_with("@");
            const std::string number = absolute ? v.substr(1) : v;
            return absolute ? inRange(main_window::kPlainRange, 32 - 18, 32 + 18)(number, si)
                            : inRange(main_window::kTemperatureDifference, -18, 18)(number, si);
        };
        allowed["nciSetpoints"] = [](const std::string& v, bool si) {
            std::size_t start = 0;
            for (int i = 0; i < 6; ++i) {
                const auto end = v.find(',', start);
                if (!inRange(main_window::kAbsoluteTemperature, 50, 95)(v.substr(start, end - start), si))
                    return false;
                start = end + 1;
            }
            return true;
        };
        allowed["nciSoftJumpers"] = [](const std::string&, bool) { return true; };
        allowed["nciLocSptEnable"] = oneOf({"BOOL_FALSE", "BOOL_TRUE"});
        allowed["nviApplicMode"] = oneOf(
            {"HVAC_AUTO", "HVAC_HEAT", "HVAC_COOL", "HVAC_OFF", "HVAC_FAN_ONLY", "HVAC_DEHUMID", "HVAC_NUL"});
        for (const char* enable : {"nviAuxHeatEnable", "nviComprEnable", "nviEnergyHoldOff"})
            allowed[enable] = oneOf({"0.0 0", "100.0 1", "0.0 -1"});
        for (const char* level : {"nviFanOnAuto", "nviHumidistat"})
            allowed[level] = oneOf({"0.0 1", "100.0 1", "0.0 -1"});
        allowed["nviOccManCmd"] =
            oneOf({"OC_OCCUPIED", "OC_UNOCCUPIED", "OC_BYPASS", "OC_STANDBY", "OC_NUL"});
        allowed["nviOccSensor"] = oneOf({"OC_OCCUPIED", "OC_UNOCCUPIED", "OC_NUL"});
        allowed["nviOccSchedule"] = [](const std::string& v, bool) {
            static const std::set<std::string> states{"OC_OCCUPIED", "OC_UNOCCUPIED", "OC_STANDBY", "OC_NUL"};
            return states.count(v.substr(0, v.find(','))) > 0;
        };
        for (const auto& [member, check] : allowed)
            byDeviceName[demo::findDemoPoint(member)->deviceName] = member;
    }

    void switchUnit() {
        celsius = !celsius;
        demo->useCelsius(celsius);
    }

    void checkPuts() {
        auto& faults = demo->demo.server()->faults();
        std::set<std::string> written;
        for (const auto& call : faults.calls())
            if (call.operation == "NetworkVariable.Value=" || call.operation == "ConfigProperty.Value=")
                written.insert(call.objectName);
        faults.clearCalls();
        for (const auto& name : written) {
            const auto it = byDeviceName.find(name);
            if (it == byDeviceName.end())
                fail("an input box wrote " + name);
            auto [value, format] = demo->valueAndFormat(it->second);
            // "@" marks a difference shown as an absolute Fahrenheit reading.
            if (it->second == "nviSetptOffset" && (format == "SNVT_temp_p#US" || format == "SNVT_temp_p"))
                value = "@" + value;
            if (!allowed[it->second](value, format.find("#SI") != std::string::npos))
                fail(it->second + " received \"" + value + "\" in " + format);
        }
    }

    test_support::StandaloneDemoWindow standalone;
    test_support::DemoWindow* demo = standalone.window.get();
    std::vector<std::pair<std::string, int>> targets;
    std::map<std::string, Allowed> allowed;
    std::map<std::string, std::string> byDeviceName;
    bool celsius = false;
};

World& world() {
    static World w;
    return w;
}

// Moving the focus runs the handlers; an error they raise goes to the event
// loop, which logs it, so only a platform error may come out here.
void guarded(const std::function<void()>& step) {
    try {
        step();
    } catch (const platform::runtime::PlatformError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& w = world();
    auto& window = w.demo->window;
    auto& sink = window.control("cmdClearLog");
    std::size_t pos = 0;
    while (pos + 2 <= size) {
        const std::string& name = w.targets[data[pos] % w.targets.size()].first;
        const int index = w.targets[data[pos] % w.targets.size()].second;
        const std::uint8_t flags = data[pos + 1];
        pos += 2;
        std::string text;
        while (pos < size && data[pos] != 0xFF)
            text.push_back(static_cast<char>(data[pos++]));
        ++pos;

        if (flags & 4)
            w.switchUnit();
        guarded([&] { w.demo->type(name, index, text); });
        if (flags & 8)
            guarded([&] { window.RefreshMainForm(window.tabData.Tab()); });
        if (flags & 1) {
            sink.setCausesValidation((flags & 2) == 0);
            guarded([&] { window.moveFocus(&sink); });
            sink.setCausesValidation(true);
        }
        w.checkPuts();
    }
    guarded([&] { window.moveFocus(&sink); });
    w.checkPuts();
    w.standalone.boxes->clear();
    return 0;
}
