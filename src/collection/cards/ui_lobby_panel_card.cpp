/*
 * Draws the card tab and decides when the grand reward is offered. Set and Prepare both go through
 * Fill and differ only in whether the reward page may open. Each season overrides the test for the
 * reward and the choice of its contents, and both seasons end in OfferGrandReward, which shares
 * one claimed flag with the page's callback.
 */
#include "collection/cards/ui_lobby_panel_card.h"

#include "collection/cards/card_manager.h"
#include "collection/cards/screens/ui_card.h"
#include "core/main.h"
#include "save/records/card_prefs.h"
#include "ui/base/ui_image.h"
#include "ui/rewards/item_util.h"
#include "ui/rewards/ui_panel_reward_page.h"
#include "ui/screens/ui_manager.h"

namespace wf {

void UI_LobbyPanel_Card::Initialize() {
    _imgUnlockBox = Need<UI_UnlockBox>();
    _imgRewardBox = Need<UI_Image>("imgRewardBox");
    _card = Need<UI_Card>();
}

void UI_LobbyPanel_Card::Fill(bool offersGrandReward) {
    const bool isLocked = _imgUnlockBox->Set(Type());
    _card->SetShown(!isLocked);
    if (isLocked)
        return;
    _card->Set();
    // Without an offer the box is drawn closed, whatever the claimed flag says; the open picture
    // comes from OfferGrandReward.
    if (offersGrandReward && IsGrandRewardDue())
        CheckAndGiveGrandReward();
    else
        _imgRewardBox->SetSprite(closeReward);
}

bool UI_LobbyPanel_Card::IsGrandRewardDue() const {
    return Main::Card().IsAllSetsComplete();
}

bool UI_LobbyPanel_Card_V2::IsGrandRewardDue() const {
    return Main::Card().IsAllSetsComplete(CardSeasonVersion::V2);
}

void UI_LobbyPanel_Card::CheckAndGiveGrandReward() {
    // The first season's page comes even when its list is empty; its tap then grants nothing.
    const CardSetDatabase* sets = Main::Card().GetCardSetDatabase();
    OfferGrandReward(sets ? sets->AllClearRewards : std::vector<CollectorItem>{}, ProfileGroup::TravelCollection);
}

void UI_LobbyPanel_Card_V2::CheckAndGiveGrandReward() {
    const CardDatabaseV2* database = Main::Card().GetCardDatabaseV2();
    // A claimed reward goes through even with an empty list, so that the box is drawn open.
    // Unclaimed with an empty list, no page opens and the box stays closed.
    if (Main::Card().CardPrefs().IsGrandRewardClaimed.Value() || (database && !database->AllClearRewards.empty()))
        OfferGrandReward(database ? database->AllClearRewards : std::vector<CollectorItem>{},
                         ProfileGroup::AnimalFriendsCollection);
    else
        _imgRewardBox->SetSprite(closeReward);
}

void UI_LobbyPanel_Card::OfferGrandReward(std::vector<CollectorItem> rewards, ProfileGroup profile) {
    CardPrefs& prefs = Main::Card().CardPrefs();
    if (prefs.IsGrandRewardClaimed.Value()) {
        _imgRewardBox->SetSprite(openReward);
        return;
    }
    _imgRewardBox->SetSprite(closeReward);
    UI_Panel_RewardPage* page = Main::UI().OpenPanel<UI_Panel_RewardPage>();
    if (!page)
        return;
    // Closing the page untaken leaves the reward due, so it comes again with the tab.
    const Handle<UI_Image> box = _imgRewardBox;
    // Runs when the player takes the reward, perhaps after the tab is gone: the claim is recorded
    // in any case, and only the picture depends on the box.
    page->Set(
        [profile, box] {
            ItemUtil::UnlockAndShowProfile(profile);
            Main::Card().CardPrefs().IsGrandRewardClaimed.SetValue(true);
            if (box)
                box->SetSprite(openReward);
        },
        std::move(rewards));
}

} // namespace wf
