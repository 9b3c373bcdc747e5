// The names of the templates and words of the stand-ins that play the store, the ads and the offer wall where no real
// service is, each spelt in one place, so that a test can ask for every one.
#pragma once

#include <string_view>

namespace wf::StandInArt {

inline constexpr std::string_view kAdCard = "StandIn_AdCard";
inline constexpr std::string_view kBanner = "StandIn_Banner";
inline constexpr std::string_view kConsent = "StandIn_Consent";
inline constexpr std::string_view kOfferWall = "StandIn_OfferWall";
inline constexpr std::string_view kStoreSheet = "StoreSheet";

// ---- Words, as "Table/Key"

/// What an ad card is.
inline constexpr std::string_view kRewarded = "StandIn/Rewarded";
inline constexpr std::string_view kInterstitial = "StandIn/Interstitial";
inline constexpr std::string_view kAppOpen = "StandIn/AppOpen";
/// An ad card's timer while it runs, with the seconds for "{0}", and once it is over.
inline constexpr std::string_view kRewardIn = "StandIn/RewardIn";
inline constexpr std::string_view kAdEndsIn = "StandIn/AdEndsIn";
inline constexpr std::string_view kRewardEarned = "StandIn/RewardEarned";
inline constexpr std::string_view kAdOver = "StandIn/AdOver";
inline constexpr std::string_view kWelcomeBack = "StandIn/WelcomeBack";

} // namespace wf::StandInArt
