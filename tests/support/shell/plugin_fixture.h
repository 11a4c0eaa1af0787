#pragma once
// A plug-in process in a test: a stand-in main window (the real one sits above
// the shell) that records what the shell hands it and ends the plug-in as the
// real one does, a process end that only counts, scripted message boxes, and
// module state back at its start values.

#include "platform/lns/lns.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/scripted_message_boxes.h"
#include "shell/main_window_port.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace shell_test {

class FakeMainWindow : public platform::ui::Form, public shell::MainWindowPort {
  public:
    explicit FakeMainWindow(std::shared_ptr<platform::lns::LcaObjectServer> server);

    platform::ui::Form& form() override { return *this; }
    std::shared_ptr<platform::lns::LcaObjectServer> LcaOS() override { return server_; }
    bool Visible() const override { return Form::Visible(); }
    void setVisible(bool visible) override { Form::setVisible(visible); }
    float Height() const override { return Form::Height(); }
    void setHeight(float v) override { Form::setHeight(v); }
    float Width() const override { return Form::Width(); }
    void setWidth(float v) override { Form::setWidth(v); }
    float Left() const override { return Form::Left(); }
    void setLeft(float v) override { Form::setLeft(v); }
    float Top() const override { return Form::Top(); }
    void setTop(float v) override { Form::setTop(v); }
    std::int16_t WindowState() const override { return static_cast<std::int16_t>(windowState()); }
    void setWindowState(std::int16_t state) override;
    std::int16_t BorderStyle() const override { return static_cast<std::int16_t>(Form::BorderStyle()); }
    void ProcessDeviceCommand(std::shared_ptr<platform::lns::AppDevice>& TheDevice,
                              shell::CommandEntry& commandId) override;
    void ProcessLonMarkObjectCommand(std::shared_ptr<platform::lns::LonMarkObject>& TheLMObject,
                                     shell::CommandEntry& commandId) override;
    // Hides, closes the shell's objects, unloads and ends the process.
    void EndPlugIn() override;
    platform::ui::ListBox& lstLog() override { return lstLog_; }
    platform::ui::Timer& tmrShort() override { return tmrShort_; }

  private:
    std::shared_ptr<platform::lns::LcaObjectServer> server_;
    platform::ui::ListBox& lstLog_;
    platform::ui::Timer& tmrShort_;
    platform::ui::CommandButton& cmdAbout_;
    platform::ui::Menu& mnuAbout_;
};

// What the stand-in window saw.
struct WindowRecord {
    std::vector<std::string> devices;        // names handed to ProcessDeviceCommand
    std::vector<std::string> lonMarkObjects; // names handed to ProcessLonMarkObjectCommand
    int endPlugInRuns = 0;
    std::vector<int> exitCodes;            // process ends, through the hook
    std::function<void()> duringEndPlugIn; // runs inside EndPlugIn
};
WindowRecord& record();

// Installs the stand-in window on `server` (a fresh one when null), the
// counting process end and scripted message boxes; resets module state,
// forms and the event loop, before and after.
class PlugInProcess {
  public:
    explicit PlugInProcess(std::shared_ptr<platform::lns::LcaObjectServer> server = nullptr);
    ~PlugInProcess();
    PlugInProcess(const PlugInProcess&) = delete;
    PlugInProcess& operator=(const PlugInProcess&) = delete;

    platform::lns::LcaObjectServer& server() { return *server_; }
    platform::ui::ScriptedMessageBoxes& boxes() { return *boxes_; }

  private:
    void reset();
    std::shared_ptr<platform::lns::LcaObjectServer> server_;
    platform::ui::ScriptedMessageBoxScope boxes_;
};

} // namespace shell_test
