/*
 * Runs a stage from choice to result. StartGame clears the last attempt and starts a build that
 * spans two frames; StageState's won and lost events then lead to SuccessGame or FailGame, which
 * credit the outcome and open a result panel after a delay. The build and that delay are tasks
 * held by the scene, so a new attempt can stop either of them halfway. The stage played is a copy
 * in StageState, and its clock belongs to the time manager, which this scene drives each frame.
 */
#include "stage/game_scene.h"

#include "board/block/block_manager.h"
#include "board/board_art.h"
#include "board/board_manager.h"
#include "board/box/box_manager.h"
#include "board/input/input_controller.h"
#include "collection/lucky_pass/lucky_pass_manager.h"
#include "collection/piggy_bank/piggy_bank_manager.h"
#include "core/audio/audio_manager.h"
#include "core/boot/loading.h"
#include "core/boot/version_update_checker.h"
#include "core/data/data_manager.h"
#include "core/def.h"
#include "core/main.h"
#include "core/scenes/scene_manager_ex.h"
#include "core/scenes/screen_manager.h"
#include "core/stage/game_events.h"
#include "core/stage/stage_state.h"
#include "core/time/time_manager.h"
#include "engine/base/frame_clock.h"
#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "events/competitive/endless_league/endless_league_manager.h"
#include "lobby/review/ui_popup_review.h"
#include "lobby/settings/ui_panel_settings.h"
#include "save/prefs.h"
#include "save/records/meta_prefs.h"
#include "save/records/play_prefs.h"
#include "shop/offers/ui_popup_offer.h"
#include "stage/flow/stage_analytics.h"
#include "stage/hud/ui_game_scene.h"
#include "stage/quit/ui_popup_content_confirm.h"
#include "stage/quit/ui_popup_retry.h"
#include "stage/results/ui_panel_stage_completed.h"
#include "stage/results/ui_panel_stage_failed.h"
#include "ui/screens/annoy_manager.h"
#include "ui/screens/ui_manager.h"

namespace wf {
namespace {

constexpr int kFallbackStage = 1;
constexpr float kResultDelay = 1;
constexpr int kPiggyBankGold = 100;

// Time running out loses the stage, except in the editor or while IsTimerFlying is set.
void OnTimeEnd() {
    if (!Main::IsEditorMode && !Main::Time().IsTimerFlying)
        StageState::Fail(GameFailureType::TimeOver);
}

int ChooseStage(int wanted) {
    // Outside endless mode, -1 means the saved stage and any other number is taken as it is. In
    // endless mode the wanted number is ignored and a stage is drawn.
    if (!StageState::IsEndlessMode)
        return wanted == GameScene::kSavedStage ? Prefs::Get<PlayPrefs>().Stage.Value() : wanted;
    const int drawn = Main::EndlessLeague().GetRandomStageIndex();
    Log::Info("[EndlessLeague] Random stage selected: {}", drawn);
    return drawn;
}

void EndAttempts() {
    PlayPrefs& play = Prefs::Get<PlayPrefs>();
    // -1 rather than 0, because the start of the next attempt adds one and takes 0 for a first
    // try.
    play.SetRetryCount(-1);
    play.SetIsInfiniteTime(false);
}

void CreditJourney(int savedStage) {
    if (savedStage < Def::LEVEL_META_REVEAL)
        return;
    Prefs::Get<MetaPrefs>().MetaCurrency.Add(Def::CURRENCY_META_RECEIVE_AMOUNT);
    Main::Annoy().EnqueueItem(CollectorItemType::MetaCurrency, Def::CURRENCY_META_RECEIVE_AMOUNT);
}

// The saved stage is not moved on by an arena win; it merely decides here whether the journey
// currency is due.
void CreditArenaWin() {
    Main::EndlessLeague().OnArenaClear();
    EndAttempts();
    Main::Lucky().ValidateLuckyPassProcess(*StageState::CurrentStage);
    CreditJourney(Prefs::Get<PlayPrefs>().Stage.Value());
}

void CreditStageWin() {
    PrefValue<int>& stage = Prefs::Get<PlayPrefs>().Stage;
    // Kept before the stage moves on, since the rewards below belong to the stage just cleared:
    // after winning 12 the save says 13, but 12 is what gets credited.
    const int cleared = stage.Value();
    stage.Add(1);
    EndAttempts();
    CreditJourney(cleared);
    if (const StageData* record = Main::Data().GetStageData(cleared))
        Main::Lucky().ValidateLuckyPassProcess(*record);
}

/// A treat's cats can still be on their way when the clock runs out, and win the stage behind the failed panel, or
/// behind what it has asked by then; or behind the pause menu, or a question asked in play: to start over, or to
/// leave. The win answers all of them, and they go without a word to their listeners, which would go on giving up.
/// A shop stays open: the player may be buying.
void PutAwayWhatStoppedTheStage() {
    UIManager& ui = Main::UI();
    if (auto* failed = ui.GetPanel<UI_Panel_StageFailed>())
        failed->Close();
    for (UI_Screen* screen : ui.OpenScreens()) {
        if (dynamic_cast<UI_Popup_Question*>(screen) || dynamic_cast<UI_Popup_Retry*>(screen) ||
            dynamic_cast<UI_Popup_PurchaseHardLevelPack*>(screen) || dynamic_cast<UI_Panel_Settings*>(screen))
            screen->CloseSilently();
    }
}

} // namespace

GameScene::GameScene() = default;
// Defined here, where InputController is a complete type, as the unique_ptr to it needs for its
// deletion.
GameScene::~GameScene() = default;

GameScene* GameScene::Current() {
    return dynamic_cast<GameScene*>(Main::Scene().Current.Get());
}

int GameScene::AdjustTimeLimit(int seconds) {
    // A file may hold any number. This bound is far beyond any stage, and keeps the sum exact and within range.
    constexpr int kLongest = 1'000'000;
    const auto bounded = static_cast<float>(std::clamp(seconds, -kLongest, kLongest));
    // For example, 95 seconds become 114, then 11.4 tens, which round to 11, so the stage lasts
    // 110 seconds.
    return 10 * RoundToInt(std::floor(bounded * 1.2f) / 10);
}

bool GameScene::Initialize() {
    if (!SceneBase::Initialize())
        return false;
    if (auto* loader = Main::Loader()) {
        if (const LoadingType page = loader->CurrentLoadingType();
            page == LoadingType::Splash || page == LoadingType::Transition)
            loader->Hide(true);
    }
    // The listeners are in place before StartGame, so that nothing the first stage raises is
    // missed. The first two pass StageState's events on to the scene's own.
    StageState::OnTutorialStarted.Add(this, [this] { OnGameTutorial(); });
    StageState::OnPlayStarted.Add(this, [this] { OnGameStart(); });
    StageState::OnWon.Add(this, &GameScene::SuccessGame);
    StageState::OnLost.Add(this, &GameScene::FailGame);
    StartGame();
    VersionUpdateChecker::OpenUpdatePanel();
    return true;
}

void GameScene::StartGame(int stage) {
    Log::Info("[ZIZIZUBT] StartGame {}", stage);
    ResetGame();
    // The task has to be kept: it waits a frame midway, and ResetGame stops it through this handle
    // if another stage is started by then.
    _build = InitGame(stage);
}

void GameScene::ResetGame() {
    // Both tasks stop before anything is cleared. Otherwise a half-finished build could resume on
    // the new board, or the last attempt's result panel could open over the new stage.
    _build.Stop();
    _endRoutine.Stop();
    Main::Clear();
    _inputController.reset();
    StageState::CurrentStage = nullptr;
    // This flag is static and outlives the controller destroyed above, so it is put back by hand.
    InputController::UsingItem = false;
}

Task<> GameScene::InitGame(int stage) {
    // The editor's stage is played as it stands, without the copy or the longer time that
    // SetStageData gives.
    if (Main::IsEditorMode)
        StageState::CurrentStage = Main::Data().EditorStageData;
    else
        SetStageData(ChooseStage(stage));
    // ResetGame left this null, so it is still null if neither the wanted stage nor the fallback
    // was found. The build ends there, with no board, clock or input.
    if (!StageState::CurrentStage) {
        Log::Error("[GameScene] There is no stage to play.");
        co_return;
    }

    Main::Board().GenerateBoard(*StageState::CurrentStage, true);
    Main::Board().GenerateBoardObject();
    Main::Block().OnReadyBoard();
    Main::Box().OnReadyBoard();
    StartTimer();
    if (!SceneUI)
        SceneUI = Main::UI().OpenSceneUI<UI_GameScene>();
    SceneUI->Set(*this);
    Main::Screen().SetCamera();
    Renderer::LookAhead({std::string(BoardArt::kStarEffect), std::string(BoardArt::kIceCrack),
                         std::string(BoardArt::kIceShatter), std::string(BoardArt::kScratcherCrack),
                         std::string(BoardArt::kScratcherShatter)});
    // The rest waits for the next frame. Until then there is no input controller and the clock is
    // held, so the player can neither act nor lose time.
    co_await NextFrame();

    _inputController = std::make_unique<InputController>();
    InputController::AllowInput = true;
    GameEvents::OnPlayReady();
    OnGameReady();
    StageState::SetState(GameState::Ready);
    // The hold set by StartTimer is lifted after the state has become Ready. Lifted earlier, the
    // clock of a retry could run while the last attempt's state still counted as play.
    if (GameTimer)
        GameTimer->Pause = false;
    // These belong to the attempt, not the stage: a booster armed or a freeze begun in the last
    // one must not carry over.
    StageState::CurrentItemType = ItemType::None;
    StageState::IsFrozen = false;
    Main::Audio().PlayBGM(StageState::CurrentStage->Difficulty == Difficulty::Normal ? BGM::GameNormal : BGM::GameHard);
    StageAnalytics::StageStarted();
}

void GameScene::SetStageData(int stage) {
    const StageData* record = Main::Data().GetStageData(stage);
    // A number without a record falls back to stage 1, and the stage played then has that record's
    // index, not the number asked for.
    if (!record)
        record = Main::Data().GetStageData(kFallbackStage);
    if (!record)
        return;
    // The time is changed on a copy. Written back to the shared record, it would grow with every
    // retry: 100 seconds would become 120, then 140.
    const auto played = std::make_shared<StageData>(*record);
    played->TimeLimit = AdjustTimeLimit(record->TimeLimit);
    Log::Info("[AOS Patch] Stage {} TimeLimit -> {}", played->Index, played->TimeLimit);
    StageState::CurrentStage = played;
}

void GameScene::StartTimer() {
    GameTimer = Main::Time().NewTimer(TimerKey::GameTime, static_cast<float>(StageState::CurrentStage->TimeLimit));
    GameTimer->IsUnlimited = Prefs::Get<PlayPrefs>().IsInfiniteTime();
    GameTimer->OnTimeEnd.Add(this, OnTimeEnd);
    // A retry builds the next attempt while the last one still counts as played, which is when the clock runs: the
    // new clock stands still until its stage is ready, and starts from its whole time.
    GameTimer->Pause = true;
}

// Credits the win at once and shows it later, so the rewards do not depend on the panel being
// reached. The screens are put away before the completed panel is due, and a failed panel still
// waiting to open is stopped with its task.
void GameScene::SuccessGame() {
    StageState::LastResult = GameResult::Success;
    if (StageState::IsEndlessMode)
        CreditArenaWin();
    else
        CreditStageWin();
    if (Main::PiggyBank().DidAccumulateThisRound())
        Main::Annoy().EnqueueItem(CollectorItemType::PiggyBankGold, kPiggyBankGold);

    PutAwayWhatStoppedTheStage();
    _endRoutine.Stop();
    _endRoutine = ShowCompleted();
    // Crediting has already moved the saved stage on, but these events take the stage from
    // StageState, which still holds the one that was won.
    if (StageState::IsEndlessMode)
        StageAnalytics::ArenaCleared();
    else
        StageAnalytics::StageCompleted(GameTimer->Current());
}

// The retry count and the infinite time are left alone, unlike after a win, so the next attempt
// counts as a retry.
void GameScene::FailGame() {
    StageState::LastResult = GameResult::Fail;
    if (StageState::IsEndlessMode)
        Main::EndlessLeague().OnArenaFail();
    _endRoutine.Stop();
    _endRoutine = ShowFailed();
    StageAnalytics::StageFinished(GameResult::Fail);
}

Task<> GameScene::ShowCompleted() {
    co_await Seconds(kResultDelay);
    Main::UI().OpenPanel<UI_Panel_StageCompleted>()->Set();
    // Checked after the delay, against the stage then current; the review popup opens after the
    // completed panel.
    if (StageState::CurrentStage && StageState::CurrentStage->Index == Def::LEVEL_REVIEW_REVEAL)
        Main::UI().OpenPopup<UI_Popup_Review>()->Set();
    Main::Audio().PlaySFX(SFX::GameClear);
}

Task<> GameScene::ShowFailed() {
    co_await Seconds(kResultDelay);
    Main::UI().OpenPanel<UI_Panel_StageFailed>()->Set();
    Main::Audio().PlaySFX(SFX::GameFail);
}

void GameScene::OnUpdate() {
    // Moves the time manager on by this frame's time.
    Main::Time().OnUpdate(FrameClock::Delta());
}

void GameScene::OnDisable() {
    _inputController.reset();
}

} // namespace wf
