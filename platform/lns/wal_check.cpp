#include "platform/lns/wal_check.h"

#include "platform/runtime/read_descriptor.h"

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace platform::lns::detail {

namespace {

constexpr const char* kNotARegularFile = "it is not a regular file";
constexpr const char* kNotALogHeader = "it does not begin with a log's header";

constexpr std::size_t kHeaderSize = 32;
// The magic's low bit says in which byte order the checksum reads words.
constexpr std::uint32_t kMagic = 0x377f0682;
constexpr std::uint32_t kFormatVersion = 3007000;
constexpr std::uint32_t kMinPageSize = 512;
constexpr std::uint32_t kMaxPageSize = 65536;

std::uint32_t bigEndianWord(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

std::uint32_t littleEndianWord(const unsigned char* p) {
    return (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
}

// Whether the header's last two words are the log's checksum of its first
// 24 bytes: pairs of words summed, each weighted by the sums before it.
bool checksumMatches(const unsigned char* header, bool bigEndian) {
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    for (std::size_t at = 0; at < 24; at += 8) {
        const auto word = [&](std::size_t offset) {
            return bigEndian ? bigEndianWord(header + offset) : littleEndianWord(header + offset);
        };
        first += word(at) + second;
        second += word(at + 4) + first;
    }
    return first == bigEndianWord(header + 24) && second == bigEndianWord(header + 28);
}

bool isLogHeader(const unsigned char* header) {
    const std::uint32_t magic = bigEndianWord(header);
    const std::uint32_t pageSize = bigEndianWord(header + 8);
    return (magic & ~std::uint32_t{1}) == kMagic && bigEndianWord(header + 4) == kFormatVersion &&
           pageSize >= kMinPageSize && pageSize <= kMaxPageSize && (pageSize & (pageSize - 1)) == 0 &&
           checksumMatches(header, (magic & 1) != 0);
}

} // namespace

std::optional<std::string> unreadableLog(const std::filesystem::path& wal) {
    const runtime::RegularFile log(wal);
    switch (log.failure()) {
    case runtime::RegularFile::Failure::None:
        break;
    case runtime::RegularFile::Failure::NotRegular:
        return kNotARegularFile;
    default:
        return std::strerror(log.error());
    }
    // Shorter than a header, the log holds nothing SQLite reads: a writer
    // writes its header whole before any change.
    if (static_cast<std::uintmax_t>(log.size()) < kHeaderSize)
        return std::nullopt;
    std::string header;
    if (!runtime::readUpTo(log.fd(), kHeaderSize, header))
        return std::strerror(errno);
    if (header.size() < kHeaderSize)
        return "it ended while it was read";
    // The frames after a header are SQLite's to judge: it reads those that
    // match the header, up to the last whole commit, and no further.
    if (!isLogHeader(reinterpret_cast<const unsigned char*>(header.data())))
        return kNotALogHeader;
    return std::nullopt;
}

} // namespace platform::lns::detail
