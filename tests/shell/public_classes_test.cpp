// Every public class is creatable through the class factory by its name and
// gives a working object: a client in the director's process binds a point
// class to a point of the demo device and reads and writes it, and binds and
// reads the device model. The classes' private helpers stay out of reach.

#include "device/vantorx_wshp.h"
#include "platform/automation/class_factory.h"
#include "platform/runtime/platform_error.h"
#include "platform/ui/scripted_message_boxes.h"
#include "points/nv/snvt_lev_percent.h"
#include "points/nv/snvt_time_min.h"
#include "points/nv/snvt_time_sec.h"
#include "shell/lns_plugin_api.h"
#include "shell/plugin_identity.h"
#include "shell/public_classes.h"
#include "tests/support/demo/demo_device.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

using platform::automation::CreateObject;
using platform::automation::ObjectRef;
using shell::ProgIdOf;

class PublicClassesTest : public ::testing::Test {
  protected:
    PublicClassesTest() { shell::RegisterAutomationClasses(); }

    platform::ui::ScriptedMessageBoxScope boxes;
    test_support::DemoDevice demo;
};

TEST_F(PublicClassesTest, EachNameCreatesAnObjectOfItsOwnClass) {
    // Each line of the table checks the object its ProgID makes; the
    // automation class is left out, its creation loads the main window.
    int checked = 0;
#define WSHP_PUBLIC_CLASS(scope, Class, clsid)                                                               \
    if (std::string(#Class) != "LNSPlugInAPI") {                                                             \
        ObjectRef object = CreateObject("vantorx_wshp_tq5m." #Class);                                        \
        EXPECT_NE(object.as<scope::Class>(), nullptr) << #Class;                                             \
        ++checked;                                                                                           \
    }
#include "shell/public_classes.def"
#undef WSHP_PUBLIC_CLASS
    EXPECT_EQ(checked, 1 + 16 + 11);
    EXPECT_EQ(ProgIdOf("LNSPlugInAPI"), shell::kProgId);
    ASSERT_NE(platform::automation::findClass(shell::kProgId), nullptr);
}

TEST_F(PublicClassesTest, EveryClassOfTheDevicesPointsIsCreatable) {
    // The device's points table names its classes with their family
    // ("nv::SNVT_temp_p"): each must be creatable by its bare name.
    std::set<std::string> classes;
#define WSHP_POINT(member, Class, kind, deviceName, objIdx, ownerVariable)                                   \
    {                                                                                                        \
        const std::string name = #Class;                                                                     \
        ObjectRef object = CreateObject(ProgIdOf(name.substr(name.find("::") + 2)));                         \
        EXPECT_NE(object.as<points::Class>(), nullptr) << name;                                              \
        classes.insert(name);                                                                                \
    }
#include "device/points.def"
#undef WSHP_POINT
    EXPECT_EQ(classes.size(), 24u);
}

TEST_F(PublicClassesTest, PrivateNamesAreNotCreatable) {
    for (const char* name : {"ValueToBytes", "HexToByte", "SetFormatType", "NvPoint", "CpPoint",
                             "FormattedCp", "TemperatureCp", "SharedObject"}) {
        try {
            CreateObject(ProgIdOf(name));
            ADD_FAILURE() << name << " was created";
        } catch (const platform::runtime::PlatformError& e) {
            EXPECT_EQ(e.number, 429) << name;
        }
    }
}

// The helpers a client must not reach are not members it can call.
template <class T>
concept ReachesSetFormatType = requires(T& point) {
    point.SetFormatType(true);
};
template <class T>
concept ReachesHexToByte = requires(const T& point) {
    point.HexToByte(std::string());
};
template <class T>
concept ReachesValueToBytes = requires(const T& point, std::uint8_t& byte) {
    point.ValueToBytes(1.0, byte, byte);
};
static_assert(!ReachesSetFormatType<points::cp::UCPTtemp_p>);
static_assert(!ReachesSetFormatType<points::nv::SNVT_temp_p>);
static_assert(!ReachesSetFormatType<points::nv::SNVT_temp_setpt>);
static_assert(!ReachesSetFormatType<points::cp::SCPTsetPnts>);
static_assert(!ReachesHexToByte<points::cp::UCPTulong>);
static_assert(!ReachesValueToBytes<points::cp::UCPTtemp_Dif_p>);

TEST_F(PublicClassesTest, ANetworkVariableClassCreatedByNameReadsAndWritesTheDevice) {
    ObjectRef created = CreateObject(ProgIdOf("SNVT_temp_p"));
    auto* setpoint = created.as<points::nv::SNVT_temp_p>();
    ASSERT_NE(setpoint, nullptr);
    setpoint->setDevice(demo.device());
    setpoint->setNvName("nviSetpoint");
    setpoint->ReadNV();
    // The demo unit holds 23.33 degrees Celsius, shown as 73.99 Fahrenheit.
    EXPECT_NEAR(setpoint->Value(), 73.99, 0.001);

    setpoint->setValue(70.5);
    setpoint->WriteNV();
    EXPECT_FALSE(setpoint->Changed());

    ObjectRef again = CreateObject(ProgIdOf("SNVT_temp_p"));
    auto* reader = again.as<points::nv::SNVT_temp_p>();
    reader->setDevice(demo.device());
    reader->setNvName("nviSetpoint");
    reader->ReadNV();
    EXPECT_NEAR(reader->Value(), 70.5, 0.01);
}

TEST_F(PublicClassesTest, AConfigurationPropertyClassCreatedByNameReadsAndWritesTheDevice) {
    auto bind = [&](ObjectRef& ref) {
        auto* property = ref.as<points::cp::UCPTtemp_p>();
        property->setDevice(demo.device());
        property->setObjIdx(2);
        property->setCpName("UCPTlowTempProt");
        return property;
    };
    ObjectRef created = CreateObject(ProgIdOf("UCPTtemp_p"));
    auto* property = bind(created);
    property->ReadCP();
    const double before = property->Value();
    property->setValue(before + 4);
    property->WriteCP();

    ObjectRef again = CreateObject(ProgIdOf("UCPTtemp_p"));
    auto* reader = bind(again);
    reader->ReadCP();
    EXPECT_NEAR(reader->Value(), before + 4, 0.1);
}

TEST_F(PublicClassesTest, TheDeviceModelCreatedByNameBindsAndReadsTheDevice) {
    ObjectRef created = CreateObject(ProgIdOf("VANTORXWSHP"));
    auto* model = created.as<device::VANTORXWSHP>();
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(model->Initializing());
    model->setDevice(demo.device());
    EXPECT_FALSE(model->Initializing());
    EXPECT_EQ(model->Device(), demo.device());
    model->ReadDevice(99);
    EXPECT_NEAR(model->nviSetPoint()->Value(), 73.99, 0.001);
    EXPECT_EQ(model->LastReadFailures(), 0);

    // A point a client created takes a point's place in the model and is
    // what the model reads from then on.
    ObjectRef point = CreateObject(ProgIdOf("SNVT_temp_p"));
    auto shared = point.share<points::nv::SNVT_temp_p>();
    ASSERT_NE(shared, nullptr);
    model->setnviSetPoint(shared);
    point.Release();
    shared->setDevice(demo.device());
    shared->setNvName("nviSetpoint");
    model->ReadDevice(99);
    EXPECT_EQ(model->nviSetPoint(), shared);
    EXPECT_NEAR(shared->Value(), 73.99, 0.001);
}

TEST_F(PublicClassesTest, EveryClassHasItsOwnIdentity) {
    std::set<std::string> names, clsids;
    for (const auto& c : shell::PublicClasses()) {
        EXPECT_TRUE(names.insert(c.name).second) << c.name;
        EXPECT_TRUE(clsids.insert(c.clsid).second) << c.clsid;
        EXPECT_EQ(std::string(c.clsid).size(), 38u) << c.name;
    }
    EXPECT_EQ(names.size(), 29u);
}

} // namespace
