/*
 * Makes the targets' scratch folders, noting each in one list that a handler run at exit empties
 * from disk, and holds their shared check and log reset.
 */
#include "fuzz/fuzz_target.h"

#include "engine/base/log.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <vector>

namespace wf::fuzz {
namespace {

/// Never destroyed, since it is read at exit.
std::vector<std::string>& FoldersToRemove() {
    static auto& folders = *new std::vector<std::string>;
    return folders;
}

void RemoveFolders() {
    for (const std::string& folder : FoldersToRemove()) {
        // With an error code, a failed removal throws nothing out of the exit handler, and the
        // remaining folders still get their turn.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
}

} // namespace

std::string TemporaryFolder() {
    static std::once_flag registered;
    std::call_once(registered, [] { std::atexit(RemoveFolders); });
    const std::filesystem::path memory = "/dev/shm";
    const std::filesystem::path parent =
        std::filesystem::is_directory(memory) ? memory : std::filesystem::temp_directory_path();
    // mkdtemp writes the unique name over the six X's in place, so the string must be modifiable.
    std::string folder = parent / "whiskfall-fuzz-XXXXXX";
    if (!mkdtemp(folder.data())) {
        std::perror("whiskfall fuzz target: cannot make a temporary folder");
        std::exit(EXIT_FAILURE);
    }
    FoldersToRemove().push_back(folder);
    return folder;
}

void Require(bool isSo, std::string_view promise) {
    if (isSo)
        return;
    std::fprintf(stderr, "Broken: %.*s\n", static_cast<int>(promise.size()), promise.data());
    // Abort skips the exit handlers, so the folders outlive a broken promise.
    std::abort();
}

// Takes the problems and drops them, so a target that checks them must do so first.
void ForgetLog() {
    Log::Silence();
    Log::TakeProblems();
    Log::TakeLines();
}

} // namespace wf::fuzz
