// The whole device model: one read of a read mode with every point of the
// demo device answering an arbitrary value text (and, when asked, an
// arbitrary format name), through the object server's fault injection.

#include "device/point_table.h"
#include "device/vantorx_wshp.h"
#include "point_cases.h"
#include "tests/support/demo/demo_device.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using points_fuzz::FuzzInput;

// Separates the value texts of the points inside one input text.
constexpr char kTextSeparator = '\x1e';
// Asks every point's first format-name read to answer the input's name.
constexpr std::uint8_t kFuzzFormatNames = 0x80;

struct Model {
    test_support::DemoDevice demo;
    device::VANTORXWSHP model;
    Model() { model.setDevice(demo.device()); }
};

Model& bound() {
    static Model m;
    return m;
}

std::vector<std::string> splitTexts(const std::string& text) {
    std::vector<std::string> texts(1);
    for (char c : text) {
        if (c == kTextSeparator)
            texts.emplace_back();
        else
            texts.back().push_back(c);
    }
    return texts;
}

std::int16_t modeOf(std::uint8_t flags) {
    const int mode = flags & 0x07;
    return static_cast<std::int16_t>(mode <= 4 ? mode : 99);
}

void readDevice(const FuzzInput& in) {
    auto& m = bound();
    auto& faults = m.demo.server()->faults();
    faults.clear();
    const auto texts = splitTexts(in.valueText + kTextSeparator + in.valueText2);
    std::size_t i = 0;
    for (const auto& point : device::pointTable()) {
        const char* kind = point.kind == device::PointKind::Cp ? "ConfigProperty" : "NetworkVariable";
        const std::string name(point.deviceName);
        faults.returnText(std::string(kind) + ".Value", name, texts[i++ % texts.size()],
                          platform::lns::Times::Always);
        if (in.flags & kFuzzFormatNames)
            faults.returnText(std::string(kind) + ".FormatName", name, in.formatName,
                              platform::lns::Times::Once);
    }
    m.model.ReadDevice(modeOf(in.flags));
    points_fuzz::expectUnchanged(m.model.Changed(), "VANTORXWSHP.ReadDevice");
    faults.clear();
}

const points_fuzz::Register deviceCases({{"VANTORXWSHP", readDevice}});

} // namespace
