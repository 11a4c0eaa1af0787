// xif32bin XIF-PATH XFB-PATH: converts a device's text XIF file into the .XFB
// that a device template is imported from.

#include "platform/process/process_start.h"
#include "tools/xif32bin/xif_parser.h"

#include <exception>
#include <iostream>
#include <string_view>

namespace {

constexpr const char* kProgram = "xif32bin";
// Exit statuses: 2 for a wrong command line, 1 for a failed conversion, 0 otherwise.
constexpr int kUsageStatus = 2;
constexpr int kFailedStatus = 1;
// Follows "usage: " and the program's name.
constexpr const char* kUsage = " XIF-FILE XFB-FILE\n"
                               "Converts the device interface in XIF-FILE (text) into XFB-FILE, which a\n"
                               "device template is imported from. XFB-FILE is replaced as a whole or not\n"
                               "at all; on any error nothing is written.\n";

// Notes from the parser already start with the XIF file name; they go to standard error, which
// also carries every error message.
void printNote(const std::string& note) {
    std::cerr << kProgram << ": note: " << note << '\n';
}

// Any argument equal to --help or -h counts, wherever it stands, so help wins over a wrong
// argument count.
bool asksForHelp(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--help" || std::string_view(argv[i]) == "-h")
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv) {
    platform::process::beginProgram();
    if (asksForHelp(argc, argv)) {
        std::cout << "usage: " << kProgram << kUsage;
        return 0;
    }
    if (argc != 3) {
        std::cerr << kProgram << ": expected two paths, got " << argc - 1 << "\nusage: " << kProgram
                  << kUsage;
        return kUsageStatus;
    }
    // A XifError's text already names the file and line; any other exception gets the XIF path put
    // in front, so the user sees which file it concerns.
    try {
        xif32bin::convertXifFile(argv[1], argv[2], printNote);
    } catch (const xif32bin::XifError& e) {
        std::cerr << kProgram << ": " << e.what() << '\n';
        return kFailedStatus;
    } catch (const std::exception& e) {
        std::cerr << kProgram << ": " << argv[1] << ": " << e.what() << '\n';
        return kFailedStatus;
    }
    return 0;
}
