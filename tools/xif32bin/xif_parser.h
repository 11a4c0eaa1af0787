#pragma once
// Reads a device's text XIF file into the device interface a template is built
// from. The file layout follows the XIF 4.x text form: header, program ID line,
// node lines, node self-documentation, TAG/VAR records, FILE sections with the
// configuration-property template and defaults, NVVAL. Sections we do not know
// are skipped.
//
// Type names: standard types come from their index. A network variable of a
// user type (index 0) names its type in its self-documentation as
// "@2#1;(UNVTkrnHPUnitStat) ...". User configuration-property types are named
// in a TYPES section, one line each:
//   UCPT <scope> <index> <type name> <value type>
// Other readers skip that section as one they do not know.

#include "platform/lns/xfb/device_interface.h"

#include <filesystem>
#include <stdexcept>
#include <string>

namespace xif32bin {

// A file the converter cannot read. line is 1-based, 0 when the file as a
// whole is at fault (missing, unreadable).
class XifError : public std::runtime_error {
  public:
    XifError(std::string fileName, int line, const std::string& message);

    const std::string& fileName() const { return fileName_; }
    int line() const { return line_; }
    const std::string& message() const { return message_; }

  private:
    std::string fileName_;
    int line_;
    std::string message_;
};

// Notes on what was skipped (unknown sections); the converter prints them.
using NoteSink = void (*)(const std::string& note);

platform::lns::xfb::DeviceInterface parseXif(const std::string& text, const std::string& fileName,
                                             NoteSink notes = nullptr);

platform::lns::xfb::DeviceInterface readXifFile(const std::filesystem::path& path, NoteSink notes = nullptr);

// Reads xifPath and writes its .XFB to xfbPath through a temporary file and a
// rename, so a failed run leaves no .XFB behind. Throws XifError.
void convertXifFile(const std::filesystem::path& xifPath, const std::filesystem::path& xfbPath,
                    NoteSink notes = nullptr);

} // namespace xif32bin
