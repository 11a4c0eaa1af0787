// The converter refuses at once what the .XFB reader would refuse later, and
// whatever it accepts the reader takes: numbers that do not fit are refused
// with their line, never cut down to ones that do.

#include "platform/lns/xfb/xfb_file.h"
#include "platform/runtime/platform_error.h"
#include "tests/tools/xif32bin/sample_xif.h"
#include "tools/xif32bin/xif_parser.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    auto at = text.find(from);
    if (at == std::string::npos)
        throw std::runtime_error("sample lacks " + from);
    return text.replace(at, from.size(), to);
}

const std::string kThermostat = xif_samples::kThermostat;

// A device with `blocks` functional blocks and one user property of `size`
// bytes on each of them.
std::string blockProperties(int blocks, int size) {
    return "File: tiny.xif\r\n\r\n90:00:01:06:00:03:85:0A\r\n1 2 3\r\n*\r\n\"&3.4@0[" +
           std::to_string(blocks) + "]Block\r\n\r\nFILE template 0 2\r\n\"1,0~" + std::to_string(blocks - 1) +
           ",3\\x80,7," + std::to_string(size) + ";\r\n\r\nTYPES\r\nUCPT 3 7 UCPTbig UCPT_Byte\r\n";
}

// The setpoint input made a user type of `bytes` bytes.
std::string setpointOfBytes(int bytes) {
    return replaced(kThermostat, "105 *   1\r\n2 0 0 1 0", "0 *   1\r\n0 0 0 0 " + std::to_string(bytes));
}

struct LimitCase {
    const char* label;
    std::string text;
    bool accepted;
    int line;            // the line a refusal names
    const char* message; // a piece of the refusal
};

std::vector<LimitCase> limitCases() {
    return {
        {"the thermostat as it is", kThermostat, true, 0, ""},
        {"a value of the largest size", setpointOfBytes(4096), true, 0, ""},
        {"the largest array of blocks with small properties", blockProperties(4096, 1), true, 0, ""},
        // Counts and indices beyond 32 bits are not read as their low bits.
        {"declared variables beyond 32 bits", replaced(kThermostat, "2 15 0 3 1 3", "2 15 0 4294967299 1 3"),
         false, 5, "number of network variables"},
        {"type index beyond 32 bits",
         replaced(kThermostat, "105 *   1\r\n2 0 0 1 0", "4294967401 *   1\r\n2 0 0 1 0"), false, 19,
         "type index"},
        {"bit offset at the top of the range",
         replaced(kThermostat, "105 *   1\r\n2 0 0 1 0", "0 *   1\r\n3 9223372036854775807 1 0 0"), false, 20,
         "bit field"},
        {"TYPES index beyond 32 bits",
         replaced(kThermostat, "UCPT 3 7 UCPTmodel", "UCPT 3 4294967303 UCPTmodel"), false, 0,
         "index of a TYPES line"},
        // What the reader refuses.
        {"a value one byte too large", setpointOfBytes(4097), false, 20, "4096"},
        {"a property one byte too large", blockProperties(1, 4097), false, 0, "bad size"},
        {"two variables of one name", replaced(kThermostat, "VAR nvoSpaceTemp 1", "VAR nviSetpoint 1"), false,
         21, "declared already"},
        {"a property of a standard type the converter does not know",
         replaced(kThermostat, "1,1~2,0\\x80,52,2,2", "1,1~2,0\\x80,999,2,2"), false, 0, "no standard type"},
        {"a block property on a device without blocks",
         replaced(kThermostat, "@0NodeObject,20001[2Thermostat", ""), false, 0, "functional block 1"},
        {"a functional block without a name", replaced(kThermostat, "20001[2Thermostat", "20001"), false, 11,
         "has no name"},
        // Hundreds of megabytes from a few bytes of text.
        {"thousands of large properties", blockProperties(4096, 4096), false, 0, "would be larger"},
    };
}

TEST(XifLimits, RefusedWithTheirLineOrAcceptedByTheXfbReader) {
    for (const auto& c : limitCases()) {
        SCOPED_TRACE(c.label);
        try {
            const auto iface = xif32bin::parseXif(c.text, "limits.XIF");
            EXPECT_TRUE(c.accepted) << "accepted";
            const std::string xfb = platform::lns::xfb::formatXfb(iface);
            EXPECT_LE(xfb.size(), platform::lns::xfb::kMaxFileSize);
            EXPECT_NO_THROW(platform::lns::xfb::parseXfb(xfb, "limits.XFB"));
        } catch (const xif32bin::XifError& e) {
            EXPECT_FALSE(c.accepted) << e.what();
            if (c.line != 0) {
                EXPECT_EQ(e.line(), c.line) << e.what();
            }
            EXPECT_NE(e.message().find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(XifLimits, OutsideTextInAMessageIsShownOnceShortAndEscaped) {
    const std::string garbage = "\x1b[2J" + std::string(100000, 'A');
    try {
        xif32bin::parseXif(replaced(kThermostat, "VAR nvoSpaceTemp 1 0 0 0", garbage), "limits.XIF");
        ADD_FAILURE() << "accepted";
    } catch (const xif32bin::XifError& e) {
        const std::string message = e.what();
        EXPECT_EQ(message.find('\x1b'), std::string::npos);
        EXPECT_NE(message.find("\\x1B[2J"), std::string::npos) << message;
        EXPECT_LT(message.size(), 300u) << message;
    }
}

} // namespace
