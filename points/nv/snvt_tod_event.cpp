/*
 * Reads and writes an occupancy event made of two state bytes and a time. ReadNV picks a parse by
 * format name. The class's own name goes to ParseFormatted, which maps the state texts through the
 * occupancy table. Raw text goes to ParseRaw, and any other format is logged, set to raw and read
 * again before ParseRaw. WriteNV chooses the same way, and WriteRaw splits the time into high and
 * low bytes after checking that it fits. Each step runs in an ErrorScope under its label, and the
 * code goes on after a step that returns false.
 */
#include "points/nv/snvt_tod_event.h"

#include "platform/lns/lns.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/log_sink.h"
#include "points/common/changed_flag.h"
#include "points/common/forced_switch.h"
#include "points/common/format_names.h"
#include "points/common/hvac_tables.h"
#include "points/common/point_reports.h"
#include "points/common/raw_text.h"
#include "points/nv/value_fields.h"

#include <array>
#include <cstddef>
#include <vector>

namespace points::nv {

namespace {

using platform::runtime::leadingNumber;
using platform::runtime::numberToText;
using platform::runtime::roundToByte;
using platform::runtime::roundToInt32;

using platform::runtime::writeLog;

constexpr const char* kClass = "SNVT_tod_event";
constexpr const char* kNvNameTitle = "SNVT_tod_event.NvName";
// The refusal of a text of the wrong shape carries the switch class's text.
constexpr const char* kUnsupportedFormat =
    "SNVT_switch.ReadNV - Unsupported format. Reset format in browser..";
constexpr const char* kReadFailedPrefix = "            Failed...  >";
constexpr const char* kReadFailedInfix = "< DSFormatType = >";
constexpr const char* kTimeTooLargePrefix = "SNVT_tod_event.WriteNV - time_to_next_state >";
constexpr const char* kTimeTooLargeSuffix = "< does not fit its field, nothing sent.";

// A formatted text has three comma-separated fields: the current state, the next state and the
// time.
constexpr std::size_t kFormattedCommas = 2;
// Raw text has four byte fields, which need three TABs: two states, then the time's high and low
// bytes.
constexpr std::size_t kRawTabs = 3;
// The largest time the two raw bytes hold, 255 * 256 + 255.
constexpr std::int32_t kMaxTime = 65535;

// Line labels.
constexpr int kBindLabel = 0;
constexpr int kReadLabel = 10;
constexpr int kParseLabel = 34;
constexpr int kFormatLabel = 10;
constexpr int kPutLabel = 20;
constexpr int kSwitchLabel = 40;
constexpr int kHighByteLabel = 49;
constexpr int kRawPutLabel = 54;

} // namespace

// Binding and the report of a failed bind go through setNvNameShowingErrors, with this title and
// the bind label.
void SNVT_tod_event::setNvName(std::string name) {
    setNvNameShowingErrors(std::move(name), kNvNameTitle, kBindLabel);
}

void SNVT_tod_event::ReadNV() {
    ClearChangedOnExit clear(m_Changed);
    // Every error is logged under the variable's name, the "not available
    // yet" one included.
    ErrorScope scope(namedReadReporter(m_NvName));

    // The returned format name picks the parse below; vIN is the text every parse reads.
    const std::string formatName = readFormatAndValue(scope, kReadLabel, kReadLabel);

    // Only the bare class name counts as formatted here; any other non-raw name takes the switch
    // to raw.
    if (formatName == kClass) {
        ParseFormatted(scope);
        return;
    }
    if (isRawFormatName(formatName)) {
        ParseRaw(scope);
        return;
    }
    // Each log line is its own step, so one that fails does not stop the switch attempt.
    scope.step(kParseLabel, [&] { writeLog(kClass + std::string(kDsUnsupportedTail)); });
    scope.step(kParseLabel, [&] { writeLog(dataLine(vIN.str())); });
    scope.step(kParseLabel, [&] { writeLog(kAttemptingLine); });
    // After a successful switch, vIN is read again because it still holds the text of the old
    // format.
    if (setRawAndCheck(scope, m_NV, kParseLabel)) {
        scope.step(kParseLabel, [&] { writeLog(kSuccessLine); });
        scope.step(kParseLabel, [&] { vIN = m_NV->Value(); });
        ParseRaw(scope);
    } else {
        // Unlike the other points, this line names the variable.
        scope.step(kParseLabel, [&] {
            writeLog(kReadFailedPrefix + m_NvName + kReadFailedInfix + m_NV->FormatName() + kLineEnd);
        });
    }
}

void SNVT_tod_event::ParseFormatted(ErrorScope& scope) {
    const std::string& text = vIN.str();
    // Searching up to the text's length finds every comma, so a text with extra commas is refused
    // rather than cut; "a,b,30" passes with two.
    const auto commas = findDelimiters(text, ',', text.size());
    if (commas.size() != kFormattedCommas) {
        writeLog(kUnsupportedFormat);
        return;
    }
    const auto fields = fieldsAt(text, commas);
    // Each field is a separate step, so a state the table cannot map leaves only that field
    // unchanged and the others are still read.
    scope.step(kParseLabel, [&] { m_current_state = occupancyCode(fields[0]); });
    scope.step(kParseLabel, [&] { m_next_state = occupancyCode(fields[1]); });
    scope.step(kParseLabel, [&] { m_time_to_next_state = leadingNumber(fields[2]); });
}

void SNVT_tod_event::ParseRaw(ErrorScope& scope) {
    const std::string& text = vIN.str();
    const auto tabs = findDelimiters(text, kTab, text.size());
    // Three TABs separate the four byte fields; any other count is refused with the same line as a
    // bad formatted text.
    if (tabs.size() != kRawTabs) {
        writeLog(kUnsupportedFormat);
        return;
    }
    const auto fields = fieldsAt(text, tabs);
    scope.step(kParseLabel, [&] { m_current_state = roundToByte(leadingNumber(fields[0])); });
    scope.step(kParseLabel, [&] { m_next_state = roundToByte(leadingNumber(fields[1])); });
    // The time is high * 256 + low, so fields 1 and 44 give 300.
    scope.step(kParseLabel,
               [&] { m_time_to_next_state = leadingNumber(fields[2]) * 256 + leadingNumber(fields[3]); });
}

void SNVT_tod_event::WriteNV() {
    ClearChangedOnExit clear(m_Changed);
    // Nothing assigned since the last read or write means nothing is sent.
    if (!m_Changed)
        return;
    ErrorScope scope(errorLineReporter(kClass + std::string(kWriteNvTail)));
    // The format name is read at write time, so the text sent matches the presentation the server
    // has now.
    const std::string formatName = formatNameAt(scope, kFormatLabel);

    if (formatName == kClass) {
        std::string vOut;
        scope.step(kFormatLabel, [&] {
            // The text mirrors ParseFormatted: the state names from the occupancy table and then
            // the time, comma separated.
            vOut = std::string(occupancyText(m_current_state)) + ',' +
                   std::string(occupancyText(m_next_state)) + ',' + numberToText(m_time_to_next_state);
        });
        scope.step(kPutLabel, [&] { m_NV->setValue(vOut); });
    } else if (isRawFormatName(formatName)) {
        WriteRaw(scope);
    } else if (forceToRaw(scope, m_NV, {strToNvLine(kClass, formatName, vIN.str())}, vIN.str(), kPutLabel,
                          kSwitchLabel)) {
        WriteRaw(scope);
    }
}

void SNVT_tod_event::WriteRaw(ErrorScope& scope) {
    std::int32_t time = 0;
    // A time that cannot be rounded to an int32 is reported under kHighByteLabel and nothing is
    // sent.
    if (!scope.step(kHighByteLabel, [&] { time = roundToInt32(m_time_to_next_state); }))
        return;
    // Each field of the raw text is one byte: a time outside the 16-bit field
    // is not sent rather than sent as a field the device cannot hold.
    if (time < 0 || time > kMaxTime) {
        writeLog(kTimeTooLargePrefix + numberToText(m_time_to_next_state) + kTimeTooLargeSuffix);
        return;
    }
    // The time splits back into bytes, so 300 sends 1 and 44, the inverse of ParseRaw.
    const std::string vOut = rawText({m_current_state, m_next_state, time / 256, time % 256});
    scope.step(kRawPutLabel, [&] { m_NV->setValue(vOut); });
}

} // namespace points::nv
