#pragma once
// What the two state classes share (SNVT_state, SNVT_state_64): N on/off
// bits read from the variable's own formatted text or from its raw bytes, a
// format they do not know forced to raw, and all bits written back on every
// call, whether or not one was assigned. Each class gives a table of what
// differs: its name, the shape of its texts and the lines a text of the
// wrong shape logs.

#include "platform/runtime/error_scope.h"
#include "points/common/bit_field.h"
#include "points/nv/nv_point.h"

#include <cstddef>
#include <string>

namespace points::nv {

template <std::size_t N> class StatePoint : public NvPoint {
  public:
    struct Table {
        const char* className;
        // Fields of the formatted text; the raw text has a byte for each
        // eight of them.
        std::size_t typeFields;
        // What stands between the fields of a formatted text read, and of
        // one written.
        char readSeparator;
        char writeSeparator;
        // A raw read logs each TAB ("Delimiters in vIN=>i< tEnd=position").
        bool tracesTabs;
        // A text of the wrong shape logs "<class>.ReadNV - Error >name<" and
        // the tail (formatted, raw); without one, the "Reset format in
        // browser" line.
        const char* formattedUnreadableTail;
        const char* rawUnreadableTail;
    };

    const BitField<N>& Bits() const { return m_Bits; }
    void WriteNV();
    void ReadNV();

  protected:
    explicit StatePoint(const Table& table) : table_(&table) {}

    BitField<N> m_Bits;

  private:
    std::string where(const char* procedure) const;
    bool isFormatted(const std::string& name) const;
    void logUnreadable(const char* tail) const;
    void parseFormatted();
    void parseRaw(platform::runtime::ErrorScope& scope);

    const Table* table_;
};

extern template class StatePoint<16>;
extern template class StatePoint<32>;

} // namespace points::nv
