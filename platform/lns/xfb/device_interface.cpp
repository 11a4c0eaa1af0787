#include "platform/lns/xfb/device_interface.h"

#include <cctype>

namespace platform::lns::xfb {

bool isProgramIdText(const std::string& text) {
    if (text.size() != 16)
        return false;
    for (unsigned char c : text)
        if (!std::isxdigit(c))
            return false;
    return true;
}

} // namespace platform::lns::xfb
