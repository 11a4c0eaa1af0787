// director templates NETWORK: the device templates of the network's first
// system, each with its program ID, the devices made from it and its
// component applications (and those of its LonMark objects) with their
// default-action flags.

#include "tools/director/command_registry.h"
#include "tools/director/context.h"

#include <ostream>
#include <string>

namespace director {
namespace {

using namespace platform::lns;

// Walks the collection by 1-based position from 1 to Count(), one line per application after the
// indent; an empty collection prints nothing.
void listApps(std::ostream& out, ComponentApps& apps, const std::string& indent) {
    for (int i = 1; i <= apps.Count(); ++i) {
        auto app = apps.Item(i);
        out << indent << "application " << app->Name() << ": command " << app->CommandId() << ", object type "
            << app->ObjectType() << ", ProgID " << app->ProgId() << ", version " << app->Version() << ", "
            << (app->DefaultAction() ? "default action" : "not the default action") << '\n';
    }
}

// Needs exactly one argument, the network name; the templates listed are those of the first system
// openFirstSystem gives for it.
int templates(Context& context, const Args& args) {
    if (args.size() != 1)
        throw UsageError("templates takes one network name.");
    auto network = context.openNetwork(args[0]);
    auto system = context.openFirstSystem(*network);
    auto& out = context.out();
    auto all = system->TemplateLibrary()->DeviceTemplates();
    // After this message the loop below runs zero times, so an empty library still ends with
    // status 0.
    if (all->Count() == 0)
        out << "No device templates.\n";
    for (int t = 1; t <= all->Count(); ++t) {
        auto deviceTemplate = all->Item(t);
        const int devices = deviceTemplate->AppDevices()->Count();
        // The count picks the word: 1 gives "1 device", while 0 and 2 give "0 devices" and "2
        // devices".
        out << "template " << deviceTemplate->Name() << ": program ID " << deviceTemplate->ProgramId() << ", "
            << devices << (devices == 1 ? " device" : " devices") << '\n';
        listApps(out, *deviceTemplate->ComponentApps(), "  ");
        // Objects are listed only when they have applications of their own, one indent step deeper
        // than the template's.
        auto objects = deviceTemplate->Interface()->LonMarkObjects();
        for (int o = 1; o <= objects->Count(); ++o) {
            auto object = objects->ItemAt(o);
            auto apps = object->ComponentApps();
            if (apps->Count() == 0)
                continue;
            out << "  LonMark object " << object->Name() << '\n';
            listApps(out, *apps, "    ");
        }
    }
    // The system is closed before the network it was opened from.
    system->Close();
    network->Close();
    return 0;
}

const DirectorCommand kCommand{
    "templates", "NETWORK", "list the device templates with their component applications and default flags",
    templates};

} // namespace
} // namespace director
