// Where the game's read-only files are, and how to read them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wf {

/// The asset folder: beside the executable in a build, under share/ once installed. Empty when there is none.
const std::string& AssetFolder();
/// Points the game at another asset folder, before anything is read from it: for tools that try the game on altered
/// copies of its files.
void SetAssetFolder(std::string folder);
/// The full path of a file or folder in the asset folder: AssetPath("config/NetworkConfig.json").
std::string AssetPath(std::string_view relative);
/// The full paths of the files with this extension (".xml") anywhere below a folder of the assets, sorted.
std::vector<std::string> ListAssetFiles(std::string_view folder, std::string_view extension);
/// The bytes at a full path.
std::optional<std::string> ReadAssetFile(const std::string& path);
/// The line, counted from 1, that holds a byte of a text: for reporting a malformed file.
int LineAt(std::string_view text, size_t offset);

} // namespace wf
