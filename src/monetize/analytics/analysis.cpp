/*
 * Turns game events, purchases and ad revenue into common records and hands each to Firebase,
 * Singular and GameAnalytics through one interface. The Analysis functions build the record,
 * gPresenter passes it on, and each service class shapes it for its own SDK. Named events go to
 * the services picked by flags, purchases and revenue to all three. Analysis::Initialize has to
 * run first, since the logging functions return silently while gPresenter is null. If the settings
 * ask for it, a dispatcher on a persistent node also feeds ad revenue and completed purchases into
 * the same functions.
 */
#include "monetize/analytics/analysis.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "monetize/ads/ads.h"
#include "monetize/iap/iap.h"
#include "monetize/platform/platform_services.h"
#include "platform/ads/ad_mediation.h"
#include "platform/ads/app_open_ads.h"
#include "platform/analytics/analytics_services.h"

#include <cctype>
#include <stdexcept>

namespace wf {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The character is taken as unsigned because std::tolower is undefined for negative values
    // other than EOF, which a plain char above 127 can give. Bytes are converted one at a time, so
    // this is meant for ASCII names.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

std::string ProductIdOf(const IAPEventData& data) {
    return data.ProductId.value_or("");
}

// Sends flat events with key and value parameters. The parameters are string views into the record
// or into locals, so those have to live until the call to the SDK returns.
class FirebaseAnalyticsService final : public IAnalyticsService {
public:
    void LogEvent(const EventData& data) override {
        const std::string name = Lower(data.EventName);
        EventParams parameters;
        // The event name doubles as the parameter's key: "Level" with the value "5" becomes the
        // event "level" with level = "5". Without a value the event goes out bare.
        if (data.ParamValue)
            parameters.emplace_back(name, std::string_view(*data.ParamValue));
        Cloud().LogEvent(name, parameters);
    }
    void LogIAPEvent(const IAPEventData& data) override {
        // ProductIdOf returns a temporary string; it lives to the end of this whole statement, so
        // the view of it holds during the call.
        Cloud().LogEvent("in_app_purchase", {{"ad_platform", std::string_view(data.StoreKey)},
                                             {"item_name", std::string_view(ProductIdOf(data))},
                                             {"purchase", std::string_view(data.Revenue)}});
    }
    void LogAdRevenue(const AdRevenueData& data) override {
        const std::string_view adType = NameOf(data.AdType);
        // Precision tells the two sources apart. LogAppLovinRevenue leaves it empty and gets the
        // long form with network, unit and format; LogAdMobRevenue fills it and gets the short
        // form below, as its records carry no unit or format. The two forms share an event name
        // but not all their keys.
        if (data.Precision.empty()) {
            Cloud().LogEvent("ad_impression", {{"ad_type", adType},
                                               {"ad_platform", std::string_view(data.Platform)},
                                               {"ad_source", std::string_view(data.NetworkName)},
                                               {"ad_unit_name", std::string_view(data.AdUnitId)},
                                               {"ad_format", std::string_view(data.AdFormat)},
                                               {"value", data.Revenue},
                                               {"currency", std::string_view(data.CurrencyCode)}});
        } else {
            Cloud().LogEvent("ad_impression", {{"ad_impression", adType},
                                               {"ad_platform", std::string_view(data.Platform)},
                                               {"value", data.Revenue},
                                               {"estimated", std::string_view(data.Precision)},
                                               {"currency", std::string_view(data.CurrencyCode)}});
        }
    }
    bool IsInitialized() const override { return PlatformFirebase::Initialized(); }
    AnalysisType Type() const override { return AnalysisType::Firebase; }

private:
    static CloudAnalytics& Cloud() { return Services::Get<CloudAnalytics>(); }
};

// Takes no parameters with a named event, so the value is made part of the name.
class SingularAnalyticsService final : public IAnalyticsService {
public:
    void LogEvent(const EventData& data) override {
        std::string name = Lower(data.EventName);
        // "Level" with the value "5" is sent as "level_5". Only the event name is put in lower
        // case; the value keeps its own.
        if (data.ParamValue && !data.ParamValue->empty())
            name += "_" + *data.ParamValue;
        Sdk().SendEvent(name, {});
    }
    void LogIAPEvent(const IAPEventData& data) override {
        // A record without a product is still sent, with a default report in its place.
        Sdk().InAppPurchase(data.Product.value_or(PurchaseReport{}), data.Attributes);
    }
    void LogAdRevenue(const AdRevenueData& data) override {
        Sdk().AdRevenue(data.Platform, data.CurrencyCode, data.Revenue, data.AdUnitId, data.NetworkName,
                        data.PlacementName);
    }
    bool IsInitialized() const override { return PlatformSingular::Initialized(); }
    AnalysisType Type() const override { return AnalysisType::Singular; }

private:
    static Attribution& Sdk() { return Services::Get<Attribution>(); }
};

// Named events become design events, whose ids are parts joined by colons.
class GameAnalyticsService final : public IAnalyticsService {
public:
    void LogEvent(const EventData& data) override {
        std::string id = Lower(data.EventName);
        // "Level" with the value "5" gives "level:5"; an empty value adds no colon, so no empty
        // part arises.
        if (data.ParamValue && !data.ParamValue->empty())
            id += ":" + *data.ParamValue;
        Sdk().DesignEvent(id);
    }
    void LogIAPEvent(const IAPEventData& data) override {
        // The amount is always 1 in the smallest unit of the currency: the service is told that a purchase happened,
        // not what it cost.
        Sdk().BusinessEvent("USD", 1, data.Product ? data.Product->productType : "", ProductIdOf(data), data.StoreKey,
                            data.Attributes);
    }
    void LogAdRevenue(const AdRevenueData& data) override {
        EventParams fields{{"currency", std::string_view(data.CurrencyCode)}, {"revenue", data.Revenue}};
        if (!data.Precision.empty())
            fields.emplace_back("estimated", std::string_view(data.Precision));
        // ConvertToGaAdType throws for a kind this service has no match for. LogToAll catches and
        // logs that, so only this service misses the record.
        Sdk().AdEvent(ConvertToGaAdType(data.AdType), data.Platform, data.NetworkName, fields);
    }
    bool IsInitialized() const override { return PlatformGameAnalytics::Initialized(); }
    AnalysisType Type() const override { return AnalysisType::GameAnalytics; }

    static GameAnalytics::AdType ConvertToGaAdType(AdvertisementType adType) {
        switch (adType) {
        case AdvertisementType::Banner:
            return GameAnalytics::AdType::Banner;
        case AdvertisementType::Interstitial:
            return GameAnalytics::AdType::Interstitial;
        case AdvertisementType::Rewarded:
            return GameAnalytics::AdType::RewardedVideo;
        case AdvertisementType::AppOpen:
            return GameAnalytics::AdType::AppOpen;
        default:
            // Reached by Unknown, and by any kind added to AdvertisementType without a case here.
            throw std::out_of_range("adType");
        }
    }

private:
    static GameAnalytics& Sdk() { return Services::Get<GameAnalytics>(); }
};

// Owns the services and keeps them apart: one that is not ready or throws a standard exception is
// logged and passed over, and the rest still get the record. Nothing is queued, so a record that
// comes before a service is ready is lost to that service.
class AnalysisPresenter {
public:
    AnalysisPresenter() {
        _services.push_back(std::make_unique<FirebaseAnalyticsService>());
        _services.push_back(std::make_unique<SingularAnalyticsService>());
        _services.push_back(std::make_unique<GameAnalyticsService>());
    }

    void LogEvent(const EventData& data, AnalysisType analysisType) const {
        // The enum's values serve as bits, given by their order of declaration: Singular 1,
        // GameAnalytics 2, Firebase 4. GF is 6, so it passes the tests for 2 and 4 and skips
        // Singular; Unknown is 0 and reaches nobody. A member inserted in the enum would shift
        // these values.
        const int flags = static_cast<int>(analysisType);
        for (const AnalysisType type : {AnalysisType::Singular, AnalysisType::GameAnalytics, AnalysisType::Firebase}) {
            if ((flags & static_cast<int>(type)) == 0)
                continue;
            IAnalyticsService* service = Find(type);
            if (!service)
                continue;
            if (!service->IsInitialized()) {
                Log::Warning("[Analysis] {} is not initialized: {} was not sent.", NameOf(type), data.EventName);
                continue;
            }
            try {
                service->LogEvent(data);
            } catch (const std::exception& error) {
                Log::Error("[Analysis] {} to {}: {}", data.EventName, NameOf(type), error.what());
            }
        }
    }

    // One loop for purchases and ad revenue: `log` names the interface method, and the call
    // through the pointer still runs each service's own override. `what` is used only in the log
    // lines.
    template <class Data>
    void LogToAll(const Data& data, void (IAnalyticsService::*log)(const Data&), const std::string& what) const {
        for (const std::unique_ptr<IAnalyticsService>& service : _services) {
            if (!service->IsInitialized()) {
                Log::Warning("[Analysis] {} is not initialized: {} was not sent.", NameOf(service->Type()), what);
                continue;
            }
            try {
                (service.get()->*log)(data);
            } catch (const std::exception& error) {
                Log::Error("[Analysis] {} to {}: {}", what, NameOf(service->Type()), error.what());
            }
        }
    }

private:
    // Compares for equality, not by bits, so each service's Type must be a single flag. Gives null
    // if there is no such service.
    IAnalyticsService* Find(AnalysisType type) const {
        for (const std::unique_ptr<IAnalyticsService>& service : _services) {
            if (service->Type() == type)
                return service.get();
        }
        return nullptr;
    }

    std::vector<std::unique_ptr<IAnalyticsService>> _services;
};

// Null until Analysis::Initialize; the logging functions test it before they build a record.
std::unique_ptr<AnalysisPresenter> gPresenter;

/// Forwards the revenue and the purchases that the settings want reported; it lives across every scene.
class AnalysisEventDispatcher final : public Component {
public:
    void Initialize(AnalysisSettings settings) {
        _settings = settings;
        if (_settings.AutoSendADSRevenue) {
            // The AdMob event brings only the value, so the kind of ad is supplied here as
            // AppOpen. The AppLovin event carries its own kind and goes straight to the matching
            // function.
            ADSCallback::OnAdRevenueAdMob.Add(
                this, [](const AdValue& value) { Analysis::LogAdMobRevenue(value, AdvertisementType::AppOpen); });
            ADSCallback::OnAdRevenueAppLovin.Add(this, &Analysis::LogAppLovinRevenue);
        }
        if (_settings.AutoSendIAPRevenue) {
            // On this kind of phone the store is always the same one.
            IAPCallback::OnPurchaseCompletedWithArgs.Add(this, [](const StorePurchase& purchase) {
                Analysis::LogIAPEvent("GooglePlay", Analysis::ReportOf(purchase));
            });
        }
    }

private:
    // Removes all three subscriptions by owner, without looking at which ones the settings had
    // turned on. They are added in Initialize alone, so enabling the component again does not
    // bring them back.
    void OnDisable() override {
        ADSCallback::OnAdRevenueAdMob.Remove(this);
        ADSCallback::OnAdRevenueAppLovin.Remove(this);
        IAPCallback::OnPurchaseCompletedWithArgs.Remove(this);
    }

    AnalysisSettings _settings;
};

} // namespace

void Analysis::Initialize(AnalysisSettings settings) {
    // The presenter comes before the dispatcher, so that the first event forwarded already finds
    // it.
    gPresenter = std::make_unique<AnalysisPresenter>();
    if (settings.AutoSendADSRevenue || settings.AutoSendIAPRevenue)
        Node::Create("[ANALYSIS EVENT DISPATCHER]", &World::Persistent())
            .Add<AnalysisEventDispatcher>()
            .Initialize(settings);
}

void Analysis::LogEvent(std::string_view eventName, std::string_view paramValue, AnalysisType analysisType) {
    if (!gPresenter)
        return;
    EventData data{std::string(eventName), std::nullopt, {}};
    // An empty value is left as no value at all, so that Firebase sends no parameter instead of an
    // empty one.
    if (!paramValue.empty())
        data.ParamValue = std::string(paramValue);
    gPresenter->LogEvent(data, analysisType);
}

void Analysis::LogIAPEvent(std::string_view storeKey, const PurchaseReport& purchase) {
    if (!gPresenter)
        return;
    // The fields are filled by position and must follow the order in IAPEventData. The attribute
    // is a view into the caller's report, which stays alive because the services are called before
    // this function returns.
    const IAPEventData data{std::string(storeKey),
                            purchase,
                            purchase.localizedPrice,
                            purchase.productId,
                            {{"Revenue", std::string_view(purchase.localizedPrice)}}};
    gPresenter->LogToAll(data, &IAnalyticsService::LogIAPEvent, purchase.productId);
}

void Analysis::LogAdMobRevenue(const AdValue& adValue, AdvertisementType adType) {
    if (!gPresenter)
        return;
    // The amount arrives in millionths of the currency: 12,500 micros become 0.0125. The cast
    // comes before the division to keep the fraction. The currency is the one the value names, not
    // the USD default.
    AdRevenueData data{.Platform = "Admob",
                       .NetworkName = "Admob",
                       .CurrencyCode = adValue.currencyCode,
                       .Revenue = static_cast<double>(adValue.micros) / 1'000'000.0,
                       .Precision = std::string(NameOf(adValue.precision)),
                       .AdType = adType};
    gPresenter->LogToAll(data, &IAnalyticsService::LogAdRevenue, data.Platform);
}

void Analysis::LogAppLovinRevenue(const AdImpression& impression, AdvertisementType adType) {
    if (!gPresenter)
        return;
    // Precision is left empty, which makes Firebase use its long form and GameAnalytics omit
    // "estimated". The revenue is passed on unscaled and labelled as USD.
    AdRevenueData data{.Platform = "AppLovin",
                       .NetworkName = impression.networkName,
                       .AdUnitId = impression.adUnitId,
                       .PlacementName = impression.placement,
                       .AdFormat = impression.adFormat,
                       .CurrencyCode = "USD",
                       .Revenue = impression.revenue,
                       .AdType = adType};
    gPresenter->LogToAll(data, &IAnalyticsService::LogAdRevenue, data.Platform);
}

PurchaseReport Analysis::ReportOf(const StorePurchase& purchase) {
    const StoreProductDefinition& product = purchase.product.definition;
    // Filled by position, so the order has to match PurchaseReport's fields. The price goes in
    // twice, once as text and once as a number.
    return {product.id,
            std::string(NameOf(product.kind)),
            product.price.ToString(),
            product.isoCurrencyCode,
            product.price.ToDouble(),
            purchase.transactionId};
}

} // namespace wf
