/*
 * Builds tab-separated decimal text from the bytes and logs the text so far after each byte is
 * added.
 */
#include "points/cp/cp_raw_text.h"

#include "platform/runtime/log_sink.h"

namespace points::cp {

std::string tracedRawText(const std::vector<std::uint8_t>& bytes, const std::string& logPrefix) {
    std::string vOut;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        vOut += std::to_string(bytes[i]);
        if (i + 1 < bytes.size())
            vOut.push_back(kTab);
        // For bytes {1, 200} this logs prefix "vOut>1<", then prefix "vOut>1", a tab, "200<".
        platform::runtime::writeLog(logPrefix + "vOut>" + vOut + "<");
    }
    return vOut;
}

} // namespace points::cp
