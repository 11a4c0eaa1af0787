#include "platform/lns/wal_check.h"

#include "platform/runtime/read_descriptor.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace platform::lns::detail {

namespace {

constexpr const char* kNotARegularFile = "it is not a regular file";
constexpr const char* kNotALogHeader = "it does not begin with a log's header";
constexpr const char* kNoIntactPage = "no page in it matches its header: the log is damaged";

constexpr std::size_t kHeaderSize = 32;
constexpr std::size_t kFrameHeaderSize = 24;
// The magic's low bit says in which byte order the checksums read words.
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

// The log's running checksum: pairs of words summed, each weighted by the
// sums before it. `size` is a multiple of 8.
struct Checksum {
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    bool bigEndian = true;

    void add(const unsigned char* data, std::size_t size) {
        for (std::size_t at = 0; at + 8 <= size; at += 8) {
            const auto word = [&](std::size_t offset) {
                return bigEndian ? bigEndianWord(data + offset) : littleEndianWord(data + offset);
            };
            first += word(at) + second;
            second += word(at + 4) + first;
        }
    }
    bool matches(const unsigned char* stored) const {
        return first == bigEndianWord(stored) && second == bigEndianWord(stored + 4);
    }
};

// Reads exactly size bytes at offset; false with errno set when a read
// fails, false with errno 0 when the file ends first.
bool readAt(int fd, unsigned char* into, std::size_t size, off_t offset) {
    std::size_t filled = 0;
    while (filled < size) {
        const ssize_t got = ::pread(fd, into + filled, size - filled, offset + static_cast<off_t>(filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            if (got == 0)
                errno = 0;
            return false;
        }
        filled += static_cast<std::size_t>(got);
    }
    return true;
}

std::string readFailure() {
    return errno != 0 ? std::strerror(errno) : "it ended while it was read";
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
    const auto size = static_cast<std::uintmax_t>(log.size());
    if (size == 0)
        return std::nullopt;
    // SQLite writes the header whole before any change: a shorter file was
    // cut, and what followed its header (the changes) is lost with it.
    if (size < kHeaderSize)
        return "it is cut short: " + std::to_string(size) + " bytes, less than the " +
               std::to_string(kHeaderSize) + " bytes of a log's header";

    std::array<unsigned char, kHeaderSize> header{};
    if (!readAt(log.fd(), header.data(), header.size(), 0))
        return readFailure();
    const std::uint32_t magic = bigEndianWord(header.data());
    const std::uint32_t pageSize = bigEndianWord(header.data() + 8);
    Checksum sum;
    sum.bigEndian = (magic & 1) != 0;
    sum.add(header.data(), 24);
    if ((magic & ~std::uint32_t{1}) != kMagic || bigEndianWord(header.data() + 4) != kFormatVersion ||
        pageSize < kMinPageSize || pageSize > kMaxPageSize || (pageSize & (pageSize - 1)) != 0 ||
        !sum.matches(header.data() + 24))
        return kNotALogHeader;
    // A header alone holds no change: the database file is all there is.
    if (size == kHeaderSize)
        return std::nullopt;

    // The first frame: its header, then its page.
    if (size < kHeaderSize + kFrameHeaderSize + pageSize)
        return kNoIntactPage;
    std::array<unsigned char, kFrameHeaderSize> frameHeader{};
    std::vector<unsigned char> page(pageSize);
    if (!readAt(log.fd(), frameHeader.data(), frameHeader.size(), kHeaderSize) ||
        !readAt(log.fd(), page.data(), page.size(), kHeaderSize + kFrameHeaderSize))
        return readFailure();
    const bool sameSalts = std::memcmp(frameHeader.data() + 8, header.data() + 16, 8) == 0;
    sum.add(frameHeader.data(), 8);
    sum.add(page.data(), page.size());
    if (!sameSalts || bigEndianWord(frameHeader.data()) == 0 || !sum.matches(frameHeader.data() + 16))
        return kNoIntactPage;
    return std::nullopt;
}

} // namespace platform::lns::detail
