// The player's card collection.
#pragma once

#include "save/pref_value.h"

#include <string>
#include <vector>

namespace wf {

struct CardOwnedEntry {
    std::string Key;
    int Count = 0;
    bool IsNew = false; ///< the player has not looked at it yet

    void ListMembers(MemberList& list);
    const std::string& MergeKey() const { return Key; }
};

class CardPrefs final : public PrefRecord<CardPrefs> {
public:
    static constexpr std::string_view kKey = "CardPrefs";

    PrefValue<int> BonusChestPoints{0, this};
    /// Pink packs opened in a row without a new card.
    PrefValue<int> PinkPackFailStack{0, this};
    PrefValue<bool> IsGrandRewardClaimed{false, this};
    /// The card season that ran last; -1 for none.
    PrefValue<int> LastActiveVersion{-1, this};
    /// The highest card pool that is open.
    PrefValue<int> UnlockedPool{1, this};

    /// The indexes of the sets whose reward has been claimed.
    const std::vector<int>& ClaimedSetRewards() const { return _claimedSetRewards; }
    void SetClaimedSetRewards(std::vector<int> value) { Store(_claimedSetRewards, std::move(value)); }
    const std::vector<CardOwnedEntry>& OwnedCards() const { return _ownedCards; }
    void SetOwnedCards(std::vector<CardOwnedEntry> value) { Store(_ownedCards, std::move(value)); }

    /// Null for a card that the player lacks. The pointer is good until the list changes.
    const CardOwnedEntry* GetOwned(std::string_view key) const;
    bool IsOwned(std::string_view key) const { return GetOwned(key) != nullptr; }

private:
    void ListMembers(MemberList& list) override;

    std::vector<int> _claimedSetRewards;
    std::vector<CardOwnedEntry> _ownedCards;
};

} // namespace wf
