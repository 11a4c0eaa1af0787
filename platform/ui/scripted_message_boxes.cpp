/*
 * Scripted answers are handed out first in, first out, and every request is recorded, scripted or
 * not; show counts its open boxes while it runs.
 */
#include "platform/ui/scripted_message_boxes.h"

#include "platform/ui/event_loop.h"

namespace platform::ui {

std::shared_ptr<ScriptedMessageBoxes> ScriptedMessageBoxes::install() {
    auto boxes = std::make_shared<ScriptedMessageBoxes>();
    boxes->previous_ = setMessageBoxService(boxes);
    return boxes;
}

ScriptedMessageBoxes::~ScriptedMessageBoxes() = default;

void ScriptedMessageBoxes::answer(MsgBoxResult result, std::int64_t openForMs) {
    Answer a;
    a.result = result;
    a.openForMs = openForMs;
    script_.push_back(std::move(a));
}

MsgBoxResult ScriptedMessageBoxes::show(const MessageBoxRequest& request) {
    shown_.push_back(request);
    // Recorded before the script check, so a box answered by default still appears in shown().
    if (script_.empty())
        return defaultAnswer(request);
    Answer a = std::move(script_.front());
    script_.pop_front();
    ++open_;
    // Close lowers open_ however show leaves, even by an exception from the loop or from
    // whileOpen.
    struct Close {
        int& n;
        ~Close() { --n; }
    } close{open_};
    // The box is open: the loop keeps dispatching timers and posted events.
    if (a.openForMs > 0) {
        // With a virtual clock the time really passes; otherwise one DoEvents pass runs and no
        // time is waited.
        if (eventLoop().virtualClock())
            eventLoop().runFor(a.openForMs);
        else
            eventLoop().DoEvents();
    }
    if (a.whileOpen)
        a.whileOpen();
    return a.result;
}

ScriptedMessageBoxScope::ScriptedMessageBoxScope() : boxes_(std::make_shared<ScriptedMessageBoxes>()) {
    previous_ = setMessageBoxService(boxes_);
}

ScriptedMessageBoxScope::~ScriptedMessageBoxScope() {
    setMessageBoxService(previous_);
}

} // namespace platform::ui
