// The services that the game reports to: the attribution service, the game-analytics service, the cloud back-end's
// analytics and the second analytics client. Their stand-ins write what they are told to the analytics log.
#pragma once

#include "platform/analytics/event_params.h"
#include "platform/sdk/sdk.h"

namespace wf {

/// A store purchase, as the analytics services want to hear of it.
struct PurchaseReport {
    std::string productId;
    /// "Consumable", "NonConsumable" or "Subscription".
    std::string productType;
    std::string localizedPrice;
    std::string isoCurrencyCode;
    double price = 0;
    std::string transactionId;
};

/// The service that tells which campaign brought a player.
class Attribution : public Sdk {
public:
    struct Config {
        std::string apiKey;
        std::string apiSecret;
        bool isVerboseLog = true;
        int logLevel = 3;
        int trackingAuthorizationWaitSeconds = 30;
        int onDeviceMeasurementTimeoutSeconds = 5;
    };

    /// Before Start.
    virtual void Configure(const Config& config) = 0;
    virtual void SetCustomUserId(const std::string& userId) = 0;
    virtual void SendEvent(const std::string& name, const EventParams& attributes = {}) = 0;
    virtual void InAppPurchase(const PurchaseReport& purchase, const EventParams& attributes) = 0;
    /// Unit, network and placement may be empty.
    virtual void AdRevenue(const std::string& platform, const std::string& currency, double revenue,
                           const std::string& adUnitId, const std::string& networkName,
                           const std::string& placement) = 0;
};

/// The game-analytics service.
class GameAnalytics : public Sdk {
public:
    enum class AdType { Banner, Interstitial, RewardedVideo, AppOpen };

    virtual void DesignEvent(const std::string& eventId) = 0;
    virtual void BusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                               const std::string& itemId, const std::string& cartType,
                               const EventParams& customFields) = 0;
    /// Always the "show" action.
    virtual void AdEvent(AdType adType, const std::string& sdkName, const std::string& placement,
                         const EventParams& customFields) = 0;
};

/// The cloud back-end's analytics: named events with parameters.
class CloudAnalytics {
public:
    virtual ~CloudAnalytics() = default;
    virtual void SetCollectionEnabled(bool isEnabled) = 0;
    virtual void SetCrashCollectionEnabled(bool isEnabled) = 0;
    virtual void LogEvent(const std::string& name, const EventParams& parameters = {}) = 0;
};

/// The second analytics client: events that carry super properties, and properties of the player.
class SecondAnalytics {
public:
    using DynamicProperties = std::function<EventParams()>;

    virtual ~SecondAnalytics() = default;
    virtual void Start(const std::string& appId, const std::string& serverUrl) = 0;
    virtual std::string DistinctId() const = 0;
    virtual void Track(const std::string& name, const EventParams& properties = {}) = 0;
    /// Sent once per device, whatever the number of calls.
    virtual void TrackFirst(const std::string& name) = 0;
    virtual void SetSuperProperties(const EventParams& properties) = 0;
    virtual void SetDynamicSuperProperties(DynamicProperties provider) = 0;
    virtual void UserSet(const EventParams& properties) = 0;
    virtual void UserSetOnce(const EventParams& properties) = 0;
    virtual void UserAdd(const EventParams& properties) = 0;
};

class AttributionStandIn : public Attribution, StandIn {
public:
    AttributionStandIn() : StandIn("attribution") {}

    void Start() override;
    bool IsStarted() const override { return _isStarted; }
    void Configure(const Config& config) override;
    void SetCustomUserId(const std::string& userId) override;
    void SendEvent(const std::string& name, const EventParams& attributes) override;
    void InAppPurchase(const PurchaseReport& purchase, const EventParams& attributes) override;
    void AdRevenue(const std::string& platform, const std::string& currency, double revenue,
                   const std::string& adUnitId, const std::string& networkName, const std::string& placement) override;

private:
    void Log(std::string_view call, const Json& args) const;

    bool _isStarted = false;
};

class GameAnalyticsStandIn : public GameAnalytics, StandIn {
public:
    GameAnalyticsStandIn() : StandIn("gameanalytics") {}

    void Start() override;
    bool IsStarted() const override { return _isStarted; }
    void DesignEvent(const std::string& eventId) override;
    void BusinessEvent(const std::string& currency, int amount, const std::string& itemType, const std::string& itemId,
                       const std::string& cartType, const EventParams& customFields) override;
    void AdEvent(AdType adType, const std::string& sdkName, const std::string& placement,
                 const EventParams& customFields) override;

private:
    void Log(std::string_view call, const Json& args) const;

    bool _isStarted = false;
};

class CloudAnalyticsStandIn : public CloudAnalytics, StandIn {
public:
    CloudAnalyticsStandIn() : StandIn("cloudanalytics") {}

    void SetCollectionEnabled(bool isEnabled) override;
    void SetCrashCollectionEnabled(bool isEnabled) override;
    void LogEvent(const std::string& name, const EventParams& parameters) override;

private:
    bool _isCollecting = false;
};

/// Its distinct id is made once per data folder.
class SecondAnalyticsStandIn : public SecondAnalytics, StandIn {
public:
    SecondAnalyticsStandIn() : StandIn("secondanalytics") {}

    void Start(const std::string& appId, const std::string& serverUrl) override;
    std::string DistinctId() const override;
    void Track(const std::string& name, const EventParams& properties) override;
    void TrackFirst(const std::string& name) override;
    void SetSuperProperties(const EventParams& properties) override;
    void SetDynamicSuperProperties(DynamicProperties provider) override { _dynamic = std::move(provider); }
    void UserSet(const EventParams& properties) override;
    void UserSetOnce(const EventParams& properties) override;
    void UserAdd(const EventParams& properties) override;

private:
    void Log(std::string_view call, const Json& args) const;

    EventParams _super;
    DynamicProperties _dynamic;
};

} // namespace wf
