/*
 * Builds sprite names from set numbers, card ids and enum values. First-season set and card fronts
 * need a word that the number alone does not give, so Initialize must first fill a shared table
 * from the list of sprite names. Until then, or for a set that the list lacks, the two-digit
 * number stands in. The other names do not use the table.
 */
#include "collection/cards/card_sprite.h"

#include "core/resources/resource_util.h"
#include "core/text.h"

#include <map>

namespace wf::CardSprite {
namespace {

constexpr std::string_view kCategoryPrefix = "Card_category_";
constexpr size_t kIdDigits = 2;

// Holds its own strings, so the views given to Initialize need not outlive that call.
std::map<int, std::string> gResolvedSuffixes;

const char* PopupColor(int setId) {
    constexpr std::array kColors{"purple", "red",    "green", "purple", "orange", "blue",  "red",
                                 "green",  "orange", "red",   "blue",   "purple", "green", "orange"};
    // Set 1 takes the first colour and set 14 the last; any number outside that range gets blue.
    return setId >= 1 && setId <= std::ssize(kColors) ? kColors[setId - 1] : "blue";
}

} // namespace

void Initialize(std::span<const std::string_view> spriteNames) {
    // A second call replaces what the first one learned instead of adding to it.
    gResolvedSuffixes.clear();
    for (const std::string_view name : spriteNames) {
        // The length check makes sure that two characters follow the prefix before they are read
        // as the number.
        if (!name.starts_with(kCategoryPrefix) || name.size() < kCategoryPrefix.size() + kIdDigits)
            continue;
        const std::string_view suffix = name.substr(kCategoryPrefix.size());
        // "Card_category_03_Forest" stores "03_Forest" under 3. Names whose two characters are no
        // number are skipped, and emplace keeps the first name found for a set.
        if (const std::optional<int> setId = ParseInt(suffix.substr(0, kIdDigits)))
            gResolvedSuffixes.emplace(*setId, suffix);
    }
}

std::string GetResolvedSuffix(int setId) {
    const auto found = gResolvedSuffixes.find(setId);
    return found != gResolvedSuffixes.end() ? found->second : fmt::format("{:02}", setId);
}

std::string GetCategorySpriteKey(int setId) {
    return fmt::format("{}{}", kCategoryPrefix, GetResolvedSuffix(setId));
}

std::string GetCardFrontSpriteKey(int setId, int index) {
    // With the suffix "03_Forest", card 5 of set 3 becomes "Card_front_03_Forest_05".
    return fmt::format("Card_front_{}_{:02}", GetResolvedSuffix(setId), index);
}

std::string GetCategorySpriteKeyV2(int setId) {
    return fmt::format("Card_cataegory_{:02}", setId);
}

std::string GetCardFrontSpriteKeyV2(std::string_view cardId) {
    return fmt::format("Card_front_{}", cardId);
}

std::string GetCardBackSpriteKey(CardRarity rarity) {
    return fmt::format("Card_back_{}", rarity);
}

std::string GetPackSpriteKey(CardPackType type) {
    return ResourceUtil::GetPackSpriteKey(type);
}

std::string GetPackOpenSpriteKey(CardPackType type) {
    return GetPackSpriteKey(type) + "_open";
}

std::string GetRewardItemSpriteKey(CollectorItemType type) {
    // clang-format off
    switch (type) {
    case CollectorItemType::Balloon:        return "card_item_balloon";
    case CollectorItemType::Churu:          return "card_item_churu";
    case CollectorItemType::Clock:          return "card_item_clock";
    case CollectorItemType::Currency:       return "card_item_currency";
    case CollectorItemType::UnlimitedLives: return "card_item_heart";
    // Item types without a picture named above share this one.
    default:                                return "card_item_set";
    }
    // clang-format on
}

std::string GetPopupBoxSpriteKey(int setId) {
    // Box and ribbon take their colour from the same table, so they match: set 2 is red in both.
    return fmt::format("Card_popup_{}_box01", PopupColor(setId));
}

std::string GetPopupRibbonSpriteKey(int setId) {
    return fmt::format("Card_popup_{}_title", PopupColor(setId));
}

} // namespace wf::CardSprite
