// The model's LNSPlugInAPI object is a live instance of the shell's
// automation class; releasing the model inside EndPlugIn drops what may be
// the last instance, which must not start EndPlugIn again.

#include "device/vantorx_wshp.h"
#include "platform/automation/class_factory.h"
#include "shell/end_plug_in.h"
#include "shell/lns_plugin_api.h"
#include "shell/module_state.h"
#include "shell/plugin_identity.h"
#include "tests/support/shell/plugin_fixture.h"
#include "tests/support/temp_root.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using platform::automation::CreateObject;
using shell_test::record;

class ModelAtTheEnd : public ::testing::Test {
  protected:
    ModelAtTheEnd() { shell::RegisterAutomationClasses(); }
    void TearDown() override { record().duringEndPlugIn = nullptr; }

    static std::unique_ptr<device::VANTORXWSHP> makeModel() {
        return std::make_unique<device::VANTORXWSHP>([] { return CreateObject(shell::kProgId); });
    }

    test_support::TempRoot root;
    shell_test::PlugInProcess process;
};

TEST_F(ModelAtTheEnd, TheModelsInstanceCountsAmongThePlugInsInstances) {
    auto director = CreateObject(shell::kProgId);
    auto model = makeModel();
    auto api = model->LNSPlugInAPI();
    ASSERT_NE(api.as<shell::LNSPlugInAPI>(), nullptr);
    EXPECT_EQ(shell::g_PlugInInstances, 2);
    api.Release();
    EXPECT_EQ(shell::g_PlugInInstances, 2);
    model.reset();
    EXPECT_EQ(shell::g_PlugInInstances, 1);
    EXPECT_EQ(record().endPlugInRuns, 0);
    director.Release();
    EXPECT_EQ(record().endPlugInRuns, 1);
}

TEST_F(ModelAtTheEnd, ReleasingTheModelInsideEndPlugInEndsThePlugInOnce) {
    auto model = makeModel();
    (void)model->LNSPlugInAPI();
    ASSERT_EQ(shell::g_PlugInInstances, 1);
    // The window releases its device model while it ends the plug-in; the
    // model's instance is the last one and the window is hidden by then.
    record().duringEndPlugIn = [&] { model.reset(); };
    shell::EndPlugIn();
    EXPECT_EQ(model, nullptr);
    EXPECT_EQ(shell::g_PlugInInstances, 0);
    EXPECT_EQ(record().endPlugInRuns, 1);
    EXPECT_EQ(record().exitCodes.size(), 1u);
    EXPECT_FALSE(shell::EndingPlugIn());
}

TEST_F(ModelAtTheEnd, TheLastDirectorLeavingEndsThePlugInOnceWithTheModelReleasedInside) {
    auto director = CreateObject(shell::kProgId);
    auto model = makeModel();
    // A model that holds no instance of its own.
    record().duringEndPlugIn = [&] { model.reset(); };
    director.Release();
    EXPECT_EQ(record().endPlugInRuns, 1);
    EXPECT_EQ(model, nullptr);
    EXPECT_EQ(record().exitCodes.size(), 1u);
}

} // namespace
