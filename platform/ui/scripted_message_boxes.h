#pragma once
// The message box service of tests: answers from a script, in order, and a
// record of every box shown. An answer may keep its box open for a while of
// virtual time first, during which timers keep running.

#include "platform/ui/message_box.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace platform::ui {

class ScriptedMessageBoxes : public MessageBoxService {
  public:
    struct Answer {
        MsgBoxResult result = MsgBoxResult::OK;
        std::int64_t openForMs = 0;      // virtual time that passes while the box is open
        std::function<void()> whileOpen; // runs while the box is open (after the time)
    };

    // Installs itself as the service for its lifetime.
    static std::shared_ptr<ScriptedMessageBoxes> install();
    ~ScriptedMessageBoxes() override;

    void answer(MsgBoxResult result, std::int64_t openForMs = 0);
    void answer(Answer a) { script_.push_back(std::move(a)); }
    // Boxes beyond the script answer with their default button.
    MsgBoxResult show(const MessageBoxRequest& request) override;

    const std::vector<MessageBoxRequest>& shown() const { return shown_; }
    std::size_t remaining() const { return script_.size(); }
    bool isOpen() const { return open_ > 0; }
    void clear() { shown_.clear(); }

  private:
    std::deque<Answer> script_;
    std::vector<MessageBoxRequest> shown_;
    int open_ = 0;
    std::shared_ptr<MessageBoxService> previous_;
};

// Installs scripted boxes for one scope and restores the earlier service after.
class ScriptedMessageBoxScope {
  public:
    ScriptedMessageBoxScope();
    ~ScriptedMessageBoxScope();
    ScriptedMessageBoxes& operator*() { return *boxes_; }
    ScriptedMessageBoxes* operator->() { return boxes_.get(); }

  private:
    std::shared_ptr<ScriptedMessageBoxes> boxes_;
    std::shared_ptr<MessageBoxService> previous_;
};

} // namespace platform::ui
