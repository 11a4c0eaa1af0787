#pragma once
// What the properties that work by their format name share (UCPTtemp_p,
// UCPTtemp_Dif_p, SCPTsetPnts, UCPTulong, UCPT_Boolean, UCPT_Byte,
// SCPThvacType): ReadCP reads the format name and the value text and parses
// the text by its format: one of the class's own names, raw, or any other,
// which is switched first (mostly to raw); WriteCP, after a change, puts the
// value the same three ways. Each class gives a table of labels and texts and
// the parsing and putting of its own value.

#include "points/common/raw_text.h"
#include "points/cp/cp_point.h"
#include "points/cp/cp_reports.h"

#include <cstdint>
#include <string>
#include <vector>

namespace points::cp {

// WriteCP's read of the format name.
inline constexpr int kWriteFormatLabel = 10;

class FormattedCp : public CpPoint {
  public:
    // ReadCP's labels: the reads of the format name and of the value text,
    // and the switch of a format the class does not know with the read of
    // the value text after it.
    struct ReadLabels {
        int formatName = 0;
        int value = 0;
        int unknownFormat;
    };
    // WriteCP's labels: the switch of a format the class does not know to
    // raw, and the raw put on the raw format and after that switch.
    struct WriteLabels {
        int unknownFormat;
        int raw;
        int afterSwitch;
    };
    // What differs between the classes; the defaults are what most have.
    struct Table {
        const char* className;
        BindReport bindReport = BindReport::CantFind;
        // The class the binding's lines name (className when unset).
        const char* bindClass = nullptr;
        // The methods the error lines name.
        const char* readMethod = ".ReadNV";
        const char* writeMethod = ".WriteNV";
        // ReadCP reports "<name>.ReadNV-... Line n" when set, else
        // "Error-... Line n <class><readMethod>".
        bool namedReads = false;
        ReadLabels read;
        // The value text read after a switch is parsed as raw when set (else
        // the next read parses it under its new name).
        bool parsesAfterSwitch = true;
        // WriteCP's switch to raw logs the "<prefix>-StrToNV..." lines when
        // set, else it is silent.
        const char* strToNvPrefix = nullptr;
        // The attempt line of both switches to raw.
        const char* attempting = kCpAttemptingLine;
        WriteLabels write;
        // Raw words: the class HexToByte's line names (className when
        // unset), and the field's kind.
        const char* hexToByteClass = nullptr;
        WordKind kind = WordKind::Signed;
    };

    void ReadCP();
    void WriteCP();

  protected:
    // keepsFormatName: a failed read of the format name leaves the last one
    // seen (a unit switch works on it); otherwise it counts as empty, that
    // is raw.
    explicit FormattedCp(const Table& table, bool keepsFormatName = false)
        : CpPoint(table.className, table.bindReport, table.bindClass), table_(&table),
          keepsFormatName_(keepsFormatName) {}

    // The class's own format names (the bound name unless overridden).
    virtual bool isReadName(const std::string& name) const { return name == m_CpName; }
    virtual bool isWriteName(const std::string& name) const { return isReadName(name); }
    // A statement of its own between the two reads (the unit of the format).
    virtual void readUnit(ErrorScope&) {}
    // The value text under one of the own names and as raw text.
    virtual void readFormatted(ErrorScope& scope) = 0;
    virtual void readRaw(ErrorScope& scope) = 0;
    // How a read switches a format it does not know: to raw, logging
    // "<class><readMethod> - Unsupported DS format." unless overridden.
    virtual FormatSwitch readSwitch() const;
    virtual void writeFormatted(ErrorScope& scope) = 0;
    virtual void writeRaw(ErrorScope& scope, int label) = 0;

    std::uint8_t HexToByte(const std::string& text) const;
    // The field's kind; Overflow for a value it cannot hold.
    void ValueToBytes(double value, std::uint8_t& hi, std::uint8_t& lo) const;
    // Puts bytes as raw text, traced "<class>.WriteNV - vOut>...<" as it is
    // built, each in a statement with the label.
    void putTracedRaw(ErrorScope& scope, const std::vector<std::uint8_t>& bytes, int label);
    // count as one word: a count the field cannot hold is reported and
    // nothing is sent.
    void putRawWord(ErrorScope& scope, double count, int label);

    std::string m_FormatName;

  private:
    FormatSwitch writeSwitch() const;

    const Table* table_;
    bool keepsFormatName_;
};

} // namespace points::cp
