#include "stage/flow/stage_ads.h"

namespace wf::StageAds {

// PENDING(stage): the bodies, once monetize has landed AdsManager.
void ShowClearInterstitial(Action then) {
    then();
}
void ShowFailInterstitial(Action then) {
    then();
}
void ShowRetryInterstitial(Action then) {
    then();
}
void ShowCoinsReward(std::function<void(bool)> onResult) {
    onResult(false);
}
void ShowLifeReward(std::function<void(bool)> onResult) {
    onResult(false);
}

} // namespace wf::StageAds
