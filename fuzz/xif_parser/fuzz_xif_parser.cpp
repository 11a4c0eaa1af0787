#include "tools/xif32bin/xif_parser.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    try {
        xif32bin::parseXif(text, "fuzz.XIF");
    } catch (const xif32bin::XifError&) {
    }
    return 0;
}
