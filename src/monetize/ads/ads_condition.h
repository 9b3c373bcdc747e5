// Conditions under which an ad may be shown to this player now. The settings list them for gated interstitials and
// app-open ads, and a banner switch checks two of them around a screen.
#pragma once

#include "monetize/ads/ads_setting.h"

#include <cstdint>

namespace wf {

class CustomAdsConditionSO {
public:
    virtual ~CustomAdsConditionSO() = default;
    virtual bool IsMatched() const = 0;
};

/// Some days have passed since the first session, and the player has gone beyond stage 24.
class AdsPassedDayConditionSO final : public CustomAdsConditionSO {
public:
    explicit AdsPassedDayConditionSO(int passedDay) : _passedDay(passedDay) {}

    bool IsMatched() const override;
    /// A time never stored (0 or less) has passed already.
    static bool IsDayPassed(int64_t binaryUtcTime, int days);

private:
    int _passedDay;
};

/// Holds until the player has bought the removal of ads.
class AdsNoAdsConditionSO final : public CustomAdsConditionSO {
public:
    bool IsMatched() const override;
};

/// The player has bought the removal of ads: interstitials and the banner stop, rewarded ads stay. Judged from the
/// local purchase history, never by asking the store.
bool IsNoAdsOwned();

/// An empty list passes; otherwise every condition, or at least one, must hold.
bool ValidateConditions(const AdConditions& conditions, AdConditionType type);

} // namespace wf
