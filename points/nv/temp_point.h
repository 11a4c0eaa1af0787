#pragma once
// What the two classes of a SNVT_temp_p variable share (SNVT_temp_p and
// SNVT_temp_p_US_diff): the unit switch (SI, SetFormatType), the read in the
// two groups of formatted names or as raw hundredths of a degree Celsius, a
// format they do not know forced to raw, and the write back. Each class gives
// a table of what differs: its name, report forms and whether it holds a
// difference.

#include "points/nv/unit_switch_point.h"

#include <string>

namespace points::nv {

class TempPoint : public UnitSwitchPoint {
  public:
    // What a class leaves out takes the default: an absolute temperature,
    // every error logged as "Error-...", switch errors shown in a box.
    struct Table {
        const char* className;
        // Value is a Fahrenheit difference: 32 degrees come off a text of the
        // second group ("#US", the bare name) and go back on, as a whole
        // number in a statement of its own, when it is written; raw hundredths
        // of a degree Celsius convert as a difference.
        bool difference = false;
        // ReadNV reports "Err.Number(n)-..." with the name (the value not yet
        // available silent) when set, else "Error-..." for every error.
        bool errNumberReads = false;
        // ReadNV logs each TAB of a formatted text ("Case 1-Delimiters ...").
        bool tracesDelimiters = false;
        // The raw text is traced ("<class>.WriteNV - vOut>...<").
        bool tracedWrite = false;
        // SetFormatType logs an error with a negative number instead of
        // showing it in a box.
        bool logsNegativeSwitchErrors = false;
    };

    void setValue(double value);
    double Value() const { return m_Value; }
    void WriteNV();
    void ReadNV();

  protected:
    explicit TempPoint(const Table& table) : table_(&table) {}

  private:
    void SetFormatType(bool si) override;
    void parseRaw(platform::runtime::ErrorScope& scope, int label);
    std::string where(const char* procedure) const;

    const Table* table_;
    double m_Value = 0;
};

} // namespace points::nv
