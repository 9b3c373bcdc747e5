// How the ads are set up: which service serves each kind of ad, their unit ids, the retry limit and the delays, and
// the conditions under which ads are shown. Read from the asset that the monetisation settings name (AdsSetting.json).
#pragma once

#include "engine/base/enum_names.h"
#include "engine/base/json_fwd.h"

#include <memory>
#include <string>
#include <vector>

namespace wf {

class CustomAdsConditionSO;

enum class AdProviderType { None, AdMob, AppLovin };
WF_ENUM_NAMES(AdProviderType, None, AdMob, AppLovin);

enum class AdvertisementType { Unknown, Banner, Interstitial, Rewarded, AppOpen };
WF_ENUM_NAMES(AdvertisementType, Unknown, Banner, Interstitial, Rewarded, AppOpen);

/// How a list of conditions combines.
enum class AdConditionType { AllMatched, AnyMatched };
WF_ENUM_NAMES(AdConditionType, AllMatched, AnyMatched);

using AdConditions = std::vector<std::shared_ptr<const CustomAdsConditionSO>>;

/// The units of the mediation service. Only the ids of this kind of phone ("aos") are loaded.
struct AppLovinDefine {
    std::string aosInterstitialID;
    std::string iosInterstitialID;
    std::string aosRewardID;
    std::string iosRewardID;
    std::string aosBannerID;
    std::string iosBannerID;

    const std::string& InterstitialID() const { return aosInterstitialID; }
    const std::string& RewardID() const { return aosRewardID; }
    const std::string& BannerID() const { return aosBannerID; }
};

/// The unit and the rules of app-open ads.
struct AdMobDefine {
    std::string androidAppOpenID;
    std::string iosAppOpenID;
    /// Seconds from closing one app-open ad to showing the next.
    int appOpenAdInterval = 60;
    AdConditions appOpenConditions;
    AdConditionType appOpenConditionType = AdConditionType::AllMatched;
};

struct AdsSettingSO {
    AdProviderType AppOpenType = AdProviderType::None;
    AdProviderType InterstitialType = AdProviderType::None;
    AdProviderType RewardedType = AdProviderType::None;
    AdProviderType BannerType = AdProviderType::None;
    /// How many times a failed load is tried again.
    int LoadAdsMaxAttempts = 0;
    /// Seconds that the mediation provider waits for its service.
    float InitializeTimeOut = 10;
    /// Seconds between a show request and the show, with the loading page up; 0 shows at once.
    float DelayInvokeDuration = 0;
    /// Seconds after configuration before the first gated interstitial, and after each one.
    float InterstitialStartDelay = 0;
    float InterstitialInterval = 0;
    /// The facade shows gated interstitials by itself each time the interval has passed.
    bool AutoShowInterstitial = false;
    AdConditions InterstitialConditions;
    AdConditionType InterstitialConditionType = AdConditionType::AllMatched;
    AppLovinDefine AppLovin;
    AdMobDefine AdMob;
};

/// Reads the settings; the conditions are named by kind, as in {"condition": "PassedDay", "passedDay": 1}.
AdsSettingSO ReadAdsSetting(const Json& json);

} // namespace wf
