/*
 * Builds and recognises the names of files being written: a fixed mark, a 16-digit hex FNV-1a
 * digest of the target's file name, a dash, then kUnfinishedUniqueLetters letters or digits.
 * freshUnfinishedFileName draws that ending from getrandom and hands it to unfinishedFileName.
 * isUnfinishedFileName checks the same layout field by field, and isUnfinishedFileNameOf also
 * compares the digest with the one recomputed for the target.
 */
#include "platform/runtime/unfinished_name.h"

#include <cerrno>
#include <cstdint>
#include <sys/random.h>

namespace platform::runtime {

namespace {

// No user names a file so; the dash after it keeps the digest apart.
constexpr std::string_view kMark = "wshp-unfinished-";
constexpr std::size_t kDigestDigits = 16;
constexpr char kBeforeUnique = '-';
// The mark is 16 characters, so each name is 16 + 16 + 1 + 6 = 39 characters long.
constexpr std::size_t kNameLength = kMark.size() + kDigestDigits + 1 + kUnfinishedUniqueLetters;
constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr std::string_view kLettersAndDigits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// FNV-1a over the file name's bytes: the same in every process and build,
// so one program's leftovers are known as another's target.
std::string digestOf(const std::filesystem::path& target) {
    constexpr std::uint64_t kOffsetBasis = 14695981039346656037ULL;
    constexpr std::uint64_t kPrime = 1099511628211ULL;
    std::uint64_t hash = kOffsetBasis;
    // Only the last path component is hashed, so targets of the same name in different folders
    // share a digest.
    const std::string name = target.filename().native();
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= kPrime;
    }
    std::string digits(kDigestDigits, '0');
    // Filled from the last digit backward, four bits at a time, so the most significant nibble
    // comes first and all 64 bits are used.
    for (std::size_t i = kDigestDigits; i-- > 0; hash >>= 4)
        digits[i] = kHexDigits[hash & 0xf];
    return digits;
}

} // namespace

std::string freshUnfinishedFileName(const std::filesystem::path& target) {
    unsigned char random[kUnfinishedUniqueLetters] = {};
    std::size_t got = 0;
    // A failure other than EINTR ends the loop, and bytes not yet drawn stay zero, giving 'A'.
    while (got < sizeof random) {
        const ssize_t n = ::getrandom(random + got, sizeof random - got, 0);
        if (n > 0)
            got += static_cast<std::size_t>(n);
        else if (errno != EINTR)
            break;
    }
    std::string unique;
    for (const unsigned char r : random)
        unique += kLettersAndDigits[r % kLettersAndDigits.size()];
    return unfinishedFileName(target, unique);
}

std::string unfinishedFileName(const std::filesystem::path& target, std::string_view unique) {
    return std::string(kMark) + digestOf(target) + kBeforeUnique + std::string(unique);
}

bool isUnfinishedFileName(std::string_view name) {
    if (name.size() != kNameLength || !name.starts_with(kMark))
        return false;
    const std::string_view digest = name.substr(kMark.size(), kDigestDigits);
    if (digest.find_first_not_of(kHexDigits) != std::string_view::npos)
        return false;
    if (name[kMark.size() + kDigestDigits] != kBeforeUnique)
        return false;
    // Only the last six characters are checked here.
    return name.substr(kNameLength - kUnfinishedUniqueLetters).find_first_not_of(kLettersAndDigits) ==
           std::string_view::npos;
}

bool isUnfinishedFileNameOf(std::string_view name, const std::filesystem::path& target) {
    return isUnfinishedFileName(name) && name.substr(kMark.size(), kDigestDigits) == digestOf(target);
}

} // namespace platform::runtime
