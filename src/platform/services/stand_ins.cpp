// Every service with the stand-in that serves it. A stand-in's constructor runs before the data folder is chosen, so it
// reads no file and no setting.
#include "platform/services/services.h"

#include "platform/ads/ad_decision.h"
#include "platform/ads/ad_mediation.h"
#include "platform/ads/app_open_ads.h"
#include "platform/analytics/analytics_services.h"
#include "platform/cloud/anonymous_auth.h"
#include "platform/cloud/saved_games.h"
#include "platform/delivery/asset_delivery.h"
#include "platform/device/device_ids.h"
#include "platform/device/in_app_review.h"
#include "platform/device/link_opener.h"
#include "platform/device/vibrator.h"
#include "platform/network/connectivity.h"
#include "platform/offerwall/offer_wall.h"
#include "platform/offerwall/reward_database.h"
#include "platform/sdk/backend.h"
#include "platform/sdk/sdk.h"
#include "platform/store/store_stand_in.h"

#include <utility>

namespace wf {

void Services::InstallStandIns() {
    static bool installed = false;
    // The flag has to be set before the first Provide below, because Provide calls this function
    // again. The nested call returns here at once; without that the two would call each other
    // without end.
    if (std::exchange(installed, true))
        return;
    Provide<AdMediation>(std::make_unique<AdMediationStandIn>());
    Provide<AppOpenAds>(std::make_unique<AppOpenAdsStandIn>());
    Provide<AdDecision>(std::make_unique<AdDecisionStandIn>());
    Provide<Attribution>(std::make_unique<AttributionStandIn>());
    Provide<GameAnalytics>(std::make_unique<GameAnalyticsStandIn>());
    Provide<CloudAnalytics>(std::make_unique<CloudAnalyticsStandIn>());
    Provide<SecondAnalytics>(std::make_unique<SecondAnalyticsStandIn>());
    Provide<OfferWall>(std::make_unique<OfferWallStandIn>());
    Provide<RewardDatabase>(std::make_unique<RewardDatabaseStandIn>());
    Provide<Store>(std::make_unique<StoreStandIn>());
    Provide<AnonymousAuth>(std::make_unique<AnonymousAuthStandIn>());
    Provide<Backend>(std::make_unique<BackendStandIn>());
    Provide<Connectivity>(std::make_unique<ConnectivityStandIn>());
    Provide<DeviceIds>(std::make_unique<DeviceIdsStandIn>());
    Provide<InAppReview>(std::make_unique<InAppReviewStandIn>());
    Provide<LinkOpener>(std::make_unique<LinkOpenerStandIn>());
    Provide<SavedGames>(std::make_unique<SavedGamesStandIn>());
    Provide<Vibrator>(std::make_unique<VibratorStandIn>());
    Provide<AssetDelivery>(std::make_unique<AssetDeliveryStandIn>());
}

} // namespace wf
