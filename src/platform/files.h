// Files on this machine: the player's data folder, and reads and writes that survive a crash or a power cut.
// Contents are byte strings. Everything here may be called from any thread, except `SetDataDir`.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace wf {

// What every failing file operation throws; the message names the path and the cause.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Files {

// No file of the game comes near this size, so a larger one is refused instead of being read into memory.
inline constexpr std::size_t kMaxSize = 64 * 1024 * 1024;

// The folder of saves and settings: `$XDG_DATA_HOME/whiskfall` unless set. It is created by the first write.
const std::string& DataDir();
void SetDataDir(std::string folder);
// The path of `name` inside the data folder.
std::string DataPath(std::string_view name);

std::string Join(std::string_view folder, std::string_view name);
bool Exists(const std::string& path);
bool IsFolder(const std::string& path);
// The names of the files directly inside `folder`, sorted; none when there is no such folder.
std::vector<std::string> List(const std::string& folder);

std::string Read(const std::string& path, std::size_t maxSize = kMaxSize);
// Replaces the file as a whole, creating its folder when needed. Whatever happens, the path holds either the old
// content or the new; on return the new content is on the disk.
void WriteAtomic(const std::string& path, std::string_view content);
// Adds to the end of a log-like file, creating it and its folder when needed.
void Append(const std::string& path, std::string_view content);
// False when there was no such file.
bool Remove(const std::string& path);
// Renames a file that cannot be understood to "<path>.unreadable" (numbered when that is taken), so that nothing
// overwrites what someone may yet rescue. The outcome is logged, never thrown.
void SetAside(const std::string& path);
// The name that SetAside would give the file now: bytes meant for it that cannot be understood are kept there too.
std::string AsideName(const std::string& path);

} // namespace Files
} // namespace wf
