// Loaded into a program under test (LD_PRELOAD): the program kills itself
// (SIGKILL) just before its Nth write ($KILL_BEFORE_WRITE_NUMBER, from 1)
// to a file whose name ends in $KILL_BEFORE_WRITE_TO, and leaves what a kill
// at that moment leaves: the writes before it whole, nothing of the rest.
// SQLite writes through pwrite64, pwrite or write, as it was built; all
// three are counted. SQLite is a shared library, so its calls come here.

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <dlfcn.h>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <unistd.h>

namespace {

std::atomic<long> writesSeen{0};

// The file a descriptor names, as /proc shows it.
std::string fileOf(int fd) {
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    char name[4096];
    const ssize_t size = ::readlink(link.c_str(), name, sizeof name);
    return size > 0 ? std::string(name, static_cast<std::size_t>(size)) : std::string();
}

void killBeforeNthWrite(int fd) {
    const char* ending = std::getenv("KILL_BEFORE_WRITE_TO");
    const char* number = std::getenv("KILL_BEFORE_WRITE_NUMBER");
    if (!ending || !*ending || !number || !fileOf(fd).ends_with(ending))
        return;
    if (++writesSeen == std::atol(number))
        std::raise(SIGKILL);
}

template <class Function> Function next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" ssize_t pwrite64(int fd, const void* data, size_t size, off64_t offset) {
    static const auto call = next<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
    killBeforeNthWrite(fd);
    return call(fd, data, size, offset);
}

extern "C" ssize_t pwrite(int fd, const void* data, size_t size, off_t offset) {
    static const auto call = next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    killBeforeNthWrite(fd);
    return call(fd, data, size, offset);
}

extern "C" ssize_t write(int fd, const void* data, size_t size) {
    static const auto call = next<ssize_t (*)(int, const void*, size_t)>("write");
    killBeforeNthWrite(fd);
    return call(fd, data, size);
}
