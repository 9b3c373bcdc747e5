/*
 * Holds the fixed data of the card collection and the ways to query it. CardConfig gives points,
 * chests and pack odds; CardSeasonSchedule turns a time into a card version; the card types build
 * keys for sprites and names; and the from_json overloads fill the databases. The two card
 * versions stand side by side, with separate odds, keys and data types. Ownership is not kept here
 * but looked up in the card prefs by unique key.
 */
#include "collection/cards/card_data.h"

#include "collection/cards/card_manager.h"
#include "collection/cards/card_sprite.h"
#include "core/data/config.h"
#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "core/text.h"
#include "save/records/card_prefs.h"

#include <algorithm>

namespace wf {

// ---- CardConfig

namespace CardConfig {

int DuplicatePoints(CardRarity rarity) {
    // One point a star, and a gold card one more than five stars.
    const int points = static_cast<int>(rarity);
    // A value outside 1 to 6 is worth one point rather than nothing.
    return points >= 1 && points <= 6 ? points : 1;
}

const std::vector<BonusChestData>& BonusChests() {
    using enum CollectorItemType;
    static const std::vector<BonusChestData> chests{
        {BonusChestType::Small, 100, {{CardPackBrown, 1}, {Clock, 1}, {Balloon, 1}}},
        {BonusChestType::Medium, 250, {{CardPackBrown, 1}, {CardPackBlue, 1}, {CardPackGreen, 1}, {Balloon, 1}}},
        {BonusChestType::Large, 500, {{CardPackGreen, 1}, {CardPackPink, 1}, {CardPackNavy, 1}, {Churu, 1}}},
    };
    return chests;
}

const std::vector<std::pair<CardRarity, float>>& V1_PackProbability(CardPackType) {
    // Every pack of the first season has the same odds; what differs is how many cards it holds.
    using enum CardRarity;
    // The weights add up to 100, so each reads as a percentage.
    static const std::vector<std::pair<CardRarity, float>> standard{{Star1, 42}, {Star2, 27}, {Star3, 22},
                                                                    {Star4, 5},  {Star5, 3},  {Gold, 1}};
    return standard;
}

const std::vector<std::vector<int>>& V2_PackSlotStars(CardPackType pack) {
    // One inner list for each card in the pack, read as pairs of star and percentage: {2, 25, 3,
    // 75} is two stars at 25 and three stars at 75. Each list adds up to 100. The number of lists
    // agrees with V2_GetCardCountPerPack, for example two for Brown, three for Blue and four for
    // Pink, so change both together.
    static const std::map<CardPackType, std::vector<std::vector<int>>> slots{
        {CardPackType::Brown, {{1, 25, 2, 75}, {1, 100}}},
        {CardPackType::Blue, {{2, 100}, {2, 25, 3, 75}, {1, 100}}},
        {CardPackType::Green, {{3, 100}, {2, 25, 3, 75}, {1, 100}}},
        {CardPackType::Pink, {{4, 100}, {3, 25, 4, 75}, {2, 25, 3, 50, 4, 25}, {1, 48, 2, 39, 3, 13}}},
        {CardPackType::Navy, {{5, 100}, {4, 25, 5, 75}, {3, 25, 4, 50, 5, 25}, {1, 48, 2, 39, 3, 13}}},
    };
    // The function returns a reference, so the empty answer for an unlisted pack has to outlive
    // the call.
    static const std::vector<std::vector<int>> none;
    const auto found = slots.find(pack);
    return found != slots.end() ? found->second : none;
}

int V1_GetCardCountPerPack(CardPackType pack) {
    const int value = static_cast<int>(pack);
    // Values 1 to 4 give 3 to 6 cards; any other gives 2.
    return value >= 1 && value <= 4 ? value + 2 : 2;
}

int V2_GetCardCountPerPack(CardPackType pack) {
    switch (pack) {
    case CardPackType::Blue:
    case CardPackType::Green:
        return 3;
    case CardPackType::Pink:
    case CardPackType::Navy:
        return 4;
    // Brown lands here, in line with its two slots, and so does a pack type that has no slots at
    // all.
    default:
        return 2;
    }
}

} // namespace CardConfig

// ---- CardKey

std::string CardKey::V1(int setId, int id) {
    // The prefix keeps keys of the two versions from ever matching: V1(3, 12) gives "v1:3-12".
    return fmt::format("v1:{}-{}", setId, id);
}

std::string CardKey::V2(std::string_view cardId) {
    return fmt::format("v2:{}", cardId);
}

// ---- CardSeasonSchedule

namespace CardSeasonSchedule {
namespace {

DateTime NowUtc() {
    return DateTime::UtcNow();
}

bool Holds(const Entry& entry, DateTime utc) {
    // The end is excluded, so the moment at which one season ends and the next starts belongs to
    // the next alone.
    return entry.StartUtc <= utc && utc < entry.EndUtc;
}

} // namespace

const std::vector<Entry>& Entries() {
    static const std::vector<Entry> entries{
        {CardSeasonVersion::V1, DateTime{}, DateTime::FromDate(2026, 5, 1, 8)},
        {CardSeasonVersion::V2, DateTime::FromDate(2026, 5, 1, 8), DateTime::FromDate(2026, 8, 1)},
    };
    return entries;
}

// An entry that holds the time wins; otherwise the result is the version that started last, or the
// first entry's if none has started. A version comes back even when no season is running, so ask
// IsActiveAt whether one is.
CardSeasonVersion GetVersionAt(DateTime utc) {
    const std::vector<Entry>& entries = Entries();
    if (const auto holding = std::ranges::find_if(entries, [utc](const Entry& e) { return Holds(e, utc); });
        holding != entries.end())
        return holding->Version;
    CardSeasonVersion version = entries.front().Version;
    // Later matches overwrite earlier ones, so this depends on the entries being listed in order
    // of their start.
    for (const Entry& entry : entries) {
        if (entry.StartUtc <= utc)
            version = entry.Version;
    }
    return version;
}

// An override wins over the clock, here and in IsActiveAt; GetStartUtc and GetEndUtc take no
// notice of it.
CardSeasonVersion CurrentVersion() {
    return Override ? *Override : GetVersionAt(NowUtc());
}

bool IsActiveAt(DateTime utc) {
    return Override || std::ranges::any_of(Entries(), [utc](const Entry& e) { return Holds(e, utc); });
}

bool IsCurrentActive() {
    return IsActiveAt(NowUtc());
}

DateTime GetStartUtc(CardSeasonVersion version) {
    const auto found = std::ranges::find(Entries(), version, &Entry::Version);
    return found != Entries().end() ? found->StartUtc : DateTime{};
}

DateTime GetEndUtc(CardSeasonVersion version) {
    const auto found = std::ranges::find(Entries(), version, &Entry::Version);
    // An unlisted version gets the latest time, so a comparison with the present does not find it
    // over.
    return found != Entries().end() ? found->EndUtc : kLatestUtc;
}

std::vector<CardSeasonVersion> AllVersions() {
    std::vector<CardSeasonVersion> versions;
    for (const Entry& entry : Entries())
        versions.push_back(entry.Version);
    return versions;
}

} // namespace CardSeasonSchedule

// ---- The cards

bool ICardData::IsOwned() const {
    return Main::Card().CardPrefs().IsOwned(GetUniqueKey());
}

bool ICardData::IsNew() const {
    const CardOwnedEntry* entry = Main::Card().CardPrefs().GetOwned(GetUniqueKey());
    return entry && entry->IsNew;
}

bool ICardData::IsFirstAcquired() const {
    const CardOwnedEntry* entry = Main::Card().CardPrefs().GetOwned(GetUniqueKey());
    // With a Count of 2 this is false, even while IsNew still holds.
    return entry && entry->Count == 1 && entry->IsNew;
}

void ICardData::MarkConfirmed() const {
    Main::Card().MarkAsConfirmed(GetUniqueKey());
}

std::string CardStaticData::GetFrontSpriteKey() const {
    return CardSprite::GetCardFrontSpriteKey(SetId, Id);
}

std::string CardStaticData::GetBackSpriteKey() const {
    return CardSprite::GetCardBackSpriteKey(Rarity);
}

std::string CardStaticData::GetLocalizedName() const {
    // Both numbers are padded to two digits: set 1, card 5 looks up Card_Name_01_05.
    return Main::Locale().Get("Card", fmt::format("Card_Name_{:02}_{:02}", SetId, Id));
}

// Reads star, pool and number out of the id: "3-1-12" gives 3, 1 and 12. A part that is not a
// number becomes 0, and with more or fewer than three parts the three members keep their defaults.
// The id itself is kept as given in either case, so lookups by id still work.
CardStaticDataV2 CardStaticDataV2::Parse(std::string_view cardId, int setId) {
    CardStaticDataV2 card;
    card.CardId = cardId;
    card.SetId = setId;
    const std::vector<std::string_view> parts = Split(cardId, '-');
    if (parts.size() == 3) {
        card.Star = ParseInt(parts[0]).value_or(0);
        card.Pool = ParseInt(parts[1]).value_or(0);
        card.Number = ParseInt(parts[2]).value_or(0);
    }
    return card;
}

std::string CardStaticDataV2::GetFrontSpriteKey() const {
    return CardSprite::GetCardFrontSpriteKeyV2(CardId);
}

std::string CardStaticDataV2::GetBackSpriteKey() const {
    return fmt::format("Card_back_Star{}", Star);
}

std::string CardStaticDataV2::GetLocalizedName() const {
    return Main::Locale().Get("Card_V2", CardId);
}

CardRarity CardStaticDataV2::GetRarity() const {
    // A star of 0, as Parse leaves for an unreadable part, counts as one star here. The upper
    // bound of 5 means that no card of this version comes out as Gold. GetBackSpriteKey uses Star
    // unclamped.
    return static_cast<CardRarity>(std::clamp(Star, 1, 5));
}

// ---- CardDatabaseV2

namespace {

// The pointers lead into the vector passed in, so they hold until that vector is changed or
// destroyed. The cards keep their order.
template <class Keep>
std::vector<const CardStaticDataV2*> Filter(const std::vector<CardStaticDataV2>& cards, Keep keep) {
    std::vector<const CardStaticDataV2*> kept;
    for (const CardStaticDataV2& card : cards) {
        if (keep(card))
            kept.push_back(&card);
    }
    return kept;
}

} // namespace

const CardStaticDataV2* CardDatabaseV2::GetCard(std::string_view cardId) const {
    // A linear search; should an id occur twice, the first card wins.
    const auto found = std::ranges::find(CardList, cardId, &CardStaticDataV2::CardId);
    return found != CardList.end() ? &*found : nullptr;
}

std::vector<const CardStaticDataV2*> CardDatabaseV2::GetCards(int star, int pool) const {
    return Filter(CardList, [=](const CardStaticDataV2& c) { return c.Star == star && c.Pool == pool; });
}

std::vector<const CardStaticDataV2*> CardDatabaseV2::GetCardsByStar(int star) const {
    return Filter(CardList, [=](const CardStaticDataV2& c) { return c.Star == star; });
}

std::vector<const CardStaticDataV2*> CardDatabaseV2::GetCardsByPool(int pool) const {
    return Filter(CardList, [=](const CardStaticDataV2& c) { return c.Pool == pool; });
}

std::vector<const CardStaticDataV2*> CardDatabaseV2::GetCardsBySet(int setId) const {
    return Filter(CardList, [=](const CardStaticDataV2& c) { return c.SetId == setId; });
}

// The odds are kept apart from the cards, so a card can be listed without them; the result is then
// null.
const CardProbabilityEntry* CardDatabaseV2::GetProbability(std::string_view cardId) const {
    const auto found = std::ranges::find(ProbabilityTable, cardId, &CardProbabilityEntry::CardId);
    return found != ProbabilityTable.end() ? &*found : nullptr;
}

int CardDatabaseV2::GetPoolCardCount(int pool) const {
    // Counts in place, without building the list that GetCardsByPool would.
    return static_cast<int>(std::ranges::count(CardList, pool, &CardStaticDataV2::Pool));
}

// ---- Reading the files

namespace {

/// Reads members by name, as many as are given: ReadMembers(json, "Id", card.Id, "SetId", card.SetId).
template <class T, class... More>
void ReadMembers(const Json& json, const char* member, T& value, More&&... more) {
    Config::Read(json, member, value);
    // Each step takes one name and one value off the front, and the recursion ends when none are
    // left. A name without a value does not compile.
    if constexpr (sizeof...(More) > 0)
        ReadMembers(json, std::forward<More>(more)...);
}

} // namespace

// The JSON library picks these overloads by argument type, so they must stay in the namespace of
// the types they fill.
void from_json(const Json& json, CardStaticData& card) {
    ReadMembers(json, "Id", card.Id, "SetId", card.SetId, "CardName", card.CardName, "Rarity", card.Rarity, "IsGold",
                card.IsGold);
}

void from_json(const Json& json, CardStaticDataV2& card) {
    ReadMembers(json, "CardId", card.CardId, "Star", card.Star, "Pool", card.Pool, "Number", card.Number, "SetId",
                card.SetId);
}

void from_json(const Json& json, CardSetData& set) {
    ReadMembers(json, "SetId", set.SetId, "SetName", set.SetName, "CollectorItems", set.CollectorItems);
}

void from_json(const Json& json, CardProbabilityEntry& entry) {
    ReadMembers(json, "CardId", entry.CardId, "Pool1Prob", entry.Pool1Prob, "Pool2Prob", entry.Pool2Prob);
}

void from_json(const Json& json, CardDatabase& database) {
    // The spelling follows the file: cardList here, but CardList in the second version's database.
    ReadMembers(json, "cardList", database.cardList);
}

void from_json(const Json& json, CardSetDatabase& database) {
    ReadMembers(json, "AllClearRewards", database.AllClearRewards, "cardSetList", database.cardSetList);
}

void from_json(const Json& json, CardDatabaseV2& database) {
    ReadMembers(json, "CardList", database.CardList, "SetList", database.SetList, "ProbabilityTable",
                database.ProbabilityTable, "AllClearRewards", database.AllClearRewards);
}

} // namespace wf
