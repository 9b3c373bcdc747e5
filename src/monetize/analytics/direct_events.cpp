/*
 * Copies the caller's string views into owned strings and hands them straight to the attribution
 * or ad-decision service. Only the attribution path tests an initialized flag first; the
 * ad-decision calls fetch their service unconditionally.
 */
#include "monetize/analytics/direct_events.h"

#include "monetize/platform/platform_services.h"
#include "platform/ads/ad_decision.h"
#include "platform/analytics/analytics_services.h"

namespace wf {

void SendAttributionEvent(std::string_view eventName, const EventParams& attributes) {
    if (PlatformSingular::Initialized())
        Services::Get<Attribution>().SendEvent(std::string(eventName), attributes);
}

void SendAdDecisionEvent(std::string_view eventName, const EventParams& attributes) {
    Services::Get<AdDecision>().TrackEvent(std::string(eventName), attributes);
}

void SetAdDecisionContext(std::string_view name, std::string_view key, int value) {
    Services::Get<AdDecision>().SetContext(std::string(name), std::string(key), value);
}

} // namespace wf
