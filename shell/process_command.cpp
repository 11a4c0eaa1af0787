/*
 * Checks that a command's object was resolved, then hands it to the main window's device or
 * LonMark-object handler, cast to the kind its SupportedCommands entry names; an entry of any
 * other object type does nothing.
 */
#include "shell/process_command.h"

#include "platform/lns/lns.h"
#include "platform/runtime/runtime_errors.h"
#include "shell/command_table.h"
#include "shell/f_main_access.h"
#include "shell/plugin_errors.h"

namespace shell {

namespace {
template <class T> std::shared_ptr<T> as(const std::shared_ptr<platform::lns::LnsObject>& object) {
    auto typed = std::dynamic_pointer_cast<T>(object);
    if (!typed)
        platform::runtime::raiseStandard(platform::runtime::kErrTypeMismatch);
    return typed;
}
} // namespace

void ProcessCommand(std::int16_t index, const std::shared_ptr<platform::lns::LnsObject>& object) {
    if (!object)
        RaisePlugInError(kErrObjectNotFound, kTextObjectNotFound);
    // at throws std::out_of_range for an index past the table, and a negative index counts as past
    // it because the cast makes it huge.
    CommandEntry& entry = SupportedCommands.at(static_cast<std::size_t>(index));
    if (entry.ObjectType == kObjectTypeAppDevice) {
        auto device = as<platform::lns::AppDevice>(object);
        fMain().ProcessDeviceCommand(device, entry);
    }
    if (entry.ObjectType == kObjectTypeLonMarkObject) {
        auto lonMarkObject = as<platform::lns::LonMarkObject>(object);
        fMain().ProcessLonMarkObjectCommand(lonMarkObject, entry);
    }
}

} // namespace shell
