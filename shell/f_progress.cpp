/*
 * Builds the progress window's controls and layout in the constructor, then hooks Load and Unload.
 * Loading sets the plug-in name as the caption and shows the hourglass; unloading restores the
 * default pointer. DisplayStatus shows the window when it is hidden, sets the status text and runs
 * pending events. fProgress hands out a single handle, created on its first call.
 */
#include "shell/f_progress.h"

#include "platform/ui/event_loop.h"
#include "platform/ui/screen.h"
#include "shell/plugin_identity.h"

namespace shell {

namespace {
constexpr const char* kDesignCaption = "Plug-in name will be set here at run time";
constexpr const char* kDesignStatus = "Initializating plug-in . . .";
constexpr const char* kIconPicture = "plugin_icon";
constexpr platform::ui::Color kPurple = 0x00800080;
} // namespace

FProgress::FProgress()
    : Form("fProgress"), picIcon(add<platform::ui::PictureBox>("picIcon")),
      Status(add<platform::ui::Label>("Status")) {
    using namespace platform::ui;
    setCaption(kDesignCaption);
    setBorderStyle(kBorderFixedDialog);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    setShowInTaskbar(false);
    setWidth(5460);
    setHeight(2580);
    centerOnScreen();

    picIcon.Move(0, 0, 3780, 840);
    picIcon.setBorder(false);
    picIcon.setPicture(kIconPicture);

    Status.Move(480, 1530, 4395, 630);
    Status.setAlignment(Alignment::Center);
    Status.setForeColor(kPurple);
    Status.setFont(Font{"MS Sans Serif", 9.75, false, false, false});
    Status.setCaption(kDesignStatus);

    // Runs when the window loads, so the design caption above is only seen before loading, and the
    // hourglass stays until Unload runs.
    events().Load = [this] {
        setCaption(kPlugInName);
        screen().setMousePointer(MousePointer::Hourglass);
    };
    events().Unload = [](bool&) { screen().setMousePointer(MousePointer::Default); };
}

void FProgress::DisplayStatus(const std::string& text) {
    // Show(false) shows without waiting for the window to close, and a first show loads the
    // window, which swaps in the plug-in name and the hourglass.
    if (!Visible())
        Show(false);
    Status.setCaption(text);
    // Without running pending events the new caption would not be drawn until the caller's long
    // step returns to the event loop.
    platform::ui::DoEvents();
}

platform::ui::FormHandle<FProgress>& fProgress() {
    // The handle is allocated once and never deleted, so it is never destroyed at process end and
    // later calls still find it valid.
    static auto* handle = new platform::ui::FormHandle<FProgress>();
    return *handle;
}

} // namespace shell
