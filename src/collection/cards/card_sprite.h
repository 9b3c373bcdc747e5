// The names of the card collection's sprites.
#pragma once

#include "core/enums/content_enums.h"
#include "core/enums/reward_enums.h"

#include <span>
#include <string>

namespace wf::CardSprite {

/// The first season's sprites name a set by its number and a word ("03_Forest"). This learns the words from the names
/// of all sprites.
void Initialize(std::span<const std::string_view> spriteNames);
std::string GetResolvedSuffix(int setId);

std::string GetCategorySpriteKey(int setId);
std::string GetCardFrontSpriteKey(int setId, int index);
/// "Card_cataegory_03": the second season spells its set pictures so.
std::string GetCategorySpriteKeyV2(int setId);
std::string GetCardFrontSpriteKeyV2(std::string_view cardId);
std::string GetCardBackSpriteKey(CardRarity rarity);
std::string GetPackSpriteKey(CardPackType type);
std::string GetPackOpenSpriteKey(CardPackType type);
std::string GetRewardItemSpriteKey(CollectorItemType type);
std::string GetPopupBoxSpriteKey(int setId);
std::string GetPopupRibbonSpriteKey(int setId);

} // namespace wf::CardSprite
