// The road of a Configure command: bind the device model, check the resource
// files and set the LonMark object modes (drf_look_up.cpp), show the template,
// make sure the network is OnNet and the device commissioned and online
// (device_checks.cpp), then read the device and fill the tab shown. A failed
// check or a No ends the road with nothing read.

#include "main_window/form/device_setup_controls.h"
#include "main_window/window/f_main.h"
#include "platform/lns/lns.h"
#include "platform/runtime/checked_ref.h"
#include "platform/runtime/error_scope.h"
#include "platform/ui/message_box.h"
#include "shell/m_main.h"
#include "shell/mod_public.h"
#include "shell/module_state.h"
#include "shell/resource_catalog_check.h"

namespace main_window {

namespace {
using platform::runtime::checked;
using platform::runtime::PlatformError;
using platform::ui::MsgBoxResult;
using platform::ui::vbExclamation;
using platform::ui::vbYesNo;

constexpr const char* kNoResourcesQuestion =
    "The resource files required for this device are not present on this computer. Browsing and data "
    "formating capabilities might be restricted to standard types and standard functional profile templates. "
    "Do you want to continue?";
constexpr const char* kNoModesQuestion =
    "Unable to set the Mode for the LonMark Objects, do you want to proceed?";
constexpr const char* kCommandErrorHead = "Error - ";
constexpr const char* kCommandErrorLine = "Line ";
constexpr const char* kCommandErrorTail = " in ProcessDeviceCommand";
constexpr const char* kCannotConfigureLine = "g_CannotConfigure = True";
constexpr int kLabelStoreDevice = 10;
constexpr int kLabelRoad = 20;

constexpr std::int16_t kReadEverything = 99;

bool askYesNo(const char* question) {
    return platform::ui::MsgBox(question, vbYesNo + vbExclamation) == MsgBoxResult::Yes;
}
} // namespace

void FMain::ProcessDeviceCommand(std::shared_ptr<platform::lns::AppDevice>& TheDevice, shell::CommandEntry&) {
    platform::runtime::ErrorScope scope([](const PlatformError& e, int label) {
        shell::AddLogEntry(kCommandErrorHead + e.description + kCommandErrorLine + std::to_string(label) +
                           kCommandErrorTail);
    });
    scope.step(kLabelStoreDevice, [&] { setAppDevice(TheDevice); });
    scope.step(kLabelRoad, [&] { m_DeviceModel()->setDevice(TheDevice); });

    shell::CatalogResult check;
    if (scope.test(kLabelRoad, [&check] {
            check = shell::CheckResourceCatalog();
            return !check;
        })) {
        // Only a catalog that answered says the files are missing; a registry
        // or a catalog that could not be read has said why in its box, and
        // the answer there stands.
        if (check.end == shell::CatalogCheckEnd::UnreadAborted)
            return;
        if (check.end == shell::CatalogCheckEnd::CatalogAnswered && !askYesNo(kNoResourcesQuestion))
            return;
    } else if (!shell::g_RemoteClient) {
        if (scope.test(kLabelRoad, [&] { return !DrfLookUp(); }) && !askYesNo(kNoModesQuestion))
            return;
    }
    // A check that raises goes on as if it had passed.
    if (!scope.value(
            kLabelRoad, [&] { return SetDevTemplateLabel(); }, true))
        return;
    if (!scope.value(
            kLabelRoad, [&] { return InitDevice(); }, true))
        return;

    if (shell::g_CannotConfigure) {
        scope.step(kLabelRoad, [] { shell::AddLogEntry(kCannotConfigureLine); });
        scope.step(kLabelRoad, [&] { cmdWink.setEnabled(false); });
        return;
    }
    scope.step(kLabelRoad, [&] { m_DeviceModel()->ReadDevice(kReadEverything); });
    scope.step(kLabelRoad, [&] { RefreshMainForm(0); });
    scope.step(kLabelRoad,
               [&] { ctl(form::device_setup::txtSPID).setText(checked(appDevice()).ProgramId()); });
}

void FMain::ProcessLonMarkObjectCommand(std::shared_ptr<platform::lns::LonMarkObject>& TheLMObject,
                                        shell::CommandEntry&) {
    // Collection, interface, device: the object's third parent is its device.
    using namespace platform::lns;
    try {
        auto collection = std::dynamic_pointer_cast<LonMarkObjects>(checked(TheLMObject).Parent());
        auto deviceInterface = std::dynamic_pointer_cast<Interface>(checked(collection).Parent());
        setAppDevice(std::dynamic_pointer_cast<AppDevice>(checked(deviceInterface).Parent()));
    } catch (...) {
    }
    try {
        m_DeviceModel()->setDevice(appDevice());
    } catch (...) {
    }
}

} // namespace main_window
