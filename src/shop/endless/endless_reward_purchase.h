// The paid steps of the endless reward chain are granted wherever the store completes their purchase, once each:
// by the page, when its first slot sells the product, and otherwise by the purchase manager once every listener has
// heard of the purchase: the page was closed when a slow store answered, or the store delivered the purchase again at
// a start after the game was killed in the middle of it.
#pragma once

#include "engine/base/math.h"
#include "monetize/iap/product_ids.h"

namespace wf {

class EndlessRewardDataConfigSO;

namespace EndlessRewardPurchase {

/// Grants every reward of the step, each flying from `from`.
void Grant(const EndlessRewardDataConfigSO& chain, int step, Vec2 from);
/// The page's claim of the purchase being completed: grants the step that it pays for, and moves the chain on when
/// that was the step to claim. Its goods are saved with the purchase's record.
void Claim(const EndlessRewardDataConfigSO& chain, const Sku& sku, Vec2 from);
/// After the listeners of a completed purchase of `sku`: claims it when it pays for a step and the page did not.
void ClaimIfUnclaimed(const Sku& sku);

} // namespace EndlessRewardPurchase
} // namespace wf
