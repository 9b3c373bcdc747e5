#include "stage/quit/ui_popup_retry.h"

#include "core/main.h"
#include "core/scenes/scene_manager_ex.h"
#include "core/time/time_manager.h"
#include "stage/flow/game_continue_handler.h"
#include "stage/flow/stage_ads.h"
#include "stage/flow/stage_analytics.h"
#include "stage/game_scene.h"
#include "stage/lives/lives_manager.h"
#include "stage/quit/ui_popup_content_confirm.h"
#include "stage/stage_art.h"
#include "ui/base/ui_button.h"
#include "ui/base/ui_text.h"

namespace wf {
namespace {

// The popup is gone by the time an ad is over, so what follows is not its own.

void GoToLobby() {
    Main::Scene().SwitchAsync(SceneName::Lobby);
}

void OnRetryChainComplete() {
    GameScene* scene = GameScene::Current();
    if (!scene)
        return;
    if (!Main::Lives().CanPlay())
        return GoToLobby();
    if (StageState::IsPlaying())
        StageState::LastResult = GameResult::Retry;
    StageAnalytics::StageFinished(GameResult::Retry);
    Main::Time().Pause = true;
    GameContinueHandler::ResetContinue();
    scene->StartGame();
}

void StartRetryChain() {
    ContentFailChain(ContentFailMode::Retry, OnRetryChainComplete).Start();
}

} // namespace

void UI_Popup_Retry::Initialize() {
    Need<UI_Button>("btnRetry")->SetEvent(this, &UI_Popup_Retry::OnButtonRetry);
    Need<UI_Button>("btnClose")->SetEvent(this, &UI_Popup_Retry::Close);
}

void UI_Popup_Retry::Set(bool isFailed) {
    _isFailed = isFailed;
    ShowLevelLine(*Need<UI_Text>("txtLevel"));
    // After a loss the life is gone already, and the player needs cheering up more than warning. While unlimited
    // lives run, starting over costs none, and the popup does not say that it does.
    const bool costsALife = !isFailed && !Main::Lives().IsUnlimited();
    Need<UI_Image>("imgIcon")->SetSprite(costsALife ? StageArt::kRetryWarningMascot : StageArt::kRetryAfterLossMascot);
    Need<UI_Text>("txtDesc")->SetKey(isFailed     ? StageArt::kRetryAfterLoss
                                     : costsALife ? StageArt::kRetryWarning
                                                  : StageArt::kRetryFree);
}

void UI_Popup_Retry::OnButtonRetry() {
    UI_Popup::Close();
    StageAds::ShowRetryInterstitial(StartRetryChain);
}

void UI_Popup_Retry::Close() {
    if (IsClosing())
        return;
    if (_isFailed) {
        UI_Popup::Close();
        StageAds::ShowRetryInterstitial(GoToLobby);
    } else if (StageState::State() == GameState::Failed) {
        StartRetryChain(); // The stage was lost behind the popup: there is nothing to go back to.
    } else {
        UI_Popup::Close();
    }
}

} // namespace wf
