#pragma once
// What the shell uses of the main window fMain. The main window sits above
// the shell, so the shell reaches it only through this interface; the main
// window registers its factory at start-up (f_main_access.h).

#include <cstdint>
#include <memory>

namespace platform::lns {
class LcaObjectServer;
class AppDevice;
class LonMarkObject;
} // namespace platform::lns

namespace platform::ui {
class Form;
class ListBox;
class Timer;
} // namespace platform::ui

namespace shell {

struct CommandEntry;

class MainWindowPort {
  public:
    virtual ~MainWindowPort() = default;

    // The window as a toolkit form (life cycle, front end): the window object
    // itself, which outlives its unload as any unloaded form does.
    virtual platform::ui::Form& form() = 0;

    // The object server control placed on the window.
    virtual std::shared_ptr<platform::lns::LcaObjectServer> LcaOS() = 0;

    // Shown or hidden; True shows it without making it modal.
    virtual bool Visible() const = 0;
    virtual void setVisible(bool visible) = 0;

    // Size and position in twips.
    virtual float Height() const = 0;
    virtual void setHeight(float v) = 0;
    virtual float Width() const = 0;
    virtual void setWidth(float v) = 0;
    virtual float Left() const = 0;
    virtual void setLeft(float v) = 0;
    virtual float Top() const = 0;
    virtual void setTop(float v) = 0;

    // 0 normal, 1 minimized, 2 maximized.
    virtual std::int16_t WindowState() const = 0;
    virtual void setWindowState(std::int16_t state) = 0;
    // 1, fixed single.
    virtual std::int16_t BorderStyle() const = 0;

    // The Configure road; logs its errors and raises nothing.
    virtual void ProcessDeviceCommand(std::shared_ptr<platform::lns::AppDevice>& TheDevice,
                                      CommandEntry& commandId) = 0;
    // Keeps the LonMark object and binds its device; raises nothing.
    virtual void ProcessLonMarkObjectCommand(std::shared_ptr<platform::lns::LonMarkObject>& TheLMObject,
                                             CommandEntry& commandId) = 0;
    // Hides and releases everything, unloads the windows and ends the process.
    virtual void EndPlugIn() = 0;

    // The log list and the one-second countdown timer.
    virtual platform::ui::ListBox& lstLog() = 0;
    virtual platform::ui::Timer& tmrShort() = 0;
};

} // namespace shell
