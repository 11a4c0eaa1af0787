// director set DEVICE-PATH POINT TEXT: writes a value text in the point's
// current format and prints the point as it reads back. POINT is the label
// `show` prints, or the device model's name of the point.

#include "tools/director/command_registry.h"
#include "tools/director/context.h"
#include "tools/director/device_points.h"

#include <ostream>

namespace director {
namespace {

int set(Context& context, const Args& args) {
    if (args.size() != 3)
        throw UsageError("set takes a device path, a point and a value text.");
    auto where = context.openDevice(args[0]);
    auto points = devicePoints(*where.device);
    const auto& point = findPoint(*where.device, points, args[1]);
    try {
        point.setValue(args[2]);
    } catch (const platform::runtime::PlatformError& e) {
        // The object server's refusal names the point (by its own name) and
        // the text already; name the point as the user does.
        const bool named = e.description.rfind(point.name + ":", 0) == 0;
        throw DirectorError(named ? point.label + e.description.substr(point.name.size())
                                  : "Cannot set " + point.label + ": " + e.description);
    }
    context.out() << point.label << '\t' << point.formatName() << '\t' << point.value() << '\n';
    return 0;
}

const DirectorCommand kCommand{"set", "DEVICE-PATH POINT TEXT",
                               "write a value text (in the point's current format) to a point", set};

} // namespace
} // namespace director
