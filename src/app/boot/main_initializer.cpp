/*
 * Brings the boot scene up and hands over to the first play scene. Boot is one coroutine: it shows
 * the splash, lets a frame pass, waits until the start-up workflows have completed or stopped,
 * repairs the save and then picks the scene. The online state comes in by two roads, a single
 * check during Boot and the connection event afterwards, and both end in SetNetworkWarning. What
 * OnCreate hands to shared state, the loader and the event handler, OnDestroy takes back.
 */
#include "app/boot/main_initializer.h"

#include "app/startup/project_modules.h"
#include "board/input/input_controller.h"
#include "core/def.h"
#include "core/main.h"
#include "core/network/n_connector.h"
#include "core/scenes/scene_manager_ex.h"
#include "core/time/time_manager.h"
#include "engine/base/log.h"
#include "lobby/alerts/ui_account_alert.h"
#include "lobby/alerts/ui_apologize_alert.h"
#include "monetize/attribution/level_clear_mmp_helper.h"
#include "save/prefs.h"
#include "save/records/events/endless_league_prefs.h"
#include "save/records/guide_prefs.h"
#include "save/records/play_prefs.h"
#include "ui/loader/ui_loader.h"
#include "ui/ui_art.h"

namespace wf {
namespace {

// An earlier version threw some players forward to stage 3001. They are put back, once.
constexpr char kRepairGuide[] = "fix_stage_3001";
// RepairSave takes this stage and the next one as stranded, so both 3001 and 3002 are sent back.
constexpr int kStrandedStage = 3001;
constexpr int kRepairedStage = 2365;

void LeaveEndlessLeague() {
    EndlessLeaguePrefs& league = Prefs::Get<EndlessLeaguePrefs>();
    if (!league.IsParticipated())
        return;
    // The stored score and the displayed one are separate values. Zeroing the first leaves the
    // second behind, hence the sync that follows.
    league.ArenaScore.SetValue(0);
    league.ArenaScore.DisplayValueSync();
    league.SetIsParticipated(false);
}

/// A new player goes straight into the stages.
const char* FirstScene() {
    // A player exactly at the unlock stage already gets the lobby. Boot asks only after
    // RepairSave, so a stage that was put back is the one that counts.
    return Prefs::Get<PlayPrefs>().Stage.Value() < Def::LEVEL_LOBBY_UNLOCKED ? SceneName::Game : SceneName::Lobby;
}

} // namespace

IAccountAlert* MainInitializer::ShowAccountAlert() {
    if (_accountAlert)
        _accountAlert->SetShown(true);
    return _accountAlert;
}

void MainInitializer::OnCreate() {
    _loader = &GetNode().Need<UI_Loader>();
    _networkWarning = &GetNode().Need(UiArt::kNetworkWarning);
    _accountAlert = &GetNode().Need<UI_AccountAlert>(UiArt::kAccountAlert);
    // Looked up with Find where the others use Need: RepairSave tests this pointer and repairs the
    // save with or without the alert.
    _apologizeAlert = GetNode().Find<UI_ApologizeAlert>(UiArt::kApologizeAlert);
    Main::SetLoader(_loader);

    NConnector::StartTracking(NetworkValidationType::Reachability);
    // The handler captures this component and is filed under it, so OnDestroy has to remove it by
    // the same key before the component goes.
    NetworkEvent::OnConnectionStatusChanged.Add(this, [this](bool isConnected) { SetNetworkWarning(!isConnected); });
}

void MainInitializer::OnDestroy() {
    NetworkEvent::OnConnectionStatusChanged.Remove(this);
    NConnector::StopTracking();
    Main::SetLoader(nullptr);
}

Task<> MainInitializer::Boot() {
    Main::Loader()->Show(LoadingType::Splash);
    co_await NextFrame();
    // Not awaited, so a slow network check does not hold up the rest of start-up.
    CheckNetwork();

    // The second condition ends the wait when a workflow failed or none was started. Without it
    // the splash would stay up for good.
    co_await Until([] { return LoadingProgress::CompletedWorkflow() || !ProjectModules::AreWorkflowsRunning(); });
    if (!LoadingProgress::CompletedWorkflow())
        Log::Warning("[MainInitializer] Start-up stopped at step {}. Going on without the rest.",
                     LoadingProgress::LoadingStep());

    LevelClearMmpHelper::BackfillIfNeeded();
    co_await RepairSave();
    Main::Scene().LoadSceneAsync(FirstScene());
}

Task<> MainInitializer::CheckNetwork() {
    const bool isConnected = co_await NConnector::ValidationConnectionAsync(NetworkValidationType::All);
    SetNetworkWarning(!isConnected);
    Log::Info("Network initialized. Connected: {}", isConnected ? "True" : "False");
}

Task<> MainInitializer::RepairSave() {
    GuidePrefs& guide = Prefs::Get<GuidePrefs>();
    PrefValue<int>& stage = Prefs::Get<PlayPrefs>().Stage;
    if (guide.GetGuide(kRepairGuide))
        co_return;
    // The mark is set before the stage is looked at, so players who were never stranded are also
    // examined just once.
    guide.SetGuide(kRepairGuide, true);
    if (stage.Value() != kStrandedStage && stage.Value() != kStrandedStage + 1)
        co_return;
    if (_apologizeAlert) {
        _apologizeAlert->SetShown(true);
        co_await Until([&] { return !_apologizeAlert->IsShown(); });
    }
    stage.SetValue(kRepairedStage);
    LeaveEndlessLeague();
}

// Input, time and the visible warning each hold their own flag. Setting them together here keeps
// them in agreement.
void MainInitializer::SetNetworkWarning(bool warning) {
    InputController::IsOffline = warning;
    Main::Time().IsOffline = warning;
    _networkWarning->SetActive(warning);
}

} // namespace wf
