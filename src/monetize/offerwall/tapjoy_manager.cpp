#include "monetize/offerwall/tapjoy_manager.h"

#include "core/def.h"
#include "core/main.h"
#include "core/scenes/scene_manager_ex.h"
#include "engine/base/log.h"
#include "lobby/root/ui_lobby_scene.h"
#include "platform/ads/ad_mediation.h"
#include "platform/offerwall/offer_wall.h"
#include "platform/settings.h"
#include "save/prefs.h"
#include "save/records/currency_prefs.h"
#include "save/records/guide_prefs.h"
#include "save/records/play_prefs.h"
#include "ui/base/ui_canvas.h"
#include "ui/rewards/ui_panel_reward_page.h"
#include "ui/screens/ui_manager.h"

#include <algorithm>
#include <utility>

namespace wf {
namespace {

/// Coins that have left the service's balance and not yet reached the player's.
constexpr char kOwedSetting[] = "TapjoyOwedCoins";

OfferWall& Wall() {
    return Services::Get<OfferWall>();
}

} // namespace

bool TapjoyManager::Initialize() {
    if (!ContentManager::Initialize())
        return false;
    // Owed from a game that was closed before the claim.
    CreditOwed();
    OfferWall& sdk = Wall();
    sdk.OnConnectSuccess.Add(this, &TapjoyManager::OnConnectSuccess);
    sdk.OnConnectFailure.Add(this, &TapjoyManager::OnConnectFailed);
    sdk.OnEarnedCurrency.Add(this, &TapjoyManager::OnEarnedCurrency);
    // The player's own answers in the consent dialog; consent is never assumed.
    const AdMediation& consent = Services::Get<AdMediation>();
    sdk.SetPrivacy(consent.IsGdprRegion(), consent.HasUserConsent(), consent.IsAgeRestrictedUser());
    Log::Info("[Tapjoy] Initialize done. IsConnected={}, Placement={}", IsConnected(), PLACEMENT_OFFERWALL);
    if (IsConnected())
        RequestOfferwall();
    return true;
}

void TapjoyManager::Clear() {
    // The scene's screens are gone by now, and with them a reward page that was never claimed.
    CreditOwed();
}

bool TapjoyManager::IsConnected() const {
    return Wall().IsConnected();
}

void TapjoyManager::RequestOfferwall() {
    Log::Info("[Tapjoy] RequestOfferwall — IsConnected={}, Placement={}", IsConnected(), PLACEMENT_OFFERWALL);
    if (!IsConnected()) {
        Log::Warning("[Tapjoy] RequestOfferwall skipped: not connected yet.");
        return;
    }
    OfferWall& sdk = Wall();
    _isOfferwallReady = false;
    _offerwallPlacement = sdk.CreatePlacement(PLACEMENT_OFFERWALL);
    sdk.OnContentReady.Add(this, &TapjoyManager::OnOfferwallReady);
    sdk.OnContentDismissed.Add(this, &TapjoyManager::OnOfferwallDismiss);
    sdk.OnRequestSuccess.Add(this, &TapjoyManager::OnRequestSuccess);
    sdk.OnRequestFailure.Add(this, &TapjoyManager::OnRequestFailure);
    sdk.RequestContent(*_offerwallPlacement);
}

void TapjoyManager::ShowOfferwall() {
    if (_isOfferwallReady && _offerwallPlacement) {
        Wall().ShowContent(*_offerwallPlacement);
        return;
    }
    Log::Warning("[Tapjoy] ShowOfferwall: not ready. IsConnected={}, IsReady={}, Placement={}, ContentAvailable={}",
                 IsConnected(), _isOfferwallReady, _offerwallPlacement ? PLACEMENT_OFFERWALL : "null",
                 _offerwallPlacement && Wall().IsContentAvailable(*_offerwallPlacement));
    RequestOfferwall();
}

void TapjoyManager::OnConnectSuccess() {
    Log::Info("[Tapjoy] Connected successfully");
    RequestOfferwall();
}

void TapjoyManager::OnConnectFailed(int code, const std::string& message) {
    Log::Warning("[Tapjoy] Connect failed - Code: {}, Message: {}", code, message);
}

void TapjoyManager::OnRequestSuccess(int placement) {
    if (placement == _offerwallPlacement && !Wall().IsContentAvailable(placement))
        Log::Warning("[Tapjoy] Request success but no content available — placement: {}", PLACEMENT_OFFERWALL);
}

void TapjoyManager::OnRequestFailure(int placement, const std::string& error) {
    if (placement == _offerwallPlacement)
        Log::Warning("[Tapjoy] Request failed — placement: {}, error: {}", PLACEMENT_OFFERWALL, error);
}

void TapjoyManager::OnOfferwallReady(int placement) {
    if (placement != _offerwallPlacement)
        return;
    _isOfferwallReady = true;
    Log::Info("[Tapjoy] Offerwall ready");
}

void TapjoyManager::OnOfferwallDismiss(int placement) {
    if (placement != _offerwallPlacement)
        return;
    _isOfferwallReady = false;
    Log::Info("[Tapjoy] Offerwall dismissed");
    Wall().GetCurrencyBalance();
    RequestOfferwall();
}

void TapjoyManager::OnEarnedCurrency(const std::string& currencyName, int amount) {
    Log::Info("[Tapjoy] OnEarnedCurrency fired — name='{}', amount={}", currencyName, amount);
    if (amount <= 0)
        return;
    // Owed before it leaves the service, so that no way out of here loses it.
    SetOwed(Owed() + amount * EXCHANGE_RATE);
    Wall().SpendCurrency(amount);

    const UI_Scene* sceneUI = Main::Scene().SceneUI.Get();
    const bool uiAvailable = sceneUI != nullptr;
    Log::Info("[Tapjoy] uiAvailable={}, sceneUI={}", uiAvailable, uiAvailable ? sceneUI->GetNode().Name() : "null");
    UI_Panel_RewardPage* page = uiAvailable ? Main::UI().OpenPanel<UI_Panel_RewardPage>() : nullptr;
    if (!page) {
        CreditOwed();
        Log::Info("[Tapjoy] Credited at once.");
        return;
    }
    // A second report while the page is up shows the sum of both; the page pays it once.
    const int unpaid = Unpaid();
    page->Set([this, unpaid] { Settle(unpaid); }, {{CollectorItemType::Currency, unpaid}});
    Log::Info("[Tapjoy] RewardPage opened");
}

int TapjoyManager::Owed() const {
    return Settings::GetInt(kOwedSetting);
}

void TapjoyManager::SetOwed(int coins) {
    Settings::SetInt(kOwedSetting, coins);
    // On the disk before the service is told, which then forgets what it has handed over.
    Settings::SaveAndWait();
}

void TapjoyManager::CreditOwed() {
    const int unpaid = Unpaid();
    if (unpaid > 0) {
        CurrencyPrefs& currency = Prefs::Get<CurrencyPrefs>();
        currency.AddCurrency(unpaid);
        currency.Currency.DisplayValueSync();
    }
    Settle(std::max(unpaid, 0));
}

// A kill between the coins and the crossing off pays them twice, never not at all. Coins that the disk would not take
// stay owed there, and are crossed off at the next credit that finds them written.
void TapjoyManager::Settle(int paid) {
    _paidUnsettled += paid;
    if (_paidUnsettled <= 0 || !Prefs::SaveAllAndWait())
        return;
    SetOwed(Owed() - std::exchange(_paidUnsettled, 0));
}

bool UI_TapjoyIcon::ShouldShow() const {
    return Prefs::Get<PlayPrefs>().Stage.Value() >= Def::LEVEL_TAPJOY_REVEAL;
}

void UI_TapjoyIcon::Initialize() {
    SetEvent(this, &UI_TapjoyIcon::OnButtonClick);
}

void UI_TapjoyIcon::OnButtonClick() {
    GuidePrefs& guides = Prefs::Get<GuidePrefs>();
    if (!guides.GetGuide(Def::GUIDE_NAME_TAPJOY)) {
        guides.SetGuide(Def::GUIDE_NAME_TAPJOY, true);
        if (UI_LobbyScene* lobby = UI_LobbyScene::Current())
            lobby->RefreshGuideState();
    }
    Main::Tapjoy().ShowOfferwall();
}

} // namespace wf
