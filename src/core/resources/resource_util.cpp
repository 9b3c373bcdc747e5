/*
 * Turns game values into sprite names, by fixed tables or by formatting the value into a pattern.
 * It only builds the names and does not check that such a sprite exists. Bad input is treated
 * differently from one function to the next: the difficulty tables throw, while packs and lives
 * fall back to a default.
 */
#include "core/resources/resource_util.h"

#include "core/manager.h"

#include <algorithm>
#include <stdexcept>

namespace wf {
namespace {

/// Null where a difficulty has no sprite.
const char* ByDifficulty(Difficulty difficulty, std::array<const char*, 3> names) {
    // A negative value becomes a huge one when made unsigned, so the one comparison below covers
    // both ends. The names must stand in the order of the enum's values.
    const auto index = static_cast<size_t>(difficulty);
    if (index >= names.size() || !names[index])
        throw std::out_of_range("difficulty");
    return names[index];
}

} // namespace

// Frames and avatars are named by the item's Profile, which the overload for a bare type and value
// never sees. Everything else goes there with the amount.
std::string ResourceUtil::GetSpriteKeyFromItemType(const CollectorItem& item) {
    if (item.Type == CollectorItemType::ProfileFrame)
        return fmt::format("Frame_{}", item.Profile);
    if (item.Type == CollectorItemType::ProfileAvatar)
        return fmt::format("Avatar_{}", item.Profile);
    return GetSpriteKeyFromItemType(item.Type, item.Amount);
}

std::string ResourceUtil::GetSpriteKeyFromItemType(CollectorItemType type, int value) {
    using enum CollectorItemType;
    // Only Currency makes use of the value. The piggy bank's gold passes 1, which is below the
    // first heap and so gives the plain "Icon_Currency".
    if (type == Currency || type == PiggyBankGold)
        return GetSpriteKeyFromCurrency(type == Currency ? value : 1);
    if (type == LuckyPass)
        return fmt::format("Icon_Key_{}", CurrentPassType());
    // This relies on the pack types being consecutive and in the same order in both enums:
    // CardPackBrown becomes 0, which is "brown" in GetPackSpriteKey.
    if (type >= CardPackBrown && type <= CardPackNavy)
        return GetPackSpriteKey(static_cast<CardPackType>(static_cast<int>(type) - static_cast<int>(CardPackBrown)));
    return fmt::format("Icon_{}", type);
}

std::string ResourceUtil::GetSpriteKeyFromCurrency(int value) {
    constexpr std::array kHeaps{1'000, 5'000, 10'000, 25'000, 50'000, 100'000};
    // Counts the thresholds that the value has reached, so they must stay in ascending order. 999
    // reaches none and gives "Icon_Currency", 1000 reaches one and gives "Icon_Currency2", and
    // 100000 reaches all six and gives "Icon_Currency7". No value gives a name ending in 1.
    const auto reached = std::ranges::upper_bound(kHeaps, value) - kHeaps.begin();
    return reached == 0 ? "Icon_Currency" : fmt::format("Icon_Currency{}", reached + 1);
}

std::string ResourceUtil::GetPackSpriteKey(CardPackType type) {
    constexpr std::array kColors{"brown", "blue", "green", "pink", "navy"};
    const auto index = static_cast<size_t>(type);
    // An unknown pack is shown as a brown one rather than throwing.
    return fmt::format("Card_pack_{}", kColors[index < kColors.size() ? index : 0]);
}

std::string ResourceUtil::GetSpriteKeyFromStageDifficulty(Difficulty difficulty) {
    return ByDifficulty(difficulty, {"Btn_Goldline_Green", "Btn_Goldline_Purple", "Btn_Goldline_Red"});
}

std::string ResourceUtil::GetHoleSpriteKeyFromStageDifficulty(Difficulty difficulty, bool isMask) {
    return isMask ? ByDifficulty(difficulty, {"Hole_blue02", "Hole_purple02", "Hole_red02"})
                  : ByDifficulty(difficulty, {"Hole_blue01", "Hole_purple01", "Hole_red01"});
}

std::string ResourceUtil::GetCushionSpriteKeyFromStageDifficulty(Difficulty difficulty, bool isAnimating) {
    return isAnimating
               ? ByDifficulty(difficulty, {"Lobby_cushion_blue01", "Lobby_cushion_purple01", "Lobby_cushion_red01"})
               : ByDifficulty(difficulty, {"Lobby_cushion_blue02", "Lobby_cushion_purple02", "Lobby_cushion_red02"});
}

std::string ResourceUtil::GetLavelSpriteKeyFromStageDifficulty(Difficulty difficulty) {
    return ByDifficulty(difficulty, {nullptr, "Btn_purple_txtbox", "Btn_red_txtbox"});
}

std::string ResourceUtil::GetBackgroundSpriteKey(Difficulty difficulty) {
    return fmt::format("Background_{}", difficulty);
}

std::string ResourceUtil::GetSpriteKeyFromStageDifficulty(int lives) {
    constexpr std::array kHearts{"Icon_L_heart_01", "Icon_L_heart_02", "Icon_L_heart_02", "Icon_L_heart_03",
                                 "Icon_L_heart_03"};
    // The index is the number of lives: 0 has a heart of its own, 1 and 2 share one, and so do 3
    // and 4. Five or more, or a negative number, gives "Icon_Lives".
    return lives >= 0 && lives < std::ssize(kHearts) ? kHearts[lives] : "Icon_Lives";
}

std::string ContentSpriteTheme::Apply(std::string baseKey, ContentPeriod period,
                                      const std::optional<ContentScheduleEntry>& entry) {
    return entry && entry->UseThemeBInPeriodB && period == ContentPeriod::B ? baseKey + "_B" : baseKey;
}

std::string ContentSpriteTheme::Apply(std::string baseKey, ContentPeriod period,
                                      EventSchedule ContentsScheduleConfigSO::*event) {
    const ContentsScheduleConfigSO* schedule = ContentManager::ScheduleConfig();
    // Without a schedule the key comes back unchanged. The member pointer lets the caller choose
    // the event, whose entry may itself be empty.
    return schedule ? Apply(std::move(baseKey), period, (schedule->*event).Entry) : baseKey;
}

} // namespace wf
