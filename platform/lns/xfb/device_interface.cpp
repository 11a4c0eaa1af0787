/*
 * Accepts program ID text only when it is exactly 16 characters long and all of them are hex
 * digits.
 */
#include "platform/lns/xfb/device_interface.h"

#include "platform/runtime/hex_digit.h"

namespace platform::lns::xfb {

bool isProgramIdText(const std::string& text) {
    return text.size() == 16 && runtime::isHexText(text);
}

} // namespace platform::lns::xfb
