/*
 * Runs the screen after a loss as a choice between buying time and giving up. Paying coins or
 * completing a fail offer ends in ContinueStage, which adds seconds, resumes the game and closes
 * the panel. Giving up leads from OnButtonClose through the content fail chain and CheckHardStage
 * to FinishFailure, with ComeBack as the way back. Set and Close belong together: one adds the
 * purchase listener and turns the banner off, the other undoes both.
 */
#include "stage/results/ui_panel_stage_failed.h"

#include "board/box/box_manager.h"
#include "core/main.h"
#include "core/scenes/scene_manager_ex.h"
#include "core/stage/game_events.h"
#include "core/stage/stage_data.h"
#include "core/stage/stage_state.h"
#include "core/time/time_manager.h"
#include "engine/base/log.h"
#include "events/progression/smelt_festival/smelt_festival_manager.h"
#include "monetize/ads/ads_manager.h"
#include "monetize/iap/iap.h"
#include "monetize/offerwall/almedia_manager.h"
#include "shop/offers/ui_popup_offer.h"
#include "shop/store/ui_panel_store.h"
#include "stage/flow/stage_ads.h"
#include "stage/lives/lives_manager.h"
#include "stage/quit/content_fail_chain.h"
#include "stage/quit/ui_popup_retry.h"
#include "stage/results/ui_stage_failed_contents.h"
#include "stage/stage_art.h"
#include "ui/base/ui_button.h"
#include "ui/screens/ui_manager.h"
#include "ui/widgets/ui_price.h"

namespace wf {
namespace {

constexpr float kFadeSeconds = 0.15f;
constexpr float kContinueSeconds = 20;

struct FailOffer {
    std::string_view skuId;
    float seconds;
};
// The time depends on the sku: FailOffer02 adds 30 seconds.
constexpr std::array<FailOffer, 3> kFailOffers{{{"FailOffer", 20}, {"FailOffer02", 30}, {"FailOffer03", 40}}};

} // namespace

void UI_Panel_StageFailed::Initialize() {
    _txtTitle = Need<UI_Text>("txtTitle");
    _mainContent = Need<UI_StageFailed_MainContent>("MainContent");
    _retryContent = Need<UI_StageFailed_RetryContent>("RetryContent");
    _smeltFestivalContent = Need<UI_StageFailed_SmeltFestivalContent>("SmeltFestivalContent");

    _mainContent->OnHoldDown.Add(this, [this] { FadeTo(0); });
    _mainContent->OnHoldUp.Add(this, [this] { FadeTo(1); });
    _mainContent->OnContinueRequested.Add(this, &UI_Panel_StageFailed::OnButtonContinue);
    _mainContent->OnFreeCashRequested.Add(this, &UI_Panel_StageFailed::OnButtonFreeCash);
}

void UI_Panel_StageFailed::Set() {
    // A panel that is shown again has to ask once more, and may still be transparent from the last
    // time.
    _hasAskedIfSure = false;
    _fade.Kill();
    GetNode().SetOpacity(1);
    IAPCallback::OnPurchaseCompleted.Add(this, [this](const Sku& sku) { OnPurchaseCompleted(sku.Value()); });
    Main::Ads().DisableBanner();
    ShowContent(FailedContent::Main);
}

void UI_Panel_StageFailed::ShowContent(FailedContent content) {
    _mainContent->Hide();
    _retryContent->Hide();
    _smeltFestivalContent->Hide();
    _txtTitle->SetKey(content == FailedContent::Main ? StageArt::kOutOfTime : StageArt::kAreYouSure);
    switch (content) {
    case FailedContent::Main:
        return _mainContent->Set();
    case FailedContent::Retry:
        return _retryContent->Set();
    case FailedContent::SmeltFestival:
        return _smeltFestivalContent->Set();
    }
}

// The buttons wake only now, so that a finger still busy with the board spends no coins.
void UI_Panel_StageFailed::OnOpenComplete() {
    Need<UI_Button>("btnClose")->SetEvent(this, &UI_Panel_StageFailed::OnButtonClose);
    _mainContent->EnableButtons();
}

void UI_Panel_StageFailed::Close() {
    // A second call leaves here, so the listener and the banner are not handled twice.
    if (!IsRunning() || IsClosing())
        return;
    Need<UI_Button>("btnClose")->RemoveEvent(this);
    _mainContent->DisableButtons();
    IAPCallback::OnPurchaseCompleted.Remove(this);
    Main::Ads().EnableBanner();
    UI_Panel::Close();
}

void UI_Panel_StageFailed::FadeTo(float opacity) {
    // Without this, a quick press and release would leave two tweens pulling at the same opacity.
    _fade.Kill();
    _fade = GetNode().TweenOpacity(opacity, kFadeSeconds);
}

void UI_Panel_StageFailed::OnButtonContinue() {
    if (_mainContent->Price().TryPay())
        ContinueStage(kContinueSeconds);
    else
        OpenStore();
}

void UI_Panel_StageFailed::OpenStore() {
    UI_Panel_Store* store = Main::UI().OpenPanel<UI_Panel_Store>();
    store->Set();
    // Back from the store, the panel comes to the front again with the new balance.
    store->OnClosed.Add(this, [this] {
        Main::UI().OpenPanel<UI_Panel_StageFailed>()->Set();
        _mainContent->EnableButtons();
    });
}

void UI_Panel_StageFailed::OnButtonFreeCash() {
    Main::UI().OpenPopup<UI_Popup_FreeCash>()->Set();
}

void UI_Panel_StageFailed::OnPurchaseCompleted(std::string_view skuId) {
    Log::Info("[ZIZIZUB] skuId = {}, State: {}", skuId, NameOf(StageState::State()));
    // A sku outside the table adds no time, and neither does a listed one when the stage is not in
    // the Failed state.
    const auto offer = std::ranges::find(kFailOffers, skuId, &FailOffer::skuId);
    if (offer != kFailOffers.end() && StageState::State() == GameState::Failed)
        ContinueStage(offer->seconds);
}

void UI_Panel_StageFailed::ContinueStage(float seconds) {
    Main::Time().AddAllTime(seconds, {TimerKey::Freeze});
    GameEvents::OnGameContinue();
    // The loop walks a copy of the list, so it stays valid even if removing a gimmick changes the
    // manager's own.
    for (Box* box : std::vector(Main::Box().Boxes())) {
        if (box->Has(BoxGimmickType::Dynamite))
            box->RemoveGimmick(BoxGimmickType::Dynamite);
    }
    Main::SmeltFestival().OnContinuePurchase();
    Close();
}

void UI_Panel_StageFailed::OnButtonClose() {
    // The first tap reads false and shows what is at stake; the next one reads true and starts the
    // quit.
    if (std::exchange(_hasAskedIfSure, true))
        return StartQuitPipeline();
    const SmeltFestivalManager& festival = Main::SmeltFestival();
    const bool isStreakAtStake =
        festival.IsPlaying() && festival.XPMultiplier() >= ContentFailChain::kPreciousMultiplier;
    ShowContent(isStreakAtStake ? FailedContent::SmeltFestival : FailedContent::Retry);
}

void UI_Panel_StageFailed::StartQuitPipeline() {
    _fade.Kill();
    // The panel turns invisible and deaf to input but stays open, because the callbacks below do
    // nothing once it closes.
    GetNode().SetOpacity(0);
    GetNode().SetInteractable(false);
    // If a streak was at stake, the first tap on close has already shown the festival content, so
    // the chain need not ask about it again.
    constexpr bool kHasWarnedOfSmeltFestival = true;
    ContentFailChain(ContentFailMode::Quit, WhileOpen(&UI_Panel_StageFailed::CheckHardStage),
                     WhileOpen(&UI_Panel_StageFailed::ComeBack), kHasWarnedOfSmeltFestival)
        .Start();
}

void UI_Panel_StageFailed::CheckHardStage() {
    // A missing stage counts as a normal one, and no pack is offered.
    if (!StageState::CurrentStage || StageState::CurrentStage->Difficulty == Difficulty::Normal)
        return FinishFailure();
    // A hard stage is worth a pack that makes it easier, before it is given up.
    FadeTo(0);
    Main::UI().OpenPopup<UI_Popup_PurchaseHardLevelPack>()->Set(WhileOpen(&UI_Panel_StageFailed::FinishFailure),
                                                                WhileOpen(&UI_Panel_StageFailed::ComeBack));
}

void UI_Panel_StageFailed::FinishFailure() {
    // Without a life there is no retry to offer, so the lobby follows the ad. Otherwise the panel
    // closes, and the retry popup opens if the stage is still in the Failed state.
    if (!Main::Lives().CanPlay())
        return StageAds::ShowFailInterstitial([] { Main::Scene().SwitchAsync(SceneName::Lobby); });
    if (StageState::State() == GameState::Failed)
        Main::UI().OpenPopup<UI_Popup_Retry>()->Set(true);
    Close();
}

void UI_Panel_StageFailed::ComeBack() {
    // _hasAskedIfSure stays true, so the next tap on close starts the quit again without changing
    // the content first.
    GetNode().SetInteractable(true);
    FadeTo(1);
}

// The handle covers a panel that is gone, and IsClosing one that still exists but must not start
// another step.
Action UI_Panel_StageFailed::WhileOpen(void (UI_Panel_StageFailed::*step)()) {
    return [self = Handle(this), step] {
        if (self && !self->IsClosing())
            (self.Get()->*step)();
    };
}

} // namespace wf
