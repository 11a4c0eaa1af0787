// Loaded into a program under test (LD_PRELOAD): the program kills itself
// (SIGKILL) as it is about to rename a file onto a name ending in
// $KILL_BEFORE_RENAME_TO, and leaves what a kill at that moment leaves: the
// file's new content, whole, under the name it was written under.

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <string_view>

extern "C" int rename(const char* from, const char* to) {
    using Rename = int (*)(const char*, const char*);
    static const auto next = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    const char* ending = std::getenv("KILL_BEFORE_RENAME_TO");
    if (ending && *ending && to && std::string_view(to).ends_with(ending))
        std::raise(SIGKILL);
    return next(from, to);
}
