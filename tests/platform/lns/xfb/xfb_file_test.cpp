/*
 * Tests the XFB text file that holds a device interface: writing one and reading it back, the
 * error for a missing file, and the located errors parseXfb raises for malformed records.
 * sampleInterface builds one interface with objects, network variables and config properties of
 * each owner kind. expectSame compares two interfaces field by field. In the cases, a file is a
 * header line of XFB and version 1, a PROGRAM_ID line, then tab-separated records. Every error
 * names the file in quotes and the line it stopped at.
 */
#include "platform/lns/xfb/xfb_file.h"
#include "platform/runtime/platform_error.h"
#include "tests/support/temp_root.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

using namespace platform::lns::xfb;
using platform::runtime::PlatformError;

DeviceInterface sampleInterface() {
    DeviceInterface iface;
    iface.programId = "80C4E15503040430";
    // The self-documentation text holds a tab, a backslash and double quotes, so the round trip
    // also covers how the file escapes them.
    iface.selfDoc = "&3.4@0NodeObject,20001WSHP;Unit\tcontroller\\with \"text\"";
    iface.lonMarkObjects = {{0, "Virtual", 0}, {1, "Node", 0}, {2, "WSHP", 20001}};
    iface.networkVariables = {
        {"nvoSpaceTemp", 0, Direction::Output, "SNVT_temp_p", 2, "@2|1;Space temperature"},
        {"nviOccManCmd", 1, Direction::Input, "SNVT_occupancy", 1, ""},
    };
    // One config property for each owner kind: a LonMark object by index, a network variable by
    // name, and the device itself, each with a default whose byte count equals its size.
    iface.configProperties = {
        {"UCPTlowTempProt", "UCPTtemp_p", 2, {CpOwner::Kind::LonMarkObject, 2, ""}, {0x00, 0x23}},
        {"SCPTbypassTime",
         "SCPTbypassTime",
         2,
         {CpOwner::Kind::NetworkVariable, 0, "nviOccManCmd"},
         {0x00, 0x78}},
        {"SCPTlocation", "SNVT_str_asc", 3, {CpOwner::Kind::Device, 0, ""}, {0x41, 0x0A, 0x00}},
    };
    return iface;
}

void expectSame(const DeviceInterface& a, const DeviceInterface& b) {
    EXPECT_EQ(a.programId, b.programId);
    EXPECT_EQ(a.selfDoc, b.selfDoc);
    // Sizes are asserted before each loop so the indexing stays in range; a failed ASSERT returns
    // only from this helper, not from the calling test.
    ASSERT_EQ(a.lonMarkObjects.size(), b.lonMarkObjects.size());
    for (std::size_t i = 0; i < a.lonMarkObjects.size(); ++i) {
        EXPECT_EQ(a.lonMarkObjects[i].index, b.lonMarkObjects[i].index);
        EXPECT_EQ(a.lonMarkObjects[i].name, b.lonMarkObjects[i].name);
        EXPECT_EQ(a.lonMarkObjects[i].profileKey, b.lonMarkObjects[i].profileKey);
    }
    ASSERT_EQ(a.networkVariables.size(), b.networkVariables.size());
    for (std::size_t i = 0; i < a.networkVariables.size(); ++i) {
        const auto &x = a.networkVariables[i], &y = b.networkVariables[i];
        EXPECT_EQ(x.name, y.name);
        EXPECT_EQ(x.index, y.index);
        EXPECT_EQ(x.direction, y.direction);
        EXPECT_EQ(x.typeName, y.typeName);
        EXPECT_EQ(x.size, y.size);
        EXPECT_EQ(x.selfDoc, y.selfDoc);
    }
    ASSERT_EQ(a.configProperties.size(), b.configProperties.size());
    for (std::size_t i = 0; i < a.configProperties.size(); ++i) {
        const auto &x = a.configProperties[i], &y = b.configProperties[i];
        EXPECT_EQ(x.typeName, y.typeName);
        EXPECT_EQ(x.lonMarkType, y.lonMarkType);
        EXPECT_EQ(x.size, y.size);
        EXPECT_EQ(x.owner, y.owner);
        EXPECT_EQ(x.defaultValue, y.defaultValue);
    }
}

TEST(XfbFile, WrittenFileReadsBackTheSameInterface) {
    test_support::TempRoot root;
    const auto path = root.path() / "device.XFB";
    writeXfbFile(path, sampleInterface());
    expectSame(readXfbFile(path), sampleInterface());
}

TEST(XfbFile, MissingFileRaisesFileNotFound) {
    test_support::TempRoot root;
    try {
        readXfbFile(root.path() / "absent.XFB");
        FAIL() << "no error";
    } catch (const PlatformError& e) {
        // The number 53 is raised, and the description names the missing file.
        EXPECT_EQ(e.number, 53);
        EXPECT_NE(e.description.find("absent.XFB"), std::string::npos);
    }
}

struct BadCase {
    const char* what;
    std::string text;
    int line;
};

TEST(XfbFile, MalformedRecordsNameFileAndLine) {
    const std::string head = "XFB\t1\nPROGRAM_ID\t80C4E15503040430\n";
    const std::vector<BadCase> cases = {
        {"empty file", "", 0},
        {"foreign header", "hello\n", 1},
        {"newer version", "XFB\t2\n", 1},
        {"short program ID", "XFB\t1\nPROGRAM_ID\t80C4\n", 2},
        {"no program ID", "XFB\t1\nSELFDOC\tx\n", 2},
        {"unknown record", head + "FOO\t1\n", 3},
        {"NV missing fields", head + "NV\t0\tnvoX\tOUT\tSNVT_temp_p\n", 3},
        {"NV bad direction", head + "NV\t0\tnvoX\tSIDEWAYS\tSNVT_temp_p\t2\t\n", 3},
        {"NV size not a number", head + "NV\t0\tnvoX\tOUT\tSNVT_temp_p\t2x\t\n", 3},
        {"NV size zero", head + "NV\t0\tnvoX\tOUT\tSNVT_temp_p\t0\t\n", 3},
        {"NV twice", head + "NV\t0\tnvoX\tOUT\tT\t2\t\nNV\t1\tnvoX\tOUT\tT\t2\t\n", 4},
        {"CP default size", head + "CP\tUCPTa\tUCPTtemp_p\t2\tDEVICE\t01\n", 3},
        {"CP bad byte", head + "CP\tUCPTa\tUCPTtemp_p\t2\tDEVICE\t01 G1\n", 3},
        {"CP bad owner", head + "CP\tUCPTa\tUCPTtemp_p\t2\tSOMEWHERE\t01 02\n", 3},
        {"CP owner NV not declared", head + "CP\tUCPTa\tUCPTtemp_p\t2\tNV:nviNone\t01 02\n", 3},
        {"CP owner object not declared", head + "CP\tUCPTa\tUCPTtemp_p\t2\tLMO:7\t01 02\n", 3},
        {"bad escape", head + "SELFDOC\ta\\qb\n", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            parseXfb(c.text, "demo.XFB");
            ADD_FAILURE() << "accepted";
        } catch (const PlatformError& e) {
            EXPECT_EQ(e.number, kErrBadXfb);
            // The file name must appear in double quotes, and the line as "line N:".
            EXPECT_NE(e.description.find("\"demo.XFB\""), std::string::npos) << e.description;
            EXPECT_NE(e.description.find("line " + std::to_string(c.line) + ":"), std::string::npos)
                << e.description;
        }
    }
}

TEST(XfbFile, AcceptsCrLfEmptyLinesAndZeroFilledDefault) {
    // CR LF endings, a blank line and a lower-case program ID are all accepted, and an empty
    // default field is filled with zeros up to the size, giving 0 0 for size 2.
    const auto iface = parseXfb(
        "XFB\t1\r\n\r\nPROGRAM_ID\t80c4e15503040430\r\nCP\tUCPTa\tUCPTtemp_p\t2\tDEVICE\t\r\n", "x.XFB");
    ASSERT_EQ(iface.configProperties.size(), 1u);
    EXPECT_EQ(iface.configProperties[0].defaultValue, (std::vector<std::uint8_t>{0, 0}));
}

} // namespace
