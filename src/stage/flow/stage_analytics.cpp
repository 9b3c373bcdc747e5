#include "stage/flow/stage_analytics.h"

namespace wf::StageAnalytics {

// PENDING(stage): the bodies, once monetize has landed its analytics.
void StageStarted() {}
void AttemptStarted() {}
void LevelCleared() {}
void StageCompleted(float) {}
void ArenaCleared() {}
void StageFinished(GameResult) {}
void ItemUsed(ItemType) {}
void TutorialStarted(std::string_view) {}
void TutorialCompleted(std::string_view) {}
void RewardedAdWatched(std::string_view) {}
void LifeEarnedByAd() {}

} // namespace wf::StageAnalytics
