/*
 * Tests how an object path is split into parts kept in shared state and how those parts are
 * resolved to network objects. SplitObjectPath fills shell::g_PathParts and returns how many parts
 * it kept. PathPart reads one part by a 1-based index, either whole or only the name after its
 * first colon. GetObjectByType walks the same parts for a numeric type code. A split must come
 * before PathPart or GetObjectByType, because both read whatever the last split left behind.
 */
#include "platform/automation/class_factory.h"
#include "platform/lns/lns.h"
#include "platform/runtime/platform_error.h"
#include "shell/lns_plugin_api.h"
#include "shell/module_state.h"
#include "shell/object_path.h"
#include "shell/plugin_identity.h"
#include "tests/support/demo/demo_device.h"
#include "tests/support/shell/plugin_fixture.h"
#include "tests/support/temp_root.h"

#include <gtest/gtest.h>

namespace {

using platform::automation::ObjectRef;
using shell::LNSPlugInAPI;

// Splitting stops at the first empty part. "/Sub1/Dev1" gives no parts because the first one is
// empty, and "Sub1//Dev1" keeps only "Sub1". A trailing "/" adds nothing. "Sub1/ /Dev1" stops
// after "Sub1", because the blank part is empty once its leading blank is dropped.
TEST(SplitObjectPath, PartsEndAtTheFirstEmptyOne) {
    struct Case {
        std::string path;
        std::vector<std::string> parts;
    } cases[] = {
        {"Sub1/Dev1", {"Sub1", "Dev1"}},
        {"Dev1", {"Dev1"}},
        {"", {}},
        {"/Sub1/Dev1", {}},
        {"Sub1//Dev1", {"Sub1"}},
        {"Sub1/Dev1/", {"Sub1", "Dev1"}},
        // The first part is taken as it is; later ones lose leading blanks,
        // and keep blanks only before a following "/".
        {" Sub1 / Dev1 ", {" Sub1 ", "Dev1"}},
        {"a / b /c", {"a ", "b ", "c"}},
        {"Floor:Sub1/Dev1", {"Floor:Sub1", "Dev1"}},
        {"Sub1/ /Dev1", {"Sub1"}},
    };
    // Cleared first so the opening case cannot see parts left by an earlier test.
    shell::g_PathParts.clear();
    for (const auto& c : cases) {
        // The count returned is the number of parts up to the first empty one, as a 16-bit value.
        EXPECT_EQ(shell::SplitObjectPath(c.path), static_cast<std::int16_t>(c.parts.size())) << c.path;
        for (std::size_t i = 0; i < c.parts.size(); ++i)
            EXPECT_EQ(shell::PathPart(static_cast<std::int16_t>(i + 1), false), c.parts[i]) << c.path;
        // Parts of an earlier, longer path are never read.
        EXPECT_EQ(shell::PathPart(static_cast<std::int16_t>(c.parts.size() + 1), false), "") << c.path;
        // Parts are numbered from 1, so index 0 is out of range and reads as "".
        EXPECT_EQ(shell::PathPart(0, false), "") << c.path;
    }
}

// With true, PathPart gives the text after the first colon, trimmed of blanks: "Floor: East "
// gives "East" and "a:b:c" gives "b:c". A part with no colon, or with nothing after its colon,
// comes back whole, so "East:" stays "East:".
TEST(PathPart, TheNameAfterAColon) {
    struct Case {
        std::string part;
        std::string afterColon;
    } cases[] = {{"Floor:East", "East"}, {"East:", "East:"}, {"Floor: East ", "East"},
                 {"East", "East"},       {"a:b:c", "b:c"},   {":East", "East"}};
    for (const auto& c : cases) {
        // Each case is one whole path, so part 1 is the full text; the first part keeps its
        // blanks.
        shell::SplitObjectPath(c.part);
        EXPECT_EQ(shell::PathPart(1, true), c.afterColon) << c.part;
        EXPECT_EQ(shell::PathPart(1, false), c.part) << c.part;
    }
}

// The members bring up a temporary root, the demo device and a plug-in process before the body
// runs. The body registers the automation classes and creates the API object by kProgId. It also
// keeps the name of the LonMark object at Item(2) of the demo device's interface, for use in
// paths.
class ObjectByTypeTest : public ::testing::Test {
  protected:
    ObjectByTypeTest() {
        shell::RegisterAutomationClasses();
        ref = platform::automation::CreateObject(shell::kProgId);
        api = ref.as<LNSPlugInAPI>();
        lonMarkName = demo.device()->Interface()->LonMarkObjects()->Item(2)->Name();
    }

    // Splits and then resolves, so each call sees only the path it is given.
    std::shared_ptr<platform::lns::LnsObject> resolve(const std::string& path, std::int16_t type) {
        shell::SplitObjectPath(path);
        return shell::GetObjectByType(type);
    }

    test_support::TempRoot root;
    test_support::DemoDevice demo;
    shell_test::PlugInProcess process;
    ObjectRef ref;
    LNSPlugInAPI* api = nullptr;
    std::string lonMarkName;
};

// No network name has been set, so every type code gives nothing, even for a path that resolves
// once a network is open.
TEST_F(ObjectByTypeTest, NothingBeforeANetworkIsOpen) {
    for (std::int16_t type : {1, 3, 4, 5, 7, 19, 28, 36})
        EXPECT_EQ(resolve("Subsystem 1/WSHP-1", type), nullptr) << type;
}

// Type 7 finds the device through a subsystem part and a device part. Paths with an extra leading
// part, or with "Area:"-style prefixes, still find WSHP-1. Type 28 needs a third part naming a
// LonMark object, and 19 gives the interface only when a third part is present. Types 1, 3 and 21
// ignore the path. Codes 9, 0, 53 and -1 give nothing.
TEST_F(ObjectByTypeTest, DevicesAndLonMarkObjectsByPath) {
    api->setNetworkName("WSHP Demo");
    struct Case {
        std::string path;
        std::int16_t type;
        std::string kind; // "" for nothing
        std::string name;
    } cases[] = {
        {"Subsystem 1/WSHP-1", 7, "AppDevice", "WSHP-1"},
        {"Site/Subsystem 1/WSHP-1", 7, "AppDevice", "WSHP-1"},
        {"Area:Subsystem 1/Unit:WSHP-1", 7, "AppDevice", "WSHP-1"},
        {"WSHP-1", 7, "", ""},
        {"/Subsystem 1/WSHP-1", 7, "", ""},
        {"Subsystem 1//WSHP-1", 7, "", ""},
        {"Subsystem 1/WSHP-9", 7, "", ""},
        {"Subsystem 9/WSHP-1", 7, "", ""},
        {"Subsystem 1/WSHP-1/" + lonMarkName, 28, "LonMarkObject", lonMarkName},
        {"Subsystem 1/WSHP-1/No Such Object", 28, "", ""},
        {"Subsystem 1/WSHP-1", 28, "", ""},
        {"Subsystem 1/WSHP-1", 19, "", ""},
        {"Subsystem 1/WSHP-1/x", 19, "Interface", ""},
        {"Subsystem 1", 5, "Subsystem", "Subsystem 1"},
        {"Subsystem 1", 8, "AppDevices", ""},
        {"x", 1, "Network", ""},
        {"x", 3, "System", ""},
        {"x", 21, "TemplateLibrary", ""},
        {"Subsystem 1/WSHP-1", 9, "", ""},
        {"Subsystem 1/WSHP-1", 0, "", ""},
        {"Subsystem 1/WSHP-1", 53, "", ""},
        {"Subsystem 1/WSHP-1", -1, "", ""},
    };
    // An empty kind expects null. Otherwise the kind is checked, and the name is checked only for
    // devices, LonMark objects and subsystems.
    for (const auto& c : cases) {
        auto object = resolve(c.path, c.type);
        if (c.kind.empty()) {
            EXPECT_EQ(object, nullptr) << c.path << " as " << c.type;
            continue;
        }
        ASSERT_NE(object, nullptr) << c.path << " as " << c.type;
        EXPECT_EQ(std::string(object->objectKind()), c.kind) << c.path;
        if (auto device = std::dynamic_pointer_cast<platform::lns::AppDevice>(object)) {
            EXPECT_EQ(device->Name(), c.name);
        }
        if (auto lm = std::dynamic_pointer_cast<platform::lns::LonMarkObject>(object)) {
            EXPECT_EQ(lm->Name(), c.name);
        }
        if (auto subsystem = std::dynamic_pointer_cast<platform::lns::Subsystem>(object)) {
            EXPECT_EQ(subsystem->Name(), c.name);
        }
    }
}

// A fault on AppDevices.Item makes the lookup give null rather than throw. The second call
// succeeding shows the injected fault affected only the first call.
TEST_F(ObjectByTypeTest, AFailingStepGivesNothing) {
    api->setNetworkName("WSHP Demo");
    process.server().faults().raise("AppDevices.Item", "", 99, "injected");
    EXPECT_EQ(resolve("Subsystem 1/WSHP-1", 7), nullptr);
    EXPECT_NE(resolve("Subsystem 1/WSHP-1", 7), nullptr);
}

// Command 13 with type 7 resolves the path and passes the device on. A path that does not resolve
// raises PlatformError 20005, and nothing more is recorded.
TEST_F(ObjectByTypeTest, ConfigureHandsTheDeviceToTheMainWindow) {
    api->setNetworkName("WSHP Demo");
    api->SendCommand(13, 7, "Subsystem 1/WSHP-1");
    EXPECT_EQ(shell_test::record().devices, std::vector<std::string>{"WSHP-1"});
    try {
        api->SendCommand(13, 7, "Subsystem 1/Nowhere");
        FAIL() << "no error";
    } catch (const platform::runtime::PlatformError& e) {
        EXPECT_EQ(e.number, 20005);
    }
    EXPECT_EQ(shell_test::record().devices.size(), 1u);
}

} // namespace
