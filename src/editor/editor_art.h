// The names of the level editor's pictures and words, each spelt in one place, so that a test can ask for every one.
// Most of the pictures are the board's own (board/board_art.h), under the names that the editor asks for them by.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "core/stage/stage_enums.h"

namespace wf::EditorArt {

// ---- What stands on a cell while a piece is being marked out

inline std::string BoxMarker(ColorType color) {
    return fmt::format("Block_{}_O1", color);
}
inline constexpr std::string_view kScratcherMarker = "Scratcher_00";
inline constexpr std::string_view kArrowCraftMarker = "ArrowCraft_00";
inline std::string RopeMarker(ColorType color) {
    return fmt::format("{}_pillar-2", color);
}
inline std::string RocatMarker(ColorType color) {
    return fmt::format("Rocat_Block_{}", color);
}

// ---- The cursors: the gate that a press would put on the side under the pointer, in the colour of its box (across
// the top or bottom of the cell, or along its left or right), and the carrier's platform under a cat

inline std::string CatGateCursor(ColorType color, bool isAcross) {
    return fmt::format("Catgate_{}_{}", color, isAcross ? "Width" : "Height");
}
inline std::string CarrierCursor(ColorType color) {
    return fmt::format("Carrier_{}", color);
}

// ---- The buttons of the colour lists, and of a lift's or tower's queue

inline std::string CatButton(ColorType color) {
    return fmt::format("Cat_{}", color);
}
inline std::string BoxButton(ColorType color) {
    return BoxMarker(color);
}
inline std::string ColorPathButton(ColorType color) {
    return fmt::format("ColorPath_{}", color);
}
inline std::string RopeButton(ColorType color) {
    return fmt::format("{}_line-1", color);
}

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
