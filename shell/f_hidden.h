#pragma once
// The hidden window that holds the file-open dialog for the XIF file. It is
// never shown itself; it is loaded for one question and unloaded after.

#include "platform/ui/file_dialog.h"
#include "platform/ui/form.h"

#include <string>

namespace shell {

class FHidden : public platform::ui::Form {
  public:
    FHidden();

    // The chosen file's full path when its program ID fits progIdStr (its
    // first 14 characters, progIdStr ending in 30 to 3F hexadecimal), else
    // "". Cancel and errors give "" without a message.
    std::string DlgXIF(const std::string& importStr, const std::string& progIdStr);

    platform::ui::FileDialog ComDlg;
};

// Lets the user pick the XIF file (fHidden.DlgXIF); xifPath gets the file,
// its .XFB ready, or "". Errors pass to the caller.
void LocateXifFile(std::string& xifPath, const std::string& programId);

} // namespace shell
