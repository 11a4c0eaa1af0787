// The demo network as seeding leaves it, and seeding's refusals.

#include "demo/demo_points.h"
#include "demo/seed_demo.h"
#include "platform/lns/lns.h"
#include "platform/runtime/platform_error.h"
#include "platform/runtime/platform_root.h"
#include "tests/support/demo/demo_device.h"
#include "tests/support/temp_root.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace platform::lns;
using demo::DemoPoint;
using platform::runtime::PlatformError;

// A point with no owner variable belongs to the LonMark object at objectIndex; otherwise it
// belongs to the named network variable's config properties.
std::shared_ptr<ConfigProperty> property(AppDevice& device, const DemoPoint& point) {
    auto iface = device.Interface();
    auto properties = point.ownerVariable.empty()
                          ? iface->LonMarkObjects()->Item(point.objectIndex)->ConfigProperties()
                          : iface->NetworkVariables()->Item(point.ownerVariable)->ConfigProperties();
    return properties->Item(point.deviceName);
}

// Every point's type, size, format, bytes and value text, one line each.
std::string snapshot(AppDevice& device) {
    std::ostringstream out;
    auto iface = device.Interface();
    // Follows demoPoints' order, so two snapshots compare line by line.
    for (const auto& point : demo::demoPoints()) {
        out << point.member << ' ';
        if (point.kind == DemoPoint::Kind::NetworkVariable) {
            auto nv = iface->NetworkVariables()->Item(point.deviceName);
            out << nv->TypeName() << ' ' << nv->Size() << ' ' << nv->FormatName() << ' ' << nv->Value();
        } else {
            auto cp = property(device, point);
            out << cp->LonMarkType() << ' ' << cp->Size() << ' ' << cp->FormatName() << ' ' << cp->Value();
        }
        out << '\n';
    }
    return out.str();
}

// The seeded device must carry the demo program ID, Neuron ID and template, be online with
// commission status 0, and the system must be on-net.
TEST(DemoSeeding, DeviceIsCommissionedOnlineAndImportedFromTheXif) {
    test_support::DemoDevice demo;
    auto device = demo.device();
    EXPECT_EQ(device->ProgramId(), demo::kDemoProgramId);
    EXPECT_EQ(device->State(), kStateOnline);
    EXPECT_EQ(device->CommissionStatus(), 0);
    EXPECT_EQ(device->NeuronId(), demo::kDemoNeuronId);
    EXPECT_EQ(device->DeviceTemplate()->Name(), demo::kDemoTemplateName);
    EXPECT_EQ(demo.system()->ManagementMode(), kManagementOnNet);

    auto objects = device->Interface()->LonMarkObjects();
    // Three LonMark objects in this order, 42 network variables, and two config properties on the
    // object at index 1.
    ASSERT_EQ(objects->Count(), 3);
    EXPECT_EQ(objects->Item(0)->Name(), "Virtual");
    EXPECT_EQ(objects->Item(1)->Name(), "Node");
    EXPECT_EQ(objects->Item(2)->Name(), "WSHP");
    EXPECT_EQ(device->Interface()->NetworkVariables()->Count(), 42);
    EXPECT_EQ(objects->Item(1)->ConfigProperties()->Count(), 2);

    // The XIF file and its .XFB lie in the system's XIF folder; the converter
    // is where the plug-in starts it.
    fs::path lonWorks = platform::runtime::lonWorksFolder();
    EXPECT_TRUE(fs::exists(lonWorks / "import" / "KorrinVTU_WSHP.XIF"));
    EXPECT_TRUE(fs::exists(lonWorks / "import" / "KorrinVTU_WSHP.XFB"));
    EXPECT_TRUE(fs::exists(lonWorks / "bin" / "XIF32BIN"));
    EXPECT_NE(demo.system()->XifFolder().find("import"), std::string::npos);
}

// All 77 demo points must match their table entry for type, size, format and raw bytes, and each
// value must format without throwing.
TEST(DemoSeeding, AllPointsHaveTypeSizeFormatAndValue) {
    test_support::DemoDevice demo;
    auto& device = *demo.device();
    auto iface = device.Interface();
    ASSERT_EQ(demo::demoPoints().size(), 77u);
    for (const auto& point : demo::demoPoints()) {
        SCOPED_TRACE(point.member);
        if (point.kind == DemoPoint::Kind::NetworkVariable) {
            auto nv = iface->NetworkVariables()->Item(point.deviceName);
            EXPECT_EQ(nv->TypeName(), point.typeName);
            EXPECT_EQ(nv->Size(), point.size);
            // rfind at position 0 is a prefix test: a variable is an output exactly when its
            // member name starts with "nvo".
            EXPECT_EQ(nv->IsOutput(), point.member.rfind("nvo", 0) == 0);
            EXPECT_EQ(nv->FormatName(), point.formatName);
            EXPECT_EQ(nv->rawValue(), point.value);
            EXPECT_NO_THROW(nv->Value());
        } else {
            auto cp = property(device, point);
            EXPECT_EQ(cp->LonMarkType(), point.typeName);
            EXPECT_EQ(cp->Size(), point.size);
            EXPECT_EQ(cp->FormatName(), point.formatName);
            EXPECT_EQ(cp->rawValue(), point.value);
            EXPECT_NO_THROW(cp->Value());
        }
    }
}

// The seeded values show a cooling unit at 72 degrees with the fan at full speed.
TEST(DemoSeeding, ShowsARunningUnit) {
    test_support::DemoDevice demo;
    auto nvs = demo.device()->Interface()->NetworkVariables();
    auto wshp = demo.device()->Interface()->LonMarkObjects()->Item(2)->ConfigProperties();
    EXPECT_EQ(nvs->Item("nvoSpaceTemp")->Value(), "72.00");
    EXPECT_EQ(nvs->Item("nvoFanSpeed")->Value(), "100.0 1");
    // Prefix test, the same as for the member names above.
    EXPECT_EQ(nvs->Item("nvoUnitStatus")->Value().rfind("HVAC_COOL,", 0), 0u);
    // Six setpoints between 70 and 78 F.
    std::istringstream setpoints(wshp->Item("SCPTsetPnts")->Value());
    std::string field;
    int count = 0;
    while (std::getline(setpoints, field, ',')) {
        ++count;
        double value = std::stod(field);
        // The 0.05 margins let values formatted with rounding at 70 or 78 pass.
        EXPECT_GE(value, 69.95) << field;
        EXPECT_LE(value, 78.05) << field;
    }
    EXPECT_EQ(count, 6);
    EXPECT_EQ(wshp->Item("SCPTlocation")->Value(), "Building A - Floor 2 - Rm 214");
}

// Seeding an existing demo network must report AlreadyThere and leave values and object counts as
// they were.
TEST(DemoSeeding, SeedingAgainChangesNothing) {
    test_support::DemoDevice demo;
    auto nv = demo.device()->Interface()->NetworkVariables()->Item("nviSetpoint");
    // Changed before the snapshot, so a reseeding that rewrote values would show in the
    // comparison.
    nv->setValue(std::string("75"));
    std::string before = snapshot(*demo.device());

    EXPECT_EQ(demo::seedDemoNetwork(*demo.server()), demo::SeedResult::AlreadyThere);
    EXPECT_EQ(snapshot(*demo.device()), before);
    EXPECT_EQ(demo.server()->Networks()->Count(), 1);
    EXPECT_EQ(demo.system()->Subsystems()->Count(), 1);
    EXPECT_EQ(demo.system()->Subsystems()->Item(1)->AppDevices()->Count(), 1);
    EXPECT_EQ(demo.system()->TemplateLibrary()->DeviceTemplates()->Count(), 1);
}

// The converter option is pointed at a path that does not exist; seeding must raise
// kErrSeedFailed.
TEST(DemoSeeding, WithoutAConverterNothingIsCreated) {
    test_support::TempRoot root;
    platform::runtime::ensurePlatformFolders();
    auto server = LcaObjectServer::create();
    server->Open();
    demo::SeedOptions options;
    options.converter = root.path() / "no-such-converter";
    try {
        demo::seedDemoNetwork(*server, options);
        FAIL() << "seeded without a converter";
    } catch (const PlatformError& e) {
        EXPECT_EQ(e.number, demo::kErrSeedFailed);
    }
    // A failed seeding must leave no demo network behind.
    EXPECT_FALSE(server->hasNetwork(demo::kDemoNetworkName));
}

} // namespace
