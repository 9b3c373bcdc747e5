// The streak race's pictures and words, each name put together once. A theme ("concept") lays its own pictures over
// these names, so a screen asks for them through the resource cache and re-themes itself whenever it is filled.
#pragma once

#include <string>
#include <string_view>

namespace wf {

class Node;

namespace CompetitionArt {

inline constexpr std::string_view kRewardNormal = "CompetitionReward01";
inline constexpr std::string_view kRewardDouble = "CompetitionReward02";
/// "Bridge01" to "Bridge06": the platforms between the start and the goal.
std::string BridgeSprite(int index);
/// The picture of where the lava eats into the bridge of that platform first: "...MaskedBridge/Mask_Bridge01".
std::string BridgeMaskPath(int index);

inline std::string_view RewardSprite(bool isDouble) {
    return isDouble ? kRewardDouble : kRewardNormal;
}
/// The text of a key of "General" whose {Concept} is the present theme's name.
std::string Describe(std::string_view key);
/// Shows, pictures and words the present theme under root.
void ApplyConcept(Node& root);

} // namespace CompetitionArt
} // namespace wf
