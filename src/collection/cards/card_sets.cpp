/*
 * Answers questions about card sets for either season by passing them to the card manager or its
 * databases. A handler finds set data and wraps it in the set class of its season; the wrapper
 * then uses its set number to look up names, counts and cards. Wrappers hold no counts, so each
 * call reads the present state. They point into the database's own set list, which must stay in
 * place while a wrapper lives. A missing database gives null, zero or an empty list wherever it is
 * read here.
 */
#include "collection/cards/card_sets.h"

#include "collection/cards/card_manager.h"
#include "collection/cards/card_sprite.h"
#include "core/locale/localization_manager.h"
#include "core/main.h"

namespace wf {
namespace {

CardManager& Cards() {
    return Main::Card();
}

// The set is found by its number and not by its position, so the list may have gaps or any order.
const CardSetData* FindV2Set(int setId) {
    const CardDatabaseV2* database = Cards().GetCardDatabaseV2();
    if (!database)
        return nullptr;
    const auto found = std::ranges::find(database->SetList, setId, &CardSetData::SetId);
    // Points at the entry inside SetList, not at a copy, because the wrapper keeps this address.
    return found != database->SetList.end() ? &*found : nullptr;
}

template <class Set>
std::unique_ptr<ICardSet> Wrap(const CardSetData* data) {
    // Null data becomes a null set, so lookups can be passed straight in and callers must test the
    // result.
    return data ? std::make_unique<Set>(*data) : nullptr;
}

template <class Set>
std::vector<std::unique_ptr<ICardSet>> WrapAll(const std::vector<CardSetData>& sets) {
    std::vector<std::unique_ptr<ICardSet>> wrapped;
    // The loop variable has to be a reference: the wrapper stores its address, and a copy would be
    // gone after each turn.
    for (const CardSetData& set : sets)
        wrapped.push_back(std::make_unique<Set>(set));
    return wrapped;
}

template <class Card>
std::vector<const ICardData*> AsCards(const std::vector<const Card*>& cards) {
    // A vector of derived pointers does not convert to one of base pointers, so a new vector is
    // filled. The cards themselves are not copied.
    return {cards.begin(), cards.end()};
}

} // namespace

// ---- ICardSet

bool ICardSet::IsRewardClaimed() const {
    return Cards().IsSetRewardClaimed(SetId());
}

void ICardSet::ClaimReward(Vec2 startPos) const {
    // The manager receives a raw pointer to this wrapper, which whoever holds the wrapper still
    // owns.
    Cards().ClaimSetReward(this, startPos);
}

// Expects sets numbered from 1 up to the total. Of 14 sets, 14 + 1 gives 1 and 1 - 1 gives 14. A
// longer step stops at the far end and is not carried on: 13 + 3 gives 1, not 2.
int ICardSet::AdjacentId(int delta) const {
    const int total = GetTotalSetCount();
    const int target = SetId() + delta;
    return target <= 0 ? total : target > total ? 1 : target;
}

// ---- CardSetV1

std::string CardSetV1::GetCategorySpriteKey() const {
    return CardSprite::GetCategorySpriteKey(SetId());
}

std::string CardSetV1::GetLocalizedName() const {
    // The first season's text key is the name stored in the set data.
    return Main::Locale().Get("General", RawData().SetName);
}

int CardSetV1::GetTotalCardCount() const {
    return Cards().GetSetCardCount(SetId());
}

int CardSetV1::GetOwnedCardCount() const {
    return Cards().GetOwnedCardCount(SetId());
}

int CardSetV1::GetNewCardCount() const {
    return Cards().GetNewCardCountBySet(SetId());
}

std::vector<const ICardData*> CardSetV1::GetCards() const {
    // The manager's list is made of first-season card pointers, so it is turned into the shared
    // card type here.
    return AsCards(Cards().GetCardsBySetId(SetId()));
}

int CardSetV1::GetTotalSetCount() const {
    const CardSetDatabase* sets = Cards().GetCardSetDatabase();
    return sets ? static_cast<int>(sets->cardSetList.size()) : 0;
}

std::unique_ptr<ICardSet> CardSetV1::GetAdjacent(int delta) const {
    return Wrap<CardSetV1>(Cards().GetCardSetData(AdjacentId(delta)));
}

// ---- CardSetV2

std::string CardSetV2::GetCategorySpriteKey() const {
    return CardSprite::GetCategorySpriteKeyV2(SetId());
}

std::string CardSetV2::GetLocalizedName() const {
    // The second season builds its text key from the number, so set 3 reads "cardset-03" and the
    // stored name plays no part.
    return Main::Locale().Get("Card_V2", fmt::format("cardset-{:02}", SetId()));
}

int CardSetV2::GetTotalCardCount() const {
    const CardDatabaseV2* database = Cards().GetCardDatabaseV2();
    return database ? static_cast<int>(database->GetCardsBySet(SetId()).size()) : 0;
}

int CardSetV2::GetOwnedCardCount() const {
    return Cards().GetOwnedCardCountV2(SetId());
}

int CardSetV2::GetNewCardCount() const {
    return Cards().GetNewCardCountBySetV2(SetId());
}

std::vector<const ICardData*> CardSetV2::GetCards() const {
    const CardDatabaseV2* database = Cards().GetCardDatabaseV2();
    // Both branches must have the same type, hence the spelled-out empty vector.
    return database ? AsCards(database->GetCardsBySet(SetId())) : std::vector<const ICardData*>{};
}

int CardSetV2::GetTotalSetCount() const {
    const CardDatabaseV2* database = Cards().GetCardDatabaseV2();
    return database ? static_cast<int>(database->SetList.size()) : 0;
}

std::unique_ptr<ICardSet> CardSetV2::GetAdjacent(int delta) const {
    // With no sets AdjacentId has no valid number to land on, so the step ends before the lookup.
    if (GetTotalSetCount() == 0)
        return nullptr;
    return Wrap<CardSetV2>(FindV2Set(AdjacentId(delta)));
}

// ---- The handlers

std::unique_ptr<ICardSet> CardVersionHandlerV1::GetSet(int setId) const {
    return Wrap<CardSetV1>(Cards().GetCardSetData(setId));
}

std::vector<std::unique_ptr<ICardSet>> CardVersionHandlerV1::GetAllSets() const {
    const CardSetDatabase* sets = Cards().GetCardSetDatabase();
    // Without a database the result is an empty list, so a caller can loop over it without a
    // check.
    return sets ? WrapAll<CardSetV1>(sets->cardSetList) : std::vector<std::unique_ptr<ICardSet>>{};
}

int CardVersionHandlerV1::GetTotalCardCount() const {
    const CardDatabase* cards = Cards().GetCardDatabase();
    return cards ? static_cast<int>(cards->cardList.size()) : 0;
}

int CardVersionHandlerV1::GetAllUniqueOwnedCount() const {
    return Cards().GetAllUniqueOwnedCardCount();
}

bool CardVersionHandlerV1::IsAllSetsComplete() const {
    return Cards().IsAllV1SetsComplete();
}

// The method is const because the handler has no state; the collection that changes belongs to the
// card manager.
std::vector<const ICardData*> CardVersionHandlerV1::OpenPack(CardPackType type) const {
    return AsCards(Cards().OpenPack(type));
}

std::vector<CollectorItem> CardVersionHandlerV1::PendingRewards() const {
    return Cards().V1PendingRewards();
}

std::unique_ptr<ICardSet> CardVersionHandlerV2::GetSet(int setId) const {
    return Wrap<CardSetV2>(FindV2Set(setId));
}

std::vector<std::unique_ptr<ICardSet>> CardVersionHandlerV2::GetAllSets() const {
    const CardDatabaseV2* database = Cards().GetCardDatabaseV2();
    return database ? WrapAll<CardSetV2>(database->SetList) : std::vector<std::unique_ptr<ICardSet>>{};
}

int CardVersionHandlerV2::GetTotalCardCount() const {
    const CardDatabaseV2* database = Cards().GetCardDatabaseV2();
    // Here the database gives the count itself, where the first season takes the length of its
    // card list.
    return database ? database->TotalCardCount() : 0;
}

int CardVersionHandlerV2::GetAllUniqueOwnedCount() const {
    return Cards().GetAllUniqueOwnedCardCountV2();
}

bool CardVersionHandlerV2::IsAllSetsComplete() const {
    return Cards().IsAllV2SetsComplete();
}

std::vector<const ICardData*> CardVersionHandlerV2::OpenPack(CardPackType type) const {
    return AsCards(Cards().OpenPackV2(type));
}

} // namespace wf
