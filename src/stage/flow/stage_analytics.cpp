/*
 * Builds the analytics events of a stage from the current stage, the saved preferences and the
 * arguments given, and sends them through several channels. Nothing is stored here, so each event
 * reflects the moment of the call. Two stage numbers are in use: the one being played and the one
 * saved as the player's progress, which can differ in endless mode or once a win has been
 * credited.
 */
#include "stage/flow/stage_analytics.h"

#include "core/main.h"
#include "core/stage/stage_data.h"
#include "monetize/analytics/analysis.h"
#include "monetize/analytics/direct_events.h"
#include "monetize/analytics/event_manager.h"
#include "monetize/attribution/level_clear_mmp_helper.h"
#include "save/prefs.h"
#include "save/records/events/endless_league_prefs.h"
#include "save/records/play_prefs.h"

namespace wf::StageAnalytics {
namespace {

constexpr std::string_view kStageType = "primary_stage";

// 0 stands for no stage, so an event sent between stages still has a number.
int Played() {
    return StageState::CurrentStage ? StageState::CurrentStage->Index : 0;
}

int SavedStage() {
    return Prefs::Get<PlayPrefs>().Stage.Value();
}

std::string StageId() {
    return fmt::format("{}", Played());
}

/// For the service that decides on ads: how an attempt at the stage ended.
void FinishStage(std::string_view result, int finished) {
    SendAdDecisionEvent(
        "airflux.finishStage",
        {{"stageType", kStageType}, {"stage", Played()}, {"totalFinishedStage", finished}, {"stageResult", result}});
}

std::string Lower(std::string text) {
    // The character is taken as unsigned because std::tolower is undefined for negative values
    // other than EOF.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

void StageStarted() {
    const int timeLimit = StageState::CurrentStage ? StageState::CurrentStage->TimeLimit : 0;
    Main::Event().SendEvent("te_stage_start", {{"stage_id", StageId()},
                                               {"stage_duration_sec", timeLimit},
                                               {"reentry_count", Prefs::Get<PlayPrefs>().RetryCount()}});
    SendAdDecisionEvent("airflux.startStage", {{"stageType", kStageType}, {"stage", Played()}});
}

void AttemptStarted() {
    Main::Event().SendFirebaseEvent("bpw_attempt_All", {{"level", SavedStage()}});
}

void LevelCleared() {
    // Read once, so that every event below names the same level. At level 12 the first is named
    // bpw_levelclear_12, while the others keep one name and carry the level as a parameter.
    const int level = SavedStage();
    Analysis::LogEvent(fmt::format("bpw_levelclear_{}", level), "", AnalysisType::GameAnalytics);
    LevelClearMmpHelper::SendIfTarget(level);
    SendAttributionEvent("bpw_levelclear_All", {{"level", level}});
    Main::Event().SendFirebaseEvent("bpw_levelclear_All", {{"level", LevelText(level)}});
}

void StageCompleted(float secondsLeft) {
    const int timeLimit = StageState::CurrentStage ? StageState::CurrentStage->TimeLimit : 0;
    // Time spent is the limit less what is left: with a limit of 180 and 42.5 seconds left, 137.5
    // is sent.
    Main::Event().SendEvent("te_stage_complete", {{"stage_id", StageId()},
                                                  {"stage_duration_sec", timeLimit},
                                                  {"time_spent_sec", static_cast<float>(timeLimit) - secondsLeft}});
    // A win counts the stage itself as finished: winning stage 12 reports 12.
    FinishStage("success", Played());
}

void ArenaCleared() {
    Main::Event().SendEvent("te_endless_clear", {{"stage_id", StageId()},
                                                 {"arena_score", Prefs::Get<EndlessLeaguePrefs>().ArenaScore.Value()}});
}

void StageFinished(GameResult result) {
    // An attempt that was not won leaves the stage out of the finished total: losing stage 12
    // reports 11. A success falls to the default and sends nothing here, as StageCompleted has
    // already reported it.
    switch (result) {
    case GameResult::Fail:
        return FinishStage("fail", Played() - 1);
    case GameResult::Retry:
        return FinishStage("retry", Played() - 1);
    case GameResult::GiveUp:
        return FinishStage("giveup", Played() - 1);
    default:
        return;
    }
}

void ItemUsed(ItemType type) {
    const std::string item = fmt::format("{}", type);
    Main::Event().SendEvent("te_item_use", {{"stage_id", StageId()}, {"item_id", item}});
    // The same booster goes out under two spellings: as formatted in the event above, in lower
    // case in this one.
    Main::Event().SendToBoth("bpw_item_use", {{"level", Played()}, {"item_id", Lower(item)}, {"source", "ingame"}});
}

void TutorialStarted(std::string_view tutorialId) {
    Main::Event().SendEvent("te_tutorial_start", "tutorial_id", tutorialId);
}

void TutorialCompleted(std::string_view tutorialId) {
    Main::Event().SendEvent("te_tutorial_complete", "tutorial_id", tutorialId);
}

void RewardedAdWatched(std::string_view watchingType) {
    Main::Event().SendFirebaseEvent("bpw_watching_reward_ads", {{"WatchingType", watchingType}});
}

void LifeEarnedByAd() {
    // Sends two events for one life: the general one for a watched ad, then one with the placement
    // and the reward.
    RewardedAdWatched("Heart");
    Main::Event().SendEvent("te_rewarded_ad_complete",
                            {{"ad_placement", "lives_refill"}, {"reward_coin_amount", 0}, {"reward_heart_amount", 1}});
}

} // namespace wf::StageAnalytics
