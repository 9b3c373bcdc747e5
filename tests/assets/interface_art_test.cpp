// Every name that the templates, the rigs and the code can put together has its sprite, template, rig, skin, clip or
// string.
#include "core/core_test.h"
#include "core/def.h"
#include "core/enums/content_enums.h"
#include "core/enums/reward_enums.h"
#include "core/locale/localization_manager.h"
#include "core/resources/resource_util.h"
#include "core/stage/stage_enums.h"
#include "engine/animation/rig_data.h"
#include "engine/assets/sprite.h"
#include "engine/base/asset_files.h"
#include "engine/base/json.h"
#include "engine/render/material.h"
#include "engine/scene/blueprint.h"
#include "save/records/profile_types.h"
#include "stage/guide/guide_art.h"
#include "stage/guide/ui_gimmick_demo.h"
#include "ui/widgets/ui_profile_avatar.h"

namespace wf {
namespace {

using InterfaceArt = CoreTest;

// Puts each enumerator's name into the pattern and asks for that sprite, so "UI_Button_Pause_{}"
// with Normal becomes UI_Button_Pause_Normal. Enumerators that have no sprite under the pattern go
// into the second argument. The pattern is known only at run time, hence fmt::runtime.
template <class Enum>
void AskForEach(std::string_view pattern, std::initializer_list<Enum> without = {}) {
    for (const Enum value : EnumValues<Enum>())
        if (!std::ranges::count(without, value))
            Sprite::Get(fmt::format(fmt::runtime(pattern), NameOf(value)));
}

TEST_F(InterfaceArt, EveryEnumeratorHasItsSprites) {
    using enum CollectorItemType;
    // A new enumerator is asked for unless it is listed here, so it needs either a sprite under
    // this pattern or an entry in the list.
    AskForEach<CollectorItemType>("Icon_{}", {None, LuckyPass, PiggyBankGold, ProfileAvatar, ProfileFrame,
                                              CardPackBrown, CardPackBlue, CardPackGreen, CardPackPink, CardPackNavy});
    AskForEach<ItemType>("Icon_{}_Outline", {ItemType::None});
    AskForEach<Difficulty>("UI_Button_Pause_{}");
    AskForEach<LuckyPassType>("Icon_Key_{}");
    // Here the enumerator's name is the whole name of the sprite.
    AskForEach<ProfileAvatarType>("{}");
    AskForEach<ProfileFrameType>("{}", {ProfileFrameType::Frame_None});
    AskForEach<ProfileGroup>("Avatar_{}", {ProfileGroup::None});
    // FreeCash is asked for an avatar sprite above but is left out for frames.
    AskForEach<ProfileGroup>("Frame_{}", {ProfileGroup::None, ProfileGroup::FreeCash});

    using namespace ResourceUtil;
    // The card packs and PiggyBankGold, left out of the icon pattern above, are asked for here by
    // way of the lookup that chooses their sprites.
    for (const CollectorItemType type : std::span(EnumValues<CollectorItemType>()).subspan(1))
        if (type != LuckyPass && type != ProfileAvatar && type != ProfileFrame)
            Sprite::Get(GetSpriteKeyFromItemType({type, 1}));
    for (const int coins : {1, 1000, 5000, 10'000, 25'000, 50'000, 100'000})
        Sprite::Get(GetSpriteKeyFromCurrency(coins));
    // -1 and 0 are among the values, so the lookup has to give a sprite's name below one as well.
    for (const int lives : {-1, 0, 1, 2, 3, 4, 5})
        Sprite::Get(GetSpriteKeyFromStageDifficulty(lives));
    for (const Difficulty difficulty : EnumValues<Difficulty>()) {
        Sprite::Get(GetSpriteKeyFromStageDifficulty(difficulty));
        Sprite::Get(GetHoleSpriteKeyFromStageDifficulty(difficulty, false));
        Sprite::Get(GetHoleSpriteKeyFromStageDifficulty(difficulty, true));
        Sprite::Get(GetCushionSpriteKeyFromStageDifficulty(difficulty, false));
        Sprite::Get(GetCushionSpriteKeyFromStageDifficulty(difficulty, true));
        // Normal is left out, so the other difficulties are the ones that must have this sprite.
        if (difficulty != Difficulty::Normal)
            Sprite::Get(GetLavelSpriteKeyFromStageDifficulty(difficulty));
    }
}

// A frame lies round its avatar, and its lip and ornaments too stay within the avatar's square, so that in the
// picker's grid no frame reaches into the gap that parts it from the next cell.
TEST_F(InterfaceArt, EveryProfileFrameKeepsToItsAvatarsSquare) {
    // Positions are measured from the middle of the avatar, so its square runs from -kHalf to
    // kHalf on both axes.
    constexpr float kHalf = UI_ProfileAvatar::NativeSize / 2;
    constexpr uint8_t kSeen = 40; // fainter edges of the smoothing are not seen against the cell's ground
    for (const ProfileFrameType frame : EnumValues<ProfileFrameType>()) {
        if (frame == ProfileFrameType::Frame_None)
            continue;
        SCOPED_TRACE(NameOf(frame));
        const Sprite& sprite = *Sprite::Get(NameOf(frame));
        const Bitmap pixels = sprite.LoadPixels(1);
        // The upper left corner of the trimmed picture, measured from the pivot with y pointing
        // up. For a sprite of 200 x 200 with its pivot in the middle and a trim from x = 10 and up
        // to y = 190, it is (-90, 90).
        const Vec2 topLeft = Vec2(sprite.trim.min.x, sprite.trim.max.y) - sprite.size * sprite.pivot;
        // Each bound starts at the opposite end, so that the pixels seen can pull it outwards.
        Vec2 low(kHalf), high(-kHalf);
        for (int y = 0; y < pixels.height; ++y)
            for (int x = 0; x < pixels.width; ++x)
                if (pixels.At(x, y)[3] > kSeen) {
                    // Rows of the bitmap run downwards while y points up, so y is subtracted. The
                    // half moves the point to the pixel's centre: with the corner at (-90, 90),
                    // pixel (0, 0) lies at (-89.5, 89.5).
                    const Vec2 at = topLeft + Vec2(x + 0.5f, -y - 0.5f);
                    low = glm::min(low, at);
                    high = glm::max(high, at);
                }
        EXPECT_GE(low.x, -kHalf);
        EXPECT_GE(low.y, -kHalf) << "the lip stays above the cell's bottom";
        EXPECT_LE(high.x, kHalf);
        EXPECT_LE(high.y, kHalf);
    }
}

TEST_F(InterfaceArt, EveryStringThatTheCodeNamesIsWritten) {
    // The manager has to be added before Main is initialized; only then are strings asked for.
    LocalizationManager& locale = Main::Add<LocalizationManager>();
    Main::Initialize();
    // None is skipped. Each other item needs two strings, one under its name and one under the
    // same name with Desc added.
    for (const ItemType item : std::span(EnumValues<ItemType>()).subspan(1)) {
        locale.Get("Guide", NameOf(item));
        locale.Get("Guide", fmt::format("{}Desc", item));
    }
    // No enumerator is skipped here, unlike in the loops before and after: each pass needs its
    // string.
    for (const LuckyPassType pass : EnumValues<LuckyPassType>())
        locale.Get("General", NameOf(pass));
    for (const ProfileGroup group : std::span(EnumValues<ProfileGroup>()).subspan(1))
        locale.Get("General", NameOf(group));
}

TEST_F(InterfaceArt, EveryGimmickIsIntroducedInWordsAndWithADemo) {
    LocalizationManager& locale = Main::Add<LocalizationManager>();
    Main::Initialize();
    const Json gimmicks = LoadJsonFile(AssetPath("config/GimmickConfig.json")).value()["GimmicksInfo"];
    // Collects the stages at which gimmicks appear, for the check after the loop. A set will do,
    // as several gimmicks may share a stage.
    std::set<int> introduced;
    for (const Json& gimmick : gimmicks) {
        const std::string name = gimmick["Name"];
        introduced.insert(gimmick["Level"].get<int>());
        locale.Get("Guide", name);
        locale.Get("Guide", name + "Desc");
        EXPECT_TRUE(Blueprints::Exists(GuideArt::GimmickDemo(name))) << name;
    }
    // Checked in one direction: each tutorial stage has to introduce a gimmick, but a gimmick may
    // appear at a stage that is not in the list.
    for (const int stage : Def::GimmickTutorialStages)
        EXPECT_TRUE(introduced.contains(stage)) << stage;
}

/// The rig's skin and clip names that a template asks for are looked up in the rig that it names.
void AskForNamesIn(const Blueprint& blueprint, const RigData* rig) {
    const Attributes& attributes = blueprint.attributes;
    // The traces pile up as the function calls itself, so a failure deep in a template shows the
    // whole way down to it.
    SCOPED_TRACE(blueprint.where);
    // An attribute may hold several names parted by blanks, and each is asked for. One that is
    // empty gives no words and so asks for nothing.
    for (const std::string_view key : {"sprite", "baseSprite", "sprites", "on", "off", "logos"})
        for (const std::string_view name : SplitWords(attributes.Text(key)))
            Sprite::Get(name);
    // A demo's steps may show another picture or play another clip.
    std::vector<std::string> clips{std::string(attributes.Text("clip"))};
    for (const UI_DemoStep::Step& step : UI_DemoStep::Parse(attributes.Text("steps"))) {
        if (step.verb == "sprite" && !step.args.empty())
            Sprite::Get(step.args.front());
        if (step.verb == "clip" && !step.args.empty())
            clips.push_back(step.args.front());
    }
    // A leading @ marks the key of a string, and the rest is looked up without it. Text without
    // the mark is not checked.
    if (const std::string_view text = attributes.Text("text"); text.starts_with('@'))
        Main::Locale().Get(text.substr(1));
    // The named template is not entered from here, because the test below visits each template by
    // its own name.
    if (const std::string_view name = attributes.Text("template"); !name.empty()) {
        EXPECT_TRUE(Blueprints::Exists(name)) << name;
    }
    // A material is named by the first word, and its floats follow.
    if (const std::vector<std::string_view> material = SplitWords(attributes.Text("material")); !material.empty()) {
        EXPECT_TRUE(Material::Find(material.front())) << "no material " << material.front();
    }
    // The rig holds from here on for this node and its children. It is passed by value, so the
    // siblings keep the parent's.
    if (const std::string_view name = attributes.Text("data"); !name.empty())
        rig = RigData::Get(name);
    // A rig may wear several skins at once, one over the other.
    for (const std::string_view skin : SplitWords(attributes.Text("skin"))) {
        // Without a rig on this node or above it there is nothing to look the skins up in, and
        // they are passed over.
        if (rig) {
            EXPECT_TRUE(rig->FindSkin(skin)) << rig->name << " has no skin " << skin;
        }
    }
    // The first entry is the clip attribute itself and is empty where the template names none.
    for (const std::string& clip : clips)
        if (rig && !clip.empty()) {
            EXPECT_TRUE(rig->FindClip(clip)) << rig->name << " has no clip " << clip;
        }
    for (const Blueprint& child : blueprint.children)
        AskForNamesIn(child, rig);
}

TEST_F(InterfaceArt, EveryNameInTheTemplatesIsFound) {
    Main::Add<LocalizationManager>();
    Main::Initialize();
    const std::vector<std::string> names = Blueprints::Names();
    // Guards against a walk over few or no templates, which would pass without having checked
    // much.
    ASSERT_GT(names.size(), 100u);
    for (const std::string& name : names)
        AskForNamesIn(*Blueprints::Find(name), nullptr);
}

/// Each skin is dressed over each other one, as the board and the screens combine them (a coat, then a look).
TEST_F(InterfaceArt, EveryRigAttachmentIsDrawnInEverySkin) {
    for (const std::string_view name : {"Butterfly", "CatMiceSpineData", "Cat"}) {
        const RigData* rig = RigData::Get(name);
        ASSERT_TRUE(rig);
        // Every ordered pair of skins is tried, a skin with itself included, so a rig with 3 skins
        // gives 9 combinations.
        for (const RigData::Skin& under : rig->skins)
            for (const RigData::Skin& over : rig->skins)
                for (const RigData::Slot& slot : rig->slots)
                    for (const RigData::Attachment& attachment : slot.attachments) {
                        // A copy, because the placeholders in it are filled in anew for each pair.
                        std::string sprite = attachment.sprite;
                        // The upper skin goes first, so its word wins: if both have a value for
                        // {coat}, the upper one's is put in and the lower one finds no placeholder
                        // left. The lower skin fills only what the upper leaves open.
                        for (const RigData::Skin* skin : {&over, &under})
                            for (const auto& [word, value] : skin->words)
                                if (const size_t at = sprite.find('{' + word + '}'); at != sprite.npos)
                                    sprite.replace(at, word.size() + 2, value);
                        // A brace that is left means that neither skin has a value for that word,
                        // so this pair gives no complete name to ask for.
                        if (sprite.empty() || sprite.find('{') != sprite.npos)
                            continue;
                        Sprite::Get(sprite);
                        // A rig with a close-up suffix needs a second sprite for each name, the
                        // same with the suffix added.
                        if (!rig->closeUp.empty())
                            Sprite::Get(sprite + rig->closeUp);
                    }
    }
}

} // namespace
} // namespace wf
