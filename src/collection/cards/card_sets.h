// The two seasons behind one face. Screens and the card manager never ask which season runs: they ask its handler
// for the sets and counts, and each set answers for itself. All of these are thin, and read the card manager.
#pragma once

#include "collection/cards/card_data.h"
#include "engine/base/math.h"

#include <memory>

namespace wf {

class ICardSet {
public:
    explicit ICardSet(const CardSetData& data) : _data(&data) {}
    virtual ~ICardSet() = default;

    virtual CardSeasonVersion Version() const = 0;
    int SetId() const { return _data->SetId; }
    const CardSetData& RawData() const { return *_data; }
    const std::vector<CollectorItem>& CollectorItems() const { return _data->CollectorItems; }
    virtual std::string GetCategorySpriteKey() const = 0;
    virtual std::string GetLocalizedName() const = 0;
    virtual int GetTotalCardCount() const = 0;
    virtual int GetOwnedCardCount() const = 0;
    virtual int GetNewCardCount() const = 0;
    /// One list of claimed sets serves both seasons.
    bool IsRewardClaimed() const;
    void ClaimReward(Vec2 startPos) const;
    virtual std::vector<const ICardData*> GetCards() const = 0;
    virtual int GetTotalSetCount() const = 0;
    /// The set before (-1) or after (+1) this one, round the end; null where the numbers have a gap.
    virtual std::unique_ptr<ICardSet> GetAdjacent(int delta) const = 0;

protected:
    /// Where a step from this set lands, round the end.
    int AdjacentId(int delta) const;

private:
    const CardSetData* _data;
};

class CardSetV1 final : public ICardSet {
public:
    using ICardSet::ICardSet;
    CardSeasonVersion Version() const override { return CardSeasonVersion::V1; }
    std::string GetCategorySpriteKey() const override;
    std::string GetLocalizedName() const override;
    int GetTotalCardCount() const override;
    int GetOwnedCardCount() const override;
    int GetNewCardCount() const override;
    std::vector<const ICardData*> GetCards() const override;
    int GetTotalSetCount() const override;
    std::unique_ptr<ICardSet> GetAdjacent(int delta) const override;
};

class CardSetV2 final : public ICardSet {
public:
    using ICardSet::ICardSet;
    CardSeasonVersion Version() const override { return CardSeasonVersion::V2; }
    std::string GetCategorySpriteKey() const override;
    std::string GetLocalizedName() const override;
    int GetTotalCardCount() const override;
    int GetOwnedCardCount() const override;
    int GetNewCardCount() const override;
    std::vector<const ICardData*> GetCards() const override;
    int GetTotalSetCount() const override;
    std::unique_ptr<ICardSet> GetAdjacent(int delta) const override;
};

class ICardVersionHandler {
public:
    virtual ~ICardVersionHandler() = default;
    virtual CardSeasonVersion Version() const = 0;
    virtual std::unique_ptr<ICardSet> GetSet(int setId) const = 0;
    virtual std::vector<std::unique_ptr<ICardSet>> GetAllSets() const = 0;
    virtual int GetTotalCardCount() const = 0;
    virtual int GetAllUniqueOwnedCount() const = 0;
    virtual bool IsAllSetsComplete() const = 0;
    /// Rolls a pack and adds its cards to the collection.
    virtual std::vector<const ICardData*> OpenPack(CardPackType type) const = 0;
    /// What was earned and not claimed, to be paid as the season is left.
    virtual std::vector<CollectorItem> PendingRewards() const = 0;
};

class CardVersionHandlerV1 final : public ICardVersionHandler {
public:
    CardSeasonVersion Version() const override { return CardSeasonVersion::V1; }
    std::unique_ptr<ICardSet> GetSet(int setId) const override;
    std::vector<std::unique_ptr<ICardSet>> GetAllSets() const override;
    int GetTotalCardCount() const override;
    int GetAllUniqueOwnedCount() const override;
    bool IsAllSetsComplete() const override;
    std::vector<const ICardData*> OpenPack(CardPackType type) const override;
    std::vector<CollectorItem> PendingRewards() const override;
};

class CardVersionHandlerV2 final : public ICardVersionHandler {
public:
    CardSeasonVersion Version() const override { return CardSeasonVersion::V2; }
    std::unique_ptr<ICardSet> GetSet(int setId) const override;
    std::vector<std::unique_ptr<ICardSet>> GetAllSets() const override;
    int GetTotalCardCount() const override;
    int GetAllUniqueOwnedCount() const override;
    bool IsAllSetsComplete() const override;
    std::vector<const ICardData*> OpenPack(CardPackType type) const override;
    std::vector<CollectorItem> PendingRewards() const override { return {}; }
};

} // namespace wf
