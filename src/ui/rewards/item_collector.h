// The flight of a reward: its icon pops out and curves to the counter that shows its kind.
//
//     ItemCollector::Collect({CollectorItemType::Clock, 3}, button.WorldPosition());
//
// Positions are on the screen: a widget's world position, or a board position seen through the camera.
#pragma once

#include "core/enums/reward_enums.h"
#include "engine/base/event.h"
#include "engine/base/math.h"

namespace wf {

/// Where the counter lies. An icon first pops the other way, and its path bows to match.
enum class CollectorMoveDirection { Top, Bottom, Left, Right };

struct Flight {
    CollectorMoveDirection direction = CollectorMoveDirection::Bottom;
    /// After the last landing, or at once when there is no counter. Never, when Main::Clear cuts the flight off.
    Action onCompleted = nullptr;
    /// Shows a counter for the occasion when none is on the screen.
    bool createIfMissing = false;
    /// One icon for every ten, in place of one for all.
    bool scatter = false;
};

/// One reward, cut into the amounts that its icons carry.
struct CollectorItemGroup {
    CollectorItemType Type = CollectorItemType::None;
    int TotalAmount = 0;
    bool Scatter = false;

    std::vector<int> GetGroupAmounts() const;
};

namespace ItemCollector {

void Collect(const CollectorItem& item, Vec2 startPosition, Flight flight = {});
/// Whether a counter of this kind is on the screen.
bool IsValidToPlay(CollectorItemType type);

} // namespace ItemCollector
} // namespace wf
