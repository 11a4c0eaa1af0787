#pragma once
// What the three temperature properties (UCPTtemp_p, UCPTtemp_Dif_p,
// SCPTsetPnts) share beyond the binding: the name and index, the change flag,
// the unit switch (SI, SetFormatType), the byte helpers, the check of the
// formatted names (UCPTtemp_p, UCPTtemp_Dif_p) and the binding's
// "<class>-Can't find <name>" line. Each class adds its value fields and its
// own ReadCP and WriteCP.

#include "points/common/value_text.h"
#include "points/cp/cp_binding.h"
#include "points/cp/cp_unit_switch.h"
#include "points/cp/object_index_text.h"

#include <cstdint>
#include <memory>
#include <string>

namespace points::cp {

class TemperatureCp : protected CpBinding {
  public:
    // Binds: one "<class>-Can't find <name>" line per failing step.
    void setCpName(const std::string& name);
    const std::string& CpName() const { return m_CpName; }
    void setObjIdx(std::int16_t index) { m_ObjIdx.set(index); }
    // Type mismatch when the index was never set.
    std::int16_t ObjIdx() const { return m_ObjIdx.get(); }
    bool Changed() const { return m_Changed; }
    // Asks the property for the other unit's format; the name is the one the
    // last read or write saw.
    void setSI(bool si);
    // Reads the property's format name; an unbound property raises.
    bool SI();
    void setDevice(std::shared_ptr<AppDevice> device) { keepDevice(std::move(device)); }

  protected:
    struct Texts {
        const char* className;         // "UCPTtemp_p"
        const char* setFormatTypeHead; // before "Error: " in SetFormatType's line
        const char* hexToByteClass;    // named by HexToByte's line
        UnitSwitchLabels toSi;
        UnitSwitchLabels toUs;
    };
    explicit TemperatureCp(const Texts& texts) : texts_(texts) {}

    void SetFormatType(bool bSI);
    std::uint8_t HexToByte(const std::string& text) const;
    // A signed 16-bit field; Overflow for a value it cannot hold.
    void ValueToBytes(double value, std::uint8_t& hi, std::uint8_t& lo) const;

    // The property's own name, bare or with "#US" or "#SI", the latter two
    // also under the device's program scope.
    bool isFormattedName(const std::string& name) const;

    // "<class>.ReadNV - ..." and the like.
    std::string lineOf(const std::string& tail) const { return texts_.className + tail; }

    VariantText vIN;
    bool m_Changed = false;
    std::string m_CpName;
    ObjectIndexText m_ObjIdx;
    bool m_SI = false;
    std::string m_FormatName;
    std::string m_BaseName;
    // The unit the value fields were last read in (True: Celsius), which is
    // the unit a raw write converts from; m_SI follows SI let instead.
    bool m_ValueInSI = false;

  private:
    Texts texts_;
};

} // namespace points::cp
