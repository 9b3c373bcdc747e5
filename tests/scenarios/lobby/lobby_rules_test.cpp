// The lobby's rules on paper: rewards that depend on other features, the journey's requirements, purchase windows,
// names, and the letter to support.
#include "collection/rewards/phased_reward_container.h"
#include "core/data/data_manager.h"
#include "core/main.h"
#include "core/resources/resource_manager.h"
#include "core/stage/stage_data.h"
#include "engine/scene/templates.h"
#include "lobby/home/ui_lobby_stage_list.h"
#include "lobby/journey/meta_config.h"
#include "lobby/journey/ui_panel_metta.h"
#include "lobby/profile/profile_manager.h"
#include "lobby/profile/ui_panel_profile_selector.h"
#include "lobby/profile/ui_profile_controller.h"
#include "lobby/settings/settings_switches.h"
#include "lobby/settings/support_mail.h"
#include "platform/device/system_info.h"
#include "save/prefs.h"
#include "save/records/meta_prefs.h"
#include "save/records/play_prefs.h"
#include "scenarios/lobby/lobby_scenario.h"
#include "stage/lives/lives_manager.h"
#include "ui/base/ui_text.h"
#include "ui/screens/ui_manager.h"

namespace wf {
namespace {

using Type = CollectorItemType;

RewardLayer Layer(RewardMode mode, RewardUnlockType unlock, std::vector<CollectorItem> rewards) {
    return {mode, unlock, std::move(rewards)};
}

// Each case builds a container from its layers and compares the merged list, order included.
// Amounts of one type add up, so 100 and 50 currency give 150. A Replace layer drops what the
// layers before it gave, and of two such layers the first stands: Rocket 2 stays and the later
// Clock 1 is ignored. Avatars merge by type alone, so one of the TigerPack group and one without a
// group end as amount 2 with group None.
TEST_F(Scenario, APhasedRewardMergesTheLayersInForce) {
    Launch();
    constexpr auto Add = RewardMode::Add;
    constexpr auto Replace = RewardMode::Replace;
    constexpr auto Always = RewardUnlockType::Default;
    constexpr auto Cards = RewardUnlockType::CardCollection;
    // The second case relies on this condition not being met: its 5 currency are left out, and the
    // result is as empty as that of a container with no layers.
    constexpr auto Never = RewardUnlockType::Example;
    const struct {
        std::vector<RewardLayer> layers;
        std::vector<CollectorItem> expected;
    } cases[] = {
        {{}, {}},
        {{Layer(Add, Never, {{Type::Currency, 5}})}, {}},
        {{Layer(Add, Always, {{Type::Currency, 100}, {Type::Clock, 1}}), Layer(Add, Always, {{Type::Currency, 50}})},
         {{Type::Currency, 150}, {Type::Clock, 1}}},
        // No card season runs, so the card layer is not in force and cannot be replaced either.
        {{Layer(Add, Always, {{Type::Currency, 100}}), Layer(Add, Cards, {{Type::CardPackBlue, 1}})},
         {{Type::Currency, 100}}},
        {{Layer(Add, Always, {{Type::Currency, 100}}), Layer(Replace, Always, {{Type::Rocket, 2}}),
          Layer(Replace, Always, {{Type::Clock, 1}})},
         {{Type::Rocket, 2}}},
        {{Layer(Add, Always, {{Type::ProfileAvatar, 1, ProfileGroup::TigerPack}, {Type::ProfileAvatar, 1}})},
         {{Type::ProfileAvatar, 2, ProfileGroup::None}}},
    };
    for (const auto& [layers, expected] : cases) {
        const PhasedRewardContainer container{layers};
        EXPECT_EQ(container.GetFinalRewards(), expected);
    }
    // A high stage does not stand in for a running season: at stage 94 the card condition is still
    // unmet.
    Set("PlayPrefs.Stage", 94);
    EXPECT_FALSE(PhasedRewardContainer::IsConditionMet(RewardUnlockType::CardCollection));
}

// Every country here has two requirements, Max 300 and newMax 200. The one in progress when
// FixCurrentRequirement first runs keeps 300, here country 2 with 150 points, while country 3
// takes 200. Countries 0 and 1 are filled to 300 first so that country 2 is the current one.
TEST_F(Scenario, TheCountryInProgressKeepsItsRequirementForTheRun) {
    Launch();
    MetaConfigSO config;
    for (int index = 0; index < 5; ++index)
        config.Infos.push_back({.Index = index, .Max = 300, .newMax = 200});
    MetaPrefs& journey = Prefs::Get<MetaPrefs>();
    journey.AddProgress(0, 300);
    journey.AddProgress(1, 300);
    journey.AddProgress(2, 150);

    config.FixCurrentRequirement(journey);
    EXPECT_EQ(config.Get(2)->GetMax(), 300);
    EXPECT_EQ(config.Get(3)->GetMax(), 200);
    // Progress adds up: 150 and 150 complete country 2 at 300, which unlocks country 3. The second
    // call on the same config must not hand the larger requirement on to country 3, so that one
    // stays at 200 for the rest of the run.
    journey.AddProgress(2, 150);
    config.FixCurrentRequirement(journey);
    EXPECT_EQ(config.Get(3)->GetMax(), 200);
    EXPECT_TRUE(config.IsUnlock(3, journey));
    EXPECT_FALSE(config.IsUnlock(4, journey));

    // Finished at its smaller requirement, country 3 is taken up again after a restart.
    journey.AddProgress(3, 200);
    // A new config over the same journey plays the restart, as the choice of requirement is held
    // by the config and not by the saved progress. Country 3 has 200 points: the first call on
    // this config makes it the country in progress with a requirement of 300, so it lacks 100 and
    // country 4 stays locked.
    MetaConfigSO restarted;
    for (int index = 0; index < 5; ++index)
        restarted.Infos.push_back({.Index = index, .Max = 300, .newMax = 200});
    restarted.FixCurrentRequirement(journey);
    EXPECT_EQ(restarted.GetCurrentProgressMeta(&journey)->Index, 3);
    EXPECT_EQ(restarted.Get(3)->GetMax(), 300);
    EXPECT_FALSE(restarted.IsUnlock(4, journey));
}

TEST_F(Scenario, TheShippedJourneyPaysEveryCountryButTheTeaser) {
    Launch();
    MetaConfigSO& config = *MetaConfigSO::Loaded();
    const MettaRewardDataTableSO& rewards = *MettaRewardDataTableSO::Loaded();
    ASSERT_EQ(config.Count(), 13);
    for (int index = 0; index < config.Count(); ++index) {
        const MetaInfo& country = *config.Get(index);
        EXPECT_TRUE(Main::Resource().IsExist<Blueprint>(country.Prefab)) << country.Prefab;
        // The shipped data leaves newMax at 0 throughout, which is why the test above builds its
        // own config to have two requirements.
        EXPECT_EQ(country.newMax, 0);
        const std::vector<CollectorItem> items = rewards.RewardsOf(index);
        // The last index, 12, is the teaser. It needs a prefab like the others but must have no
        // rewards, so the bounds below are skipped for it.
        if (index == config.Count() - 1) {
            EXPECT_THAT(items, testing::IsEmpty());
            continue;
        }
        // Four is also the limit of the reward page: a fifth reward is neither shown nor paid
        // there, as the test of that page below expects.
        EXPECT_THAT(items.size(), testing::AllOf(testing::Ge(1u), testing::Le(4u))) << index;
        for (const CollectorItem& item : items)
            EXPECT_THAT(item.Type, testing::Not(testing::AnyOf(Type::Lives, Type::ProfileAvatar, Type::ProfileFrame)));
    }
}

TEST_F(Scenario, APurchaseCountsOnlyInsideItsWindow) {
    // The window includes its start and excludes its end: a purchase at midnight on 1 February
    // counts, one at midnight on 1 March does not. An empty purchase time, an empty end and a
    // start that is no date all count as outside instead of raising an error.
    const struct {
        std::string_view last, start, end;
        bool inside;
    } cases[] = {
        {"2025-02-28 23:59:59", "2025-02-01 00:00:00", "2025-03-01 00:00:00", true},
        {"2025-02-01 00:00:00", "2025-02-01 00:00:00", "2025-03-01 00:00:00", true},
        {"2025-03-01 00:00:00", "2025-02-01 00:00:00", "2025-03-01 00:00:00", false},
        {"", "2025-02-01 00:00:00", "2025-03-01 00:00:00", false},
        {"2025-02-10 00:00:00", "2025-02-01 00:00:00", "", false},
        {"2025-02-10 00:00:00", "soon", "2025-03-01 00:00:00", false},
    };
    for (const auto& [last, start, end, inside] : cases)
        EXPECT_EQ(ProfileExtensions::IsPurchasedInRange(last, start, end), inside) << last << " in " << start;
}

TEST_F(Scenario, TheProfileDataHasEveryAvatarAndFrameAndOpensTheFreeOnes) {
    Launch();
    const ProfileDataSO& data = *Main::Profile().ProfileData();
    for (const ProfileAvatarType avatar : EnumValues<ProfileAvatarType>()) {
        if (avatar == ProfileAvatarType::Avatar_Empty)
            continue;
        ASSERT_NE(data.GetMetadata(avatar), nullptr) << NameOf(avatar);
        // This leans on the order of the enum: the values up to Avatar_Brown are the free ones. An
        // avatar that has to be earned must come after it, or the test expects it to be open from
        // the start. The frames below follow the same rule with Frame_White.
        const bool isFree = avatar <= ProfileAvatarType::Avatar_Brown;
        EXPECT_EQ(ProfileExtensions::IsUnlocked(avatar), isFree) << NameOf(avatar);
    }
    for (const ProfileFrameType frame : EnumValues<ProfileFrameType>()) {
        if (frame == ProfileFrameType::Frame_None)
            continue;
        EXPECT_EQ(ProfileExtensions::IsUnlocked(frame), frame <= ProfileFrameType::Frame_White) << NameOf(frame);
    }
    // The loop above passes over this value without asking for metadata, yet it still has to count
    // as unlocked.
    EXPECT_TRUE(ProfileExtensions::IsUnlocked(ProfileAvatarType::Avatar_Empty));
    EXPECT_FALSE(ProfileExtensions::IsPremium(ProfileFrameType::Frame_Yellow));
    // A group without a frame and a pass without a group map to the None values.
    EXPECT_EQ(ProfileExtensions::GetFrameType(ProfileGroup::FreeCash), ProfileFrameType::Frame_None);
    EXPECT_EQ(ProfileExtensions::ToProfileGroup(LuckyPassType::MaplePass), ProfileGroup::None);
    // The passes share one product: each must have a window of its own.
    for (const ProfileMetadata& entry : data.ProfileList) {
        if (entry.UnlockMethod == UnlockMethod::LuckyPass) {
            // Both dates are needed because a purchase is never inside a window whose end is empty
            // or whose start cannot be read, as the window test above shows.
            EXPECT_FALSE(entry.StartDate.empty() || entry.EndDate.empty()) << NameOf(entry.Group);
        }
    }
}

TEST(ProfileName, KeepsOnlyTheLettersANameMayHave) {
    // Latin letters without accents, digits, Hangul, kana and Han characters stay. Spaces,
    // punctuation, emoji and accented letters go, so "Ünïcode" loses two letters and becomes
    // "ncode". Bytes that are not valid UTF-8 are dropped without harming the text after them, and
    // a name of blanks comes out empty.
    const struct {
        std::string_view typed, kept;
    } cases[] = {
        {"Kitty Cat!", "KittyCat"}, {"   ", ""},          {"고양이 왕", "고양이왕"}, {"ねこネコ猫", "ねこネコ猫"},
        {"cat😺42", "cat42"},        {"Ünïcode", "ncode"}, {"\xFF\xFEok", "ok"},
    };
    for (const auto& [typed, kept] : cases)
        EXPECT_EQ(UI_Panel_ProfileSelector::CleanName(typed), kept) << typed;
}

TEST_F(Scenario, APickerGridFillsItsWidthInRowsOfThree) {
    Launch();
    Node& parent = Node::Create("Viewport");
    parent.SetSizeDelta({340, 600});
    Node& content = Node::Create("AvatarContent", &parent);
    for (int i = 0; i < 7; ++i)
        Node::Create(fmt::format("Item{}", i), &content);
    UI_ProfileController::LayoutGrid(content, 340);
    // Three columns leave two gaps of 10, so a cell is 320 / 3, about 106.67 wide. Item 4 is in
    // the second row and second column, hence x = cell + 10. Item 6 opens the third row, two steps
    // of cell + 10 down, and y is negative because it runs downwards.
    const float cell = (340 - 20) / 3.0f;
    EXPECT_FLOAT_EQ(content.Children()[6]->SizeDelta().x, cell);
    EXPECT_FLOAT_EQ(content.Children()[4]->AnchoredPosition().x, cell + 10);
    EXPECT_FLOAT_EQ(content.Children()[6]->AnchoredPosition().y, -2 * (cell + 10));
    // Seven items need three rows: three cells and two gaps, 320 + 20, give a height of 340. It
    // equals the width because the cells are square.
    EXPECT_FLOAT_EQ(content.SizeDelta().y, 340);
}

TEST_F(Scenario, TheLetterToSupportIsOneWellFormedLink) {
    Launch();
    Set("PlayPrefs.Stage", 57);
    const std::string link = SupportMail::GetLink();
    EXPECT_THAT(link,
                testing::StartsWith("mailto:support@example.com?subject=%5BGame%20Support%5D%5BWhiskfall%5D%20%28"));
    EXPECT_THAT(link, testing::HasSubstr("&body=Device%20Model%20%3A%20"));
    // The stage set above must reach the body, with its colon as %3A and its line break as %0A,
    // since a raw one would break the link.
    EXPECT_THAT(link, testing::HasSubstr("Game%20Stage%20%3A%2057%0A"));
    EXPECT_THAT(link, testing::EndsWith("Please%20describe%20your%20issue%20or%20question%20here.%0A"));
    // Asking twice must give the same text: building the link may not add to what an earlier call
    // left.
    EXPECT_EQ(SupportMail::GetLink(), link);
    // Letters and the marks - _ . ~ pass unchanged. The space, the slash and the two UTF-8 bytes
    // of "ü" are encoded, a space as %20 and not as a plus sign.
    EXPECT_EQ(SupportMail::PercentEncode("a-b_c.d~e f/ü"), "a-b_c.d~e%20f%2F%C3%BC");
}

TEST_F(Scenario, ThePrivacyPageIsInThePlayersLanguage) {
    Launch();
    // Languages other than Japanese and Korean fall back to the English page, for which "fr"
    // stands here. The first entry has to name std::pair, as the braces after it take their type
    // from it.
    for (const auto& [language, suffix] : {std::pair("ja", "-jp"), {"ko", "-kr"}, {"fr", "-en"}, {"en", "-en"}}) {
        SystemInfo::SetLanguage(language);
        EXPECT_EQ(SettingsSwitches::PrivacyPolicyUrl(), std::string("https://example.com/whiskfall/privacy") + suffix);
    }
    // The language is set on SystemInfo and not through the fixture, so it is put back by hand.
    // The loop uses EXPECT, so this line is reached even after a mismatch.
    SystemInfo::SetLanguage("en");
}

TEST_F(LobbyScenario, TheRewardPageShowsAtMostFourRewardsWhereTheyBelong) {
    StartInLobby(25);
    const int coins = Coins();
    Main::UI().OpenPanel<UI_Panel_MettaReward>()->Set(
        {{Type::Currency, 500}, {Type::UnlimitedLives, 30}, {Type::Rocket, 2}, {Type::Clock, 1}, {Type::Balloon, 1}});
    // Half a second falls within the shaking, when a tap must not close the page. The 1.5 seconds
    // after the tap let the box open and the counts appear.
    Wait(0.5);
    Tap("UI_Panel_MettaReward/Background");
    EXPECT_TRUE(IsOpen("UI_Panel_MettaReward")) << "a tap while the box shakes is ignored";
    Wait(1.5);
    const Json nodes = Do("ui")["nodes"];
    std::vector<std::string> counts;
    for (const Json& node : nodes) {
        if (std::string(node["path"]).ends_with("UI_MetaReward/txtRewardCount"))
            counts.push_back(node["text"]);
    }
    // Each type has its own format: a plain number for currency, minutes for unlimited lives, an
    // "x" before the others. Five rewards went in, so the missing second "x1" is the balloon,
    // which the last check finds unpaid as well.
    EXPECT_THAT(counts, testing::UnorderedElementsAre("500", "30m", "x2", "x1"));
    Tap("UI_Panel_MettaReward/Background");
    WaitForScreenToClose("UI_Panel_MettaReward");
    EXPECT_EQ(Coins(), coins + 500);
    EXPECT_EQ(Get("CurrencyPrefs.Balloon"), 0);
}

TEST_F(LobbyScenario, TheLivesCounterShowsItsPlusOnlyWhileATapOffersARefill) {
    StartInLobby(25);
    const std::string plus = "UI_TopSide/UI_LivesInfo/imgAdd";
    EXPECT_FALSE(IsVisible(plus)) << "full lives";
    Tap("UI_TopSide/UI_LivesInfo");
    Wait(0.5);
    EXPECT_FALSE(IsOpen("UI_Popup_LivesRefill"));

    Set("CurrencyPrefs.Lives", 4);
    Wait(0.1);
    EXPECT_TRUE(IsVisible(plus));
    Tap("UI_TopSide/UI_LivesInfo");
    WaitForScreen("UI_Popup_LivesRefill");
    for (const Json& node : Widgets()) {
        const std::string path = node["path"];
        EXPECT_FALSE(path.starts_with("@UI_Root/UI_Popup_LivesRefill") && path.ends_with("/imgAdd"))
            << "the refill's own counter has none";
    }
    Tap("UI_Popup_LivesRefill/Popup/btnClose");
    WaitForScreenToClose("UI_Popup_LivesRefill");

    // The lives were set to 4 above, so it is the unlimited time and not a full counter that must
    // hide the plus now.
    Main::Lives().AddUnlimitedTime(30);
    Wait(0.1);
    EXPECT_FALSE(IsVisible(plus)) << "unlimited lives";
}

TEST_F(LobbyScenario, TheStageListFadesOutTheNextStagesAndDropsTheLabelOnlyAsItCloses) {
    StartInLobby(25);
    const int last = Main::Data().GetMaxStageIndex();
    // With the player two stages before the last, three plates are left: last - 2, last - 1 and
    // last. Each one stands 425 higher than the one before and is 0.2 less opaque.
    Set("PlayPrefs.Stage", last - 2);
    auto* popup = Main::UI().OpenPopup<UI_Popup_StageList>();
    popup->Set();
    popup->Set(); // a second fill replaces the first
    Wait(1);
    Node& plates = popup->GetNode().Need("StageInfoParent");
    ASSERT_EQ(plates.Children().size(), 3u) << "only stages that have a file get a plate";
    const std::array heights{-250.0f, 175.0f, 600.0f};
    const std::array opacities{1.0f, 0.8f, 0.6f};
    for (size_t i = 0; i < 3; ++i) {
        Node& plate = *plates.Children()[i];
        EXPECT_FLOAT_EQ(plate.AnchoredPosition().y, heights[i]) << i;
        EXPECT_FLOAT_EQ(plate.Need("imgButton").Opacity(), opacities[i]) << i;
    }
    const Node& label = plates.Children()[0]->Need("txtStage");
    EXPECT_FLOAT_EQ(label.AnchoredPosition().y, 37.5f) << "the next stage keeps its label while the list is read";

    Tap("UI_Popup_StageList/Popup/btnClose");
    Wait(0.25);
    EXPECT_TRUE(IsOpen("UI_Popup_StageList")) << "the label falls first";
    WaitForScreenToClose("UI_Popup_StageList");

    // Past the last stage the list is empty, and the popup must still close although it has no
    // label to drop. The popup is opened anew because the earlier pointer belongs to one that has
    // closed.
    Set("PlayPrefs.Stage", last + 1);
    popup = Main::UI().OpenPopup<UI_Popup_StageList>();
    popup->Set();
    EXPECT_TRUE(popup->GetNode().Need("StageInfoParent").Children().empty());
    Wait(1);
    Tap("UI_Popup_StageList/Popup/btnClose");
    WaitForScreenToClose("UI_Popup_StageList");
}

TEST_F(LobbyScenario, TheStageListSaysEachStagesDifficultyOverItsNumber) {
    StartInLobby(25);
    auto* popup = Main::UI().OpenPopup<UI_Popup_StageList>();
    popup->Set();
    // The words are indexed by the numeric value of Difficulty, so their order must follow the
    // enum. A value beyond the third makes at() throw.
    constexpr std::array kWords{"Level", "Hard", "Very Hard"};
    std::set<Difficulty> seen;
    for (Node* plate : popup->GetNode().Need("StageInfoParent").Children()) {
        const std::string& label = plate->Need<UI_Text>("txtStage").Text();
        // The number follows the line break: "Hard\n27" gives 27. Without a line break, npos + 1
        // wraps to 0 and stoi throws on the leading word, so a malformed label cannot pass.
        const int stage = std::stoi(label.substr(label.find('\n') + 1));
        const Difficulty difficulty = Main::Data().GetStageData(stage)->Difficulty;
        seen.insert(difficulty);
        EXPECT_EQ(label, fmt::format("{}\n{}", kWords.at(static_cast<size_t>(difficulty)), stage));
    }
    // Without this check a list holding one difficulty would pass with two of the words untested.
    EXPECT_EQ(seen.size(), 3u) << "the shipped stages from 25 on hold every difficulty";
    popup->Close();
}

} // namespace
} // namespace wf
