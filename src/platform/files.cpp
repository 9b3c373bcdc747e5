/*
 * Reads, replaces, appends to and renames files with POSIX calls; Fail builds the FileError for
 * those that go wrong. OpenFile owns one descriptor for the length of a single operation and
 * carries the loops that finish partial reads and writes. WriteAtomic writes and syncs a temporary
 * file beside the target, renames it over the target and then syncs the folder; that order keeps
 * the old content whole until the new is complete. The data folder is one shared string, worked
 * out on first use.
 */
#include "platform/files.h"

#include "engine/base/log.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wf::Files {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kFileMode = 0666; // narrowed by the user's umask

// The default for `cause` is evaluated at each call, so errno is read before building the message
// can change it.
[[noreturn]] void Fail(std::string_view action, const std::string& path, int cause = errno) {
    throw FileError("Cannot " + std::string(action) + " " + path + ": " + std::generic_category().message(cause));
}

// Owns the descriptor. If the open fails the constructor throws, so the destructor never runs on a
// negative descriptor.
class OpenFile {
public:
    // Opened without blocking, so that a pipe left under a file's name cannot hang the game.
    OpenFile(std::string path, int flags)
        : _path(std::move(path)), _descriptor(::open(_path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, kFileMode)) {
        if (_descriptor < 0)
            Fail("open", _path);
    }
    // A copy would close the same descriptor twice.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { ::close(_descriptor); }

    std::string ReadAll(std::size_t maxSize) {
        struct stat status {};
        if (::fstat(_descriptor, &status) != 0)
            Fail("read", _path);
        if (!S_ISREG(status.st_mode))
            Fail("read", _path, S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
        if (static_cast<std::size_t>(status.st_size) > maxSize)
            Fail("read", _path, EFBIG);

        std::string content(static_cast<std::size_t>(status.st_size), '\0');
        std::size_t filled = 0;
        while (filled < content.size()) {
            const ssize_t count = ::read(_descriptor, content.data() + filled, content.size() - filled);
            // The file became shorter after its size was taken; what was read so far is returned.
            if (count == 0)
                break;
            if (count > 0)
                filled += static_cast<std::size_t>(count);
            else if (errno != EINTR)
                Fail("read", _path);
        }
        content.resize(filled);
        return content;
    }

    void WriteAll(std::string_view content) {
        while (!content.empty()) {
            // A write may take only part of the content, so the loop goes on with the rest; after
            // EINTR, a signal's interruption, it tries again.
            const ssize_t count = ::write(_descriptor, content.data(), content.size());
            if (count >= 0)
                content.remove_prefix(static_cast<std::size_t>(count));
            else if (errno != EINTR)
                Fail("write", _path);
        }
    }

    /// At the end of the file. What fails part of the way, on a full disk, is taken back, so that no line is cut.
    void WriteAllOrNothing(std::string_view content) {
        const off_t size = ::lseek(_descriptor, 0, SEEK_END);
        if (size < 0)
            Fail("write", _path);
        try {
            WriteAll(content);
        } catch (const FileError&) {
            // With 100 bytes in the file and 30 of 50 new ones written before the failure, it is
            // cut back to 100.
            if (::ftruncate(_descriptor, size) != 0)
                Log::Error("[Files] Cannot take back a part-written end of {}", _path);
            throw;
        }
    }

    void Sync() {
        // EINVAL: this file system has nothing to sync.
        if (::fsync(_descriptor) != 0 && errno != EINVAL)
            Fail("sync", _path);
    }

private:
    std::string _path;
    int _descriptor;
};

std::string DefaultDataDir() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is passed over. With HOME unset or empty as well, the folder is
    // "./.local/share/whiskfall".
    if (dataHome && dataHome[0] == '/')
        return Join(dataHome, "whiskfall");
    const char* home = std::getenv("HOME");
    return Join(home && home[0] ? home : ".", ".local/share/whiskfall");
}

std::string& DataDirStorage() {
    static std::string folder = DefaultDataDir();
    return folder;
}

// Returns the folder that holds `path`.
std::string CreateFolderOf(const std::string& path) {
    const std::string folder = fs::path(path).parent_path();
    // A bare name such as "a.txt" has no parent; "." gives WriteAtomic a folder that it can open
    // and sync.
    if (folder.empty())
        return ".";
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        Fail("create", folder, error.value());
    return folder;
}

void Rename(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0)
        Fail("rename", from);
}

} // namespace

const std::string& DataDir() {
    return DataDirStorage();
}

void SetDataDir(std::string folder) {
    DataDirStorage() = std::move(folder);
}

std::string DataPath(std::string_view name) {
    return Join(DataDir(), name);
}

std::string Join(std::string_view folder, std::string_view name) {
    std::string path(folder);
    // An empty folder gives the bare name, not "/name"; a slash already at the end is not doubled.
    if (!path.empty() && path.back() != '/')
        path += '/';
    return path.append(name);
}

bool Exists(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

bool IsFolder(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

std::vector<std::string> List(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ignored;
    // When the folder cannot be opened the iterator equals the end, so a missing folder gives an
    // empty list.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
        if (entry.is_regular_file(ignored))
            names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

std::string Read(const std::string& path, std::size_t maxSize) {
    return OpenFile(path, O_RDONLY).ReadAll(maxSize);
}

void WriteAtomic(const std::string& path, std::string_view content) {
    const std::string folder = CreateFolderOf(path);
    const std::string temporary = path + ".tmp";
    try {
        // O_TRUNC clears what an interrupted write left behind, and O_NOFOLLOW refuses a symbolic
        // link under the temporary name.
        OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
        file.WriteAll(content);
        // Synced before the rename, or a power cut could leave the final name on content that
        // never reached the disk.
        file.Sync();
        Rename(temporary, path);
    } catch (const FileError&) {
        ::unlink(temporary.c_str());
        throw;
    }
    // The new name lasts through a power cut only once the folder has reached the disk too.
    OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync();
}

void Append(const std::string& path, std::string_view content) {
    CreateFolderOf(path);
    OpenFile file(path, O_WRONLY | O_CREAT | O_APPEND);
    file.WriteAllOrNothing(content);
}

bool Remove(const std::string& path) {
    if (::unlink(path.c_str()) == 0)
        return true;
    if (errno != ENOENT)
        Fail("delete", path);
    return false;
}

std::string AsideName(const std::string& path) {
    std::string aside = path + ".unreadable";
    // With "save.unreadable" taken, the next names tried are "save.unreadable-2" and
    // "save.unreadable-3".
    for (int number = 2; Exists(aside); ++number)
        aside = path + ".unreadable-" + std::to_string(number);
    return aside;
}

void SetAside(const std::string& path) {
    const std::string aside = AsideName(path);
    try {
        Rename(path, aside);
        Log::Warning("[Files] The unreadable file is kept as {}", aside);
    } catch (const FileError& error) {
        Log::Error("[Files] {}", error.what());
    }
}

} // namespace wf::Files
