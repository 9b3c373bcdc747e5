/*
 * Lists the card collection's members by name for the save format, and finds one owned card by its
 * key.
 */
#include "save/records/card_prefs.h"

#include "save/format/member_list.h"

namespace wf {

void CardOwnedEntry::ListMembers(MemberList& list) {
    list.Add("Key", Key, "Key");
    list.Add("Count", Count, "Count");
    list.Add("IsNew", IsNew, "IsNew");
}

void CardPrefs::ListMembers(MemberList& list) {
    list.Add("_claimedSetRewards", _claimedSetRewards, "ClaimedSetRewards");
    list.Add("_ownedCards", _ownedCards, "OwnedCards");
    list.Add("_bonusChestPoints", BonusChestPoints, "BonusChestPoints");
    list.Add("_pinkPackFailStack", PinkPackFailStack, "PinkPackFailStack");
    list.Add("_isGrandRewardClaimed", IsGrandRewardClaimed, "IsGrandRewardClaimed");
    list.Add("_lastActiveVersion", LastActiveVersion, "LastActiveVersion");
    list.Add("_unlockedPool", UnlockedPool, "UnlockedPool", -1);
}

// A linear search that gives the first entry with this key, or null, which is what IsOwned tests.
// The pointer goes into _ownedCards itself, so don't hold it across SetOwnedCards.
const CardOwnedEntry* CardPrefs::GetOwned(std::string_view key) const {
    const auto found = std::ranges::find(_ownedCards, key, &CardOwnedEntry::Key);
    return found == _ownedCards.end() ? nullptr : &*found;
}

} // namespace wf
