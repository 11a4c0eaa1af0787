#pragma once
// What the number points held in one 16-bit word share (SNVT_count,
// SNVT_time_min, SNVT_time_sec, SNVT_lev_percent): read in the variable's own
// format or as raw text "high TAB low", a format they do not know forced to
// raw, and written back the same way. Each class is one short header with a
// table of what differs from the defaults: its names, labels, report forms
// and scaling (snvt_time_min.h is the bare shape).

#include "platform/runtime/error_scope.h"
#include "points/nv/nv_point.h"

#include <cstdint>
#include <string>
#include <vector>

namespace points::nv {

class WordPoint : public NvPoint {
  public:
    // How ReadNV reports an error.
    enum class ReadReport {
        ErrNumber,      // "Err.Number(n)-... <class>.ReadNV >name<", the value not yet available silent
        ErrorLineNamed, // "Error-... <class>.ReadNV >name<", every error
        ErrorLine,      // "Error-... <class>.ReadNV", every error
    };
    // What a class leaves out takes the default: an elapsed time in whole
    // units under its own format name, as SNVT_time_min is.
    struct Table {
        const char* className;
        std::vector<std::string> formattedNames{className};
        ReadReport readReport = ReadReport::ErrorLineNamed;
        // Labels of ReadNV's first two statements (format name, value).
        int formatLabel = 0;
        int valueLabel = 0;
        // A text that is not one number: "<class>.ReadNV - Error >name< data
        // not initialized." when set, else the "Reset format in browser" line.
        bool namesUninitialized = false;
        // Kept as a whole number (a Long in the formatted form; the value let
        // rounds half to even and overflows past 32 bits).
        bool whole = true;
        WordKind kind = WordKind::Unsigned;
        // Value from the raw word and back; nullptr where they are equal.
        double (*fromRaw)(std::int32_t word) = nullptr;
        double (*toRaw)(double value) = nullptr;
        // WriteNV: the StrToNV line's prefix and the labels of the format
        // check, the forced switch and the raw put.
        const char* strToNvPrefix = className;
        int writeLabel = 0;
        int forceLabel = 0;
        int rawLabel = 0;
        // The raw text is traced ("<class>.WriteNV - vOut>...<") and put in a
        // statement of its own.
        bool tracedWrite = false;
    };

    void setValue(double value);
    double Value() const { return m_Value; }
    void WriteNV();
    void ReadNV();

  protected:
    explicit WordPoint(const Table& table) : table_(&table) {}

  private:
    bool isFormatted(const std::string& name) const;
    std::string where(const char* procedure) const;
    void logUnreadable() const;
    platform::runtime::ErrorScope::Reporter readReporter() const;
    void parseRaw(platform::runtime::ErrorScope& scope);

    const Table* table_;
    double m_Value{};
};

} // namespace points::nv
