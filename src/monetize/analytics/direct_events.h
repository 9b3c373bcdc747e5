// Events that features send straight to one service, beside the bridge of EventManager.
#pragma once

#include "platform/analytics/event_params.h"

namespace wf {

/// Dropped while the attribution service is not up.
void SendAttributionEvent(std::string_view eventName, const EventParams& attributes = {});

/// The "airflux." events, from which the ad-decision service learns when an interstitial is welcome.
void SendAdDecisionEvent(std::string_view eventName, const EventParams& attributes = {});
/// What it should know about the player from now on. Most contexts have one value, and an empty key.
void SetAdDecisionContext(std::string_view name, std::string_view key, int value);

} // namespace wf
