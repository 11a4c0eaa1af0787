#pragma once
// LNSPlugInAPI: the creatable automation class through which directors drive
// the plug-in. Every instance lives in the one process and shares the module
// state, the command and resource tables, the main window and its object
// server control. Members stand in the order of the class's interface.

#include "platform/automation/automation_object.h"

#include <cstdint>
#include <string>

namespace shell {

class LNSPlugInAPI : public platform::automation::AutomationObject {
  public:
    // The first live instance fills the tables and binds the main window's
    // object server control (loading the window, hidden).
    LNSPlugInAPI();
    ~LNSPlugInAPI() override = default;

    void SendCommand(std::int32_t commandId, std::int16_t objectClassId, const std::string& objectName);

    bool Visible() const;
    void setVisible(bool bNewValue);

    std::string networkName() const;
    void setNetworkName(const std::string& sNetworkName);

    std::string NetworkInterfaceName() const;
    void setNetworkInterfaceName(const std::string& sNetworkInterface);

    bool Remote() const;
    void setRemote(bool bNewValue);

    // Positions and sizes in pixels; the window keeps them in twips.
    void setHeight(std::int32_t lHeight);
    std::int32_t Height() const;
    void setWidth(std::int32_t lWidth);
    std::int32_t Width() const;
    void setLeft(std::int32_t lLeft);
    std::int32_t Left() const;

    void setMinimized(bool bMinimized);
    bool Minimized() const;

    // Identity: fixed texts; every let raises 20002.
    std::string ManufacturerID() const;
    void setManufacturerID(const std::string& value);
    std::string ManufacturerName() const;
    void setManufacturerName(const std::string& value);
    std::string LcaVersion() const;
    void setLcaVersion(const std::string& value);
    std::string Version() const;
    void setVersion(const std::string& value);

    void setTop(std::int32_t lTop);
    std::int32_t Top() const;

    std::string Name() const;
    void setName(const std::string& value);

    // Kept when exactly 16 characters long, else the empty text.
    void setDevelopmentProgramId(std::string value);
    std::string DevelopmentProgramId() const;

  private:
    // The last release of all ends the plug-in while the window is hidden.
    void Class_Terminate() override;

    std::string m_NetworkInterfaceName;
};

// Registers every public class (shell/public_classes.def) with the class
// factory: LNSPlugInAPI, the device model and the point classes.
void RegisterAutomationClasses();

} // namespace shell
