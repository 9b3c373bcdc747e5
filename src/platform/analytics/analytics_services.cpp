#include "platform/analytics/analytics_services.h"

#include "engine/base/json.h"
#include "platform/analytics/analytics_log.h"
#include "platform/settings.h"
#include "platform/uuid.h"

namespace wf {
namespace {

// Each inner pair starts with a string, which is what makes Json build an object here and not a
// list.
Json ToJson(const PurchaseReport& purchase) {
    return {{"product_id", purchase.productId},
            {"product_type", purchase.productType},
            {"localized_price", purchase.localizedPrice},
            {"currency", purchase.isoCurrencyCode},
            {"price", purchase.price},
            {"transaction_id", purchase.transactionId}};
}

constexpr std::string_view kDistinctIdSetting = "StandIn.SecondAnalyticsId";

} // namespace

// ---- Attribution

void AttributionStandIn::Log(std::string_view call, const Json& args) const {
    Record(call, args);
    AnalyticsLog::Append("attribution", call, args);
}

void AttributionStandIn::Start() {
    Record("Start");
    // IsStarted stays false until a good answer comes. The |= keeps it true if a later Start is
    // answered with a failure.
    Answer([this](bool ok) { _isStarted |= ok; });
}

// Of the key only its presence is noted: an empty one gives has_key false.
void AttributionStandIn::Configure(const Config& config) {
    // The key and the secret are the account's, and stay out of every log.
    Record("Configure", {{"has_key", !config.apiKey.empty()},
                         {"verbose", config.isVerboseLog},
                         {"log_level", config.logLevel},
                         {"odm_timeout", config.onDeviceMeasurementTimeoutSeconds}});
}

void AttributionStandIn::SetCustomUserId(const std::string& userId) {
    Record("SetCustomUserId", {{"id", userId}});
}

void AttributionStandIn::SendEvent(const std::string& name, const EventParams& attributes) {
    Log("Event", {{"name", name}, {"attributes", wf::ToJson(attributes)}});
}

void AttributionStandIn::InAppPurchase(const PurchaseReport& purchase, const EventParams& attributes) {
    Log("InAppPurchase", {{"purchase", ToJson(purchase)}, {"attributes", wf::ToJson(attributes)}});
}

void AttributionStandIn::AdRevenue(const std::string& platform, const std::string& currency, double revenue,
                                   const std::string& adUnitId, const std::string& networkName,
                                   const std::string& placement) {
    // These three members are written whatever their value. The other three are left out when
    // empty, so a reader of the log must expect a missing member, not an empty string: with only a
    // placement given, the line has four members.
    Json args = {{"platform", platform}, {"currency", currency}, {"revenue", revenue}};
    if (!adUnitId.empty())
        args["ad_unit_id"] = adUnitId;
    if (!networkName.empty())
        args["network_name"] = networkName;
    if (!placement.empty())
        args["placement"] = placement;
    Log("AdRevenue", args);
}

// ---- Game analytics

void GameAnalyticsStandIn::Log(std::string_view call, const Json& args) const {
    Record(call, args);
    AnalyticsLog::Append("gameanalytics", call, args);
}

void GameAnalyticsStandIn::Start() {
    Record("Start");
    Answer([this](bool ok) { _isStarted |= ok; });
}

void GameAnalyticsStandIn::DesignEvent(const std::string& eventId) {
    Log("DesignEvent", {{"id", eventId}});
}

void GameAnalyticsStandIn::BusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                                         const std::string& itemId, const std::string& cartType,
                                         const EventParams& customFields) {
    Log("BusinessEvent", {{"currency", currency},
                          {"amount", amount},
                          {"item_type", itemType},
                          {"item_id", itemId},
                          {"cart_type", cartType},
                          {"fields", wf::ToJson(customFields)}});
}

void GameAnalyticsStandIn::AdEvent(AdType adType, const std::string& sdkName, const std::string& placement,
                                   const EventParams& customFields) {
    // Indexed by the value of AdType, so the order must match the enum: RewardedVideo is 2 and
    // gives "rewarded_video". A type added there needs its name here, or the lookup runs past the
    // end of the array.
    constexpr std::string_view kTypes[] = {"banner", "interstitial", "rewarded_video", "app_open"};
    Log("AdEvent", {{"action", "show"},
                    {"ad_type", kTypes[static_cast<int>(adType)]},
                    {"sdk", sdkName},
                    {"placement", placement},
                    {"fields", wf::ToJson(customFields)}});
}

// ---- Cloud analytics

void CloudAnalyticsStandIn::SetCollectionEnabled(bool isEnabled) {
    Record("SetCollectionEnabled", {{"enabled", isEnabled}});
    // Collection is off until this is called with true, so events logged before that never reach
    // the file.
    _isCollecting = isEnabled;
}

void CloudAnalyticsStandIn::SetCrashCollectionEnabled(bool isEnabled) {
    Record("SetCrashCollectionEnabled", {{"enabled", isEnabled}});
}

void CloudAnalyticsStandIn::LogEvent(const std::string& name, const EventParams& parameters) {
    const Json args = {{"name", name}, {"parameters", wf::ToJson(parameters)}};
    // Recorded even while collection is off; the switch holds back just the line in the file.
    Record("LogEvent", args);
    if (_isCollecting)
        AnalyticsLog::Append("cloudanalytics", "LogEvent", args);
}

// ---- The second client

void SecondAnalyticsStandIn::Log(std::string_view call, const Json& args) const {
    Record(call, args);
    AnalyticsLog::Append("secondanalytics", call, args);
}

// Nothing is answered here and no flag is set, so Track works the same before and after this call.
void SecondAnalyticsStandIn::Start(const std::string& appId, const std::string& serverUrl) {
    Record("Start", {{"app_id", appId}, {"server", serverUrl}});
}

// Makes the id on the first call that finds none in the settings and stores it at once, so that
// later calls, and later runs with the same settings, return the same one.
std::string SecondAnalyticsStandIn::DistinctId() const {
    std::string id = Settings::GetString(kDistinctIdSetting);
    if (id.empty()) {
        id = NewUuid();
        Settings::SetString(kDistinctIdSetting, id);
    }
    return id;
}

void SecondAnalyticsStandIn::Track(const std::string& name, const EventParams& properties) {
    // The order decides who wins when names clash, since ToJson keeps the last value: dynamic
    // properties beat super properties, which beat the event's own. With "level" 1 in the event
    // and "level" 2 in _super, the log shows 2.
    EventParams all = properties;
    all.insert(all.end(), _super.begin(), _super.end());
    // The provider is asked anew for each event, so its values are those of the moment. It may not
    // have been set, and calling an empty std::function throws.
    if (_dynamic) {
        // Held in a local because both iterators below must come from the same vector; two calls
        // would give two.
        const EventParams dynamic = _dynamic();
        all.insert(all.end(), dynamic.begin(), dynamic.end());
    }
    Log("Track", {{"name", name}, {"properties", wf::ToJson(all)}});
}

// Uses one setting per event name as the mark that it has been sent. Repeated calls still show up
// in Record, but only the first goes on to Track and the analytics log.
void SecondAnalyticsStandIn::TrackFirst(const std::string& name) {
    const std::string key = "StandIn.SecondAnalyticsFirst." + name;
    Record("TrackFirst", {{"name", name}});
    if (Settings::GetBool(key))
        return;
    Settings::SetInt(key, 1);
    Track(name, {});
}

void SecondAnalyticsStandIn::SetSuperProperties(const EventParams& properties) {
    Record("SetSuperProperties", wf::ToJson(properties));
    // Replaces by name and keeps the other properties, so _super holds at most one entry per name.
    // If a name comes twice in one call, the last one stays.
    for (const EventParam& property : properties) {
        std::erase_if(_super, [&](const EventParam& old) { return old.name == property.name; });
        _super.push_back(property);
    }
}

// The three user calls log their arguments as they came and keep no state, so the log shows
// requests and not the resulting profile.
void SecondAnalyticsStandIn::UserSet(const EventParams& properties) {
    Log("UserSet", wf::ToJson(properties));
}

// A second call for the same property is logged again.
void SecondAnalyticsStandIn::UserSetOnce(const EventParams& properties) {
    Log("UserSetOnce", wf::ToJson(properties));
}

// The log holds the amounts to add, not the totals.
void SecondAnalyticsStandIn::UserAdd(const EventParams& properties) {
    Log("UserAdd", wf::ToJson(properties));
}

} // namespace wf
