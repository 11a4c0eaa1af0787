#pragma once
// Keeping the plug-in's resource folder in the resource catalog.

namespace shell {

// Adds the resource folder of ResourceTable when the catalog does not find
// the resource set, refreshes and closes the catalog. False after a status
// that is not success, or Abort in an error box.
bool AddResourcesToCatalog();

// True when the catalog finds the resource set; a success is remembered
// (g_CatalogChecked) for the rest of the process.
bool CheckResourceCatalog();

} // namespace shell
