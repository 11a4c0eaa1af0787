#pragma once
// Message boxes and the file-open dialog as Qt dialogs. Both are modal for
// the user, but wait in our event loop, so timers keep running while open.

#include "platform/ui/file_dialog.h"
#include "platform/ui/message_box.h"

namespace platform::ui::qt {

class QtMessageBoxService : public MessageBoxService {
  public:
    MsgBoxResult show(const MessageBoxRequest& request) override;
};

class QtFileDialogService : public FileDialogService {
  public:
    std::optional<std::string> openFile(const FileDialog& dialog) override;
};

} // namespace platform::ui::qt
