#pragma once
// The progress window: shows what a long step is doing. Loading it shows the
// hourglass pointer; unloading it restores the default pointer.

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/form_handle.h"

#include <string>

namespace shell {

class FProgress : public platform::ui::Form {
  public:
    FProgress();

    // Shows the window if hidden (loading it), sets the status text and lets
    // pending events run so that the text is drawn.
    void DisplayStatus(const std::string& text);

    platform::ui::PictureBox& picIcon;
    platform::ui::Label& Status;
};

// The one progress window, loaded on first reference.
platform::ui::FormHandle<FProgress>& fProgress();

} // namespace shell
