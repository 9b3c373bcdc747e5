// The ad-decision service: it learns from what the game tells it of the player and of every ad, and answers whether an
// interstitial is welcome now. Answers come on the main thread.
#pragma once

#include "engine/base/enum_names.h"
#include "platform/analytics/event_params.h"
#include "platform/services/stand_in.h"

namespace wf {

enum class AdDecisionResult { Show, Skip, DefaultPolicy, Error };
WF_ENUM_NAMES(AdDecisionResult, Show, Skip, DefaultPolicy, Error);

class AdDecision {
public:
    virtual ~AdDecision() = default;

    /// Who the player is, under the name by which the service knows that kind of id.
    virtual void SetUserId(const std::string& name, const std::string& userId) = 0;
    /// Most contexts have one value, and an empty key.
    virtual void SetContext(const std::string& name, const std::string& key, int64_t value) = 0;
    virtual void TrackEvent(const std::string& name, const EventParams& semanticAttributes) = 0;
    /// Answers every request exactly once.
    virtual void RequestInterstitialDecision(const EventParams& parameters,
                                             std::function<void(AdDecisionResult)> onDecided) = 0;
};

/// Leaves every decision to the game's own rules. Told "fail" it answers Error, and told "never" its request times out
/// into Error after kTimeoutSeconds: the service owes each request an answer.
class AdDecisionStandIn : public AdDecision, StandIn {
public:
    static constexpr float kTimeoutSeconds = 3;

    AdDecisionStandIn() : StandIn("decision") {}

    void SetUserId(const std::string& name, const std::string& userId) override;
    void SetContext(const std::string& name, const std::string& key, int64_t value) override;
    void TrackEvent(const std::string& name, const EventParams& semanticAttributes) override;
    void RequestInterstitialDecision(const EventParams& parameters,
                                     std::function<void(AdDecisionResult)> onDecided) override;
};

} // namespace wf
