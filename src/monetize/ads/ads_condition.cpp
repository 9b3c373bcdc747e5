#include "monetize/ads/ads_condition.h"

#include "core/time/date_time.h"
#include "save/prefs.h"
#include "save/records/additional_prefs.h"
#include "save/records/play_prefs.h"

#include <stdexcept>

namespace wf {
namespace {

/// Banners and app-open ads wait for a player who has got this far.
constexpr int kBannerStage = 25;

/// The no-ads product, alone or in its bundles.
constexpr std::string_view kNoAdsGroup[] = {"bpw_no_ads", "bpw_no_ads_bundle", "bpw_no_ads_bundle_test"};

int NextStage() {
    return Prefs::Get<PlayPrefs>().Stage.Value();
}

} // namespace

bool AdsPassedDayConditionSO::IsMatched() const {
    return IsDayPassed(Prefs::Get<PlayPrefs>().FirstSessionTime(), _passedDay) && NextStage() >= kBannerStage;
}

bool AdsPassedDayConditionSO::IsDayPassed(int64_t binaryUtcTime, int days) {
    if (binaryUtcTime <= 0)
        return true;
    const std::optional<DateTime> first = DateTime::FromBinary(binaryUtcTime);
    return !first || (DateTime::UtcNow() - *first).TotalDays() >= days;
}

bool IsNoAdsOwned() {
    // PENDING(shop): IAPManager::IsPurchased(IAPGroupData::NoAdsGroup), once the purchase catalogue has landed.
    const AdditionalPrefs& history = Prefs::Get<AdditionalPrefs>();
    return std::ranges::any_of(kNoAdsGroup, [&](std::string_view id) {
        const PurchaseInfo* info = history.GetPurchaseInfo(id);
        return info && (!info->CancelDate || info->CancelDate->empty());
    });
}

bool AdsNoAdsConditionSO::IsMatched() const {
    return !IsNoAdsOwned();
}

bool ValidateConditions(const AdConditions& conditions, AdConditionType type) {
    if (conditions.empty())
        return true;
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
