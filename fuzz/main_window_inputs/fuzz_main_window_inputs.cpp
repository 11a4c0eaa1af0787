// Types arbitrary texts into the main window's input boxes and moves the
// focus on arbitrarily, against the demo device. After every step each value
// the object server received must lie in the range or list of the box that
// sent it; nothing may throw but the platform errors the event loop logs.
//
// Input: steps of [box byte][flags byte][text up to a 0xFF byte] (see
// input_targets.h). The window is loaded once; after each input only what
// an input changes is put back (the points it wrote, the unit, the focus),
// so every input starts from the seeded device.

#include "device/point_access.h"
#include "fuzz/main_window_inputs/input_targets.h"
#include "fuzz/main_window_inputs/sqlite_pool.h"
#include "main_window/control/limit_value.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/platform_error.h"
#include "tests/support/demo/demo_window.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <sqlite3.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using main_window::effectiveLimits;
using platform::runtime::leadingNumber;

// A refresh reads the whole device, far more than a step costs otherwise;
// one per input can still fall after any step.
constexpr int kMaxRefreshes = 1;

constexpr const char* kMemoryFolder = "/dev/shm";

// The calls that write a value to the device: all the checks look at.
constexpr const char* kNetworkVariablePut = "NetworkVariable.Value=";
constexpr const char* kConfigPropertyPut = "ConfigProperty.Value=";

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
        for (const auto& row : main_window::cpRows())
            allowed[row.point] = inRange(row.kind, row.minimum, row.maximum);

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
        auto& faults = demo->demo.server()->faults();
        // The checks read value puts only; the record keeps them alone, not
        // the thousands of gets a step makes.
        faults.recordOnly({kNetworkVariablePut, kConfigPropertyPut});
        faults.clearCalls();
        for (const auto& [member, check] : allowed) {
            byDeviceName[demo::findDemoPoint(member)->deviceName] = member;
            auto& point = points[member];
            point = devicePoint(*demo::findDemoPoint(member));
            point.seeded = point.rawValue();
        }
    }

    // The object-server object of a model member's point, looked up once:
    // such an object holds no value, only which point it is.
    struct DevicePoint {
        std::shared_ptr<platform::lns::NetworkVariable> nv;
        std::shared_ptr<platform::lns::ConfigProperty> cp;
        platform::lns::codecs::Bytes seeded;

        platform::lns::codecs::Bytes rawValue() const { return nv ? nv->rawValue() : cp->rawValue(); }
        void setRawValue(const platform::lns::codecs::Bytes& bytes) const {
            nv ? nv->setRawValue(bytes) : cp->setRawValue(bytes);
        }
        // The value text and format name as the object server holds them.
        std::pair<std::string, std::string> valueAndFormat() const {
            return nv ? std::pair{nv->Value(), nv->FormatName()} : std::pair{cp->Value(), cp->FormatName()};
        }
    };
    DevicePoint devicePoint(const demo::DemoPoint& point) const {
        auto iface = demo->demo.device()->Interface();
        if (point.kind == demo::DemoPoint::Kind::NetworkVariable)
            return {iface->NetworkVariables()->Item(point.deviceName), nullptr, {}};
        auto cps = point.ownerVariable.empty()
                       ? iface->LonMarkObjects()->Item(point.objectIndex)->ConfigProperties()
                       : iface->NetworkVariables()->Item(point.ownerVariable)->ConfigProperties();
        return {nullptr, cps->Item(point.deviceName), {}};
    }

    // Puts back what the input changed: the seeded bytes of each point it
    // wrote, read into the model again, and the unit it may have switched.
    void reset() {
        for (const auto& member : writtenMembers) {
            const auto& point = points[member];
            point.setRawValue(point.seeded);
            device::detail::accessOf(member).read(demo->model());
        }
        writtenMembers.clear();
        if (celsius)
            switchUnit();
        demo->clearCalls();
        // What the input logged goes with it: an input that leaves more
        // allocated than it found makes the fuzzer look for leaks after it,
        // which costs more than the input itself.
        demo->window.lstLog().Clear();
    }

    void switchUnit() {
        celsius = !celsius;
        demo->useCelsius(celsius, false);
    }

    void checkPuts() {
        auto& faults = demo->demo.server()->faults();
        std::set<std::string> written;
        for (const auto& call : faults.calls())
            written.insert(call.objectName);
        faults.clearCalls();
        for (const auto& name : written) {
            const auto it = byDeviceName.find(name);
            if (it == byDeviceName.end())
                fail("an input box wrote " + name);
            writtenMembers.insert(it->second);
            auto [value, format] = points[it->second].valueAndFormat();
            // "@" marks a difference shown as an absolute Fahrenheit reading.
            if (it->second == "nviSetptOffset" && (format == "SNVT_temp_p#US" || format == "SNVT_temp_p"))
                value = "@" + value;
            if (!allowed[it->second](value, format.find("#SI") != std::string::npos))
                fail(it->second + " received \"" + value + "\" in " + format);
        }
    }

    // The network's database in memory: every step writes and reads it, and
    // the harness puts back what an input wrote anyway.
    test_support::StandaloneDemoWindow standalone{test_support::DemoDevice::Storage::Memory};
    test_support::DemoWindow* demo = standalone.window.get();
    std::vector<fuzz_inputs::InputTarget> targets = fuzz_inputs::inputTargets();
    std::map<std::string, Allowed> allowed;
    std::map<std::string, DevicePoint> points; // by model member
    std::set<std::string> writtenMembers;      // whose points this input wrote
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

// SQLite's page cache from one buffer instead of a malloc per page: under
// the address sanitizer every such malloc is filled and quarantined, which
// cost the target most of its time.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The platform folder in memory-backed storage when there is some: the
    // network itself works on a copy in memory, but its seeding, the list of
    // networks and the log file the window writes while hidden stay files.
    if (::access(kMemoryFolder, W_OK | X_OK) == 0)
        ::setenv("TMPDIR", kMemoryFolder, 1);
    constexpr int kPageSize = 4096;
    constexpr int kPages = 4096;
    int header = 0;
    sqlite3_config(SQLITE_CONFIG_PCACHE_HDRSZ, &header);
    const int slot = kPageSize + header;
    static std::vector<unsigned char> pages(static_cast<std::size_t>(slot) * kPages);
    sqlite3_config(SQLITE_CONFIG_PAGECACHE, pages.data(), slot, kPages);
    fuzz_inputs::SqlitePool::install();
    // One thread runs everything here: SQLite's own locks are pure cost.
    sqlite3_config(SQLITE_CONFIG_SINGLETHREAD);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& w = world();
    auto& window = w.demo->window;
    auto& sink = window.control("cmdClearLog");
    std::size_t pos = 0;
    int refreshes = 0;
    while (pos + 2 <= size) {
        const std::string& name = w.targets[data[pos] % w.targets.size()].first;
        const int index = w.targets[data[pos] % w.targets.size()].second;
        const std::uint8_t flags = data[pos + 1];
        pos += 2;
        std::string text;
        while (pos < size && data[pos] != fuzz_inputs::kEndOfText)
            text.push_back(static_cast<char>(data[pos++]));
        ++pos;

        if (flags & fuzz_inputs::kSwitchUnit)
            w.switchUnit();
        guarded([&] { w.demo->type(name, index, text); });
        if ((flags & fuzz_inputs::kRefresh) && refreshes++ < kMaxRefreshes)
            guarded([&] { window.RefreshMainForm(window.tabData.Tab()); });
        if (flags & fuzz_inputs::kLeave) {
            sink.setCausesValidation((flags & fuzz_inputs::kNoValidation) == 0);
            guarded([&] { window.moveFocus(&sink); });
            sink.setCausesValidation(true);
        }
        w.checkPuts();
    }
    guarded([&] { window.moveFocus(&sink); });
    w.checkPuts();
    w.reset();
    w.standalone.boxes->clear();
    return 0;
}
