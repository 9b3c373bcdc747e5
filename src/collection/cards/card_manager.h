// The card collection. A granted pack is rolled here, its cards join the collection, a duplicate turns into bonus
// points for the chests, and a complete set pays its reward. The collection runs in seasons (CardSeasonSchedule); the
// first start in a new season moves the player over, paying what the old one still owed, unless the lucky pass has
// rewards waiting: then the old season stays until the pass's reveal has paid them.
#pragma once

#include "collection/cards/card_sets.h"
#include "core/manager.h"
#include "engine/base/event.h"
#include "save/pref_value.h"

#include <map>
#include <memory>
#include <optional>

namespace wf {

class CardPrefs;

class CardManager final : public ContentManager {
public:
    CardManager();
    ~CardManager() override;

    bool Initialize() override;
    /// Queues the how-to page for a player who has come far enough to collect and has not seen it.
    void EnqueueAnnoying() override;

    /// What the card screens show has changed.
    Event<> OnCardStatusUpdated;
    /// The player has moved to another season.
    Event<> OnVersionTransitionCommitted;

    // ---- Seasons

    /// Loads the second season's cards, if they are not loaded yet; the developer card panel calls it again after
    /// switching seasons by hand.
    void InitializeV2();
    /// By the calendar alone.
    CardSeasonVersion NaturalVersion() const;
    /// The old season while a change waits for the lucky pass, the season reached while the clock stands before it,
    /// else the calendar's (or the developer's choice).
    CardSeasonVersion CurrentVersion() const;
    const ICardVersionHandler& CurrentHandler() const { return GetHandler(CurrentVersion()); }
    const ICardVersionHandler& GetHandler(CardSeasonVersion version) const;
    /// The lucky pass has rewards that the player has not claimed.
    bool HasPendingExternalRewards() const;
    /// Makes the season change that waited, once the pass has paid out.
    void TryCommitVersionTransition();
    CardSeasonStatus GetSeasonStatus() const;
    /// What the closed card tab says: when a season starts, or that the next is coming soon.
    std::string GetSeasonRemainTimeText() const;
    /// How long the running season has left; empty when none runs.
    std::string GetRemainTime() const;
    /// "3d 4h", or "5h 7m" below a day.
    static std::string FormatTimeSpan(TimeSpan span);

    // ---- Packs and cards

    /// Rolls a pack of the running season, adds its cards and shows them being opened.
    void GetCardPack(CardPackType type);
    std::vector<const CardStaticData*> OpenPack(CardPackType type);
    std::vector<const CardStaticDataV2*> OpenPackV2(CardPackType type);
    bool HasCard(const CardStaticData& card) const;
    int GetCardCount(const CardStaticData& card) const;
    bool IsNewCard(const CardStaticData& card) const;
    bool HasCardV2(std::string_view cardId) const;
    bool IsNewCardV2(std::string_view cardId) const;
    /// Clears the new mark of an owned card, by its key.
    void MarkAsConfirmed(std::string_view key);
    void MarkAsConfirmedV2(std::string_view cardId) { MarkAsConfirmed(CardKey::V2(cardId)); }

    /// Negative to spend them. Either way the gain that the next pack effect shows moves with them.
    void AddBonusPoints(int points);
    PrefValue<int>& GetBonusPoints() const;
    const std::vector<BonusChestData>& BonusChestDatas() const { return CardConfig::BonusChests(); }
    /// Shows the points that duplicates earned since the last time, flying to the chest.
    void FlushPendingBonusEffects();
    int PendingBonusPoints() const { return _pendingBonusPoints; }

    // Null while its file cannot be read.
    const CardDatabase* GetCardDatabase() const { return _cardDatabase.get(); }
    const CardSetDatabase* GetCardSetDatabase() const { return _cardSetDatabase.get(); }
    const CardDatabaseV2* GetCardDatabaseV2() const { return _cardDatabaseV2.get(); }
    wf::CardPrefs& CardPrefs() const { return *_cardPrefs; }

    // ---- The first season
    std::vector<const CardStaticData*> GetCardsBySetId(int setId) const;
    const CardSetData* GetCardSetData(int setId) const;
    int GetSetCardCount(int setId) const;
    int GetOwnedCardCount(int setId) const;
    int GetNewCardCountBySet(int setId) const;
    bool IsSetComplete(int setId, int total) const { return GetOwnedCardCount(setId) >= total; }
    int GetAllUniqueOwnedCardCount() const;
    bool IsAllV1SetsComplete() const;

    // ---- The second season
    int GetCurrentPool() const;
    int GetOwnedCardCountV2(int setId) const;
    int GetNewCardCountBySetV2(int setId) const;
    int GetAllUniqueOwnedCardCountV2() const;
    bool IsSetCompleteV2(int setId) const;
    bool IsAllV2SetsComplete() const;
    bool IsPool1Complete() const;
    /// Developer: owns every card of the first pool.
    void FillPool1V2();

    // ---- Either season, through the running one's handler
    std::unique_ptr<ICardSet> GetSet(int setId) const { return CurrentHandler().GetSet(setId); }
    std::vector<std::unique_ptr<ICardSet>> GetAllSets() const { return CurrentHandler().GetAllSets(); }
    int GetTotalCardCount() const { return CurrentHandler().GetTotalCardCount(); }
    int GetAllUniqueOwnedCount() const { return CurrentHandler().GetAllUniqueOwnedCount(); }
    bool IsAllSetsComplete() const { return CurrentHandler().IsAllSetsComplete(); }
    bool IsAllSetsComplete(CardSeasonVersion version) const { return GetHandler(version).IsAllSetsComplete(); }

    // ---- Set rewards
    bool IsSetRewardClaimed(int setId) const;
    /// Offers a complete set's reward; it counts as claimed once the player has taken it.
    void ClaimSetReward(const ICardSet* set, Vec2 startPos);
    /// The rewards of the first season that were earned and never claimed: complete sets, and the grand reward.
    std::vector<CollectorItem> V1PendingRewards() const;

private:
    void HandleVersionTransition();
    void CommitTransition(int last, CardSeasonVersion target, bool atStartUp);
    void FinishTransition(CardSeasonVersion target, bool resetSession);
    void ResetSessionState();

    void AddCard(const CardStaticData& card);
    void ProcessAcquiredCardV2(const CardStaticDataV2& card);
    void AddOwned(const std::string& key, CardRarity rarity);
    void UpdatePinkPityStack(CardPackType type, bool isNewAcquired);
    void CheckPoolUnlock();
    void MarkClaimed(int setId);

    // The first season's picks.
    CardRarity RollRarity(CardPackType pack) const;
    const CardStaticData* GetRandomCardWithDynamicWeight(CardRarity rarity) const;
    const CardStaticData* GetGuaranteedUnownedCard(bool prioritizeGold) const;
    const CardStaticData* GetPinkPityCard() const;
    // The second season's.
    std::vector<const CardStaticDataV2*> UnownedV2(int currentPool) const;
    const CardStaticDataV2* GetGuaranteedUnownedCardV2(int currentPool) const;
    const CardStaticDataV2* GetPinkPityCardV2(int currentPool) const;
    bool PityGoesOn() const;

    wf::CardPrefs* _cardPrefs = nullptr;
    std::unique_ptr<CardDatabase> _cardDatabase;
    std::unique_ptr<CardSetDatabase> _cardSetDatabase;
    /// Points added since the gain was last shown; spending lowers it too, below zero.
    int _pendingBonusPoints = 0;
    std::map<CardSeasonVersion, std::unique_ptr<ICardVersionHandler>> _handlers;
    std::unique_ptr<CardDatabaseV2> _cardDatabaseV2;
    /// A season change that waits for the lucky pass. Memory only: the next start decides again.
    std::optional<CardSeasonVersion> _pendingTransitionTarget;
    /// The clock stands before the season that the player has reached, which stays.
    bool _isClockBehind = false;
};

} // namespace wf
