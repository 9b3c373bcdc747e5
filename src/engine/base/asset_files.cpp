/*
 * Resolves files against one asset folder, which is looked up on first use and then kept.
 * AssetPath joins a relative name to it, ListAssetFiles walks below it, and ReadAssetFile takes
 * full paths such as these two return.
 */
#include "engine/base/asset_files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace wf {
namespace fs = std::filesystem;

namespace {

std::string& Folder() {
    // SetAssetFolder comes through here too, so the search runs once even when its result is then
    // overwritten.
    static std::string folder = [] {
        std::error_code error;
        const fs::path home = fs::read_symlink("/proc/self/exe", error).parent_path();
        for (const fs::path& candidate : {home / "assets", home.parent_path() / "share/whiskfall"}) {
            if (fs::is_directory(candidate, error))
                return candidate.string();
        }
        return std::string();
    }();
    return folder;
}

} // namespace

const std::string& AssetFolder() {
    return Folder();
}

void SetAssetFolder(std::string folder) {
    Folder() = std::move(folder);
}

std::string AssetPath(std::string_view relative) {
    return (fs::path(AssetFolder()) / relative).string();
}

std::vector<std::string> ListAssetFiles(std::string_view folder, std::string_view extension) {
    std::vector<std::string> paths;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(AssetPath(folder), error)) {
        if (entry.path().extension() == extension)
            paths.push_back(entry.path().string());
    }
    // Directory iteration has no fixed order; sorting makes the result the same on every machine.
    std::ranges::sort(paths);
    return paths;
}

std::optional<std::string> ReadAssetFile(const std::string& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

int LineAt(std::string_view text, size_t offset) {
    return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
}

} // namespace wf
