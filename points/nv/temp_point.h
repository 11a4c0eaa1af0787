#pragma once
// What the two classes of a SNVT_temp_p variable share (SNVT_temp_p and
// SNVT_temp_p_US_diff): the unit switch (SI, SetFormatType), the read in the
// two groups of formatted names or as raw hundredths of a degree Celsius, a
// format they do not know forced to raw, and the write back. Each class gives
// a table of what differs: its name, report forms and scaling.

#include "points/nv/nv_point.h"

#include <cstdint>
#include <string>

namespace points::nv {

class TempPoint : public NvPoint {
  public:
    struct Table {
        const char* className;
        // ReadNV reports "Err.Number(n)-..." with the name (the value not yet
        // available silent) when set, else "Error-..." for every error.
        bool errNumberReads;
        // ReadNV logs each TAB of a formatted text ("Case 1-Delimiters ...").
        bool tracesDelimiters;
        // Value from a text of the second group ("#US", the bare name).
        double (*fromAbsolute)(double value);
        // Value from raw hundredths of a degree Celsius and back.
        double (*fromRaw)(std::int32_t hundredths);
        double (*toRaw)(double value);
        // The second group takes the value plus this many degrees, rounded
        // to a whole number, in its own statement; 0 puts the value as it is.
        double absoluteOffset;
        // The raw text is traced ("<class>.WriteNV - vOut>...<").
        bool tracedWrite;
        // SetFormatType logs an error with a negative number instead of
        // showing it in a box.
        bool logsNegativeSwitchErrors;
    };

    void setValue(double value);
    double Value() const { return m_Value; }
    void setSI(bool si);
    bool SI();
    void WriteNV();
    void ReadNV();

  protected:
    explicit TempPoint(const Table& table) : table_(&table) {}

  private:
    void SetFormatType(bool si);
    void parseRaw(platform::runtime::ErrorScope& scope, int label);
    std::string where(const char* procedure) const;

    const Table* table_;
    double m_Value = 0;
    bool m_SI = false;
    std::string m_FormatName;
    std::string m_BaseName;
};

} // namespace points::nv
