#pragma once
// A small network for the object server's tests: one system, one subsystem,
// one template with three network variables, three LonMark objects and three
// configuration properties, and one online device made from it.

#include "platform/lns/lns.h"
#include "platform/runtime/platform_error.h"
#include "tests/support/temp_root.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace lns_test {

inline constexpr const char* kNetwork = "Test Net";
inline constexpr const char* kProgramId = "80C4E15503040430";

platform::lns::xfb::DeviceInterface smallInterface();

class LnsFixture : public ::testing::Test {
  protected:
    void SetUp() override;

    // A second object server on the same folder, with the network and its
    // first system open, as a director beside the plug-in would have.
    std::shared_ptr<platform::lns::LcaObjectServer> openServer();
    std::shared_ptr<platform::lns::AppDevice> deviceOf(platform::lns::LcaObjectServer& server);

    test_support::TempRoot root_;
    std::shared_ptr<platform::lns::LcaObjectServer> server_;
    std::shared_ptr<platform::lns::Network> network_;
    std::shared_ptr<platform::lns::System> system_;
    std::shared_ptr<platform::lns::DeviceTemplate> template_;
    std::shared_ptr<platform::lns::AppDevice> device_;
};

// Runs fn and gives the PlatformError it raised; fails the test when none.
template <class Fn> platform::runtime::PlatformError errorOf(Fn&& fn) {
    try {
        fn();
    } catch (const platform::runtime::PlatformError& e) {
        return e;
    }
    ADD_FAILURE() << "no error raised";
    return platform::runtime::PlatformError(0, "", "");
}

} // namespace lns_test
