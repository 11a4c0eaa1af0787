#pragma once
// The input check of the configuration boxes txtCP(1..27) of the Device
// Setup tab, row by row from cp_boxes.def: the point each edits, the text
// format, the range and its kind, what the value is rounded to before it is
// stored, and the pair check of the two occupancy differentials. The point's
// class decides the write (WriteCP for properties, WriteNV for the run-time
// counters).

#include "main_window/control/number_point.h"

#include <cstdint>
#include <span>
#include <string>

namespace main_window {

class FMain;

enum class CpTextFormat {
    OneDecimal,   // "#0.0"
    Whole,        // "#0"
    RoundedWhole, // read as a number, to one decimal (halves to even), then "#0"
};

enum class PairCheck { None, Occupied, Unoccupied };

// Whose unit the limits follow: the space temperature's, or the point's own
// (a point that keeps the unit it was read in rather than following the
// space temperature's).
enum class LimitUnit { SpaceTemp, Own };

struct CpRow {
    int index;
    const char* point; // the device model's member, also the box's tooltip
    NumberPointOf pointOf;
    CpTextFormat textFormat;
    std::int16_t kind; // of LimitValue
    double minimum;
    double maximum;
    int storedDecimals; // the value is rounded to this, halves away from zero
    LimitUnit unit;
    PairCheck pair;
};

std::span<const CpRow> cpRows();
// The row of box index, or null.
const CpRow* findCpRow(int index);

// Step 1 of the check: the box text in the row's text format (a text that is
// no number stays as it is, except for the rounded rows, which read it as 0).
std::string normaliseCpText(const CpRow& row, const std::string& text);
// The clamped value as the point stores it.
double storedCpValue(const CpRow& row, double limited);

// Validate of txtCP(index): normalise, clamp, store, pair check, write.
void validateCpBox(FMain& window, int index);

} // namespace main_window
