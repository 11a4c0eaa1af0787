#pragma once
// A plug-in process in a test: a stand-in main window (the real one sits above
// the shell) that records what the shell hands it and ends the plug-in as the
// real one does, a process end that only counts, scripted message boxes, and
// module state back at its start values.

#include "platform/lns/lns.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/scripted_message_boxes.h"
#include "shell/form_window_port.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace shell_test {

class FakeMainWindow : public shell::FormWindowPort {
  public:
    explicit FakeMainWindow(std::shared_ptr<platform::lns::LcaObjectServer> server);

    std::shared_ptr<platform::lns::LcaObjectServer> LcaOS() override { return server_; }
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
