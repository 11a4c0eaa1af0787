#pragma once
// Bit0, setBit0 ... as members of a bit-field point class, written once. The
// display and the device model name every bit by its member, so each bit
// stays a member of the class itself. Put WSHP_BIT_ACCESSORS_16 (Bit0 to
// Bit15) or WSHP_BIT_ACCESSORS_32 (Bit0 to Bit31) in the public part of a
// class that holds `points::BitField<N> m_Bits` and `bool m_Changed`. A set
// marks the point changed even when the bit keeps its value.

#include "points/common/bit_field.h"

#define WSHP_BIT_ACCESSOR(n)                                                                                 \
    bool Bit##n() const {                                                                                    \
        return m_Bits.get<n>();                                                                              \
    }                                                                                                        \
    void setBit##n(bool value) {                                                                             \
        m_Bits.set<n>(value);                                                                                \
        m_Changed = true;                                                                                    \
    }

// clang-format off
#define WSHP_BIT_ACCESSORS_16                                                                  \
    WSHP_BIT_ACCESSOR(0)   WSHP_BIT_ACCESSOR(1)   WSHP_BIT_ACCESSOR(2)   WSHP_BIT_ACCESSOR(3)  \
    WSHP_BIT_ACCESSOR(4)   WSHP_BIT_ACCESSOR(5)   WSHP_BIT_ACCESSOR(6)   WSHP_BIT_ACCESSOR(7)  \
    WSHP_BIT_ACCESSOR(8)   WSHP_BIT_ACCESSOR(9)   WSHP_BIT_ACCESSOR(10)  WSHP_BIT_ACCESSOR(11) \
    WSHP_BIT_ACCESSOR(12)  WSHP_BIT_ACCESSOR(13)  WSHP_BIT_ACCESSOR(14)  WSHP_BIT_ACCESSOR(15)
#define WSHP_BIT_ACCESSORS_32                                                                  \
    WSHP_BIT_ACCESSORS_16                                                                      \
    WSHP_BIT_ACCESSOR(16)  WSHP_BIT_ACCESSOR(17)  WSHP_BIT_ACCESSOR(18)  WSHP_BIT_ACCESSOR(19) \
    WSHP_BIT_ACCESSOR(20)  WSHP_BIT_ACCESSOR(21)  WSHP_BIT_ACCESSOR(22)  WSHP_BIT_ACCESSOR(23) \
    WSHP_BIT_ACCESSOR(24)  WSHP_BIT_ACCESSOR(25)  WSHP_BIT_ACCESSOR(26)  WSHP_BIT_ACCESSOR(27) \
    WSHP_BIT_ACCESSOR(28)  WSHP_BIT_ACCESSOR(29)  WSHP_BIT_ACCESSOR(30)  WSHP_BIT_ACCESSOR(31)
// clang-format on
