// director show DEVICE-PATH: every point of the device, one line each:
// label TAB format name TAB value text (the value is the rest of the line; a
// raw value holds TABs of its own).

#include "tools/director/command_registry.h"
#include "tools/director/context.h"
#include "tools/director/device_points.h"

#include <ostream>

namespace director {
namespace {

int show(Context& context, const Args& args) {
    if (args.size() != 1)
        throw DirectorError("show takes one device path, NETWORK/SUBSYSTEM/DEVICE.");
    auto where = context.openDevice(args[0]);
    auto& device = *where.device;
    context.out() << "device " << args[0] << ": program ID " << device.ProgramId() << ", state "
                  << device.State() << ", "
                  << (device.CommissionStatus() == 0 ? "commissioned" : "not commissioned") << ", Neuron ID "
                  << device.NeuronId() << '\n';
    int failures = 0;
    for (const auto& point : devicePoints(device)) {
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

const DirectorCommand kCommand{"show", "DEVICE-PATH", "print every point with its format name and value text",
                               show};

} // namespace
} // namespace director
