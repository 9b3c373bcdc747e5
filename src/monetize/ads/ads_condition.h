// Conditions under which an ad may be shown to this player now. The settings list them for gated interstitials and
// app-open ads, and a banner switch checks two of them around a screen.
#pragma once

#include "engine/scene/component.h"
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

/// (Spelled so.) Takes the banner away while the screen that it sits on is shown, and brings it back after, so that no
/// popup of a stage is drawn under it. It only brings back a banner that the player may see: from stage 25, before the
/// removal of ads is bought, and once the days of its attribute "passedDay" have passed since the first session.
///
///     <UI_Popup_Retry add="AdsContditionHandler" passedDay="0">
class AdsContditionHandler final : public Component {
public:
    /// Notes, once, that the banner is allowed.
    void CheckBannerEnable();
    void DisableBannerSafely();
    /// Only after this handler has taken the banner away.
    void EnableBanner();
    /// A screen that took the banner away is still open: whoever would bring it back leaves that to its handler.
    static bool IsHoldingBanner() { return _holding > 0; }

protected:
    void Configure(const Attributes& attributes) override;
    void OnEnable() override { DisableBannerSafely(); }
    void OnDisable() override { EnableBanner(); }

private:
    AdsNoAdsConditionSO _dontHaveAdRemove;
    AdsPassedDayConditionSO _passedCondition{0};
    /// The banner was allowed at the last check.
    bool _isBanner = false;
    /// This handler has taken the banner away at least once.
    bool _isDisableBanner = false;
    /// It has taken the banner away and not yet given it back.
    bool _isHolding = false;
    static inline int _holding = 0;
};

/// An empty list passes; otherwise every condition, or at least one, must hold.
bool ValidateConditions(const AdConditions& conditions, AdConditionType type);

} // namespace wf
