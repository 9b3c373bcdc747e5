// The bridge from the game to its two analytics services. "te_" events go to the second client, "bpw_" events to the
// cloud back-end and often to both. What is sent to a service that is not up is dropped, never kept for later.
#pragma once

#include "core/manager.h"
#include "platform/analytics/event_params.h"

namespace wf {

struct PurchaseReport;

/// A stage number as the cloud back-end wants its "level": at least three digits.
std::string LevelText(int stage);

class EventManager final : public ContentManager {
public:
    bool Initialize() override;
    /// Describes the player to the second client, once that has been started.
    void LateInitialize();

    /// To the second client.
    void SendEvent(std::string_view eventName, const EventParams& properties = {});
    void SendEvent(std::string_view eventName, std::string propName, const auto& value) {
        SendEvent(eventName, {EventParam(std::move(propName), value)});
    }
    /// To the cloud back-end, whose values are texts but for a few.
    void SendFirebaseEvent(std::string_view eventName, const EventParams& parameters = {});
    /// To both, the cloud first. Its copy has every value as text, and a "level" as LevelText.
    void SendToBoth(std::string_view eventName, const EventParams& properties = {});

    // What the second client knows about the player.
    void OnProfileNameChanged(const std::string& profileName);
    void OnClaimPassReward(bool isPremium, int level);
    void OnFirstPurchased();
    /// Every completed store purchase. Tells of a continue bought with a fail offer.
    void OnPurchaseCompletedWithArgs(const PurchaseReport& purchase);
    void OnStageChanged(int stage);
    void OnCurrencyChanged(int currency);
    void OnLivesChanged(int lives);
    void OnConsecutiveLoginDaysChanged(int days);
    void OnPassPurchasedChanged(bool isPurchased);
    void OnPassLevelChanged(int level);
    void OnMinute();

private:
    void SetUserProperty(EventParam property);

    bool _lateInitialized = false;
};

} // namespace wf
