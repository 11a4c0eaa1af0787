#pragma once
// Fault injection and call record of the resource catalog component, for
// tests: the object server's kind (platform/runtime/fault_injector.h), one
// for the process as the catalog's handles are.
//
// Operations: "ResourceCatalog.Open" (object name: the catalog root),
// "ResourceCatalog.Find" (the program ID), "ResourceCatalog.AddDirectory"
// (the folder), "ResourceCatalog.Refresh", "ResourceCatalog.Close",
// "ResourceFile.Open" (the file name), "ResourceFile.Close" and
// "FunctionalProfileReader.ReadProfile" (the profile key). A rule raises
// instead of running the call, or, given with returnNumber, makes the call
// report that status without doing anything.

#include "platform/runtime/fault_injector.h"

#include <cstdint>
#include <string_view>

namespace platform::catalog {

runtime::FaultInjector& catalogFaults();

namespace detail {

// Called at the start of every call: records it and raises an injected
// fault; true (with status set) when a status is scripted.
bool scriptedStatus(std::string_view operation, std::string_view objectName, std::int32_t& status);

} // namespace detail

} // namespace platform::catalog
