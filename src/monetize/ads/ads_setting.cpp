/*
 * Turns the ads part of the configuration into an AdsSettingSO, building the condition objects
 * that ValidateConditions later evaluates. ReadAdsSetting reads the general fields first and then
 * the two provider blocks, each only if present. ReadConditions serves both the interstitial list
 * and the app-open list.
 */
#include "monetize/ads/ads_setting.h"

#include "core/data/config.h"
#include "monetize/ads/ads_condition.h"

namespace wf {
namespace {

// An absent member gives an empty list, which ValidateConditions lets pass. An entry such as
// {"condition": "PassedDay", "passedDay": 3} becomes one object, and the order of the array is
// kept.
AdConditions ReadConditions(const Json& json, const char* member) {
    AdConditions conditions;
    // Needed before the lookup below: indexing a const Json does not add a missing key.
    if (!json.contains(member))
        return conditions;
    for (const Json& entry : json[member]) {
        const std::string kind = entry.at("condition");
        // Without "passedDay" the entry counts 0 days, which leaves the stage limit as the real
        // gate.
        if (kind == "PassedDay")
            conditions.push_back(std::make_shared<AdsPassedDayConditionSO>(entry.value("passedDay", 0)));
        else if (kind == "NoAds")
            conditions.push_back(std::make_shared<AdsNoAdsConditionSO>());
        else
            throw std::invalid_argument("Unknown ad condition " + kind);
    }
    // Reached only if every kind was known: a misspelt one throws, so a gate is not silently
    // dropped.
    return conditions;
}

} // namespace

AdsSettingSO ReadAdsSetting(const Json& json) {
    AdsSettingSO setting;
    Config::Read(json, "appOpenType", setting.AppOpenType);
    Config::Read(json, "interstitialType", setting.InterstitialType);
    Config::Read(json, "rewardedType", setting.RewardedType);
    Config::Read(json, "bannerType", setting.BannerType);
    Config::Read(json, "loadAdsMaxAttempts", setting.LoadAdsMaxAttempts);
    Config::Read(json, "initializeTimeOut", setting.InitializeTimeOut);
    Config::Read(json, "delayInvokeDuration", setting.DelayInvokeDuration);
    Config::Read(json, "interstitialStartDelay", setting.InterstitialStartDelay);
    Config::Read(json, "interstitialInterval", setting.InterstitialInterval);
    Config::Read(json, "autoShowInterstitial", setting.AutoShowInterstitial);
    setting.InterstitialConditions = ReadConditions(json, "interstitialConditions");
    Config::Read(json, "interstitialConditionType", setting.InterstitialConditionType);
    // Without this block the ad unit ids keep the defaults of AppLovinDefine.
    if (json.contains("appLovinDefine")) {
        const Json& units = json["appLovinDefine"];
        AppLovinDefine& define = setting.AppLovin;
        Config::Read(units, "aosInterstitialID", define.aosInterstitialID);
        Config::Read(units, "iosInterstitialID", define.iosInterstitialID);
        Config::Read(units, "aosRewardID", define.aosRewardID);
        Config::Read(units, "iosRewardID", define.iosRewardID);
        Config::Read(units, "aosBannerID", define.aosBannerID);
        Config::Read(units, "iosBannerID", define.iosBannerID);
    }
    if (json.contains("adMobDefine")) {
        const Json& appOpen = json["adMobDefine"];
        AdMobDefine& define = setting.AdMob;
        Config::Read(appOpen, "androidAppOpenID", define.androidAppOpenID);
        Config::Read(appOpen, "iosAppOpenID", define.iosAppOpenID);
        Config::Read(appOpen, "appOpenAdInterval", define.appOpenAdInterval);
        // App-open conditions live inside the AdMob block, apart from the interstitial ones, and
        // have their own all-or-any type.
        define.appOpenConditions = ReadConditions(appOpen, "appOpenConditions");
        Config::Read(appOpen, "appOpenConditionType", define.appOpenConditionType);
    }
    return setting;
}

} // namespace wf
