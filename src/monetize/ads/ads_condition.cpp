#include "monetize/ads/ads_condition.h"

#include "core/main.h"
#include "core/time/date_time.h"
#include "monetize/iap/iap_group_data.h"
#include "monetize/iap/iap_manager.h"
#include "save/prefs.h"
#include "save/records/play_prefs.h"

#include <stdexcept>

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
