#include "points/cp/scpt_set_pnts.h"

#include "platform/runtime/conversions.h"
#include "platform/runtime/log_sink.h"
#include "points/common/changed_flag.h"
#include "points/common/fahrenheit.h"
#include "points/common/format_names.h"
#include "points/common/point_reports.h"
#include "points/common/raw_text.h"
#include "points/common/unit_switch.h"
#include "points/cp/cp_raw_text.h"
#include "points/cp/cp_reports.h"

#include <vector>

namespace points::cp {

using platform::runtime::writeLog;

namespace {
constexpr const char* kClassName = "SCPTsetPnts";
constexpr const char* kTypeName = "SCPTsetPnts";
constexpr const char* kReadWhere = "SCPTsetPnts.ReadNV";
constexpr const char* kWriteWhere = "SCPTsetPnts.WriteNV";
constexpr const char* kStrToNvPrefix = "SNVT_temp";
constexpr const char* kSetFormatTypeHead = "SCPTsetPnts.SetFormatType ";
constexpr const char* kHexToByteClass = "SNVT_temp_Setpoint";
constexpr const char* kForceAttemptingLine = "            Attempting to force to >SCPTsetPnts< FormatName...";
constexpr const char* kUnsupportedNameTail = "< is an unsupported Format";
constexpr const char* kNotAllReadLine =
    "SCPTsetPnts.WriteNV - Setpoints not read from the device, nothing written.";

// Accepted names are fixed texts, not built from the bound name.
constexpr std::array<const char*, 2> kDifferenceNames = {"SCPTsetPnts#US_diff",
                                                         "#0000000000000000[0].SCPTsetPnts#US_diff"};
constexpr std::array<const char*, 5> kReadNames = {"SCPTsetPnts#US", "SCPTsetPnts#SI", "SCPTsetPnts#US_LO",
                                                   "SCPTsetPnts#SI_LO", "SCPTsetPnts"};
constexpr std::array<const char*, 3> kWriteNames = {"SCPTsetPnts#US", "SCPTsetPnts#SI", "SCPTsetPnts"};

// Line labels.
constexpr int kLabelRead = 0;
constexpr int kLabelDifference = 30;
constexpr int kLabelFormatted = 40;
constexpr int kLabelWrite = 10;
constexpr UnitSwitchLabels kSetPntsToSi{13, 15, 17};
constexpr UnitSwitchLabels kSetPntsToUs{53, 55, 57};

constexpr std::size_t kSetpoints = 6;
constexpr double kRawPerDegree = 100.0;

template <std::size_t N> bool isOneOf(const std::array<const char*, N>& names, const std::string& name) {
    for (const char* n : names)
        if (name == n)
            return true;
    return false;
}
} // namespace

SCPTsetPnts::SCPTsetPnts()
    : TemperatureCp({kClassName, kSetFormatTypeHead, kHexToByteClass, kSetPntsToSi, kSetPntsToUs}) {}

std::array<double*, 6> SCPTsetPnts::fields() {
    return {&m_occupied_cool, &m_standby_cool, &m_unoccupied_cool,
            &m_occupied_heat, &m_standby_heat, &m_unoccupied_heat};
}

void SCPTsetPnts::ReadCP() {
    ClearChangedOnExit clear(m_Changed);
    ErrorScope scope(errorLineReporter(kReadWhere));
    scope.step(kLabelRead, [&] { m_FormatName = m_CP->FormatName(); });
    scope.step(kLabelRead, [&] { m_SI = isSiFormatName(m_CP->FormatName()); });
    scope.step(kLabelRead, [&] { vIN = m_CP->Value(); });
    if (isOneOf(kDifferenceNames, m_FormatName))
        readDifference(scope);
    else if (isOneOf(kReadNames, m_FormatName))
        readFormatted(scope);
    else if (isRawFormatName(m_FormatName))
        readRaw(scope);
    else
        forceToTypeName(scope);
}

void SCPTsetPnts::readDifference(ErrorScope& scope) {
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

void SCPTsetPnts::readFormatted(ErrorScope& scope) {
    const std::string& text = vIN.str();
    if (countDelimiters(text, ',', kSetpoints) != kSetpoints - 1) {
        scope.step(kLabelFormatted, [&] { writeLog(lineOf(".ReadNV") + kDataFormatErrorTail); });
        return;
    }
    std::size_t from = 0;
    for (double* field : fields()) {
        const auto comma = text.find(',', from);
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
        if (!scope.step(kLabelFormatted, [&] { byte = platform::runtime::textToByte(field); }))
            allConverted = false;
        bytes.push_back(byte);
        rest = split.second;
    }
    std::size_t i = 0;
    for (double* field : fields()) {
        *field = celsiusToFahrenheit(signedWord(bytes[i], bytes[i + 1]) / kRawPerDegree);
        i += 2;
    }
    m_ValueInSI = false;
    m_AllRead = allConverted;
}

void SCPTsetPnts::forceToTypeName(ErrorScope& scope) {
    const FormatSwitch toTypeName{
        {">" + m_FormatName + kUnsupportedNameTail, dataLine(vIN.str()), kForceAttemptingLine}, kTypeName};
    // The text under the new name is parsed by the next read.
    if (switchFormat(scope, m_CP, toTypeName, kLabelFormatted))
        scope.step(kLabelFormatted, [&] { vIN = m_CP->Value(); });
}

void SCPTsetPnts::WriteCP() {
    ClearChangedOnExit clear(m_Changed);
    if (!m_Changed)
        return;
    ErrorScope scope(errorLineReporter(kWriteWhere));
    scope.step(kLabelWrite, [&] { m_FormatName = m_CP->FormatName(); });
    if (isOneOf(kWriteNames, m_FormatName)) {
        scope.step(kLabelWrite, [&] {
            std::string vOut;
            for (double* field : fields()) {
                if (!vOut.empty())
                    vOut.push_back(',');
                vOut += platform::runtime::numberToText(*field);
            }
            m_CP->setValue(vOut);
        });
    } else if (isRawFormatName(m_FormatName)) {
        writeRaw(scope);
    } else {
        const FormatSwitch toRaw{
            rawSwitchLines(strToNvLine(kStrToNvPrefix, m_FormatName, vIN.str()), vIN.str()), kRawFormatName};
        if (switchFormat(scope, m_CP, toRaw, kLabelWrite))
            writeRaw(scope);
    }
}

// All six go in one raw text, so they must all have come from the device:
// without a complete read the write is refused rather than sending zeros or
// stale values for the setpoints the user did not touch.
void SCPTsetPnts::writeRaw(ErrorScope& scope) {
    if (!m_AllRead) {
        scope.step(kLabelWrite, [&] { writeLog(kNotAllReadLine); });
        return;
    }
    std::vector<std::uint8_t> bytes;
    const bool split = scope.step(kLabelWrite, [&] {
        for (double* field : fields()) {
            const double count =
                m_ValueInSI ? *field * kRawPerDegree : fahrenheitToCelsiusSteps(*field, kRawPerDegree);
            std::uint8_t high = 0;
            std::uint8_t low = 0;
            ValueToBytes(count, high, low);
            bytes.push_back(high);
            bytes.push_back(low);
        }
    });
    if (!split)
        return; // a setpoint the field cannot hold: nothing is sent
    std::string vOut;
    scope.step(kLabelWrite, [&] { vOut = tracedRawText(bytes, lineOf(".WriteNV - ")); });
    scope.step(kLabelWrite, [&] { m_CP->setValue(vOut); });
}

} // namespace points::cp
