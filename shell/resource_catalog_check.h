#pragma once
// Keeping the plug-in's resource folder in the resource catalog.

#include <string>

namespace shell {

// Adds the resource folder of ResourceTable when the catalog does not find
// the resource set, refreshes and closes the catalog. False after a status
// that is not success, or Abort in an error box.
bool AddResourcesToCatalog();

// True when the catalog finds the resource set; a success is remembered
// (g_CatalogChecked) for the rest of the process.
bool CheckResourceCatalog();

// How the last CheckResourceCatalog ended: the catalog answered (found the
// resource set or not, or refused with a status), or the registry or the
// catalog could not be read and the box that said why was answered with
// Abort or Ignore. Only an answer of the catalog says anything about the
// resource files.
enum class CatalogCheckEnd { CatalogAnswered, UnreadAborted, UnreadIgnored };
CatalogCheckEnd LastCatalogCheckEnd();

// The description of the last error a box of AddResourcesToCatalog or
// CheckResourceCatalog showed in its run (the registry hive or the catalog
// that could not be read); empty when none did.
std::string LastCatalogError();

} // namespace shell
