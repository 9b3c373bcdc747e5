// Sends one record to several analytics services at once, to each in its own form: a named event, a store purchase,
// or a paid ad impression. Purchases and ad revenue are reported by themselves where the settings say so; named events
// are sent by their features.
#pragma once

#include "engine/base/enum_names.h"
#include "monetize/ads/ads_setting.h"
#include "platform/analytics/analytics_services.h"

#include <memory>
#include <optional>
#include <string_view>

namespace wf {

struct AdImpression;
struct AdValue;
struct StorePurchase;

/// Flags. The two-letter members are the pairs.
enum class AnalysisType { Unknown, Singular, GameAnalytics, SG, Firebase, SF, GF, All };
WF_ENUM_NAMES(AnalysisType, Unknown, Singular, GameAnalytics, SG, Firebase, SF, GF, All);

struct AnalysisSettings {
    bool AutoSendADSRevenue = false;
    bool AutoSendIAPRevenue = false;
};

struct EventData {
    std::string EventName;
    std::optional<std::string> ParamValue;
    EventParams Attributes;
};

struct IAPEventData {
    std::string StoreKey;
    std::optional<PurchaseReport> Product;
    /// The price as the store shows it.
    std::string Revenue;
    std::optional<std::string> ProductId;
    EventParams Attributes;
};

struct AdRevenueData {
    std::string Platform;
    std::string NetworkName;
    std::string AdUnitId;
    std::string PlacementName;
    std::string AdFormat;
    std::string CurrencyCode = "USD";
    double Revenue = 0;
    /// Empty where the service does not say.
    std::string Precision;
    AdvertisementType AdType{};
};

/// One service, and the form it wants.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual void LogEvent(const EventData& data) = 0;
    virtual void LogIAPEvent(const IAPEventData& data) = 0;
    virtual void LogAdRevenue(const AdRevenueData& data) = 0;
    virtual bool IsInitialized() const = 0;
    virtual AnalysisType Type() const = 0;
};

namespace Analysis {

void Initialize(AnalysisSettings settings);
/// `paramValue` may be empty.
void LogEvent(std::string_view eventName, std::string_view paramValue, AnalysisType analysisType);
void LogIAPEvent(std::string_view storeKey, const PurchaseReport& purchase);
void LogAdMobRevenue(const AdValue& adValue, AdvertisementType adType);
void LogAppLovinRevenue(const AdImpression& impression, AdvertisementType adType);
/// A store purchase as the services hear of it.
PurchaseReport ReportOf(const StorePurchase& purchase);

} // namespace Analysis
} // namespace wf
