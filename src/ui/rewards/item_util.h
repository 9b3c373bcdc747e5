// Granting rewards. A reward is in its record at once; the icon that flies to the counter only shows it.
#pragma once

#include "core/enums/reward_enums.h"
#include "ui/rewards/item_collector.h"

namespace wf::ItemUtil {

/// Writes a reward and flies it from a point of the screen. Who has written it already calls ItemCollector alone.
/// Lives, profile items and the points of live events are left to their managers, and do nothing here.
void SaveWithItemsData(const CollectorItem& item, Vec2 startPosition);

/// Coins and lives are counted at the top of the screen, everything else at the bottom.
CollectorMoveDirection GetDirection(CollectorItemType type);

/// Flies a group's avatar, and its frame if it has one, without writing anything.
void CollectProfileItems(ProfileGroup group, Vec2 startPosition);
/// Opens the page that unlocks and presents a group's avatar and frame.
void UnlockAndShowProfile(ProfileGroup group);

} // namespace wf::ItemUtil
