#include "shop/endless/endless_reward_purchase.h"

#include "engine/base/log.h"
#include "engine/render/screen.h"
#include "shop/endless/endless_reward_data.h"
#include "ui/rewards/item_util.h"

#include <optional>

namespace wf::EndlessRewardPurchase {
namespace {

/// The product of the purchase that the page has claimed, until the purchase manager has heard of it.
std::optional<Sku> gClaimed;

} // namespace

void Grant(const EndlessRewardDataConfigSO& chain, int step, Vec2 from) {
    for (const EndlessRewardItems& reward : chain.Step(step).Items) {
        for (size_t pair = 0; pair < reward.ItemType.size(); ++pair)
            ItemUtil::SaveWithItemsData({reward.ItemType[pair], reward.RewardValue[pair]}, from);
    }
}

void Claim(const EndlessRewardDataConfigSO& chain, const Sku& sku, Vec2 from) {
    gClaimed = sku;
    const int step = chain.StepPaidBy(sku);
    if (step < 0)
        return Log::Warning("[EndlessReward] {} pays for none of the steps.", sku.Value());
    // The chain moves on first, and the goods reach the disk with the purchase's record. A kill in between leaves the
    // purchase unconfirmed: the store delivers it again, it finds the chain moved on past its step, and it is granted
    // without moving the chain a second time.
    if (step == chain.ChainIndex())
        chain.Advance();
    Grant(chain, step, from);
}

void ClaimIfUnclaimed(const Sku& sku) {
    if (std::exchange(gClaimed, std::nullopt) == sku)
        return;
    const EndlessRewardDataConfigSO* chain = EndlessRewardDataConfigSO::Loaded();
    if (!chain || chain->StepPaidBy(sku) < 0)
        return;
    Log::Info("[EndlessReward] {} was completed away from its page: granted here.", sku.Value());
    Claim(*chain, sku, Screen::Bounds().Center());
    gClaimed.reset();
}

} // namespace wf::EndlessRewardPurchase
