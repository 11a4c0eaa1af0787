#pragma once
// SCPTbypassTime: the occupancy bypass time, a configuration property of the
// network variable "nviOccManCmd" rather than of a LonMark object. NvName
// binds the variable and takes its property collection; CpName then finds the
// property there. Read and write as SCPT_time_sec: one number, no formats.

#include "points/cp/cp_binding.h"
#include "points/cp/object_index_text.h"

#include <cstdint>
#include <memory>
#include <string>

namespace points::cp {

class SCPTbypassTime : private CpBinding {
  public:
    // Each failing step shows an error box titled "SCPTbypassTime.NvName".
    void setNvName(const std::string& name);
    void setCpName(const std::string& name);
    const std::string& CpName() const { return m_CpName; }
    void setObjIdx(std::int16_t index) { m_ObjIdx.set(index); }
    std::int16_t ObjIdx() const { return m_ObjIdx.get(); }
    void setValue(double value);
    double Value() const { return m_Value; }
    bool Changed() const { return m_Changed; }
    void WriteCP();
    void ReadCP();
    void setDevice(std::shared_ptr<AppDevice> device) { keepDevice(std::move(device)); }

  private:
    void takeVariableProperties(ErrorScope& scope);

    BoundObject<platform::lns::NetworkVariable> m_NV;
    bool m_Changed = false;
    double m_Value = 0;
    std::string m_CpName;
    std::string m_NvName;
    ObjectIndexText m_ObjIdx;
};

} // namespace points::cp
