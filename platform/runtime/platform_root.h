#pragma once
// The folder that holds everything of the platform we stand in for: the
// registry hive and the LonWorks folder. $LNS_ROOT names it; without it,
// $XDG_DATA_HOME/lns-platform, else ~/.local/share/lns-platform.

#include <filesystem>

namespace platform::runtime {

std::filesystem::path platformRoot();
// platformRoot()/LonWorks
std::filesystem::path lonWorksFolder();
// Creates the root and the LonWorks folder with bin/, types/, import/ and db/.
void ensurePlatformFolders();

} // namespace platform::runtime
