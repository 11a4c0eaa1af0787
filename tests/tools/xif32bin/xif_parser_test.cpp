// The XIF reader on the demo device's file, on another device's file and on
// files it must refuse.

#include "platform/lns/xfb/xfb_file.h"
#include "tests/tools/xif32bin/sample_xif.h"
#include "tools/xif32bin/xif_parser.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace {

using platform::lns::xfb::ConfigPropertyDef;
using platform::lns::xfb::CpOwner;
using platform::lns::xfb::DeviceInterface;
using platform::lns::xfb::Direction;
using platform::lns::xfb::NetworkVariableDef;

// The demo XIF in the source tree, read by path here both through readXifFile and as text that the
// cases below cut or patch.
const std::string kDemoXif = std::string(WSHP_SOURCE_DIR) + "/demo/KorrinVTU_WSHP.XIF";

// Reading in binary mode keeps the CRLF line ends that the "\r\n" patterns given to replaced()
// must match.
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Finds a network variable by name; a missing name throws with that name, so the test fails with a
// readable message instead of dereferencing end().
const NetworkVariableDef& nv(const DeviceInterface& iface, const std::string& name) {
    auto it = std::find_if(iface.networkVariables.begin(), iface.networkVariables.end(),
                           [&](const auto& v) { return v.name == name; });
    if (it == iface.networkVariables.end())
        throw std::runtime_error("no network variable " + name);
    return *it;
}

// Finds a configuration property by type name; when several share that type name, the first in
// file order is returned.
const ConfigPropertyDef& cp(const DeviceInterface& iface, const std::string& typeName) {
    auto it = std::find_if(iface.configProperties.begin(), iface.configProperties.end(),
                           [&](const auto& p) { return p.typeName == typeName; });
    if (it == iface.configProperties.end())
        throw std::runtime_error("no configuration property " + typeName);
    return *it;
}

// The demo file's three LonMark objects come in file order, WSHP at index 2; 24 of its 42
// variables are outputs, and two properties belong to object 1, the node object.
TEST(XifParserDemo, ReadsIdentityObjectsAndCounts) {
    auto iface = xif32bin::readXifFile(kDemoXif);
    EXPECT_EQ(iface.programId, "80C4E15503040430");
    // ASSERT ends the test before indexing a shorter list.
    ASSERT_EQ(iface.lonMarkObjects.size(), 3u);
    EXPECT_EQ(iface.lonMarkObjects[0].name, "Virtual");
    EXPECT_EQ(iface.lonMarkObjects[1].name, "Node");
    EXPECT_EQ(iface.lonMarkObjects[2].name, "WSHP");
    EXPECT_EQ(iface.lonMarkObjects[2].index, 2);
    EXPECT_EQ(iface.networkVariables.size(), 42u);
    EXPECT_EQ(iface.configProperties.size(), 35u);
    auto outputs = std::count_if(iface.networkVariables.begin(), iface.networkVariables.end(),
                                 [](const auto& v) { return v.direction == Direction::Output; });
    EXPECT_EQ(outputs, 24);
    auto onNode =
        std::count_if(iface.configProperties.begin(), iface.configProperties.end(), [](const auto& p) {
            return p.owner.kind == CpOwner::Kind::LonMarkObject && p.owner.objectIndex == 1;
        });
    EXPECT_EQ(onNode, 2);
}

// Checks each listed variable's type name, byte size and direction, then each property's value
// type, size and owner, together with a default exactly size bytes long.
TEST(XifParserDemo, GivesTypesSizesAndOwners) {
    auto iface = xif32bin::readXifFile(kDemoXif);
    struct NvCase {
        const char* name;
        const char* type;
        int size;
        Direction direction;
    };
    for (const NvCase& c : std::initializer_list<NvCase>{
             {"nviSetpoint", "SNVT_temp_p", 2, Direction::Input},
             {"nvoKrnHPUnitStat", "UNVTkrnHPUnitStat", 1, Direction::Output},
             {"nvoHeatCoolAuto", "UNVTheatCoolAuto", 1, Direction::Output},
             {"nvoSetptShift", "SNVT_temp_setpt", 12, Direction::Output},
             {"nvoUnitStatus", "SNVT_hvac_status", 12, Direction::Output},
             {"nvoBinaryIn", "SNVT_state_64", 8, Direction::Output},
             {"nvoBinaryOut", "SNVT_state", 2, Direction::Output},
             {"nvoCurrentAlarm", "SNVT_str_asc", 31, Direction::Output},
             {"nviOccSchedule", "SNVT_tod_event", 4, Direction::Input},
             {"nviApplicMode", "SNVT_hvac_mode", 1, Direction::Input},
             {"nviComp2Starts", "SNVT_count", 2, Direction::Input},
         }) {
        SCOPED_TRACE(c.name);
        const auto& v = nv(iface, c.name);
        EXPECT_EQ(v.typeName, c.type);
        EXPECT_EQ(v.size, c.size);
        EXPECT_EQ(v.direction, c.direction);
    }

    struct CpCase {
        const char* type;
        const char* valueType;
        int size;
        CpOwner owner;
    };
    // CpOwner holds the kind, the object index and a variable name, which is empty for an owner
    // that is a LonMark object.
    CpOwner onWshp{CpOwner::Kind::LonMarkObject, 2, {}};
    for (const CpCase& c : std::initializer_list<CpCase>{
             {"SCPTsetPnts", "SNVT_temp_setpt", 12, onWshp},
             {"SCPTdevMajVer", "UCPT_Byte", 1, {CpOwner::Kind::LonMarkObject, 1, {}}},
             {"SCPTbypassTime", "SNVT_time_min", 2, {CpOwner::Kind::NetworkVariable, 0, "nviOccManCmd"}},
             {"SCPTlocation", "SNVT_str_asc", 31, onWshp},
             {"UCPTlowTempProt", "UCPTtemp_p", 2, onWshp},
             {"UCPTunOccDiff", "UCPTtemp_Dif_p", 2, onWshp},
             {"UCPTlowPresAlmDly", "SNVT_time_sec", 2, onWshp},
             {"UCPTbrownoutRef", "UCPTulong", 2, onWshp},
         }) {
        SCOPED_TRACE(c.type);
        const auto& p = cp(iface, c.type);
        EXPECT_EQ(p.lonMarkType, c.valueType);
        EXPECT_EQ(p.size, c.size);
        EXPECT_EQ(p.owner, c.owner);
        EXPECT_EQ(p.defaultValue.size(), static_cast<std::size_t>(c.size));
    }
    // Defaults come from the value file, and the constant ones from readOnly.
    EXPECT_EQ(cp(iface, "UCPTbrownoutRef").defaultValue, (std::vector<std::uint8_t>{3, 82}));
    // SCPTdevMinVer is a one-byte property whose default, 14, is taken from readOnly.
    EXPECT_EQ(cp(iface, "SCPTdevMinVer").defaultValue, (std::vector<std::uint8_t>{14}));
}

// formatXfb followed by parseXfb must keep the program ID, both counts and every property's
// default bytes in the same order.
TEST(XifParserDemo, SurvivesTheXfbRoundTrip) {
    auto iface = xif32bin::readXifFile(kDemoXif);
    auto back = platform::lns::xfb::parseXfb(platform::lns::xfb::formatXfb(iface), "demo.XFB");
    EXPECT_EQ(back.programId, iface.programId);
    ASSERT_EQ(back.networkVariables.size(), iface.networkVariables.size());
    ASSERT_EQ(back.configProperties.size(), iface.configProperties.size());
    for (std::size_t i = 0; i < iface.configProperties.size(); ++i)
        EXPECT_EQ(back.configProperties[i].defaultValue, iface.configProperties[i].defaultValue);
}

TEST(XifParserOtherDevice, ReadsTagsArraysConfigVariablesAndSkipsUnknownSections) {
    std::vector<std::string> notes;
    // sink is static, so the lambda reaches the notes without capturing anything; it points at
    // this test's local vector.
    static std::vector<std::string>* sink = nullptr;
    sink = &notes;
    auto iface = xif32bin::parseXif(xif_samples::kThermostat, "demotherm.xif",
                                    [](const std::string& n) { sink->push_back(n); });
    EXPECT_EQ(iface.programId, "900001060003850A");
    EXPECT_EQ(iface.selfDoc, "&3.4@0NodeObject,20001[2Thermostat;Demo thermostat with two points");
    ASSERT_EQ(iface.lonMarkObjects.size(), 3u);
    // "[2Thermostat" in the self-documentation declares an array of two blocks; they follow the
    // node object as two objects named with their element index.
    EXPECT_EQ(iface.lonMarkObjects[1].name, "Thermostat[0]");
    EXPECT_EQ(iface.lonMarkObjects[2].profileKey, 20001);
    ASSERT_EQ(iface.networkVariables.size(), 3u);
    EXPECT_EQ(nv(iface, "nvoSpaceTemp").direction, Direction::Output);
    EXPECT_EQ(nv(iface, "nciMaxSendT").typeName, "SNVT_time_sec");

    // One value per block for the array-of-values property, the constant
    // device property from readOnly, the configuration variable's from NVVAL.
    ASSERT_EQ(iface.configProperties.size(), 4u);
    // The array-of-values property yields one property for each block: objects 1 and 2, with
    // big-endian defaults 0x000A = 10 and 0x0014 = 20.
    EXPECT_EQ(iface.configProperties[0].typeName, "SCPTminSendTime");
    EXPECT_EQ(iface.configProperties[0].owner.objectIndex, 1);
    EXPECT_EQ(iface.configProperties[0].defaultValue, (std::vector<std::uint8_t>{0x00, 0x0A}));
    EXPECT_EQ(iface.configProperties[1].owner.objectIndex, 2);
    EXPECT_EQ(iface.configProperties[1].defaultValue, (std::vector<std::uint8_t>{0x00, 0x14}));
    EXPECT_EQ(iface.configProperties[2].typeName, "UCPTmodel");
    EXPECT_EQ(iface.configProperties[2].owner.kind, CpOwner::Kind::Device);
    EXPECT_EQ(iface.configProperties[2].defaultValue, (std::vector<std::uint8_t>{0x2A}));
    EXPECT_EQ(iface.configProperties[3].typeName, "SCPTmaxSendTime");
    EXPECT_EQ(iface.configProperties[3].owner.variableName, "nvoSpaceTemp");
    // The configuration variable's default 0x0258 = 600 comes from NVVAL, and the owner is given
    // by the variable's name.
    EXPECT_EQ(iface.configProperties[3].defaultValue, (std::vector<std::uint8_t>{0x02, 0x58}));

    // Exactly one note is expected, and it names the unknown section SOMETHING that the parser
    // skipped.
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].find("SOMETHING"), std::string::npos);
}

// Each broken file: where the text is cut or changed, the line the error
// must name and a piece of its message.
struct BrokenCase {
    const char* label;
    std::string text;
    // 0 when the case leaves the line unchecked, as for faults found only once the whole file is
    // read.
    int line;
    const char* message;
};

// getline strips only the '\n', so each line keeps its '\r' and is joined back with "\n"; the
// result is byte for byte the first count lines, or the whole file if it has fewer.
std::string demoLines(int count) {
    std::istringstream in(readText(kDemoXif));
    std::string out, line;
    for (int i = 0; i < count && std::getline(in, line); ++i)
        out += line + "\n";
    return out;
}

// Throws when the pattern is absent, so a change in the sample fails loudly instead of quietly
// testing unchanged text.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    auto at = text.find(from);
    if (at == std::string::npos)
        throw std::runtime_error("sample lacks " + from);
    return text.replace(at, from.size(), to);
}

std::vector<BrokenCase> brokenCases() {
    const std::string demo = readText(kDemoXif);
    return {
        {"empty", "", 0, "empty"},
        {"header only", demoLines(3), 3, "program ID"},
        {"cut in the node lines", demoLines(7), 7, "node lines"},
        {"cut inside a VAR record", demoLines(17), 17, "VAR nvoSpaceTemp"},
        {"cut between VAR records", demoLines(24), 6, "declares 42 network variables, the file holds 2"},
        {"program ID with seven octets", replaced(demo, "80:C4:E1:55:03:04:04:30", "80:C4:E1:55:03:04:04"), 5,
         "program ID"},
        {"program ID not hexadecimal", replaced(demo, "80:C4:E1:55:03:04:04:30", "80:C4:E1:5G:03:04:04:30"),
         5, "program ID"},
        {"VAR line without its numbers", replaced(demo, "VAR nvoEWT 3 0 0 0", "VAR nvoEWT 3"), 30,
         "needs a name, an index and three numbers"},
        {"VAR attribute line too short",
         replaced(demo, "VAR nvoEWT 3 0 0 0\r\n0 1 63 1 2 1 0 1 0 1 0 0 0",
                  "VAR nvoEWT 3 0 0 0\r\n0 1 63 1 2 1 0"),
         31, "13 numbers"},
        {"field descriptor too short",
         replaced(demo,
                  "VAR nvoEWT 3 0 0 0\r\n0 1 63 1 2 1 0 1 0 1 0 0 0\r\n"
                  "\"@2#4;Entering water temperature\r\n105 *   1\r\n2 0 0 1 0",
                  "VAR nvoEWT 3 0 0 0\r\n0 1 63 1 2 1 0 1 0 1 0 0 0\r\n"
                  "\"@2#4;Entering water temperature\r\n105 *   1\r\n2 0 0"),
         34, "field descriptor"},
        {"type and fields disagree",
         replaced(demo, "\"@2#4;Entering water temperature\r\n105 *   1\r\n2 0 0 1 0",
                  "\"@2#4;Entering water temperature\r\n105 *   1\r\n1 0 0 1 0"),
         33, "SNVT_temp_p has 2 bytes"},
        {"absurd array size", replaced(demo, "VAR nvoEWT 3 0 0 0", "VAR nvoEWT 3 0 0 99999999999"), 30,
         "bad array size"},
        {"absurd block array", replaced(demo, "20001WSHP", "20001[999999999WSHP"), 12, "bad size"},
        {"profile number beyond range", replaced(demo, "20001WSHP", "200019999999999999999WSHP"), 12,
         "bad profile number"},
        {"form feed between records", replaced(demo, "VAR nvoEWT 3 0 0 0", "\f\r\nVAR nvoEWT 3 0 0 0"), 30,
         "unexpected blank"},
        {"index out of order", replaced(demo, "VAR nvoEWT 3 0 0 0", "VAR nvoEWT 4 0 0 0"), 30, "expected 3"},
        {"user type not named", replaced(demo, "UCPT 4 6 UCPTlowTempProt UCPTtemp_p\r\n", ""), 0, "TYPES"},
        {"value file too short", replaced(demo, "\t\\x00 \\x00 \\x00\r\n", ""), 0, "value file holds"},
        {"garbage between records", replaced(demo, "VAR nvoEWT 3 0 0 0", "nonsense\r\nVAR nvoEWT 3 0 0 0"),
         30, "unexpected text"},
    };
}

// Each case must throw XifError whose fileName() and what() both name "broken.XIF"; the line is
// compared only when the case gives one.
TEST(XifParserBroken, RefusesWithFileAndLine) {
    for (const auto& c : brokenCases()) {
        SCOPED_TRACE(c.label);
        try {
            xif32bin::parseXif(c.text, "broken.XIF");
            // Reached only when parseXif returned, that is, when the broken text was accepted.
            ADD_FAILURE() << "accepted";
        } catch (const xif32bin::XifError& e) {
            EXPECT_EQ(e.fileName(), "broken.XIF");
            if (c.line != 0) {
                EXPECT_EQ(e.line(), c.line) << e.what();
            }
            // message() is searched rather than what(), so the expected piece must come from the
            // message itself and not from its file-and-line prefix.
            EXPECT_NE(e.message().find(c.message), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("broken.XIF"), std::string::npos);
        }
    }
}

} // namespace
