// xif32bin XIF-PATH XFB-PATH: converts a device's text XIF file into the .XFB
// that a device template is imported from.

#include "tools/xif32bin/xif_parser.h"

#include <exception>
#include <iostream>

namespace {

constexpr const char* kProgram = "xif32bin";

void printNote(const std::string& note) {
    std::cerr << kProgram << ": note: " << note << '\n';
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: " << kProgram << " XIF-FILE XFB-FILE\n";
        return 2;
    }
    try {
        xif32bin::convertXifFile(argv[1], argv[2], printNote);
    } catch (const xif32bin::XifError& e) {
        std::cerr << kProgram << ": " << e.what() << '\n';
        return 1;
    } catch (const std::exception& e) {
        std::cerr << kProgram << ": " << argv[1] << ": " << e.what() << '\n';
        return 1;
    }
    return 0;
}
