// The names that the core looks up in the scenes' templates, each spelt in one place, so that a test can ask for every
// one.
#pragma once

#include <string_view>

namespace wf {

/// A scene is built from the template of its name.
namespace SceneName {
inline constexpr char Boot[] = "MainInitializer";
inline constexpr char Lobby[] = "LobbyScene";
inline constexpr char Game[] = "GameScene";
inline constexpr char Editor[] = "EditorScene";
} // namespace SceneName

namespace CoreArt {

/// The children of a play scene's camera: the stage's picture behind the board, and the dims under and over the cats
/// that a booster's spotlight shows.
inline constexpr std::string_view kBackground = "Background";
inline constexpr std::string_view kDimUnderCat = "Dim_UnderCat";
inline constexpr std::string_view kDimOverCat = "Dim_OverCat";

} // namespace CoreArt
} // namespace wf
