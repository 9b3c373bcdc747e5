// The ads around a stage. An answer may come long after the screen that asked has closed.
#pragma once

#include "engine/base/event.h"

namespace wf::StageAds {

// Whether or not an ad was shown, `then` follows.
void ShowClearInterstitial(Action then);
void ShowFailInterstitial(Action then);
/// As ShowFailInterstitial, but a new player is spared it.
void ShowRetryInterstitial(Action then);

// Each answers whether the reward was earned.
void ShowCoinsReward(std::function<void(bool)> onResult);
void ShowLifeReward(std::function<void(bool)> onResult);

} // namespace wf::StageAds
