#pragma once
// Finding the device's XIF file and making its .XFB beside it, for a device
// template that registration creates. Paths are in the program's own form
// ("\" separators).

#include <chrono>
#include <string>

namespace shell {

// An XIF file of the system's XIF folder tree that fits programId, with its
// .XFB ready, or "" (no message). Skips the search when there is no folder
// to search.
std::string FindXifFile(std::string programId);

// The first XIF file in folder (ending in "\") and its subfolders, files
// before subfolders, depth first, whose program ID has programId's first 14
// characters and a model byte equal to programId's or within 30 to 3F
// hexadecimal. Upper-cases programId. Hidden entries (a leading ".") are not
// searched, nor a folder reached a second time through a link. An XIF file
// that cannot be read ends the search with its error.
std::string SearchXifTree(const std::string& folder, std::string& programId);

// The program ID of an XIF file (fourth line, or fifth when the fourth is
// blank): 16 hexadecimal digits, or in text form the characters and eight
// blanks. "" for a path not ending in ".XIF" (any case). A file that cannot be
// read or has too few lines raises.
std::string ReadXifProgramId(const std::string& path);

// True when the path's attributes can be read and mark a folder.
bool IsDirectory(const std::string& path);

// Returns xifPath when its .XFB exists or the converter made it. After a
// failure: xifPath "", the message "The file ... could not be found." and "".
std::string MakeXfbFile(std::string& xifPath);

// How long the converter may run before it is stopped (60 s unless a test
// sets another); returns the limit it replaces.
std::chrono::milliseconds setConverterTimeLimit(std::chrono::milliseconds limit);

} // namespace shell
