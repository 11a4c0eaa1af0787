#pragma once
// What SNVT_hvac_mode and SNVT_occupancy share: a point of one enumerated
// byte, shown by LNS as a table text in its formatted presentation and as the
// byte's decimal digits in raw text. Each class names its table and formats.

#include "points/common/bound_object.h"
#include "points/common/value_text.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::lns {
class AppDevice;
class NetworkVariable;
} // namespace platform::lns

namespace points::nv {

class EnumeratedPoint {
  public:
    struct Table {
        std::string className;
        std::vector<std::string> formattedNames;
        std::uint8_t (*codeOf)(std::string_view text);
        std::string_view (*textOf)(std::uint8_t code);
    };

    void setNvName(std::string name);
    const std::string& NvName() const { return m_NvName; }

    // Sets Changed also when the code is the one already held.
    void setValue(std::uint8_t code);
    std::uint8_t Value() const { return m_Value; }

    bool Changed() const { return m_Changed; }

    void WriteNV();
    void ReadNV();

    void setDevice(std::shared_ptr<platform::lns::AppDevice> device);

  protected:
    explicit EnumeratedPoint(const Table& table) : table_(table) {}

  private:
    bool isFormatted(const std::string& formatName) const;

    const Table& table_;

    BoundObject<platform::lns::AppDevice> m_Device;
    BoundObject<platform::lns::NetworkVariable> m_NV;
    VariantText vIN;
    bool m_Changed = false;
    std::uint8_t m_Value = 0;
    std::string m_NvName;
};

} // namespace points::nv
