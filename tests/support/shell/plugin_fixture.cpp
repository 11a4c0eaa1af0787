#include "tests/support/shell/plugin_fixture.h"

#include "platform/process/process_end.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/screen.h"
#include "shell/command_table.h"
#include "shell/end_plug_in.h"
#include "shell/f_main_access.h"
#include "shell/f_progress.h"
#include "shell/f_register_plugin.h"
#include "shell/module_state.h"
#include "shell/plugin_registration.h"
#include "shell/process_entry.h"

namespace shell_test {

FakeMainWindow::FakeMainWindow(std::shared_ptr<platform::lns::LcaObjectServer> server)
    : FormWindowPort("fMain"), server_(std::move(server)), lstLog_(add<platform::ui::ListBox>("lstLog")),
      tmrShort_(add<platform::ui::Timer>("tmrShort")),
      cmdAbout_(add<platform::ui::CommandButton>("cmdAbout")),
      mnuAbout_(add<platform::ui::Menu>("mnuAbout")) {
    setBorderStyle(platform::ui::kBorderFixedSingle);
}

void FakeMainWindow::ProcessDeviceCommand(std::shared_ptr<platform::lns::AppDevice>& TheDevice,
                                          shell::CommandEntry&) {
    record().devices.push_back(TheDevice->Name());
}

void FakeMainWindow::ProcessLonMarkObjectCommand(std::shared_ptr<platform::lns::LonMarkObject>& TheLMObject,
                                                 shell::CommandEntry&) {
    record().lonMarkObjects.push_back(TheLMObject->Name());
}

// duringEndPlugIn runs after Hide and before the shared objects close, so a test can look at that
// middle state. endProcess then goes to PlugInProcess's hook, which appends 0 to exitCodes.
void FakeMainWindow::EndPlugIn() {
    ++record().endPlugInRuns;
    Hide();
    if (record().duringEndPlugIn)
        record().duringEndPlugIn();
    shell::CloseSharedObjects();
    Unload();
    platform::process::endProcess(0);
}

// A function-local static, so all windows write to one record, which reset replaces with a fresh
// one.
WindowRecord& record() {
    static WindowRecord r;
    return r;
}

PlugInProcess::PlugInProcess(std::shared_ptr<platform::lns::LcaObjectServer> server)
    : server_(server ? std::move(server) : platform::lns::LcaObjectServer::create()) {
    server_->faults().listen();
    reset();
    auto s = server_;
    // The lambda holds its own copy of the shared_ptr, which keeps the server alive for every
    // window the factory makes.
    shell::setMainWindowFactory([s] { return std::make_unique<FakeMainWindow>(s); });
    platform::process::setExitHook([](int code) { record().exitCodes.push_back(code); });
    shell::setServerSwitchStarter([](const std::string&) {});
}

PlugInProcess::~PlugInProcess() {
    reset();
    shell::setMainWindowFactory(nullptr);
    platform::process::setExitHook(nullptr);
    shell::setServerSwitchStarter(nullptr);
}

void PlugInProcess::reset() {
    // Closing the register dialog ends the plug-in through the window.
    try {
        shell::fRegisterPlugIn().drop();
        shell::fProgress().drop();
        shell::dropMainWindow();
    } catch (...) {
    }
    platform::ui::screen().collectUnloaded();
    platform::ui::screen().reset();
    platform::ui::EventLoop::instance().reset();
    // This is cleared after the drops, so EndPlugIn runs they set off do not carry into the next
    // test.
    record() = WindowRecord{};
    shell::setCommandArguments({});
    shell::resetModuleState();
    shell::SupportedCommands = {};
    shell::ResourceTable = {};
}

} // namespace shell_test
