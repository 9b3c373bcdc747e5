/*
 * Runs the entry into the lobby: clears the stage state, notes the saved stage, finds or opens the
 * interface, hides the loader, starts the music, then has the greetings queued and played. With no
 * screen open the greetings start at once; otherwise a task polls frame by frame until the screens
 * have closed. The guide tests compare the stage noted at entry with a reveal level, so a stage
 * change in the preferences reaches them only at the next Initialize.
 */
#include "lobby/lobby_scene.h"

#include "core/audio/audio_manager.h"
#include "core/boot/loading.h"
#include "core/boot/version_update_checker.h"
#include "core/def.h"
#include "core/main.h"
#include "core/scenes/screen_manager.h"
#include "core/stage/stage_state.h"
#include "lobby/root/ui_lobby_scene.h"
#include "monetize/ads/ads_manager.h"
#include "monetize/analytics/event_manager.h"
#include "monetize/offerwall/tapjoy_manager.h"
#include "save/prefs.h"
#include "save/records/guide_prefs.h"
#include "save/records/meta_prefs.h"
#include "save/records/play_prefs.h"
#include "ui/screens/annoy_manager.h"
#include "ui/screens/ui_manager.h"

namespace wf {
namespace {

void ReportVisit() {
    Main::Event().SendEvent("view_home", "user_level", Prefs::Get<PlayPrefs>().Stage.Value());
}

/// An ad or a purchase that is under way keeps its page.
void HideLoader() {
    LoadingOverlay* loader = Main::Loader();
    const LoadingType page = loader ? loader->CurrentLoadingType() : LoadingType::None;
    // With no loader the page reads as None, so nothing is hidden. ReportVisit is handed over only
    // for these two pages; when another page stays up, no visit is reported from here.
    if (page == LoadingType::Splash || page == LoadingType::Transition)
        loader->Hide(true, ReportVisit);
}

bool HasSeen(std::string_view guide) {
    return Prefs::Get<GuidePrefs>().GetGuide(guide);
}

} // namespace

bool LobbyScene::Initialize() {
    if (!SceneBase::Initialize())
        return false;
    StageState::SetState(GameState::None);
    // Must come before SceneUI->Set, which is handed this scene: until now GetCurrentStage and the
    // guide tests would work with 0.
    _currentStage = Prefs::Get<PlayPrefs>().Stage.Value();
    SceneUI = SceneNode().Find<UI_LobbyScene>();
    if (!SceneUI)
        SceneUI = Main::UI().OpenSceneUI<UI_LobbyScene>();
    SceneUI->Set(*this);
    Main::Screen().SetCamera();
    HideLoader();
    Main::Ads().DisableBanner();
    Main::Audio().PlayBGM(BGM::Lobby);
    VersionUpdateChecker::OpenUpdatePanel();
    SceneUI->RefreshGuideState();
    // Queue first, play second: StartGreetings may start the queue at once.
    InitializeAnnoying();
    StartGreetings();
    return true;
}

void LobbyScene::StartGreetings() {
    if (Main::UI().UIOpened())
        GreetOnceScreensClose();
    else
        Main::Annoy().Annoy();
}

// A screen that the lobby opened by itself on entry, such as a league result that is due or the update alert, is the
// player's first sight: the greetings wait behind it rather than pile over it.
Task<> LobbyScene::GreetOnceScreensClose() {
    while (Main::UI().UIOpened())
        co_await NextFrame();
    Main::Annoy().Annoy();
}

void LobbyScene::InitializeAnnoying() {
    Main::EnqueueAllAnnoying();
}

bool LobbyScene::ShouldShowMetaGuide() const {
    const MetaPrefs& journey = Prefs::Get<MetaPrefs>();
    return _currentStage >= Def::LEVEL_META_REVEAL && !journey.ShownMetaGuide() && journey.MetaCurrency.Value() > 0;
}

bool LobbyScene::ShouldShowSaveGuide() const {
    return _currentStage >= Def::LEVEL_SAVE_REVEAL && !HasSeen(Def::GUIDE_NAME_SAVE);
}

bool LobbyScene::ShouldShowTapjoyGuide() const {
    return _currentStage >= Def::LEVEL_TAPJOY_REVEAL && !HasSeen(Def::GUIDE_NAME_TAPJOY) &&
           Main::Tapjoy().IsOfferwallReady();
}

} // namespace wf
