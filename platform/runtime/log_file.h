#pragma once
// The plug-in's log file in the platform folder: where log lines go when no
// window shows them (registration from the command line, a director's
// command before the main window loads), so they are kept, not dropped.

#include <filesystem>
#include <string>

namespace platform::runtime {

// platformRoot()/wshp-plugin.log
std::filesystem::path logFile();

// Appends "YYYY-MM-DD HH:MM:SS <line>" (UTC) to the log file, control
// characters of the line made blanks so one entry stays one line. A log file
// that cannot be written, or a platform folder that does not exist yet,
// never fails the caller. The file is never written through a symbolic link
// or into anything but a regular file; such a refusal is said once on
// stderr, naming the file.
void appendToLogFile(const std::string& line);

} // namespace platform::runtime
