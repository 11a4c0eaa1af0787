// director show DEVICE-PATH [POINT]: every point of the device (or the one
// named), one line each: label TAB format name TAB value text (the value is
// the rest of the line; a raw value holds TABs of its own).

#include "tools/director/command_registry.h"
#include "tools/director/context.h"
#include "tools/director/device_points.h"

#include <ostream>

namespace director {
namespace {

int show(Context& context, const Args& args) {
    if (args.empty() || args.size() > 2)
        throw UsageError("show takes a device path, NETWORK/SUBSYSTEM/DEVICE, and may name one point.");
    auto where = context.openDevice(args[0]);
    auto& device = *where.device;
    auto points = devicePoints(device);
    if (args.size() == 2)
        points = {findPoint(device, points, args[1])};
    else
        context.out() << "device " << args[0] << ": program ID " << device.ProgramId() << ", state "
                      << device.State() << ", "
                      << (device.CommissionStatus() == 0 ? "commissioned" : "not commissioned")
                      << ", Neuron ID " << device.NeuronId() << '\n';
    int failures = 0;
    for (const auto& point : points) {
        std::string format, value;
        try {
            format = point.formatName();
            value = point.value();
        } catch (const platform::runtime::PlatformError& e) {
            ++failures;
            context.err() << "director: " << point.label << ": " << e.description << '\n';
            continue;
        }
        context.out() << point.label << '\t' << format << '\t' << value << '\n';
    }
    return failures == 0 ? 0 : 1;
}

const DirectorCommand kCommand{"show", "DEVICE-PATH [POINT]",
                               "print every point (or the one named) with its format name and value text",
                               show};

} // namespace
} // namespace director
