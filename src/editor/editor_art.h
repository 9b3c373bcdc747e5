// The names of the level editor's own pictures and words, each spelt in one place, so that a test can ask for every
// one. The boxes, cats, paths, ropes and blocks that it places are the board's own (board/board_art.h).
#pragma once

#include <array>
#include <string_view>

namespace wf::EditorArt {

/// What stands on a cell for a scratcher and an arrow craft while they are being placed.
inline constexpr std::string_view kScratcherMarker = "Scratcher_00";
inline constexpr std::string_view kArrowCraftMarker = "ArrowCraft_00";

// ---- Words, in the Editor table

inline constexpr std::string_view kWidth = "Width";
inline constexpr std::string_view kHeight = "Height";
inline constexpr std::string_view kBadBoardSize = "BadBoardSize";
inline constexpr std::string_view kNoSuchFile = "NoSuchFile";
/// "... {name} ...", the file that saving would replace.
inline constexpr std::string_view kOverwriteQuestion = "OverwriteQuestion";
/// The labels of a panel's fields.
inline constexpr std::string_view kIndexField = "FieldIndex";
inline constexpr std::string_view kColorField = "FieldColor";
inline constexpr std::string_view kCountField = "FieldCount";
inline constexpr std::string_view kTypeField = "FieldType";
inline constexpr std::string_view kDirectionField = "FieldDirection";
inline constexpr std::string_view kOrientationField = "FieldOrientation";
inline constexpr std::array kFields{kIndexField, kColorField,     kCountField,
                                    kTypeField,  kDirectionField, kOrientationField};

} // namespace wf::EditorArt
