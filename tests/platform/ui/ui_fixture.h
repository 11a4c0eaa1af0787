#pragma once
// A virtual clock, a clean screen and scripted message boxes for each test.

#include "platform/ui/event_loop.h"
#include "platform/ui/screen.h"
#include "platform/ui/scripted_message_boxes.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

class UiTest : public ::testing::Test {
  protected:
    UiTest() { platform::ui::screen().reset(); }
    ~UiTest() override { platform::ui::screen().reset(); }

    platform::ui::VirtualClockScope time;
    platform::ui::ScriptedMessageBoxScope boxes;
    test_support::LogCapture log;
};
