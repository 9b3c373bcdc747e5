// What the analytics services are told of the stage being played. Each wants the same moments in its own words.
#pragma once

#include "core/stage/stage_state.h"

#include <string_view>

namespace wf::StageAnalytics {

/// The board is ready.
void StageStarted();
/// The player has made the first move.
void AttemptStarted();
/// To be called while the saved stage is still the one that was cleared.
void LevelCleared();
void StageCompleted(float secondsLeft);
void ArenaCleared();
/// Tells the service that decides on ads how an attempt ended.
void StageFinished(GameResult result);

/// A reveal panel has opened, and has been closed.
void TutorialStarted(std::string_view tutorialId);
void TutorialCompleted(std::string_view tutorialId);

/// A booster has been spent in the stage being played.
void ItemUsed(ItemType type);

/// "Double" for the coins of a win, "Heart" for a life.
void RewardedAdWatched(std::string_view watchingType);
void LifeEarnedByAd();

} // namespace wf::StageAnalytics
