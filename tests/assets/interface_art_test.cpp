// Sprites that are named after enumerators: a new member needs its picture.
#include "core/enums/content_enums.h"
#include "core/enums/reward_enums.h"
#include "core/stage/stage_enums.h"
#include "engine/assets/sprite.h"
#include "engine/base/log.h"
#include "save/records/profile_types.h"

#include <gmock/gmock.h>

namespace wf {
namespace {

template <class Enum>
void AskForEach(std::string_view pattern, std::initializer_list<Enum> without = {}) {
    for (const Enum value : EnumValues<Enum>())
        if (!std::ranges::count(without, value))
            Sprite::Get(fmt::format(fmt::runtime(pattern), NameOf(value)));
}

TEST(InterfaceArt, EveryEnumeratorHasItsSprites) {
    using enum CollectorItemType;
    AskForEach<CollectorItemType>("Icon_{}", {None, LuckyPass, PiggyBankGold, ProfileAvatar, ProfileFrame,
                                              CardPackBrown, CardPackBlue, CardPackGreen, CardPackPink, CardPackNavy});
    AskForEach<ItemType>("Icon_{}_Outline", {ItemType::None});
    AskForEach<Difficulty>("UI_Button_Pause_{}");
    for (const auto pattern : {"Icon_Key_{}", "Icon_box1_{}", "Icon_box2_{}", "Icon_box3_{}", "Icon_box4_{}"})
        AskForEach<LuckyPassType>(pattern);
    AskForEach<ProfileAvatarType>("{}");
    AskForEach<ProfileFrameType>("{}", {ProfileFrameType::Frame_None});
    AskForEach<ProfileGroup>("Cat_{}", {ProfileGroup::None});
    AskForEach<ProfileGroup>("Avatar_{}", {ProfileGroup::None});
    AskForEach<ProfileGroup>("Frame_{}", {ProfileGroup::None, ProfileGroup::FreeCash});

    EXPECT_THAT(Log::TakeProblems(), testing::IsEmpty());
}

} // namespace
} // namespace wf
