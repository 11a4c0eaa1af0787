#pragma once
// The program IDs of the plug-in's device templates: a 14-character prefix
// and a range of model bytes.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace platform::lns {
class DeviceTemplates;
}

namespace shell {

// 16 hexadecimal digits: a 14-character prefix, then the model byte.
inline constexpr std::size_t kProgramIdLength = 16;
inline constexpr std::size_t kPrefixLength = 14;
// The model bytes of the devices the plug-in serves.
inline constexpr int kLowestModel = 0x30;
inline constexpr int kHighestModel = 0x3F;

struct ProgramIdRange {
    std::string prefix;
    int firstModel = kLowestModel;
    int lastModel = kHighestModel;
};

// The first entry's prefix with the models 30 to 3F hexadecimal.
ProgramIdRange NormalProgramIdRange();
// For registration: the one program ID g_DevelopmentProgramId names when it
// holds 16 characters (its last two read with HexToLong, whose error passes
// to the caller), else the normal range.
ProgramIdRange RegistrationProgramIdRange();

// The prefix and the model byte as two upper-case hexadecimal digits.
std::string ProgramIdCandidate(const std::string& prefix, int model);

// The candidates that ItemByProgramId finds, in rising model order; a look-up
// that raises counts as not found. lastCandidate gets the last one built.
std::vector<std::string> FindTemplateProgramIds(platform::lns::DeviceTemplates& templates,
                                                const ProgramIdRange& range, std::string& lastCandidate);

// Whether a program ID may be taken for the range: its first 14 characters
// are the prefix and its model byte lies in the range or in 30 to 3F
// hexadecimal (what the XIF search and the file dialog accept).
bool IsPlugInProgramId(const std::string& programId, const ProgramIdRange& range);

} // namespace shell
