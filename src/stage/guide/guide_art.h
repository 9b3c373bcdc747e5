// The names of the guides' own templates and words, each spelt in one place, so that a test can ask for every one. The
// box that the swipe guide shows is the board's own (BoardArt::Box).
#pragma once

#include <string>
#include <string_view>

namespace wf::GuideArt {

/// The faint copy of a box that the swipe guide moves to its cat.
inline constexpr std::string_view kPreview = "Preview";

/// The board in small that shows a new gimmick at work, by the gimmick's name in the gimmick config.
inline std::string GimmickDemo(std::string_view gimmick) {
    return "GimmickInfo_" + std::string(gimmick);
}

// ---- Words, in the Guide table

inline constexpr std::string_view kSwipe = "Swipe";
/// "{unlock} is unlocked", over a new gimmick or booster.
inline constexpr std::string_view kUnlock = "Unlock";

} // namespace wf::GuideArt
