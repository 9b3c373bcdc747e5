// The rules by which the lobby's icons are shown and its two side bars are kept tidy.
#pragma once

#include <span>

namespace wf {

class Node;

namespace IconLayout {

inline constexpr int MAX_ICONS_PER_SIDE = 5;
/// How many locked icons are shown as a taste of what is to come.
inline constexpr size_t kMaxTeasers = 2;

/// Shows, hides, locks and refreshes the icons on these nodes for a player at that stage.
void ShowIcons(std::span<Node* const> icons, int stage);
/// Hides the icons that may give way until the side is down to its limit, or has none of them left.
void ApplyIconLimit(const Node& side);
/// Pads the shorter column to the height of the longer, so that their rows line up.
void SyncSideLayouts(Node& left, Node& right);
/// Shrinks both columns alike, when the longer would reach below `floorY` (in world units), so that every icon stays
/// clear of what stands under them. A side bar may hold more icons than its cap, for only some of them give way.
void FitSideBars(Node& left, Node& right, float floorY);
int CountActiveChildren(const Node& parent);

} // namespace IconLayout
} // namespace wf
