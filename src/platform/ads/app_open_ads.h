// The second ad service, which serves the full-screen ads shown when the player comes back to the game. Every answer
// and event comes on the main thread.
#pragma once

#include "engine/base/enum_names.h"
#include "engine/base/event.h"
#include "platform/services/stand_in.h"
#include "platform/services/stand_in_card.h"

#include <cstdint>
#include <optional>

namespace wf {

enum class AdValuePrecision { Unknown, Estimated, PublisherProvided, Precise };
WF_ENUM_NAMES(AdValuePrecision, Unknown, Estimated, PublisherProvided, Precise);

/// What an impression of this service has earned.
struct AdValue {
    int64_t micros = 0;
    std::string currencyCode;
    AdValuePrecision precision = AdValuePrecision::Unknown;
};

enum class AppState { Foreground, Background };

class AppOpenAds {
public:
    virtual ~AppOpenAds() = default;

    /// Answers with whether the service came up; it may never answer.
    virtual void Initialize(std::function<void(bool hasStatus)> onDone) = 0;
    /// Answers with an error, or with none once an ad is held.
    virtual void Load(const std::string& unitId, std::function<void(std::optional<std::string> error)> onDone) = 0;
    /// Drops the held ad.
    virtual void DestroyAd() = 0;
    virtual bool CanShowAd() const = 0;
    virtual void ShowAd() = 0;

    // About the held ad.
    Event<const AdValue&> OnPaid;
    Event<> OnClosed;
    Event<const std::string&> OnShowFailed;
    /// From the moment the service is up: the game leaving for the background, or coming back after it was minimised.
    Event<AppState> OnAppStateChanged;
};

/// An app-open ad is a card that the player closes. Told "fail", loads fail; "never", nothing answers.
class AppOpenAdsStandIn : public AppOpenAds, StandIn {
public:
    AppOpenAdsStandIn() : StandIn("appopen") {}

    void Initialize(std::function<void(bool hasStatus)> onDone) override;
    void Load(const std::string& unitId, std::function<void(std::optional<std::string> error)> onDone) override;
    void DestroyAd() override;
    bool CanShowAd() const override { return _isHeld && !_card.IsOpen(); }
    void ShowAd() override;

private:
    void Close();

    bool _isHeld = false;
    bool _isListening = false;
    StandInCard _card;
};

} // namespace wf
