/*
 * Turns the start, the clear and the continue of an attempt into changes to saved records, lives,
 * the stage clock and the live events. The three handlers are static and keep nothing of their
 * own: what one attempt leaves for the next is in PlayPrefs. The listeners hang on one scope,
 * which is reset when the component is disabled.
 */
#include "stage/flow/game_event_handler.h"

#include "board/input/input_controller.h"
#include "collection/mystery_gem/mystery_gem_manager.h"
#include "collection/piggy_bank/piggy_bank_manager.h"
#include "core/main.h"
#include "core/stage/game_events.h"
#include "core/stage/stage_data.h"
#include "core/stage/stage_state.h"
#include "core/time/time_manager.h"
#include "events/competitive/competition/competition_manager.h"
#include "events/competitive/leaderboard/leaderboard_manager.h"
#include "events/competitive/ufo_race/ufo_race_manager.h"
#include "events/progression/kitty_fish_quest/kitty_fish_quest_manager.h"
#include "events/progression/meow_chef/meow_chef_manager.h"
#include "events/progression/sky_catsle/sky_catsle_manager.h"
#include "events/progression/smelt_festival/smelt_festival_manager.h"
#include "save/prefs.h"
#include "save/records/play_prefs.h"
#include "save/records/stat_prefs.h"
#include "stage/flow/stage_analytics.h"
#include "stage/lives/lives_manager.h"

namespace wf {
namespace {

// Does nothing if no stage clock exists.
void PauseStageTimer(bool isPaused) {
    if (NyoTimer* timer = Main::Time()[TimerKey::GameTime])
        timer->Pause = isPaused;
}

void ReportClearToLiveEvents(const StageData& stage) {
    Main::Competition().OnStageResult(true);
    Main::KittyFishQuest().OnLevelClear();
    Main::SmeltFestival().OnStageClear();
    Main::MeowChef().OnMainStageClear(stage);
    Main::Leaderboard().GameClear();
    Main::SkyCatsle().GameClear();
    Main::UFORace().GameClear();
    if (stage.Difficulty == Difficulty::SuperHard)
        Main::MysteryGem().AddMissionCount(MysteryGemMissionType::SuperHardClear, 1);
}

} // namespace

void GameEventHandler::OnEnable() {
    GameEvents::OnGameStart.Add(&_listening, OnGameStart);
    GameEvents::OnGameClear.Add(&_listening, OnGameClear);
    GameEvents::OnGameContinue.Add(&_listening, OnGameContinue);
}

void GameEventHandler::OnGameStart() {
    PlayPrefs& play = Prefs::Get<PlayPrefs>();
    // The count must go up before it is tested. A win leaves it at -1, so the next attempt makes
    // it 0 and may be a first clear; after a loss the next makes it 1, and no longer may.
    play.SetRetryCount(play.RetryCount() + 1);
    play.SetIsFirstClear(play.RetryCount() == 0);
    StageAnalytics::AttemptStarted();
    // The life is paid in advance and given back by a win, so that closing the game is no way out of a loss.
    Main::Lives().Use(1);
    Prefs::Get<StatPrefs>().AddTotalPlay();
}

void GameEventHandler::OnGameClear() {
    PauseStageTimer(true);
    Main::Lives().Add(1);
    // Needs a current stage, which is dereferenced here and again below.
    ReportClearToLiveEvents(*StageState::CurrentStage);

    StatPrefs& stats = Prefs::Get<StatPrefs>();
    stats.AddTotalClear();
    if (Prefs::Get<PlayPrefs>().IsFirstClear())
        stats.AddFTW();
    if (StageState::CurrentStage->Difficulty != Difficulty::Normal)
        stats.AddHCW();

    Main::PiggyBank().OnLevelClear();
    // LevelCleared reads the saved stage, so it has to run before GameScene credits the win and
    // moves that stage on. An endless stage is drawn apart from the saved one, which is not
    // cleared by it.
    if (!StageState::IsEndlessMode)
        StageAnalytics::LevelCleared();
}

void GameEventHandler::OnGameContinue() {
    InputController::AllowInput = true;
    StageState::SetState(GameState::Playing);
    // While the clock is frozen it stays paused; a continue must not cut the freeze short.
    if (!StageState::IsFrozen)
        PauseStageTimer(false);
}

} // namespace wf
