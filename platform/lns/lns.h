#pragma once
// The object server stand-in: every object header in one include.

#include "platform/lns/app_device.h"
#include "platform/lns/component_app.h"
#include "platform/lns/config_property.h"
#include "platform/lns/fault_injector.h"
#include "platform/lns/interface.h"
#include "platform/lns/lns_errors.h"
#include "platform/lns/lns_event.h"
#include "platform/lns/lns_object.h"
#include "platform/lns/lonmark_object.h"
#include "platform/lns/network.h"
#include "platform/lns/network_variable.h"
#include "platform/lns/object_server.h"
#include "platform/lns/subsystem.h"
#include "platform/lns/system.h"
#include "platform/lns/template_library.h"
#include "platform/lns/value_arg.h"
