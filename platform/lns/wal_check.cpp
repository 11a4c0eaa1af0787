#include "platform/lns/wal_check.h"

#include "platform/runtime/read_descriptor.h"

#include <cerrno>
#include <cstdint>
#include <cstring>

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

// Reads the next `size` bytes of the log into `into`; false with errno set
// when a read fails, false with errno 0 when the file ends first.
bool readNext(int fd, std::size_t size, std::string& into) {
    if (!runtime::readUpTo(fd, size, into))
        return false;
    if (into.size() == size)
        return true;
    errno = 0; // the file ended first
    return false;
}

const unsigned char* bytes(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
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

    std::string read;
    if (!readNext(log.fd(), kHeaderSize, read))
        return readFailure();
    const std::string headerText = read;
    const unsigned char* header = bytes(headerText);
    const std::uint32_t magic = bigEndianWord(header);
    const std::uint32_t pageSize = bigEndianWord(header + 8);
    Checksum sum;
    sum.bigEndian = (magic & 1) != 0;
    sum.add(header, 24);
    if ((magic & ~std::uint32_t{1}) != kMagic || bigEndianWord(header + 4) != kFormatVersion ||
        pageSize < kMinPageSize || pageSize > kMaxPageSize || (pageSize & (pageSize - 1)) != 0 ||
        !sum.matches(header + 24))
        return kNotALogHeader;
    // A header alone holds no change: the database file is all there is.
    if (size == kHeaderSize)
        return std::nullopt;

    // The first frame: its header, then its page.
    if (size < kHeaderSize + kFrameHeaderSize + pageSize)
        return kNoIntactPage;
    if (!readNext(log.fd(), kFrameHeaderSize, read))
        return readFailure();
    const std::string frameHeaderText = read;
    const unsigned char* frameHeader = bytes(frameHeaderText);
    const bool sameSalts = std::memcmp(frameHeader + 8, header + 16, 8) == 0;
    sum.add(frameHeader, 8);
    if (!readNext(log.fd(), pageSize, read))
        return readFailure();
    sum.add(bytes(read), read.size());
    if (!sameSalts || bigEndianWord(frameHeader) == 0 || !sum.matches(frameHeader + 16))
        return kNoIntactPage;
    return std::nullopt;
}

} // namespace platform::lns::detail
