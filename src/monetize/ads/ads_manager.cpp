/*
 * Carries an ad request from the game through to its answer, and keeps the ad-decision service
 * supplied with context and events. An interstitial first asks that service, then passes the local
 * policy check a frame later, then waits for the loading page, and only then reaches the ADS
 * facade; a rewarded ad goes straight to the loading page. One flag, _isShowingAd, is shared by
 * both kinds, so a second request is refused while it is set. The placement stored at the start of
 * a request is picked up later by the revenue report, under a lock.
 */
#include "monetize/ads/ads_manager.h"

#include "core/boot/loading.h"
#include "core/main.h"
#include "core/scenes/scene_manager_ex.h"
#include "core/stage/game_events.h"
#include "core/stage/stage_data.h"
#include "core/stage/stage_state.h"
#include "core/tolvi_dispatcher.h"
#include "engine/base/frame_clock.h"
#include "engine/base/log.h"
#include "monetize/ads/ads.h"
#include "monetize/ads/ads_condition.h"
#include "monetize/attribution/attribution_cache.h"
#include "platform/ads/ad_decision.h"
#include "platform/ads/ad_mediation.h"
#include "save/prefs.h"
#include "save/records/currency_prefs.h"
#include "save/records/play_prefs.h"
#include "shop/offers/ui_popup_offer.h"
#include "ui/screens/annoy_manager.h"

#include <cctype>

namespace wf {
namespace {

/// From this next stage on, the banner comes with every stage.
constexpr int kBannerStage = 25;
constexpr char kStageType[] = "primary_stage";

float Now() {
    return static_cast<float>(FrameClock::Now());
}

int NextStage() {
    return Prefs::Get<PlayPrefs>().Stage.Value();
}

int CurrentStageIndex() {
    return StageState::CurrentStage ? StageState::CurrentStage->Index : 0;
}

std::string StageResult() {
    std::string name(NameOf(StageState::LastResult));
    // The parameter is unsigned char because std::tolower is undefined for a negative char value.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

AdDecision& Decision() {
    return Services::Get<AdDecision>();
}

ZazeAdInfo Placement(std::string type, std::string id, std::string position, std::optional<EventParams> rewards) {
    return {std::move(type), std::move(id), "static", std::move(position), std::move(rewards)};
}

} // namespace

// The coins travel in the placement and come out as rewardItems in the impression report.
ZazeAdInfo ZazeAdInfo::StageClearBonus(int coins) {
    return Placement("rewarded_ad", "stage_clear_bonus_rewarded", "stage_end", EventParams{{"coin", coins}});
}

ZazeAdInfo ZazeAdInfo::LivesRefill() {
    return Placement("rewarded_ad", "heart_refill_rewarded", "non_stage", EventParams{{"heart", 1}});
}

// A failed base initialization returns before any listener is added, so no event reaches a manager
// that did not start.
bool AdsManager::Initialize() {
    if (!ContentManager::Initialize())
        return false;
    ADSCallback::OnDelayInvokeStarted.Add(this, &AdsManager::OnShowLoading);
    ADSCallback::OnAdDisplayed.Add(this, &AdsManager::OnHideLoading);
    ADSCallback::OnAdClosed.Add(this, &AdsManager::OnHideLoading);
    ADSCallback::OnAdRevenueAppLovin.Add(this, &AdsManager::OnAdsRevenuePaidEvent);
    GameEvents::OnPlayReady.Add(this, &AdsManager::OnLoadingEnd);
    InitializeAirflux();
    return true;
}

// ---- Interstitials

bool AdsManager::ShowClearInterstitial(Callback callback) {
    // The placement goes two ways: stored here, it labels the paid impression; passed as arguments
    // below, it describes the request to the decision service.
    SetCurrentAdInfo(Placement("interstitial_ad", "stage_clear_interstitial", "stage_end", std::nullopt));
    ShowInterstitial("stage_clear_interstitial", "stage_end", std::move(callback), true);
    return true;
}

bool AdsManager::ShowFailInterstitial(Callback callback) {
    SetCurrentAdInfo(Placement("interstitial_ad", "stage_fail_interstitial", "stage_end", std::nullopt));
    ShowInterstitial("stage_fail_interstitial", "stage_end", std::move(callback), false);
    return true;
}

// Clears the flag before the callback runs, so that the callback finds the manager free. On
// failure it also asks for the loading page to go, since no displayed or closed event may follow
// to do it.
void AdsManager::Finish(const Callback& callback, bool isSuccess) {
    _isShowingAd = false;
    if (!isSuccess)
        OnHideLoading();
    if (callback)
        callback(isSuccess);
}

// Refuses inside the call while another ad is under way or outside the game scene. Otherwise the
// flag stays set across the decision, the policy check and the wait for the page, and each way out
// has to release it.
void AdsManager::ShowInterstitial(const std::string& placementID, const std::string& placementPosition,
                                  Callback callback, bool isClear) {
    if (_isShowingAd || !Main::Scene().IsCurrent(SceneName::Game)) {
        if (callback)
            callback(false);
        return;
    }
    _isShowingAd = true;
    Decision().RequestInterstitialDecision(
        BuildAirfluxParameters(placementID, placementPosition),
        [life = GetLife(), this, callback = std::move(callback), isClear](AdDecisionResult result) {
            if (!life.IsAlive())
                return;
            // Show and DefaultPolicy both go on to the policy check, the first as a recommendation
            // that skips the cooldown. Every other result is a refusal.
            if (result == AdDecisionResult::Show || result == AdDecisionResult::DefaultPolicy) {
                const bool isRecommended = result == AdDecisionResult::Show;
                TolviDispatcher::RunNextFrame(
                    [this, callback, isClear, isRecommended] { RunPolicyCheck(callback, isClear, isRecommended); });
                return;
            }
            _isShowingAd = false;
            OnHideLoading();
            // Captures the callback alone, so the refusal can still be delivered if the manager is
            // gone by the next frame.
            TolviDispatcher::RunNextFrame([callback] {
                if (callback)
                    callback(false);
            });
        });
}

// The order matters: a bought removal of ads overrules even a recommendation, and a recommendation
// overrules the attribution rule and the cooldown, leaving _requiredCooldown as it was.
bool AdsManager::CanShowInterstitial(bool isClear, bool isAIRecommended) {
    if (IsNoAdsOwned())
        return false;
    if (isAIRecommended)
        return true;
    if (!AttributionCache::CanShowAd(NextStage()))
        return false;
    // Stage clears and fails have separate cooldowns and clocks, so an ad after a clear does not
    // hold back one after a fail. With a cooldown of 60 and the last clear ad at 100, the next is
    // allowed from 160; a clock of 0 means that none has been shown yet.
    _requiredCooldown = isClear ? AttributionCache::CooldownSuccess() : AttributionCache::CooldownFail();
    const float lastShown = isClear ? _lastClearAdTime : _lastFailAdTime;
    return lastShown == 0 || Now() >= lastShown + _requiredCooldown;
}

void AdsManager::RunPolicyCheck(Callback callback, bool isClear, bool isAIRecommended) {
    if (!CanShowInterstitial(isClear, isAIRecommended))
        return Finish(callback, false);
    LoadingOverlay* loader = Main::Loader();
    if (!loader)
        return Finish(callback, false);
    // Queued once the gates are passed, before it is known whether the ad will really show.
    Main::Annoy().EnqueuePopupDeferred<UI_Popup_RemoveAds>();
    // The facade is called from the page's own callback, so the ad is not requested before the
    // loader reports back.
    loader->Show(LoadingType::ShowAds, /*autoHide=*/true, [life = GetLife(), this, callback, isClear] {
        if (life.IsAlive())
            ShowThroughFacade(callback, isClear);
    });
}

void AdsManager::ShowThroughFacade(Callback callback, bool isClear) {
    // A throw from the facade has to end the request as a failure; otherwise the flag could stay
    // set and block later ads.
    try {
        // The facade's own time and condition gates are bypassed because CanShowInterstitial has
        // already decided.
        ADS::ShowInterstitial(
            [life = GetLife(), this, callback, isClear](bool isSuccess) {
                if (!life.IsAlive())
                    return;
                Finish(callback, isSuccess);
                // The clock starts when the facade reports success, not when the request was made,
                // and a failed show starts no cooldown.
                if (isSuccess)
                    (isClear ? _lastClearAdTime : _lastFailAdTime) = Now();
            },
            /*ignoreCondition=*/true);
    } catch (const std::exception& error) {
        Log::Error("[AdsManager] ShowInterstitial exception: {}", error.what());
        Finish(callback, false);
    }
}

// ---- Rewarded ads

void AdsManager::ShowReward(ZazeAdInfo adInfo, Callback callback) {
    // Checks the flag that interstitials use too, but neither the scene nor the purchases. The
    // placement is stored after this check, so a refused reward does not relabel the ad under way.
    if (_isShowingAd) {
        if (callback)
            callback(false);
        return;
    }
    _isShowingAd = true;
    SetCurrentAdInfo(std::move(adInfo));
    LoadingOverlay* loader = Main::Loader();
    if (!loader)
        return Finish(callback, false);
    loader->Show(LoadingType::ShowAds, /*autoHide=*/true, [life = GetLife(), this, callback] {
        if (!life.IsAlive())
            return;
        try {
            ADS::ShowRewardVideo([life, this, callback](bool isSuccess) {
                if (life.IsAlive())
                    Finish(callback, isSuccess);
            });
        } catch (const std::exception& error) {
            Log::Error("[AdsManager] ShowReward exception: {}", error.what());
            Finish(callback, false);
        }
    });
}

void AdsManager::SetCurrentAdInfo(ZazeAdInfo info) {
    const std::scoped_lock lock(_lockObject);
    _currentAdInfo = std::move(info);
}

// ---- The loading page

void AdsManager::OnShowLoading() {
    // A page already up for this ad is kept; this one is for a delay that begins without it.
    LoadingOverlay* loader = Main::Loader();
    if (loader && loader->CurrentLoadingType() == LoadingType::ShowAds)
        return;
    TolviDispatcher::RunNextFrame([] {
        try {
            if (LoadingOverlay* later = Main::Loader())
                later->Show(LoadingType::ShowAds, /*autoHide=*/false, nullptr);
        } catch (const std::exception& error) {
            Log::Error("[AdsManager] OnShowLoading failed: {}", error.what());
        }
    });
}

// The checks run when the dispatched action runs, not when it is queued. Only a page of type
// ShowAds is hidden, so an ad event cannot take down a loading page shown for something else.
void AdsManager::OnHideLoading() {
    TolviDispatcher::Run([life = GetLife(), this] {
        LoadingOverlay* loader = Main::Loader();
        if (!life.IsAlive() || !loader || loader->CurrentLoadingType() != LoadingType::ShowAds)
            return;
        _isShowingAd = false;
        loader->Hide(/*immediately=*/true, nullptr);
    });
}

// ---- The banner

bool AdsManager::CanShowBanner() const {
    // False also while the banner is already on, which makes a repeated EnableBanner do nothing.
    return !IsNoAdsOwned() && !_isBannerEnabled && NextStage() >= kBannerStage;
}

void AdsManager::EnableBanner() {
    if (!CanShowBanner())
        return;
    // Set even while a handler holds the banner away: the facade call is then left to that
    // handler, which makes it when its screen closes if its own conditions hold.
    _isBannerEnabled = true;
    if (!AdsContditionHandler::IsHoldingBanner())
        ADS::EnableBanner();
}

void AdsManager::DisableBanner() {
    if (!_isBannerEnabled)
        return;
    try {
        ADS::DisableBanner();
    } catch (const std::exception& error) {
        Log::Warning("[AdsManager] DisableBanner(): {}", error.what());
    }
    // Cleared even if the facade threw, so that the next EnableBanner tries again.
    _isBannerEnabled = false;
}

// Runs each time play is ready, switching the banner on in the game scene and off in any other.
void AdsManager::OnLoadingEnd() {
    if (Main::Scene().IsCurrent(SceneName::Game))
        EnableBanner();
    else
        DisableBanner();
}

// ---- Reports to the ad-decision service

void AdsManager::InitializeAirflux() {
    PlayPrefs& play = Prefs::Get<PlayPrefs>();
    CurrencyPrefs& currency = Prefs::Get<CurrencyPrefs>();
    // The stored stage is the next one to play: at 25, 24 are finished.
    const int finished = NextStage() - 1;
    // The balance is taken before the listener is added, so that the first change is measured
    // against a real value.
    _lastCoins = currency.Currency.Value();
    Decision().SetUserId("externalUserID", play.ZazeID());
    Decision().SetContext("softCurrency", "coin", _lastCoins);
    Decision().SetContext("startStage", "", NextStage());
    Decision().SetContext("finishStage", "", finished);
    Decision().SetContext("totalFinishedStage", "", finished);
    currency.Currency.OnValueChanged.Add(this, &AdsManager::OnCoinChanged);
}

void AdsManager::OnCoinChanged(int coins) {
    Decision().SetContext("softCurrency", "coin", coins);
    // Going from 500 to 380 coins reports 120 spent. A gain gives a negative number and updates
    // only the context and the remembered balance.
    const int spent = std::exchange(_lastCoins, coins) - coins;
    if (spent <= 0)
        return;
    Decision().TrackEvent("airflux.spendCredits", {{"creditClass", std::string_view("soft")},
                                                   {"creditType", std::string_view("coin")},
                                                   {"creditSpent", spent},
                                                   {"creditCurrent", coins},
                                                   {"stageType", std::string_view(kStageType)},
                                                   {"stage", NextStage()}});
}

// The cooldown sent is the one left by the latest check that worked one out, or 0 before that,
// because the decision is asked before CanShowInterstitial runs.
EventParams AdsManager::BuildAirfluxParameters(const std::string& placementID,
                                               const std::string& placementPosition) const {
    return {{"value", std::string_view("interstitial_ad")},
            {"adCooldownSeconds", _requiredCooldown},
            {"adType", std::string_view("interstitial_ad")},
            {"adPlacementID", std::string_view(placementID)},
            {"adPlacementType", std::string_view("static")},
            {"adPlacementPosition", std::string_view(placementPosition)},
            {"stage", CurrentStageIndex()},
            {"stageType", std::string_view(kStageType)},
            {"totalFinishedStage", NextStage() - 1},
            {"stageResult", std::string_view(StageResult())}};
}

// Labels the impression with the stored placement and then drops it, so a further impression with
// no new request is reported as the bottom banner.
void AdsManager::OnAdsRevenuePaidEvent(const AdImpression& impression, AdvertisementType) {
    const std::scoped_lock lock(_lockObject);
    const ZazeAdInfo fallback{"other", "bottom_banner", "static", "stage_middle", std::nullopt};
    const ZazeAdInfo& info = _currentAdInfo ? *_currentAdInfo : fallback;
    EventParams cooldowns{{"interstitial_ad", static_cast<int>(_requiredCooldown)}};
    // Hours become seconds here: a delay of 2 hours is sent as 7200.
    if (AttributionCache::IsPurchaseCampaign())
        cooldowns.emplace_back("install", static_cast<int>(AttributionCache::InitialDelayHours() * 3600));
    EventParams attributes{{"value", impression.revenue},
                           {"currency", std::string_view("USD")},
                           {"adType", std::string_view(info.AdType)},
                           {"adPlacementID", std::string_view(info.AdPlacementID)},
                           {"adPlacementType", std::string_view(info.AdPlacementType)},
                           {"adPlacementPosition", std::string_view(info.AdPlacementPosition)},
                           {"level", nullptr},
                           {"stage", CurrentStageIndex()},
                           {"stageType", std::string_view(kStageType)},
                           {"totalFinishedStage", NextStage() - 1},
                           {"stageResult", std::string_view(StageResult())}};
    // The key is sent in either case, with null for an ad that gives no reward.
    if (info.RewardItems)
        attributes.emplace_back("rewardItems", *info.RewardItems);
    else
        attributes.emplace_back("rewardItems", nullptr);
    attributes.emplace_back("adCooldownSeconds", std::move(cooldowns));
    Decision().TrackEvent("airflux.adImpression", attributes);
    // Must come last, since info may refer into the value that is dropped here.
    _currentAdInfo.reset();
}

} // namespace wf
