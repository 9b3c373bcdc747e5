// Components that show an offer only while it makes sense: UIItemWithPurchaseCondition until its product is bought and
// once the player has come far enough, UIItemWithRewardCondition until its one-time reward is claimed. They know
// nothing of the products; the features that sell them register two tests for each:
//
//     UIItemWithPurchaseCondition::Register(PurchaseProduct::NoAds, isBought, isFarEnough);
//     <Image name="NoAdsOffer" add="UIItemWithPurchaseCondition" product="NoAds"/>
//
// A product that nobody registered is never shown.
#pragma once

#include "engine/base/enum_names.h"
#include "engine/base/event.h"
#include "engine/routine/task.h"
#include "engine/scene/component.h"
#include "monetize/iap/product_ids.h"

#include <functional>
#include <map>

namespace wf {

enum class PurchaseProduct { NoAds, StarterPack, LuckyPass };
WF_ENUM_NAMES(PurchaseProduct, NoAds, StarterPack, LuckyPass);

enum class RewardProduct { FreeCash, CrossPromotion };
WF_ENUM_NAMES(RewardProduct, FreeCash, CrossPromotion);

/// Attributes: product.
class UIItemWithPurchaseCondition final : public Component {
public:
    struct PurchaseCondition {
        std::function<bool()> IsPurchased;
        std::function<bool()> IsLevelReached;
    };

    /// Replaces what was registered before.
    static void Register(PurchaseProduct product, std::function<bool()> isPurchased,
                         std::function<bool()> isLevelReached);
    /// Shows or hides it anew.
    void Refresh() { UpdateVisibility(); }

protected:
    void Configure(const Attributes& attributes) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static std::map<PurchaseProduct, PurchaseCondition>& Registry();

    void UpdateVisibility();
    void OnPurchaseCompleted();
    Task<> HideNextFrame();

    PurchaseProduct _product = PurchaseProduct::NoAds;
    Task<> _pendingHide;
};

/// Attributes: product.
class UIItemWithRewardCondition final : public Component {
public:
    struct RewardCondition {
        std::function<bool()> IsRewarded;
        std::function<bool()> IsAvailable;
    };

    static void Register(RewardProduct product, std::function<bool()> isRewarded, std::function<bool()> isAvailable);
    /// Every item of the product shows or hides itself anew.
    static void NotifyRewardClaimed(RewardProduct product) { OnRewardClaimed(product); }
    static inline Event<RewardProduct> OnRewardClaimed;

    void Refresh() { UpdateVisibility(); }

protected:
    void Configure(const Attributes& attributes) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static std::map<RewardProduct, RewardCondition>& Registry();

    void UpdateVisibility();

    RewardProduct _product = RewardProduct::FreeCash;
};

/// Marks what goes when the ads do. It does nothing by itself.
class UIItemWithTurnOffAds final : public Component {};

} // namespace wf
