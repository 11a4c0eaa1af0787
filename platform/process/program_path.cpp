/*
 * Finds the running program's file by reading the /proc/self/exe link, and its folder from that
 * file. A folder override kept in a function-local static takes precedence when set, and
 * setProgramFolder swaps it and returns the old one.
 */
#include "platform/process/program_path.h"

#include "platform/runtime/platform_error.h"
#include "platform/runtime/runtime_errors.h"

#include <system_error>

namespace platform::process {

namespace {

std::optional<std::filesystem::path>& folderOverride() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

} // namespace

std::filesystem::path programFile() {
    std::error_code ec;
    // The error_code form turns a failure into a PlatformError carrying the system message.
    auto file = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        throw runtime::PlatformError(runtime::kErrPathFileAccess, runtime::kRuntimeSource,
                                     "The program's own file cannot be found: " + ec.message());
    return file;
}

std::filesystem::path programFolder() {
    if (const auto& folder = folderOverride())
        return *folder;
    return programFile().parent_path();
}

std::optional<std::filesystem::path> setProgramFolder(std::optional<std::filesystem::path> folder) {
    auto previous = std::move(folderOverride());
    folderOverride() = std::move(folder);
    return previous;
}

} // namespace platform::process
