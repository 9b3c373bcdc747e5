// Every name that the screens around the board spell out in code is found: the lobby's, the shop's, the offers', the
// guides', the stage's panels', the level editor's, the shared interface's and the service stand-ins' pictures,
// templates, clips and words, and those that their config files name.
#include "app/components.h"
#include "board/board_art.h"
#include "core/boot/loading.h"
#include "core/core_art.h"
#include "core/core_test.h"
#include "core/locale/localization_manager.h"
#include "core/resources/resource_util.h"
#include "editor/editor_art.h"
#include "engine/animation/rig_data.h"
#include "engine/assets/sprite.h"
#include "engine/base/asset_files.h"
#include "engine/base/json.h"
#include "engine/render/material.h"
#include "engine/scene/blueprint.h"
#include "lobby/journey/meta_config.h"
#include "lobby/journey/ui_meta.h"
#include "lobby/lobby_art.h"
#include "monetize/monetize_art.h"
#include "platform/services/stand_in_art.h"
#include "shop/endless/endless_reward_data.h"
#include "shop/shop_art.h"
#include "stage/guide/guide_art.h"
#include "stage/stage_art.h"
#include "ui/characters/lobby_cat.h"
#include "ui/screens/screens.h"
#include "ui/ui_art.h"

namespace wf {
namespace {

using ScreenArtNames = CoreTest;

/// A word and the placeholder that the code fills in it.
struct Filled {
    // Lookup path of the word, with the table in front, as in "General/" and a key. It is an
    // owning string because most entries are put together by fmt::format and a view of that
    // temporary would dangle.
    std::string path;
    // Bare name without braces; the checks add them, so "level" is searched for as "{level}". A
    // view is enough because the entries are filled from string literals.
    std::string_view placeholder;
};

// Checks only that the name is known, without building the template. The check is an EXPECT, so a
// loop that calls this goes on after a missing name and reports the later ones too.
void ExpectTemplate(std::string_view name) {
    EXPECT_TRUE(Blueprints::Exists(name)) << "no template " << name;
}

// Goes through pictures, templates, materials and finally two config files. The ASSERTs end the
// whole test, so a missing material also hides the results of the config checks behind it.
TEST_F(ScreenArtNames, EveryPictureTemplateAndMaterialIsFound) {
    // The result of Sprite::Get is dropped here and in the loops below, so a missing picture has
    // to be reported by the lookup itself; no EXPECT stands around it.
    for (const std::string_view sprite :
         {LobbyArt::kActiveTab, LobbyArt::kInactiveTab, LobbyArt::kRateButton, LobbyArt::kFeedbackButton,
          LobbyArt::kCloudButton, LobbyArt::kFailedCloudButton, LobbyArt::kPromotionButton,
          LobbyArt::kIdlePromotionButton, ShopArt::kPageDot, ShopArt::kCurrentPageDot, ShopArt::kEndlessFreeCard,
          ShopArt::kEndlessPaidCard})
        Sprite::Get(sprite);
    // The first value of ProfileGroup is skipped and the others are asked for their cat. The order
    // of the enum therefore matters: a new value put at the front would be the one that goes
    // unchecked.
    for (const ProfileGroup group : std::span(EnumValues<ProfileGroup>()).subspan(1))
        Sprite::Get(LobbyArt::ProfileCat(group));
    for (const std::string_view title : UiArt::kCongratulationsTitles)
        Sprite::Get(title);
    // A pass without a wrapping of its own falls back on the plain one, which must be there; all are drawn.
    for (int box = 1; box <= 4; ++box)
        for (const LuckyPassType pass : EnumValues<LuckyPassType>())
            Sprite::Get(UiArt::GiftBox(box, pass));
    // No value is skipped here, unlike with the profile groups, so a new difficulty needs a
    // background picture as soon as it is added to the enum.
    for (const Difficulty difficulty : EnumValues<Difficulty>())
        Sprite::Get(ResourceUtil::GetBackgroundSpriteKey(difficulty));
    // These names are looked up as templates and not as pictures, so a name that has only a sprite
    // behind it fails here.
    for (const std::string_view name :
         {UiArt::kOverlay, UiArt::kPiggyBankReceiver, UiArt::kBonusChestReceiver, ShopArt::kPageDotTemplate,
          ShopArt::kEndlessStepTemplate, GuideArt::kPreview, StandInArt::kAdCard, StandInArt::kBanner,
          StandInArt::kConsent, StandInArt::kOfferWall, StandInArt::kStoreSheet})
        ExpectTemplate(name);
    // Each material with the settings that the code drives in it.
    for (const auto& [material, settings] :
         {std::pair{UiArt::kPatternMaterial,
                    std::vector{UiArt::kPatternTiling, UiArt::kPatternFloat, UiArt::kPatternSpeed}},
          std::pair{UiArt::kScrollMaterial, std::vector{UiArt::kScrollSpeed, UiArt::kScrollRotation}},
          std::pair{ShopArt::kHostMaterial, std::vector{ShopArt::kHostRocks, ShopArt::kHostWaves}}}) {
        // Find gives an empty optional for an unknown material. The ASSERT has to stand before the
        // loop over the settings, which dereferences the optional.
        const std::optional<Material> found = Material::Find(material);
        ASSERT_TRUE(found) << "no material " << material;
        // Settings are matched by name as floats, so one that was renamed in the material, or that
        // is declared there with another type, shows up here with both names in the message.
        for (const std::string_view setting : settings)
            EXPECT_TRUE(found->HasFloat(setting)) << material << " has no " << setting;
    }
    // An entry whose icon is absent or empty is passed over, since value() turns an absent key
    // into an empty string. Only icons that are really named have to exist.
    for (const Json& promotion : LoadJsonFile(AssetPath("config/CrossPromotionConfig.json")).value()["List"])
        if (const std::string icon = promotion.value("icon", ""); !icon.empty())
            Sprite::Get(icon);
    // Loaded gives null when the data can't be used, and the loop below reads through the pointer,
    // so the ASSERT must come first.
    const EndlessRewardDataConfigSO* chain = EndlessRewardDataConfigSO::Loaded();
    ASSERT_TRUE(chain) << "the endless reward chain's data is missing or unsound";
    // A step can hold several rewards, so the icons are checked one level further down, reward by
    // reward.
    for (const EndlessRewardItemsConfig& step : chain->ItemConfigs)
        for (const EndlessRewardItems& reward : step.Items)
            Sprite::Get(reward.RewardIcon);
}

/// The first node of that name that the blueprint builds, itself included, or null.
const Blueprint* FindBuilt(const Blueprint& blueprint, std::string_view name) {
    // The node itself is compared before its children, so asking for the root's own name gives the
    // root even if a descendant shares it.
    if (blueprint.name == name)
        return &blueprint;
    // The search goes down one branch to its end before it tries the next. With two nodes of one
    // name, the one in the earlier branch wins, even if the other lies nearer to the root. The
    // pointer leads into the caller's tree and lasts only as long as that does.
    for (const Blueprint& child : blueprint.children)
        if (const Blueprint* found = FindBuilt(child, name))
            return found;
    // Inside the recursion, null just sends the parent on to its next child; only from the
    // outermost call does it mean that the name is absent.
    return nullptr;
}

/// Every node that the blueprint builds with that component, at any depth.
void CollectWith(const Blueprint& blueprint, std::string_view component, std::vector<const Blueprint*>& found) {
    // The count serves as a yes or no, so a node that lists the component twice is still added
    // once.
    if (std::ranges::count(blueprint.components, component))
        found.push_back(&blueprint);
    // The walk goes on below a node that matched, so one match nested in another is found too. The
    // list is only added to and never cleared, which lets a caller gather the nodes of many
    // templates in it.
    for (const Blueprint& child : blueprint.children)
        CollectWith(child, component, found);
}

// Checks that a scene builds a node and, if a component is named, that the node carries it. With
// the default empty component only the node's presence counts.
void ExpectBuilt(std::string_view scene, std::string_view node, std::string_view component = {}) {
    const Blueprint* blueprint = Blueprints::Find(scene);
    // An ASSERT in a helper leaves only the helper, so the calling test goes on with its next
    // name. It is needed here because the pointer is dereferenced on the next line.
    ASSERT_TRUE(blueprint) << "no template " << scene;
    const Blueprint* built = FindBuilt(*blueprint, node);
    ASSERT_TRUE(built) << scene << " has no " << node;
    if (!component.empty()) {
        // Only the first node of that name is looked at, so a second one that has the component
        // doesn't make up for a first one without it.
        EXPECT_TRUE(std::ranges::count(built->components, component))
            << scene << "'s " << node << " is no " << component;
    }
}

TEST_F(ScreenArtNames, EveryNodeThatTheScenesAndTheLoaderLookUpIsBuilt) {
    // The scenes themselves are checked as templates first, so a missing scene is reported by name
    // before the node checks that depend on it.
    for (const std::string_view scene : {SceneName::Boot, SceneName::Lobby, SceneName::Game, SceneName::Editor})
        ExpectTemplate(scene);
    for (const std::string_view notice : {UiArt::kNetworkWarning, UiArt::kAccountAlert, UiArt::kApologizeAlert})
        ExpectBuilt(SceneName::Boot, notice);
    // The enum's names double as node names, so renaming a LoadingType value without renaming its
    // node in the boot scene breaks this check. The first value is skipped and needs no node.
    for (const LoadingType page : std::span(EnumValues<LoadingType>()).subspan(1))
        ExpectBuilt(SceneName::Boot, NameOf(page));
    // For these two the component matters as well as the name: a node called the same but without
    // the image or the slider fails.
    ExpectBuilt(SceneName::Boot, UiArt::kLoaderLogo, "UI_Image");
    ExpectBuilt(SceneName::Boot, UiArt::kLoadingBar, "Slider");
    // Three scenes times three children gives nine checks. The boot scene is left out and need not
    // have these sprites.
    for (const std::string_view scene : {SceneName::Lobby, SceneName::Game, SceneName::Editor})
        for (const std::string_view child : {CoreArt::kBackground, CoreArt::kDimUnderCat, CoreArt::kDimOverCat})
            ExpectBuilt(scene, child, "SpriteRenderer");

    // Every how-to page, wherever a screen holds one, has its parts and its button.
    std::vector<const Blueprint*> pages;
    // Find is dereferenced without a check because each name comes from the list of known
    // templates. The pages of all of them are gathered in one vector.
    for (const std::string& name : Blueprints::Names())
        CollectWith(*Blueprints::Find(name), "UI_InfoPage", pages);
    // Without this, a renamed component would leave the list empty and the loop below would pass
    // without having checked a page.
    ASSERT_FALSE(pages.empty());
    for (const Blueprint* page : pages) {
        // Adds the page's own location to each failure, since the node names checked below are the
        // same for every page and would not tell which one is broken.
        SCOPED_TRACE(page->where);
        EXPECT_TRUE(FindBuilt(*page, UiArt::kInfoPageParts));
        const Blueprint* close = FindBuilt(*page, UiArt::kInfoPageClose);
        // An ASSERT, unlike the check of the parts above, because the button's components are read
        // through this pointer next.
        ASSERT_TRUE(close);
        EXPECT_TRUE(std::ranges::count(close->components, "UI_Button"));
    }
}

TEST_F(ScreenArtNames, EveryPanelAndPopupHasItsTemplate) {
    // The components are registered before the list of screens is read. The lower bound on its
    // size then keeps the loop from passing on an empty or barely filled list.
    RegisterComponents();
    ASSERT_GT(Screens::All().size(), 20u);
    for (const Screens::Entry& screen : Screens::All())
        ExpectTemplate(screen.name);
}

TEST_F(ScreenArtNames, EveryClipThatTheLobbysCatsPlayIsInTheirRig) {
    // The rig is looked up by name and may be null, so it is asserted before its clips are asked
    // for. Other tests here use the same "Cat" rig for skins as well.
    const RigData* cat = RigData::Get("Cat");
    ASSERT_TRUE(cat);
    // Gathers the clip names of two classes into one list, so that a single loop can check them.
    // The vector holds views, and the names stay owned by those classes.
    std::vector<std::string_view> clips(UI_Meta_Cat::AnimKeys.begin(), UI_Meta_Cat::AnimKeys.end());
    // The lists are wrapped in spans so that both have one type and can stand in the same braces,
    // whatever their lengths are.
    for (const auto& list : {std::span<const std::string_view>(LobbyCatSpineController::LandAnimations),
                             std::span<const std::string_view>(LobbyCatSpineController::IdleAnimations)})
        clips.insert(clips.end(), list.begin(), list.end());
    for (const std::string_view clip : clips)
        EXPECT_TRUE(cat->FindClip(clip)) << "the cat has no clip " << clip;
}

TEST_F(ScreenArtNames, EveryCountryOfTheJourneyHasItsNameSceneryAndCoat) {
    // The manager is added before Main::Initialize, so that it is there when the game's parts are
    // initialized; the words are asked for only afterwards.
    LocalizationManager& locale = Main::Add<LocalizationManager>();
    Main::Initialize();
    const MetaConfigSO* journey = MetaConfigSO::Loaded();
    ASSERT_TRUE(journey);
    // An empty journey would let the loop pass without checking a country, so it counts as a
    // failure.
    ASSERT_FALSE(journey->Infos.empty());
    const RigData* cat = RigData::Get("Cat");
    ASSERT_TRUE(cat);
    for (const MetaInfo& country : journey->Infos) {
        SCOPED_TRACE(country.Country);
        // The country's name serves as the key in the "General" table. The returned word is
        // dropped, since only the lookup matters here.
        locale.Get("General", country.Country);
        ExpectTemplate(country.Prefab);
        // The skin is found by the spelling of the enum value, so the colour's name in code and
        // the skin's name in the rig must stay the same.
        EXPECT_TRUE(cat->FindSkin(NameOf(country.CatColor))) << "the cat has no skin " << NameOf(country.CatColor);
    }
}

TEST_F(ScreenArtNames, EveryWordIsWrittenWithThePlaceholdersThatTheCodeFills) {
    LocalizationManager& locale = Main::Add<LocalizationManager>();
    Main::Initialize();
    // Words of the "General" table that are looked up by key alone. Those with a placeholder that
    // the code fills are checked further down, where the text itself is examined as well.
    std::vector<std::string_view> general{UiArt::kLevel,
                                          LobbyArt::kRound,
                                          LobbyArt::kWonByAchievement,
                                          LobbyArt::kWonByPurchase,
                                          LobbyArt::kFrameDescription,
                                          LobbyArt::kAvatarDescription,
                                          LobbyArt::kSaved,
                                          LobbyArt::kRestored,
                                          MonetizeArt::kFreeCashLink,
                                          MonetizeArt::kFreeCashWaiting,
                                          UiArt::kComingSoon,
                                          LobbyArt::kEnterArena,
                                          ShopArt::kFree};
    for (const auto& list : {std::span<const std::string_view>(LobbyArt::kDifficultyWords),
                             std::span<const std::string_view>(LobbyArt::kPromotionLabels)})
        general.insert(general.end(), list.begin(), list.end());
    for (const std::string_view key : general)
        locale.Get("General", key);
    // Only these two difficulties are looked up under their enum names; the list therefore spells
    // them out and doesn't walk through the enum.
    for (const Difficulty difficulty : {Difficulty::Hard, Difficulty::SuperHard})
        locale.Get("General", NameOf(difficulty));
    // These constants already hold whole paths with the table in them, so they go to the Get that
    // takes one argument.
    for (const std::string_view path :
         {UiArt::kLivesFull, LobbyArt::kJourneyHint, LobbyArt::kSaveHint, LobbyArt::kSaveButtonHint,
          LobbyArt::kOfferWallHint, LobbyArt::kRateWords, LobbyArt::kFeedbackWords, StandInArt::kRewarded,
          StandInArt::kInterstitial, StandInArt::kAppOpen, StandInArt::kRewardEarned, StandInArt::kAdOver,
          StandInArt::kWelcomeBack})
        locale.Get(path);
    locale.Get("Guide", GuideArt::kSwipe);

    // A word passes only if its text holds the placeholder in braces. In the format string the
    // doubled braces stand for literal ones, so "{{{}}}" with "level" gives "{level}", and with
    // "0" it gives "{0}". A translation that drops it would leave the value nowhere to go.
    for (const auto& [path, placeholder] : {
             Filled{fmt::format("General/{}", UiArt::kLevelNumber), "level"},
             Filled{fmt::format("General/{}", UiArt::kUnlockReason), "stage"},
             Filled{fmt::format("General/{}", ShopArt::kOff), "off"},
             Filled{fmt::format("General/{}", ShopArt::kPercentOff), "value"},
             Filled{fmt::format("General/{}", ShopArt::kPercentBoost), "value"},
             Filled{fmt::format("Guide/{}", GuideArt::kUnlock), "unlock"},
             Filled{std::string(StandInArt::kRewardIn), "0"},
             Filled{std::string(StandInArt::kAdEndsIn), "0"},
         })
        EXPECT_THAT(locale.Get(path), testing::HasSubstr(fmt::format("{{{}}}", placeholder))) << path;
}

TEST_F(ScreenArtNames, EveryNameOfTheStagesPanelsAndTheEditorIsFound) {
    for (const std::string_view sprite :
         {StageArt::kCompetitionFail, StageArt::kCompetitionFailDouble, StageArt::kRetryAfterLossMascot,
          StageArt::kRetryWarningMascot, EditorArt::kScratcherMarker, EditorArt::kArrowCraftMarker,
          BoardArt::kCatGateAcross, BoardArt::kCatGateAlong})
        Sprite::Get(sprite);
    for (const std::string_view title : StageArt::kCompletedTitles)
        Sprite::Get(title);

    // The winning cat's coats, each with its box, and the clips that it plays.
    const RigData* cat = RigData::Get("Cat");
    ASSERT_TRUE(cat);
    // The everyday coats and the two for harder stages go into one list, so each of them needs a
    // skin in the rig as well as both pictures of its box.
    std::vector<std::string_view> coats(StageArt::kEverydayCoats.begin(), StageArt::kEverydayCoats.end());
    coats.insert(coats.end(), {StageArt::kHardCoat, StageArt::kSuperHardCoat});
    for (const std::string_view coat : coats) {
        EXPECT_TRUE(cat->FindSkin(coat)) << "the cat has no skin " << coat;
        // The box's names are derived from the coat's, so a new coat in the lists brings two more
        // pictures that must be there: the box and its front.
        Sprite::Get(StageArt::CompletedBox(coat));
        Sprite::Get(StageArt::CompletedBoxFront(coat));
    }
    // The jump clips and the idle clip are joined, because the cat needs all of them in the same
    // rig.
    std::vector<std::string_view> clips(StageArt::kCompletedJumpClips.begin(), StageArt::kCompletedJumpClips.end());
    clips.push_back(StageArt::kCompletedIdleClip);
    for (const std::string_view clip : clips)
        EXPECT_TRUE(cat->FindClip(clip)) << "the cat has no clip " << clip;

    // The editor's markers, cursors and colour lists, from white to lime.
    for (int value = static_cast<int>(ColorType::White); value <= static_cast<int>(ColorType::Lime); ++value) {
        const auto color = static_cast<ColorType>(value);
        // Ten pictures for each colour. The cat gate has two, one for each value of its flag, so
        // both have to be asked for.
        for (const std::string& sprite :
             {EditorArt::BoxMarker(color), EditorArt::RopeMarker(color), EditorArt::RocatMarker(color),
              EditorArt::CatGateCursor(color, true), EditorArt::CatGateCursor(color, false),
              EditorArt::CarrierCursor(color), EditorArt::CatButton(color), EditorArt::BoxButton(color),
              EditorArt::ColorPathButton(color), EditorArt::RopeButton(color)})
            Sprite::Get(sprite);
    }
}

TEST_F(ScreenArtNames, EveryWordOfTheStagesPanelsAndTheEditorIsWritten) {
    LocalizationManager& locale = Main::Add<LocalizationManager>();
    Main::Initialize();
    for (const std::string_view key :
         {StageArt::kQuit, StageArt::kTryAgain, StageArt::kOutOfTime, StageArt::kAreYouSure, StageArt::kRetryAfterLoss,
          StageArt::kRetryWarning, StageArt::kNextLifeIn, StageArt::kLivesAreFull, StageArt::kUnlimitedLivesFor})
        locale.Get(key);
    // The first ItemType is skipped. Each of the others needs a name and a reveal text in the
    // "Guide" table.
    for (const ItemType booster : std::span(EnumValues<ItemType>()).subspan(1)) {
        locale.Get("Guide", StageArt::BoosterName(booster));
        locale.Get("Guide", StageArt::BoosterRevealDescription(booster));
        // An empty description means that the booster has none, and then nothing is looked up. The
        // name and the reveal text above have no such way out.
        if (const std::string description = StageArt::BoosterDescription(booster); !description.empty())
            locale.Get("Guide", description);
    }
    // The editor's field labels and its separate words share the "Editor" table, so they are
    // joined and checked by one loop.
    std::vector<std::string_view> editor(EditorArt::kFields.begin(), EditorArt::kFields.end());
    editor.insert(editor.end(),
                  {EditorArt::kWidth, EditorArt::kHeight, EditorArt::kBadBoardSize, EditorArt::kNoSuchFile});
    for (const std::string_view key : editor)
        locale.Get("Editor", key);

    // The match is case-sensitive: the first word must hold "{Concept}", and "{concept}" would
    // fail.
    for (const auto& [path, placeholder] : {
             Filled{fmt::format("General/{}", StageArt::kCompetitionRetry), "Concept"},
             Filled{fmt::format("General/{}", StageArt::kSmeltFestivalLoss), "amount"},
             Filled{fmt::format("General/{}", StageArt::kTicketsOwned), "count"},
             Filled{fmt::format("Editor/{}", EditorArt::kOverwriteQuestion), "name"},
         })
        EXPECT_THAT(locale.Get(path), testing::HasSubstr(fmt::format("{{{}}}", placeholder))) << path;
}

} // namespace
} // namespace wf
