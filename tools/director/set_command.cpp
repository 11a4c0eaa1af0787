// director set DEVICE-PATH POINT TEXT: writes a value text in the point's
// current format and prints the point as it reads back.

#include "tools/director/command_registry.h"
#include "tools/director/context.h"
#include "tools/director/device_points.h"

#include <ostream>

namespace director {
namespace {

int set(Context& context, const Args& args) {
    if (args.size() != 3)
        throw DirectorError("set takes a device path, a point and a value text.");
    auto where = context.openDevice(args[0]);
    auto points = devicePoints(*where.device);
    const auto& point = findPoint(points, args[1]);
    try {
        point.setValue(args[2]);
    } catch (const platform::runtime::PlatformError& e) {
        throw DirectorError("Cannot set " + point.label + " to \"" + args[2] + "\": " + e.description);
    }
    context.out() << point.label << '\t' << point.formatName() << '\t' << point.value() << '\n';
    return 0;
}

const DirectorCommand kCommand{"set", "DEVICE-PATH POINT TEXT",
                               "write a value text (in the point's current format) to a point", set};

} // namespace
} // namespace director
