#pragma once
// Keeping the plug-in's resource folder in the resource catalog.

#include <string>

namespace shell {

// How the last check ended: the catalog answered (found the resource set or
// not, or refused with a status), or the registry or the catalog could not be
// read and the box that said why was answered with Abort or Ignore. Only an
// answer of the catalog says anything about the resource files.
enum class CatalogCheckEnd { CatalogAnswered, UnreadAborted, UnreadIgnored };

// What a run of either procedure gives: True or False, how it ended, and the
// description of the last error a box of the run showed (the registry hive or
// the catalog that could not be read; empty when none did).
struct CatalogResult {
    bool succeeded = false;
    CatalogCheckEnd end = CatalogCheckEnd::CatalogAnswered;
    std::string error;

    explicit operator bool() const { return succeeded; }
};

// Adds the resource folder of ResourceTable when the catalog does not find
// the resource set, refreshes and closes the catalog. False after a status
// that is not success, or Abort in an error box.
CatalogResult AddResourcesToCatalog();

// True when the catalog finds the resource set; a success is remembered
// (g_CatalogChecked) for the rest of the process.
CatalogResult CheckResourceCatalog();

} // namespace shell
