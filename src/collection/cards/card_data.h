// What the card collection reads as fixed: the cards and sets of its two seasons, the odds of the packs, the points
// that a duplicate earns, the bonus chests, the calendar of the seasons and the keys under which owned cards are saved.
//
// The first season names a card by its set and number (set 3, card 7); the second by an id "star-pool-number"
// ("5-2-07"): a five-star card of the second pool, which opens once every card of the first is owned.
#pragma once

#include "core/enums/content_enums.h"
#include "core/enums/reward_enums.h"
#include "core/time/date_time.h"
#include "engine/base/json_fwd.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace wf {

enum class BonusChestType { Small, Medium, Large };
WF_ENUM_NAMES(BonusChestType, Small, Medium, Large);

struct BonusChestData {
    BonusChestType Type = BonusChestType::Small;
    int Cost = 0; ///< in bonus points
    std::vector<CollectorItem> Rewards;
};

namespace CardConfig {

/// What a duplicate of each rarity earns; a rarity not listed earns 1.
int DuplicatePoints(CardRarity rarity);
const std::vector<BonusChestData>& BonusChests();
/// The first season's odds of each rarity in percent, walked in this order.
const std::vector<std::pair<CardRarity, float>>& V1_PackProbability(CardPackType pack);
/// The second season's pack: one slot for each card, a slot being (star, percent) pairs that sum to 100.
const std::vector<std::vector<int>>& V2_PackSlotStars(CardPackType pack);
int V1_GetCardCountPerPack(CardPackType pack);
int V2_GetCardCountPerPack(CardPackType pack);
/// A pink pack after one without a new card gives an unowned card this often, in percent; after two, always.
inline constexpr float PINK_PITY_CHANCE_AT_STACK1 = 50.0f;

} // namespace CardConfig

namespace CardKey {
std::string V1(int setId, int id);       ///< "v1:3-12"
std::string V2(std::string_view cardId); ///< "v2:5-2-07"
} // namespace CardKey

/// Which season runs when. Each window includes its start and excludes its end.
namespace CardSeasonSchedule {

struct Entry {
    CardSeasonVersion Version;
    DateTime StartUtc;
    DateTime EndUtc;
};

const std::vector<Entry>& Entries();
/// 9999-12-31 23:59:59.9999999, the end of a season that has none.
inline constexpr DateTime kLatestUtc{TimeSpan::kTicksPerDay * 3'652'059 - 1};
/// Set by hand in the developer card panel; memory only.
inline std::optional<CardSeasonVersion> Override;

/// The season of the window that holds the time; outside them all, the last one that has begun.
CardSeasonVersion GetVersionAt(DateTime utc);
CardSeasonVersion CurrentVersion();
bool IsActiveAt(DateTime utc);
bool IsCurrentActive();
DateTime GetStartUtc(CardSeasonVersion version);
DateTime GetEndUtc(CardSeasonVersion version);
std::vector<CardSeasonVersion> AllVersions();

} // namespace CardSeasonSchedule

/// A card of either season, as the screens see it.
class ICardData {
public:
    virtual ~ICardData() = default;
    virtual CardSeasonVersion Version() const = 0;
    virtual std::string GetUniqueKey() const = 0;
    virtual std::string GetFrontSpriteKey() const = 0;
    virtual std::string GetBackSpriteKey() const = 0;
    virtual std::string GetLocalizedName() const = 0;
    virtual CardRarity GetRarity() const = 0;
    bool IsOwned() const;
    bool IsNew() const;
    /// Owned once, and not looked at yet.
    bool IsFirstAcquired() const;
    void MarkConfirmed() const;
};

/// A card of the first season.
struct CardStaticData final : ICardData {
    int Id = 0; ///< within its set
    int SetId = 0;
    std::string CardName; ///< a label for whoever edits the list
    CardRarity Rarity = CardRarity::Star1;
    bool IsGold = false; ///< likewise; the game goes by the rarity

    CardSeasonVersion Version() const override { return CardSeasonVersion::V1; }
    std::string GetUniqueKey() const override { return CardKey::V1(SetId, Id); }
    std::string GetFrontSpriteKey() const override;
    std::string GetBackSpriteKey() const override;
    std::string GetLocalizedName() const override;
    CardRarity GetRarity() const override { return Rarity; }
};

/// A card of the second season.
struct CardStaticDataV2 final : ICardData {
    std::string CardId; ///< "star-pool-number"
    int Star = 0;
    int Pool = 0;
    int Number = 0;
    int SetId = 0;

    /// Reads star, pool and number from the id; an id of another shape leaves all three 0.
    static CardStaticDataV2 Parse(std::string_view cardId, int setId);

    CardSeasonVersion Version() const override { return CardSeasonVersion::V2; }
    std::string GetUniqueKey() const override { return CardKey::V2(CardId); }
    std::string GetFrontSpriteKey() const override;
    std::string GetBackSpriteKey() const override;
    std::string GetLocalizedName() const override;
    /// The star count, kept within one to five stars: never Gold.
    CardRarity GetRarity() const override;
};

struct CardSetData {
    int SetId = 0;       ///< from 1, without gaps: it is also the page of the set in the collection popup
    std::string SetName; ///< the first season's key of its name in "General"
    std::vector<CollectorItem> CollectorItems; ///< for completing the set
};

/// How likely a card of the second season is, before and after the second pool opens; 0 or less: never rolled.
struct CardProbabilityEntry {
    std::string CardId;
    float Pool1Prob = 0;
    float Pool2Prob = 0;
};

struct CardDatabase {
    std::vector<CardStaticData> cardList;
};

struct CardSetDatabase {
    std::vector<CollectorItem> AllClearRewards; ///< the season's grand reward
    std::vector<CardSetData> cardSetList;
};

struct CardDatabaseV2 {
    std::vector<CardStaticDataV2> CardList;
    std::vector<CardSetData> SetList;
    std::vector<CardProbabilityEntry> ProbabilityTable;
    std::vector<CollectorItem> AllClearRewards;

    const CardStaticDataV2* GetCard(std::string_view cardId) const;
    std::vector<const CardStaticDataV2*> GetCards(int star, int pool) const;
    std::vector<const CardStaticDataV2*> GetCardsByStar(int star) const;
    std::vector<const CardStaticDataV2*> GetCardsByPool(int pool) const;
    std::vector<const CardStaticDataV2*> GetCardsBySet(int setId) const;
    const CardProbabilityEntry* GetProbability(std::string_view cardId) const;
    int TotalCardCount() const { return static_cast<int>(CardList.size()); }
    int GetPoolCardCount(int pool) const;
};

void from_json(const Json& json, CardStaticData& card);
void from_json(const Json& json, CardStaticDataV2& card);
void from_json(const Json& json, CardSetData& set);
void from_json(const Json& json, CardProbabilityEntry& entry);
void from_json(const Json& json, CardDatabase& database);
void from_json(const Json& json, CardSetDatabase& database);
void from_json(const Json& json, CardDatabaseV2& database);

} // namespace wf
