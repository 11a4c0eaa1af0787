#pragma once
// The folder that holds everything of the platform we stand in for: the
// registry hive and the LonWorks folder. $LNS_ROOT names it; without it,
// $XDG_DATA_HOME/lns-platform, else ~/.local/share/lns-platform.

#include <filesystem>

namespace platform::runtime {

std::filesystem::path platformRoot();
// platformRoot()/LonWorks
std::filesystem::path lonWorksFolder();
// Raises PlatformError 76 (path not found) naming what is in the way when
// the platform folder, or a folder on the way to it, is a symbolic link to
// something that does not exist (a disk not mounted) or is no folder.
// Creates nothing: a folder made at a missing link's target would stand
// where the disk, once mounted, hides it. Folders that do not exist yet are
// no fault; first use makes them.
void requireReachablePlatformFolder();
// Whether the folder open at the descriptor `folder` lies in the platform
// folder: where it really is, every link on the way followed, is the
// platform folder's real place or below it. One reached from there through
// a link to elsewhere does not, nor one whose place cannot be told.
bool liesInPlatformFolder(int folder);
// Creates the root and the LonWorks folder with bin/, types/, import/ and db/,
// after requireReachablePlatformFolder.
void ensurePlatformFolders();

} // namespace platform::runtime
