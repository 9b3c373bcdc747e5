// The names of the sprites that stand for rewards, difficulties and lives. Screens never spell these out themselves.
#pragma once

#include "core/enums/content_enums.h"
#include "core/enums/reward_enums.h"
#include "core/schedule/schedule_config.h"
#include "core/stage/stage_enums.h"

#include <functional>

namespace wf {

namespace ResourceUtil {

std::string GetSpriteKeyFromItemType(const CollectorItem& item);
std::string GetSpriteKeyFromItemType(CollectorItemType type, int value);
/// The more coins, the bigger the heap.
std::string GetSpriteKeyFromCurrency(int value);
std::string GetPackSpriteKey(CardPackType type);

// These throw std::out_of_range for a difficulty that has no such sprite.
std::string GetSpriteKeyFromStageDifficulty(Difficulty difficulty);
std::string GetHoleSpriteKeyFromStageDifficulty(Difficulty difficulty, bool isMask);
std::string GetCushionSpriteKeyFromStageDifficulty(Difficulty difficulty, bool isAnimating);
/// The label ("lavel") on a hard stage's button. A normal stage has none.
std::string GetLavelSpriteKeyFromStageDifficulty(Difficulty difficulty);

/// The picture behind the board.
std::string GetBackgroundSpriteKey(Difficulty difficulty);

/// Despite its name, the heart for a number of lives.
std::string GetSpriteKeyFromStageDifficulty(int lives);

/// The month's pass, whose key is the icon of a pass reward. The app connects this to the lucky pass.
inline std::function<LuckyPassType()> CurrentPassType = [] { return LuckyPassType::LuckyPass; };

} // namespace ResourceUtil

namespace ContentSpriteTheme {
/// An event may wear another theme while it rests: then its sprites' names end in "_B".
std::string Apply(std::string baseKey, ContentPeriod period, const std::optional<ContentScheduleEntry>& entry);
/// The same by the event's part of the game's schedule.
std::string Apply(std::string baseKey, ContentPeriod period, EventSchedule ContentsScheduleConfigSO::*event);
} // namespace ContentSpriteTheme

} // namespace wf
