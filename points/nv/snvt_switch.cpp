/*
 * Reads and writes a switch point's level and state in either presentation. Formatted text is the
 * level and the state with one blank between, such as "50.0 1". Raw text is two bytes with a TAB
 * between, the level counted in half-percent steps. ReadNV and WriteNV choose the form by format
 * name: one of two formatted names, a raw name, or anything else, which is first forced to raw. A
 * read text with the wrong delimiter count is logged with the reset-in-browser line, and the
 * fields stay as they were.
 */
#include "points/nv/snvt_switch.h"

#include "platform/lns/lns.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/log_sink.h"
#include "platform/runtime/runtime_errors.h"
#include "points/common/changed_flag.h"
#include "points/common/forced_switch.h"
#include "points/common/format_names.h"
#include "points/common/point_reports.h"
#include "points/common/raw_text.h"

namespace points::nv {

namespace {

constexpr const char* kClass = "SNVT_switch";
constexpr const char* kWriteNV = "SNVT_switch.WriteNV >";
constexpr const char* kAttemptingPrefix = "            Attempting to force >";
constexpr const char* kAttemptingTail = "< to >RAW< DSformatType...";
constexpr const char* kLevelPattern = "0.0";

// Line labels. ReadNV: the opening, the formatted level and state (the
// state's also the forced switch's lines), the switch and the raw fields.
// WriteNV: the opening and the formatted text, its put, the forced switch's
// lines and the switch, the raw text and its put.
struct ReadLabels {
    int opening, level, state, forceSwitch, rawFields;
};
struct WriteLabels {
    int opening, formattedPut, forceLines, forceSwitch, rawText, rawPut;
};
constexpr ReadLabels kRead{.opening = 0, .level = 44, .state = 52, .forceSwitch = 800, .rawFields = 930};
constexpr WriteLabels kWrite{
    .opening = 0, .formattedPut = 40, .forceLines = 50, .forceSwitch = 60, .rawText = 70, .rawPut = 80};

bool isFormatted(const std::string& name) {
    return name == "#0000000000000000[0].SNVT_switch" || name == "SNVT_switch";
}

// The state byte of a raw text: the null state -1 goes out as 255.
int stateByte(std::int16_t state) {
    // States from -128 to 255 fit. Negatives wrap by 256, so -1 goes out as 255 and -128 as 128.
    // Anything beyond raises overflow inside the raw-text step, and then nothing is put.
    if (state < -128 || state > 255)
        platform::runtime::raiseStandard(platform::runtime::kErrOverflow);
    return state < 0 ? state + 256 : state;
}

} // namespace

using platform::runtime::leadingNumber;
using platform::runtime::roundToInt16;
using platform::runtime::writeLog;

void SNVT_switch::ReadNV() {
    ClearChangedOnExit clear(m_Changed);
    ErrorScope scope(errNumberReporter(kClass + std::string(kReadNvTail), m_NvName));
    const std::string name = readFormatAndValue(scope, kRead.opening, kRead.opening);

    if (isFormatted(name)) {
        const std::string text = vIN.str();
        // Exactly one blank is accepted: "50.0 1" passes, while a text with no blank or with two
        // fails.
        if (countDelimiters(text, ' ', 5) == 1) {
            const auto parts = splitAtFirst(text, ' ');
            const std::string& level = parts.first;
            const std::string& state = parts.second;
            scope.step(kRead.level, [&] { m_Value = leadingNumber(level); });
            scope.step(kRead.state, [&] { m_State = roundToInt16(leadingNumber(state)); });
        } else {
            writeLog(kClass + std::string(kResetInBrowserTail));
        }
        return;
    }
    if (!isRawFormatName(name)) {
        const ForcedSwitchLines lines{kClass + std::string(kDsUnsupportedTail),
                                      kAttemptingPrefix + name + kAttemptingTail};
        // A format that is neither formatted nor raw is switched to raw, its lines logged under
        // the state label; where the switch fails, nothing is parsed.
        if (!forceRawAndReread(scope, lines, kRead.state, kRead.forceSwitch))
            return;
    }
    parseRaw(scope);
}

void SNVT_switch::parseRaw(ErrorScope& scope) {
    const std::string text = vIN.str();
    if (countDelimiters(text, kTab, 2) != 1) {
        writeLog(kClass + std::string(kResetInBrowserTail));
        return;
    }
    const auto parts = splitAtFirst(text, kTab);
    const std::string& level = parts.first;
    const std::string& state = parts.second;
    // The raw level counts half-percent steps: 101 reads as 50.5 %.
    scope.step(kRead.rawFields, [&] { m_Value = leadingNumber(level) / 2; });
    scope.step(kRead.rawFields, [&] { m_State = roundToInt16(leadingNumber(state)); });
}

void SNVT_switch::WriteNV() {
    ClearChangedOnExit clear(m_Changed);
    ErrorScope scope(errorLineReporter(kWriteNV + m_NvName + kLineEnd));
    const std::string name = formatNameAt(scope, kWrite.opening);

    if (isFormatted(name)) {
        std::string vOut;
        // The level goes out with one decimal, 50 as "50.0", then a blank and the state; a failed
        // build skips the put.
        if (scope.step(kWrite.opening, [&] {
                vOut =
                    platform::runtime::formatNumber(m_Value, kLevelPattern) + " " + std::to_string(m_State);
            }))
            scope.step(kWrite.formattedPut, [&] { m_NV->setValue(vOut); });
        return;
    }
    if (!isRawFormatName(name)) {
        const ForcedSwitchLines lines{strToNvLine(kClass, name, vIN.str())};
        if (!forceToRaw(scope, m_NV, lines, vIN.str(), kWrite.forceLines, kWrite.forceSwitch))
            return;
    }
    // Only bytes go out: the level in half-percent steps rounded, the null state as 255.
    std::string vOut;
    if (scope.step(kWrite.rawText, [&] {
            // A level of 50.5 % doubles to 101, and the state takes its byte from stateByte.
            vOut = rawText({platform::runtime::roundToByte(m_Value * 2), stateByte(m_State)});
        }))
        scope.step(kWrite.rawPut, [&] { m_NV->setValue(vOut); });
}

} // namespace points::nv
