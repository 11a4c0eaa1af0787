/*
 * setSI records the requested unit and then has the subclass switch its format; SI re-derives the
 * flag from the variable's current format name.
 */
#include "points/nv/unit_switch_point.h"

#include "platform/lns/lns.h"
#include "points/common/unit_switch.h"

namespace points::nv {

void UnitSwitchPoint::setSI(bool si) {
    m_SI = si;
    SetFormatType(si);
}

bool UnitSwitchPoint::SI() {
    m_SI = isSiFormatName(m_NV->FormatName());
    return m_SI;
}

} // namespace points::nv
