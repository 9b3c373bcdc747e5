/*
 * Shows or hides a node by two registered tests: an item is visible while its product is not yet
 * bought or claimed and its second test passes. Static Register calls fill one map for each kind
 * of item, and an item finds its tests by the product that its attribute names. It asks them on
 * being enabled and again on events: a purchase hides a bought item a frame later, a claim makes
 * the enabled items of that product ask at once. Registering raises no event, so tests should be
 * in place before their items are enabled.
 */
#include "monetize/iap/ui_item_with_condition.h"

#include "engine/base/log.h"
#include "engine/scene/attributes.h"
#include "engine/scene/node.h"
#include "monetize/iap/iap.h"

namespace wf {
namespace {

/// Runs a visibility test; a test that throws leaves the item as it is.
template <class Condition>
void ShowBy(Node& node, const Condition* condition, std::string_view owner, bool (*isShown)(const Condition&)) {
    try {
        node.SetActive(condition && isShown(*condition));
    } catch (const std::exception& error) {
        Log::Error("[{}] UpdateVisibility error: {}", owner, error.what());
    }
}

template <class Map>
const typename Map::mapped_type* Lookup(const Map& map, typename Map::key_type key) {
    // The result points into the map itself. A std::map leaves its elements in place when others
    // are added, so the pointer stays good while the tests run.
    const auto found = map.find(key);
    return found != map.end() ? &found->second : nullptr;
}

} // namespace

std::map<PurchaseProduct, UIItemWithPurchaseCondition::PurchaseCondition>& UIItemWithPurchaseCondition::Registry() {
    // Built on the first call, so a feature may register before any item exists.
    static std::map<PurchaseProduct, PurchaseCondition> registry;
    return registry;
}

void UIItemWithPurchaseCondition::Register(PurchaseProduct product, std::function<bool()> isPurchased,
                                           std::function<bool()> isLevelReached) {
    Registry()[product] = {std::move(isPurchased), std::move(isLevelReached)};
}

void UIItemWithPurchaseCondition::Configure(const Attributes& attributes) {
    attributes.Read("product", _product);
}

void UIItemWithPurchaseCondition::UpdateVisibility() {
    ShowBy<PurchaseCondition>(GetNode(), Lookup(Registry(), _product), "UIItemWithPurchaseCondition",
                              [](const PurchaseCondition& condition) {
                                  // A product that is bought is gone, however far the player has come.
                                  return !condition.IsPurchased() && condition.IsLevelReached();
                              });
}

void UIItemWithPurchaseCondition::OnEnable() {
    // A hide still waiting from an earlier purchase must not undo what the tests decide now.
    _pendingHide.Stop();
    UpdateVisibility();
    IAPCallback::OnPurchaseCompleted.Add(this, &UIItemWithPurchaseCondition::OnPurchaseCompleted);
}

void UIItemWithPurchaseCondition::OnPurchaseCompleted() {
    const PurchaseCondition* condition = Lookup(Registry(), _product);
    try {
        // The event does not say what was bought, so each enabled item asks its own purchase test.
        // This path only ever hides; it never brings an item back.
        if (condition && condition->IsPurchased())
            _pendingHide = HideNextFrame();
    } catch (const std::exception& error) {
        Log::Error("[UIItemWithPurchaseCondition] HideAsync error: {}", error.what());
    }
}

Task<> UIItemWithPurchaseCondition::HideNextFrame() {
    co_await NextFrame();
    GetNode().SetActive(false);
}

void UIItemWithPurchaseCondition::OnDisable() {
    IAPCallback::OnPurchaseCompleted.Remove(this);
    // Without this, a hide begun before the item was disabled could strike after it is enabled
    // again.
    _pendingHide.Stop();
}

void UIItemWithPurchaseCondition::OnDestroy() {
    IAPCallback::OnPurchaseCompleted.Remove(this);
    _pendingHide.Stop();
}

std::map<RewardProduct, UIItemWithRewardCondition::RewardCondition>& UIItemWithRewardCondition::Registry() {
    static std::map<RewardProduct, RewardCondition> registry;
    return registry;
}

void UIItemWithRewardCondition::Register(RewardProduct product, std::function<bool()> isRewarded,
                                         std::function<bool()> isAvailable) {
    Registry()[product] = {std::move(isRewarded), std::move(isAvailable)};
}

void UIItemWithRewardCondition::Configure(const Attributes& attributes) {
    attributes.Read("product", _product);
}

void UIItemWithRewardCondition::UpdateVisibility() {
    ShowBy<RewardCondition>(
        GetNode(), Lookup(Registry(), _product), "UIItemWithRewardCondition",
        [](const RewardCondition& condition) { return !condition.IsRewarded() && condition.IsAvailable(); });
}

void UIItemWithRewardCondition::OnEnable() {
    UpdateVisibility();
    OnRewardClaimed.Add(this, [this](RewardProduct product) {
        // A claim of CrossPromotion, say, leaves the FreeCash items untouched.
        if (product == _product)
            UpdateVisibility();
    });
}

void UIItemWithRewardCondition::OnDisable() {
    OnRewardClaimed.Remove(this);
}

} // namespace wf
