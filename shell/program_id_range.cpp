/*
 * Builds the range of program IDs the plug-in looks for, taken from the first command entry or
 * from g_DevelopmentProgramId. It turns each model byte of that range into a candidate ID, asks
 * the template library which candidates it holds, and tests whether an ID read elsewhere belongs
 * to the plug-in.
 */
#include "shell/program_id_range.h"

#include "platform/lns/template_library.h"
#include "platform/runtime/hex_digit.h"
#include "shell/command_table.h"
#include "shell/m_main.h"
#include "shell/module_state.h"

#include <cctype>
#include <cstdio>

namespace shell {

ProgramIdRange NormalProgramIdRange() {
    ProgramIdRange range;
    range.prefix = SupportedCommands[0].ProgramId.substr(0, kPrefixLength);
    range.firstModel = kLowestModel;
    range.lastModel = kHighestModel;
    return range;
}

ProgramIdRange RegistrationProgramIdRange() {
    if (g_DevelopmentProgramId.size() != kProgramIdLength)
        return NormalProgramIdRange();
    ProgramIdRange range;
    range.prefix = g_DevelopmentProgramId.substr(0, kPrefixLength);
    // A 16-character development ID narrows the range to its own model: one ending in "42" gives
    // 0x42 as both first and last model.
    range.firstModel = range.lastModel = HexToLong(g_DevelopmentProgramId.substr(kPrefixLength));
    return range;
}

std::string ProgramIdCandidate(const std::string& prefix, int model) {
    char digits[3];
    // The mask keeps the output to two digits plus the terminator: model 0x3A gives "3A", and 300
    // gives "2C".
    std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned>(model) & 0xFFu);
    return prefix + digits;
}

std::vector<std::string> FindTemplateProgramIds(platform::lns::DeviceTemplates& templates,
                                                const ProgramIdRange& range, std::string& lastCandidate) {
    std::vector<std::string> found;
    for (int model = range.firstModel; model <= range.lastModel; ++model) {
        // After the loop this holds the range's last model, whose XIF file createTemplate looks
        // for; an empty range leaves it as it came.
        lastCandidate = ProgramIdCandidate(range.prefix, model);
        try {
            templates.ItemByProgramId(lastCandidate);
            found.push_back(lastCandidate);
        } catch (...) {
            // No template carries this one.
        }
    }
    return found;
}

bool IsPlugInProgramId(const std::string& programId, const ProgramIdRange& range) {
    if (programId.size() != kProgramIdLength || range.prefix.size() != kPrefixLength)
        return false;
    // Hexadecimal digits: a director may spell the development program ID in
    // lower case.
    for (std::size_t i = 0; i < kPrefixLength; ++i)
        if (std::toupper(static_cast<unsigned char>(programId[i])) !=
            std::toupper(static_cast<unsigned char>(range.prefix[i])))
            return false;
    const int model = platform::runtime::hexByteValue(programId[14], programId[15]);
    if (model < 0)
        return false;
    // Models 30 to 3F are accepted even for a one-model development range, so an ID in either set
    // passes.
    return (model >= kLowestModel && model <= kHighestModel) ||
           (model >= range.firstModel && model <= range.lastModel);
}

} // namespace shell
