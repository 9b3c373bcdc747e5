// Where each kind of content lives below the asset folder.
#pragma once

#include <string_view>

namespace wf {

/// "Vormell" is the name of the game's own framework layer; an "SO" is a config file.
namespace VormellPath {
inline constexpr std::string_view RESOURCES_DATA = "data";
inline constexpr std::string_view RESOURCES_STAGEDATA = "stages";
inline constexpr std::string_view RESOURCES_STRINGS = "strings";
inline constexpr std::string_view RESOURCES_SO = "config";
} // namespace VormellPath

namespace ResourcePath {
inline constexpr std::string_view PACKAGE = "config/Package";
} // namespace ResourcePath

} // namespace wf
