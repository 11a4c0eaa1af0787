/*
 * Reads and writes the six setpoints of SCPTsetPnts in three forms. The formatted form is six
 * comma-separated numbers, and the difference names carry a single number. The raw form is twelve
 * tab-separated bytes, read as six signed words. m_AllRead records whether the last read filled
 * all six, and a raw write is refused without it. m_ValueInSI takes m_SI after a formatted read
 * and is false after a raw read.
 */
#include "points/cp/scpt_set_pnts.h"

#include "platform/runtime/conversions.h"
#include "platform/runtime/log_sink.h"
#include "points/common/fahrenheit.h"
#include "points/common/format_names.h"
#include "points/common/point_reports.h"
#include "points/common/raw_text.h"

#include <algorithm>
#include <vector>

namespace points::cp {

using platform::runtime::writeLog;

namespace {

constexpr const char* kForceAttemptingLine = "            Attempting to force to >SCPTsetPnts< FormatName...";
constexpr const char* kUnsupportedNameTail = "< is an unsupported Format";
constexpr const char* kNotAllReadLine =
    "SCPTsetPnts.WriteNV - Setpoints not read from the device, nothing written.";

// Accepted names are fixed texts, not built from the bound name.
constexpr const char* kTypeName = "SCPTsetPnts";
constexpr std::array<const char*, 2> kDifferenceNames = {"SCPTsetPnts#US_diff",
                                                         "#0000000000000000[0].SCPTsetPnts#US_diff"};
constexpr std::array<const char*, 5> kReadNames = {"SCPTsetPnts#US", "SCPTsetPnts#SI", "SCPTsetPnts#US_LO",
                                                   "SCPTsetPnts#SI_LO", kTypeName};
constexpr std::array<const char*, 3> kWriteNames = {"SCPTsetPnts#US", "SCPTsetPnts#SI", kTypeName};

// Line labels.
constexpr int kLabelDifference = 30;
constexpr int kLabelFormatted = 40;
constexpr int kLabelWrite = 10;

constexpr std::size_t kSetpoints = 6;

// Every write label is 10, the same as kWriteFormatLabel, so all write errors carry label 10.
const TemperatureCp::Table kTable{
    .cp =
        {
            .className = "SCPTsetPnts",
            .read = {.unknownFormat = kLabelFormatted},
            // The text under the new name is parsed by the next read.
            .parsesAfterSwitch = false,
            .strToNvPrefix = "SNVT_temp",
            .write = {kLabelWrite, kLabelWrite, kLabelWrite},
            .hexToByteClass = "SNVT_temp_Setpoint",
        },
    .setFormatTypeHead = "SCPTsetPnts.SetFormatType ",
    // The failed line has a label of its own.
    .toSi = {.put = 13, .readBack = 15, .failedLine = 17},
    .toUs = {.put = 53, .readBack = 55, .failedLine = 57},
    // Hundredths of a degree Celsius in the raw form.
    .rawPerDegree = 100,
    .fromCelsius = celsiusToFahrenheit,
    .fahrenheitToSteps = fahrenheitToCelsiusSteps,
};

} // namespace

SCPTsetPnts::SCPTsetPnts() : TemperatureCp(kTable) {}

// This order is the order of both the comma text and the raw words, and every read and write walks
// it the same way.
std::array<double*, 6> SCPTsetPnts::fields() {
    return {&m_occupied_cool, &m_standby_cool, &m_unoccupied_cool,
            &m_occupied_heat, &m_standby_heat, &m_unoccupied_heat};
}

bool SCPTsetPnts::isReadName(const std::string& name) const {
    // Difference names are read names but not write names, so a write under one of them goes
    // through the switch to raw.
    return isOneOf(kDifferenceNames, name) || isOneOf(kReadNames, name);
}

bool SCPTsetPnts::isWriteName(const std::string& name) const {
    return isOneOf(kWriteNames, name);
}

void SCPTsetPnts::readFormatted(ErrorScope& scope) {
    if (isOneOf(kDifferenceNames, m_FormatName))
        readDifference(scope);
    else
        readSetpoints(scope);
}

void SCPTsetPnts::readDifference(ErrorScope& scope) {
    // Any comma means the text is a list rather than a single difference.
    if (countDelimiters(vIN.str(), ',', kSetpoints) > 0) {
        scope.step(kLabelDifference, [&] { writeLog(lineOf(".ReadNV") + kUnsupportedFormatTail); });
        return;
    }
    scope.step(kLabelDifference, [&] {
        m_occupied_cool = platform::runtime::toNumber(vIN.str());
        // One difference is no reading of the six setpoints.
        m_AllRead = false;
    });
}

void SCPTsetPnts::readSetpoints(ErrorScope& scope) {
    const std::string& text = vIN.str();
    // Exactly five commas are needed, for example "72,74,80,68,66,60". Any other count logs Data
    // Format Error and leaves all six values as they were.
    if (countDelimiters(text, ',', kSetpoints) != kSetpoints - 1) {
        scope.step(kLabelFormatted, [&] { writeLog(lineOf(".ReadNV") + kDataFormatErrorTail); });
        return;
    }
    std::size_t from = 0;
    for (double* field : fields()) {
        const auto comma = text.find(',', from);
        // With no comma left, the field runs to the end of the text.
        const std::string fieldText =
            text.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        scope.step(kLabelFormatted, [&] { *field = platform::runtime::leadingNumber(fieldText); });
        from = comma == std::string::npos ? text.size() : comma + 1;
    }
    m_ValueInSI = m_SI;
    m_AllRead = true;
}

// Six signed words, high byte first, in structure order.
void SCPTsetPnts::readRaw(ErrorScope& scope) {
    const std::string& text = vIN.str();
    // Twelve bytes need exactly eleven tabs.
    if (countDelimiters(text, kTab, 2 * kSetpoints) != 2 * kSetpoints - 1) {
        scope.step(kLabelFormatted, [&] { writeLog(lineOf(".ReadNV") + kDataFormatErrorTail); });
        return;
    }
    std::vector<std::uint8_t> bytes;
    bool allConverted = true;
    std::string rest = text;
    for (std::size_t i = 0; i < 2 * kSetpoints; ++i) {
        const auto split = splitAtFirst(rest, kTab);
        const std::string& field = split.first;
        std::uint8_t byte = 0;
        // A byte that fails to convert stays 0 and clears allConverted. The words are still built,
        // but a later raw write is refused.
        if (!scope.step(kLabelFormatted, [&] { byte = platform::runtime::textToByte(field); }))
            allConverted = false;
        bytes.push_back(byte);
        rest = split.second;
    }
    std::size_t i = 0;
    for (double* field : fields()) {
        *field = fromRawCount(signedWord(bytes[i], bytes[i + 1]));
        i += 2;
    }
    m_ValueInSI = false;
    m_AllRead = allConverted;
}

FormatSwitch SCPTsetPnts::readSwitch() const {
    // An unknown name is forced to the type name SCPTsetPnts rather than RAW. Because
    // parsesAfterSwitch is false, the new text is left for the next read.
    return {{">" + m_FormatName + kUnsupportedNameTail, dataLine(vIN.str()), kForceAttemptingLine},
            kTypeName};
}

void SCPTsetPnts::writeFormatted(ErrorScope& scope) {
    // The whole text is built and put in one step, so one value that fails to convert sends
    // nothing.
    scope.step(kLabelWrite, [&] {
        std::string vOut;
        for (double* field : fields()) {
            if (!vOut.empty())
                vOut.push_back(',');
            vOut += platform::runtime::numberToText(*field);
        }
        m_CP->setValue(vOut);
    });
}

// All six go in one raw text, so they must all have come from the device:
// without a complete read the write is refused rather than sending zeros or
// stale values for the setpoints the user did not touch.
void SCPTsetPnts::writeRaw(ErrorScope& scope, int label) {
    if (!m_AllRead) {
        scope.step(label, [&] { writeLog(kNotAllReadLine); });
        return;
    }
    std::vector<std::uint8_t> bytes;
    const bool split = scope.step(label, [&] {
        for (double* field : fields()) {
            std::uint8_t high = 0;
            std::uint8_t low = 0;
            // The kind is Signed, so a count outside a signed 16-bit word raises Overflow and ends
            // the step before any byte is put.
            ValueToBytes(toRawCount(*field), high, low);
            bytes.push_back(high);
            bytes.push_back(low);
        }
    });
    if (split)
        putTracedRaw(scope, bytes, label);
    // else a setpoint the field cannot hold: nothing is sent
}

} // namespace points::cp
