#include "stage/flow/stage_analytics.h"

namespace wf::StageAnalytics {

// PENDING(stage): the bodies, once monetize has landed its analytics.
void StageStarted() {}
void AttemptStarted() {}
void LevelCleared() {}
void StageCompleted(float) {}
void ArenaCleared() {}
void StageFinished(GameResult) {}
void RewardedAdWatched(std::string_view) {}
void LifeEarnedByAd() {}

} // namespace wf::StageAnalytics
