#pragma once
// SCPT_time_sec: a time property of the WSHP object (send and receive
// heartbeats, compressor and stage timers, alarm delay) taken as one number
// in whatever unit its value text uses. The class never reads or changes the
// property's format: it converts the text it gets and writes a number back.

#include "points/cp/cp_binding.h"
#include "points/cp/object_index_text.h"

#include <cstdint>
#include <memory>
#include <string>

namespace points::cp {

class SCPT_time_sec : private CpBinding {
  public:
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
    bool m_Changed = false;
    double m_Value = 0;
    std::string m_CpName;
    ObjectIndexText m_ObjIdx;
};

} // namespace points::cp
