/*
 * Reads and writes whole files, and turns a failed stream into an exception that names the path.
 */
#include "bake/files.h"

#include <fmt/core.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

namespace wf::bake {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    // A file that did not open is not asked for its size; the read below then fails even for zero
    // bytes. An empty file passes.
    std::string bytes(file ? fs::file_size(path) : 0, '\0');
    if (!file.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        throw std::runtime_error(fmt::format("{}: cannot be read", path.string()));
    return bytes;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    if (fs::exists(path) && fs::file_size(path) == bytes.size() && ReadFile(path) == bytes)
        return;
    fs::create_directories(fs::absolute(path).parent_path());
    // The draft lies beside its target, so the rename stays within one file system, and the thread
    // id keeps parallel writers off each other's drafts.
    const fs::path draft = fmt::format("{}.{}.tmp", path.string(), gettid());
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file)
        throw std::runtime_error(fmt::format("{}: cannot be written", path.string()));
    fs::rename(draft, path);
}

} // namespace wf::bake
