#pragma once
// SQLite's memory for the fuzz target from free lists of fixed sizes that
// are used again and never given back. Every statement SQLite prepares and
// runs allocates a few dozen blocks (the library is built without its own
// lookaside slots); under the address sanitizer each such malloc is filled,
// quarantined and recorded with its stack, which cost the target more than
// all of its own work. SQLite itself is not instrumented, so nothing checks
// its blocks either way; the program's own memory keeps every check.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sqlite3.h>
#include <vector>

namespace fuzz_inputs {

class SqlitePool {
  public:
    // Before SQLite's first use: sqlite3_config refuses afterwards.
    static void install() {
        static sqlite3_mem_methods methods{&allocate, &release,    &reallocate, &usableSize,
                                           &roundUp,  &initialise, &shutDown,   nullptr};
        sqlite3_config(SQLITE_CONFIG_MALLOC, &methods);
        // The counters of SQLite's memory status take a lock per malloc;
        // nothing here reads them.
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    }

  private:
    // A block is its size class and its bytes; SQLite wants 8-byte alignment.
    static constexpr std::size_t kHeader = 8;
    static constexpr int kClasses = 12; // 64 bytes .. 128 KiB
    static constexpr std::size_t kSmallest = 64;
    static constexpr std::size_t kChunk = std::size_t{1} << 20;
    static constexpr std::uint64_t kLarge = kClasses; // from malloc, given back

    struct Lists {
        void* free[kClasses] = {};
        unsigned char* next = nullptr; // the unused rest of the newest chunk
        std::size_t left = 0;
        std::vector<void*> chunks; // kept, so they are never taken for leaks
    };
    static Lists& lists() {
        static Lists l;
        return l;
    }

    static std::size_t classSize(int c) { return kSmallest << c; }
    static int classOf(std::size_t bytes) {
        int c = 0;
        while (c < kClasses && classSize(c) < bytes + kHeader)
            ++c;
        return c;
    }
    static std::uint64_t& header(void* p) {
        return *reinterpret_cast<std::uint64_t*>(static_cast<char*>(p) - kHeader);
    }

    // Free lists hold the blocks' byte addresses, each linking to the next
    // in its first bytes; the header keeps the class meanwhile.
    static void* allocate(int n) {
        const auto bytes = static_cast<std::size_t>(n);
        const int c = classOf(bytes);
        if (c == kClasses) {
            auto* block = static_cast<std::uint64_t*>(std::malloc(bytes + kHeader));
            if (!block)
                return nullptr;
            block[0] = kLarge | (static_cast<std::uint64_t>(bytes) << 8);
            return block + 1;
        }
        auto& l = lists();
        if (void* p = l.free[c]) {
            std::memcpy(&l.free[c], p, sizeof(void*));
            return p;
        }
        if (l.left < classSize(c)) {
            l.next = static_cast<unsigned char*>(std::malloc(kChunk));
            if (!l.next)
                return nullptr;
            l.chunks.push_back(l.next);
            l.left = kChunk;
        }
        auto* block = reinterpret_cast<std::uint64_t*>(l.next);
        l.next += classSize(c);
        l.left -= classSize(c);
        block[0] = static_cast<std::uint64_t>(c);
        return block + 1;
    }

    static void release(void* p) {
        if (!p)
            return;
        const std::uint64_t h = header(p);
        if ((h & 0xff) == kLarge) {
            std::free(static_cast<char*>(p) - kHeader);
            return;
        }
        auto& l = lists();
        std::memcpy(p, &l.free[h], sizeof(void*));
        l.free[h] = p;
    }

    static int usableSize(void* p) {
        const std::uint64_t h = header(p);
        if ((h & 0xff) == kLarge)
            return static_cast<int>(h >> 8);
        return static_cast<int>(classSize(static_cast<int>(h)) - kHeader);
    }

    static void* reallocate(void* p, int n) {
        if (n <= usableSize(p) && (header(p) & 0xff) != kLarge)
            return p;
        void* moved = allocate(n);
        if (moved) {
            std::memcpy(moved, p, static_cast<std::size_t>(std::min(usableSize(p), n)));
            release(p);
        }
        return moved;
    }

    static int roundUp(int n) {
        const int c = classOf(static_cast<std::size_t>(n));
        return c == kClasses ? (n + 7) & ~7 : static_cast<int>(classSize(c) - kHeader);
    }
    static int initialise(void*) { return SQLITE_OK; }
    static void shutDown(void*) {}
};

} // namespace fuzz_inputs
