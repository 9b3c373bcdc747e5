/*
 * Judges from the stored stage, the first session's time and the local purchases whether this
 * player may see an ad. ValidateConditions folds a settings list into one answer, while
 * AdsContditionHandler checks its own two conditions around a screen. Its disable and enable calls
 * work as a pair over a static count of holds, which AdsManager reads before it switches the
 * banner on.
 */
#include "monetize/ads/ads_condition.h"

#include "core/main.h"
#include "core/time/date_time.h"
#include "engine/base/log.h"
#include "engine/scene/attributes.h"
#include "monetize/ads/ads.h"
#include "monetize/iap/iap_group_data.h"
#include "monetize/iap/iap_manager.h"
#include "save/prefs.h"
#include "save/records/play_prefs.h"

#include <stdexcept>
#include <utility>

namespace wf {
namespace {

/// Banners and app-open ads wait for a player who has got this far.
constexpr int kBannerStage = 25;

int NextStage() {
    return Prefs::Get<PlayPrefs>().Stage.Value();
}

} // namespace

bool AdsPassedDayConditionSO::IsMatched() const {
    return IsDayPassed(Prefs::Get<PlayPrefs>().FirstSessionTime(), _passedDay) && NextStage() >= kBannerStage;
}

// Elapsed time counts, so 0 days are met at once. A stored value that yields no date passes too,
// leaving the stage check in IsMatched to decide.
bool AdsPassedDayConditionSO::IsDayPassed(int64_t binaryUtcTime, int days) {
    if (binaryUtcTime <= 0)
        return true;
    const std::optional<DateTime> first = DateTime::FromBinary(binaryUtcTime);
    return !first || (DateTime::UtcNow() - *first).TotalDays() >= days;
}

bool IsNoAdsOwned() {
    return Main::IAP().IsPurchased(IAPGroupData::NoAdsGroup);
}

bool AdsNoAdsConditionSO::IsMatched() const {
    return !IsNoAdsOwned();
}

void AdsContditionHandler::Configure(const Attributes& attributes) {
    int passedDay = 0;
    attributes.Read("passedDay", passedDay);
    _passedCondition = AdsPassedDayConditionSO(passedDay);
}

void AdsContditionHandler::CheckBannerEnable() {
    if (!_isBanner && NextStage() >= kBannerStage && _dontHaveAdRemove.IsMatched() && _passedCondition.IsMatched())
        _isBanner = true;
}

void AdsContditionHandler::DisableBannerSafely() {
    CheckBannerEnable();
    if (!_isBanner)
        return;
    _isDisableBanner = true;
    // Counts this handler once however often it is called, so that the single decrement in
    // EnableBanner balances it.
    if (!std::exchange(_isHolding, true))
        ++_holding;
    try {
        ADS::DisableBanner();
    } catch (const std::exception& error) {
        Log::Warning("[AdsContditionHandler] {}", error.what());
    }
    // Cleared so that EnableBanner judges afresh: a removal of ads bought while the screen was
    // open keeps the banner away.
    _isBanner = false;
}

void AdsContditionHandler::EnableBanner() {
    // Released before the early returns, or a banner that may not come back would leave
    // IsHoldingBanner true.
    if (std::exchange(_isHolding, false))
        --_holding;
    if (!_isDisableBanner)
        return;
    CheckBannerEnable();
    if (!_isBanner)
        return;
    try {
        ADS::EnableBanner();
    } catch (const std::exception& error) {
        Log::Warning("Error - banner enable: {}", error.what());
    }
}

bool ValidateConditions(const AdConditions& conditions, AdConditionType type) {
    if (conditions.empty())
        return true;
    // A null entry counts as not matched, so it fails AllMatched.
    const auto matched = [](const std::shared_ptr<const CustomAdsConditionSO>& condition) {
        return condition && condition->IsMatched();
    };
    switch (type) {
    case AdConditionType::AllMatched:
        return std::ranges::all_of(conditions, matched);
    case AdConditionType::AnyMatched:
        return std::ranges::any_of(conditions, matched);
    }
    throw std::out_of_range("AdConditionType");
}

} // namespace wf
