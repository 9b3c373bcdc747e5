/*
 * Stands in for the ad-decision service by recording each call and answering decision requests
 * from the current service mode, without judging the player or the ad.
 */
#include "platform/ads/ad_decision.h"

#include "engine/base/json.h"
#include "platform/analytics/analytics_log.h"
#include "platform/main_thread_queue.h"

namespace wf {

void AdDecisionStandIn::SetUserId(const std::string& name, const std::string& userId) {
    Record("SetUserId", {{"name", name}, {"id", userId}});
}

void AdDecisionStandIn::SetContext(const std::string& name, const std::string& key, int64_t value) {
    Record("SetContext", {{"name", name}, {"key", key}, {"value", value}});
}

void AdDecisionStandIn::TrackEvent(const std::string& name, const EventParams& semanticAttributes) {
    const Json args = {{"name", name}, {"attributes", ToJson(semanticAttributes)}};
    Record("TrackEvent", args);
    // Events also go to the analytics log, under the same source name; the other calls are only
    // recorded.
    AnalyticsLog::Append("decision", "TrackEvent", args);
}

void AdDecisionStandIn::RequestInterstitialDecision(const EventParams& parameters,
                                                    std::function<void(AdDecisionResult)> onDecided) {
    Record("RequestInterstitialDecision", {{"parameters", ToJson(parameters)}});
    // This mode needs its own timer, so that the caller still gets its one answer.
    if (Mode() == ServiceMode::Never) {
        MainThreadQueue::PostAfter(kTimeoutSeconds, [onDecided] { onDecided(AdDecisionResult::Error); });
        return;
    }
    // Success gives DefaultPolicy, not Show, so the caller must still apply its own rules.
    Answer([onDecided](bool ok) { onDecided(ok ? AdDecisionResult::DefaultPolicy : AdDecisionResult::Error); });
}

} // namespace wf
