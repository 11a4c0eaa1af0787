/*
 * Text that parseXif accepts is formatted as XFB and parsed back. Any PlatformError from that
 * round trip aborts the run, while input that parseXif rejects with an XifError is skipped.
 */
#include "platform/lns/xfb/xfb_file.h"
#include "platform/runtime/platform_error.h"
#include "tools/xif32bin/xif_parser.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    platform::lns::xfb::DeviceInterface iface;
    try {
        iface = xif32bin::parseXif(text, "fuzz.XIF");
    } catch (const xif32bin::XifError&) {
        return 0;
    }
    // What the converter accepts, the import must take.
    try {
        platform::lns::xfb::parseXfb(platform::lns::xfb::formatXfb(iface), "fuzz.XFB");
    } catch (const platform::runtime::PlatformError&) {
        std::abort();
    }
    return 0;
}
