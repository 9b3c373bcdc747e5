// The names of the leaderboard's sprites.
#pragma once

#include "core/enums/content_enums.h"

#include <string>

namespace wf::LeaderboardSprite {

inline std::string GetProfileBoxSpriteKey(LeaderboardType type, bool isMe) {
    return fmt::format("Leaderboard_box_{}0{}", isMe ? "me" : "you", type == LeaderboardType::Weekly ? 2 : 1);
}
/// Only the first three get a medal.
inline std::optional<std::string> GetMedalSpriteKey(int rank) {
    return rank >= 1 && rank <= 3 ? std::optional(fmt::format("Leaderboard_box_{}th", rank)) : std::nullopt;
}
inline std::string GetLeaderboardBtnSpriteKey(bool isSelected) {
    return isSelected ? "Leaderboard_btn_On" : "Leaderboard_btn_Off";
}

} // namespace wf::LeaderboardSprite
