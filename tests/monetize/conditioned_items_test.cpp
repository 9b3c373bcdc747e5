// Offers that hide once bought, or before the player has come far enough.
#include "engine/scene/templates.h"
#include "engine/world_test.h"
#include "monetize/iap/iap.h"
#include "monetize/iap/ui_item_with_condition.h"

namespace wf {
namespace {

// The nodes are built from a template, and the conditions registered for them read the fixture's
// fields when they are called. A test therefore changes a field first and then causes a new look;
// the field alone moves nothing on screen.
class ConditionedItemTest : public WorldTest {
protected:
    ConditionedItemTest() {
        Templates::Register<UIItemWithPurchaseCondition, UIItemWithRewardCondition>();
        Templates::Load(R"(<Templates>
            <Node name="Offers">
              <Node name="Pass" add="UIItemWithPurchaseCondition" product="LuckyPass"/>
              <Node name="Promotion" add="UIItemWithRewardCondition" product="CrossPromotion"/>
              <Node name="FreeCash" add="UIItemWithRewardCondition" product="FreeCash"/>
            </Node></Templates>)",
                        "conditioned_items_test.xml");
        // The first condition says that the offer is done with, the second that the player has
        // come far enough. With the stage at 21, 21 > 20 holds and the pass shows, while 21 >= 30
        // fails and the free cash stays hidden.
        UIItemWithPurchaseCondition::Register(
            PurchaseProduct::LuckyPass, [this] { return isBought; }, [this] { return stage > 20; });
        UIItemWithRewardCondition::Register(
            RewardProduct::FreeCash, [this] { return isClaimed; }, [this] { return stage >= 30; });
        // The conditions are registered before this, because a later registration only counts at
        // an offer's next look.
        offers = Templates::Instantiate("Offers", &World::Persistent());
        RunFrames(1);
    }
    /// Hides and shows the whole list, as a screen that closes and opens again.
    void Reopen() {
        offers->SetActive(false);
        offers->SetActive(true);
    }
    bool IsShown(std::string_view name) { return offers->Find(name)->IsActive(); }

    bool isBought = false;
    bool isClaimed = false;
    int stage = 21;
    Node* offers = nullptr;
};

TEST_F(ConditionedItemTest, AnOfferShowsOnceTheStageIsReachedAndGoesAFrameAfterItsPurchase) {
    EXPECT_TRUE(IsShown("Pass"));
    EXPECT_FALSE(IsShown("Promotion")); // nobody registers it
    EXPECT_FALSE(IsShown("FreeCash"));
    isBought = true;
    IAPCallback::OnPurchaseCompleted(Sku("GoldenTicket"));
    EXPECT_TRUE(IsShown("Pass"));
    // The purchase only schedules the hide, so one frame has to run before it can be seen.
    RunFrames(1);
    EXPECT_FALSE(IsShown("Pass"));
}

TEST_F(ConditionedItemTest, AHideThatIsDueWhenTheOfferGoesAwayIsDropped) {
    isBought = true;
    IAPCallback::OnPurchaseCompleted(Sku("GoldenTicket"));
    offers->SetActive(false);
    RunFrames(2);
    // The parent is inactive here, so this answer is about the node's own flag and shows that the
    // scheduled hide did not run.
    EXPECT_TRUE(IsShown("Pass"));
    offers->SetActive(true); // and it looks again as it comes back
    EXPECT_FALSE(IsShown("Pass"));
    isBought = false;
    // Refresh works within the call and in both directions: it brings back an offer that was
    // hidden.
    offers->Find("Pass")->Get<UIItemWithPurchaseCondition>()->Refresh();
    EXPECT_TRUE(IsShown("Pass"));
}

TEST_F(ConditionedItemTest, ALaterRegistrationHoldsForEveryOfferAtItsNextLook) {
    // The same product is registered again, which replaces both conditions. Not bought but not
    // reached either is enough to hide.
    UIItemWithPurchaseCondition::Register(
        PurchaseProduct::LuckyPass, [] { return false; }, [] { return false; });
    EXPECT_TRUE(IsShown("Pass"));
    Reopen();
    EXPECT_FALSE(IsShown("Pass"));
}

TEST_F(ConditionedItemTest, AClaimedRewardHidesItsOffers) {
    stage = 30;
    // The stage is now exactly 30, which meets >= 30, and the notice makes the hidden offer look
    // again.
    UIItemWithRewardCondition::NotifyRewardClaimed(RewardProduct::FreeCash);
    EXPECT_TRUE(IsShown("FreeCash"));
    isClaimed = true;
    UIItemWithRewardCondition::NotifyRewardClaimed(RewardProduct::CrossPromotion);
    EXPECT_TRUE(IsShown("FreeCash")); // another product's news
    UIItemWithRewardCondition::NotifyRewardClaimed(RewardProduct::FreeCash);
    // No frame runs in between: a claimed reward hides its offer within the call, unlike a
    // purchase.
    EXPECT_FALSE(IsShown("FreeCash"));
}

} // namespace
} // namespace wf
