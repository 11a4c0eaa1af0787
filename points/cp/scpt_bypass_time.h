#pragma once
// SCPTbypassTime: the occupancy bypass time, a configuration property of the
// network variable "nviOccManCmd" rather than of a LonMark object. NvName
// binds the variable and takes its property collection; CpName then finds the
// property there. Read and write as SCPT_time_sec: one number, no formats.

#include "points/cp/number_cp.h"

#include <string>

namespace points::cp {

class SCPTbypassTime final : public NumberCp {
  public:
    SCPTbypassTime() : NumberCp("SCPTbypassTime") {}

    // Each failing step shows an error box titled "SCPTbypassTime.NvName".
    void setNvName(const std::string& name);
    void setCpName(const std::string& name);

  private:
    void takeVariableProperties(ErrorScope& scope);

    BoundObject<platform::lns::NetworkVariable> m_NV;
    std::string m_NvName;
};

} // namespace points::cp
