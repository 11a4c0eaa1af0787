#pragma once
// The whole window toolkit model in one include.

#include "platform/ui/clock.h"
#include "platform/ui/color.h"
#include "platform/ui/control.h"
#include "platform/ui/controls.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/form.h"
#include "platform/ui/form_handle.h"
#include "platform/ui/message_box.h"
#include "platform/ui/screen.h"
#include "platform/ui/text_metrics.h"
#include "platform/ui/twips.h"
#include "platform/ui/ui_errors.h"
