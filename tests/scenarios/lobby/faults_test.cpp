// The lobby's answers to what could go wrong: a country finished out of sight, a game left on the reward page, fish
// that no country can take, a settings popup closed while the cloud was busy, a cloud copy that never arrived, a stage
// that has no file.
#include "core/data/data_manager.h"
#include "core/main.h"
#include "drive/inspection.h"
#include "lobby/develop/dev_mode_flags.h"
#include "lobby/develop/ui_develop.h"
#include "lobby/journey/meta_config.h"
#include "lobby/lobby_art.h"
#include "lobby/root/ui_lobby_scene.h"
#include "save/account/account_manager.h"
#include "save/prefs.h"
#include "save/records/meta_prefs.h"
#include "scenarios/lobby/lobby_scenario.h"
#include "ui/screens/ui_manager.h"

namespace wf {
namespace {

/// Japan, one fish short of its 100, which pays 100 coins.
class OneFishShort : public LobbyScenario {
protected:
    // The game must be running before its prefs can be changed, and the progress must be in place
    // before the journey opens, so that the page shows 99 of 100. Ten fish are in hand, so one
    // finishes Japan and nine are left. The coins are read before any feeding and serve as the
    // base for each check of the reward.
    void SetUp() override {
        StartInLobby(25, {.sets = {"MetaPrefs.MetaCurrency=10"}});
        Prefs::Get<MetaPrefs>().AddProgress(0, 99);
        _coins = Coins();
        OpenJourney();
    }
    int _coins = 0;
};

TEST_F(OneFishShort, AFishLandedByTheSlideStillPaysTheCountryOnce) {
    // The hold is just long enough to send a fish off, and the next tap slides the country away
    // before it lands. The fish must still count, 99 + 1 = 100, and pay the 100 coins without
    // opening a reward page over a country that is out of sight.
    Hold("btnFeed", 0.05);
    Tap("btnNext");
    Wait(2);
    EXPECT_EQ(Prefs::Get<MetaPrefs>().GetProgress(0), 100);
    EXPECT_FALSE(IsOpen("UI_Panel_MettaReward"));
    EXPECT_EQ(Coins(), _coins + 100);
    EXPECT_EQ(Text("txtCountry"), "Korea");

    // Back and forth again: the country is not paid twice.
    Tap("btnPrev");
    Wait(1);
    Tap("btnNext");
    Wait(1);
    EXPECT_EQ(Coins(), _coins + 100);
}

TEST_F(OneFishShort, TheCatAtItsLargestFillsTheSceneClearOfTheButtonsAndTheHeader) {
    std::map<std::string, Json> rects;
    const Json ui = Do("ui");
    // Nodes are found by the end of their path, so the test does not depend on what they are
    // nested in. The leading slash keeps a longer name with the same ending from matching, and is
    // cut off for the key.
    for (const Json& node : ui["nodes"])
        for (const std::string_view name : {"/MetaCat", "/btnFeed", "/MetaInfo", "/btnNext", "/UI_SeasonBox"})
            if (node["path"].get<std::string>().ends_with(name))
                rects[std::string(name.substr(1))] = node["rect"];
    // Each name must have been found before the map is read: indexing it with a missing one would
    // insert a null value, and reading a number from that fails.
    ASSERT_EQ(rects.size(), 5u);
    // A rectangle is written as left, top, width and height, with y growing downwards. The right
    // edge is therefore the first plus the third number, and the bottom the second plus the
    // fourth.
    const auto right = [](const Json& r) { return r[0].get<float>() + r[2].get<float>(); };
    const auto bottom = [](const Json& r) { return r[1].get<float>() + r[3].get<float>(); };
    const Json& cat = rects["MetaCat"];
    // The cat is at its largest because the country is one fish short of its end. More than 270 of
    // the 540 width is asked for, while the checks below keep it clear on all four sides.
    EXPECT_GT(cat[2].get<float>(), 540 / 2) << "the cat fills the scene";
    EXPECT_LT(bottom(cat), rects["btnFeed"][1].get<float>()) << "it stands above the feed button";
    EXPECT_LT(right(cat), rects["btnNext"][0].get<float>());
    EXPECT_GT(cat[0].get<float>(), right(rects["UI_SeasonBox"]));
    EXPECT_GT(cat[1].get<float>(), bottom(rects["MetaInfo"]));
}

TEST_F(LobbyScenario, TheSelectedTabsFrameKeepsItsRimAtEitherEndOfTheBar) {
    StartInLobby(25);
    // The store and card tabs sit at the two ends of the bar, where a frame wider than its tab
    // would be cut off by the edge of the screen.
    for (const std::string_view tab : {"btnTabStore", "btnTabCard"}) {
        Tap(tab);
        Wait(0.5);
        const Json ui = Do("ui");
        for (const Json& node : ui["nodes"]) {
            if (!node["path"].get<std::string>().ends_with("/imgSelect"))
                continue;
            const Json& rect = node["rect"];
            // At least 4 units stay free on each side: the frame starts at 4 or later and ends at
            // 536 or earlier on a screen 540 wide.
            EXPECT_GE(rect[0].get<float>(), 4) << tab;
            EXPECT_LE(rect[0].get<float>() + rect[2].get<float>(), 540 - 4) << tab;
        }
    }
}

class ProfileAtHeight : public LobbyScenario, public testing::WithParamInterface<int> {};

TEST_P(ProfileAtHeight, ItsLevelRosetteClearsTheNameAndItsPickerGrowsWithTheScreen) {
    const int height = GetParam();
    StartInLobby(25, {.size = Vec2i(540, height)});
    Do("open UI_Panel_ProfileSelector");
    Wait(1.5);
    Tap("btnAvatarTab");
    Wait(0.5);
    std::map<std::string, Json> rects;
    const Json ui = Do("ui");
    for (const Json& node : ui["nodes"])
        for (const std::string_view name :
             {"ProfileSelector/Panel", "/LevelBadge", "/InputFieldProfileName", "/ScrollAvatarRoot"})
            if (node["path"].get<std::string>().ends_with(name))
                rects[std::string(name.substr(name.rfind('/') + 1))] = node["rect"];
    ASSERT_EQ(rects.size(), 4u);
    const auto bottom = [](const Json& r) { return r[1].get<float>() + r[3].get<float>(); };
    EXPECT_LT(rects["LevelBadge"][0].get<float>() + rects["LevelBadge"][2].get<float>(),
              rects["InputFieldProfileName"][0].get<float>());
    // The panel fills the screen but for a margin above and below, at every height.
    const Json& panel = rects["Panel"];
    // The margins are fixed while the height varies: the panel must reach down to 885 on a screen
    // of 960 and to 1125 on one of 1200.
    EXPECT_LE(panel[1].get<float>(), 75);
    EXPECT_GE(bottom(panel), height - 75);
    // The list of avatars has to end within 80 of the panel's bottom, so the height gained on a
    // tall screen goes to the list and not to empty space under it.
    EXPECT_GT(bottom(rects["ScrollAvatarRoot"]), bottom(panel) - 80) << "and the picker with it";
}

INSTANTIATE_TEST_SUITE_P(LobbyScenario, ProfileAtHeight, testing::Values(960, 1200));

TEST_F(LobbyScenario, TheLevelListsPlatesFillItsPopupFromTopToBottom) {
    StartInLobby(25);
    Tap("btnStageList");
    WaitForScreen("UI_Popup_StageList");
    Wait(1);
    std::vector<Json> plates;
    Json popup;
    const Json ui = Do("ui");
    for (const Json& node : ui["nodes"]) {
        const std::string path = node["path"];
        if (path.ends_with("UI_Popup_StageList/Popup"))
            popup = node["rect"];
        if (path.ends_with("/imgButton"))
            plates.push_back(node["rect"]);
    }
    // The value stays null if no popup was met in the loop, and the measurements below would then
    // have nothing to read.
    ASSERT_TRUE(popup.is_array());
    ASSERT_GE(plates.size(), 5u);
    const float top = popup[1].get<float>(), height = popup[3].get<float>();
    // The search for the highest plate starts from the popup's bottom edge, so with y growing
    // downwards each plate inside the popup can only bring it up.
    float highest = top + height;
    for (const Json& plate : plates) {
        EXPECT_GT(plate[3].get<float>(), 60) << "a plate is a button a finger can read";
        highest = std::min(highest, plate[1].get<float>());
    }
    // The highest plate must begin within the top fifth: in a popup 800 high, less than 160 below
    // its top edge.
    EXPECT_LT(highest, top + height / 5) << "the column reaches the top of the popup";
}

TEST_F(LobbyScenario, TheJourneysCatGrowsUpFromWhereItStands) {
    // Ninety-nine fish bring Japan as close to its end as it gets without finishing it, so the cat
    // reaches its largest size and no reward page covers it.
    StartInLobby(25, {.sets = {"MetaPrefs.MetaCurrency=99"}});
    OpenJourney();
    // The rectangle is returned as a copy, which matters because the tree it is read from ends
    // with the call. A missing cat gives a null value, which the assertion below catches.
    const auto catRect = [this] {
        const Json ui = Do("ui");
        for (const Json& node : ui["nodes"])
            if (node["path"].get<std::string>().ends_with("/MetaCat"))
                return node["rect"];
        return Json();
    };
    const Json kitten = catRect();
    ASSERT_TRUE(kitten.is_array());
    Hold("btnFeed", 4);
    Wait(1);
    // This makes sure that all the fish were eaten within the hold; otherwise the sizes would be
    // compared halfway through the growth.
    ASSERT_EQ(Prefs::Get<MetaPrefs>().GetProgress(0), 99);
    const Json cat = catRect();
    EXPECT_GT(cat[3].get<float>(), 4 * kitten[3].get<float>());
    // The bottom edges, top plus height, may differ by 1 at most. A cat scaled about its middle
    // would sink below the ground by half of what it gained.
    EXPECT_NEAR(cat[1].get<float>() + cat[3].get<float>(), kitten[1].get<float>() + kitten[3].get<float>(), 1)
        << "its feet stay on the ground";
}

TEST_F(OneFishShort, TheSeasonBoxTellsItsRewardsBelowItAndLeavesTheCountrysNameInSight) {
    Tap("UI_SeasonBox");
    Wait(0.5);
    std::map<std::string, Json> rects;
    const Json ui = Do("ui");
    for (const Json& node : ui["nodes"])
        for (const std::string_view name : {"/MetaInfo", "/UI_SeasonBox", "/imgMessageBox"})
            if (node["path"].get<std::string>().ends_with(name))
                rects[std::string(name.substr(1))] = node["rect"];
    // The third rectangle is the bubble, so the count also proves that the tap opened it.
    ASSERT_EQ(rects.size(), 3u) << "the box opens its bubble";
    const auto bottom = [](const Json& r) { return r[1].get<float>() + r[3].get<float>(); };
    // The bubble's top edge must lie at or below the bottom of both the box and the country's
    // header, so it covers neither.
    EXPECT_GE(rects["imgMessageBox"][1].get<float>(), bottom(rects["UI_SeasonBox"]));
    EXPECT_GE(rects["imgMessageBox"][1].get<float>(), bottom(rects["MetaInfo"]));
}

TEST_F(OneFishShort, APressDuringASlideIsIgnored) {
    Tap("btnNext");
    // The second tap lands while the first one's slide is still running. If it were queued or
    // obeyed, the index would end at 2 and not at 1.
    Tap("btnNext");
    Wait(1);
    EXPECT_EQ(Get("MetaPrefs.OpenedIndex"), 1);
    EXPECT_EQ(Text("txtCountry"), "Korea");
}

TEST_F(OneFishShort, LeavingTheGameOnTheRewardPagePaysItFirstAndOnce) {
    Hold("btnFeed", 0.7);
    WaitForScreen("UI_Panel_MettaReward");
    Wait(1.5);
    // Losing the focus while the reward page is open must pay at once, since the player may not
    // come back. Closing the page afterwards must find the reward already paid: the total stays at
    // 100 more and does not become 200.
    Do("focus off");
    EXPECT_EQ(Coins(), _coins + 100);
    Do("focus on");
    Tap("UI_Panel_MettaReward/Background");
    WaitForScreenToClose("UI_Panel_MettaReward");
    Wait(1);
    EXPECT_EQ(Coins(), _coins + 100);
}

TEST_F(LobbyScenario, ACountryWithoutRewardsStillGetsAPageThatCloses) {
    StartInLobby(25, {.sets = {"MetaPrefs.MetaCurrency=5", "MetaPrefs.OpenedIndex=12"}});
    // One more country beyond the teaser makes the teaser one that can be fed; it has no rewards.
    MetaConfigSO& config = *MetaConfigSO::Loaded();
    MetaInfo beyond = *config.Get(12);
    beyond.Index = 13;
    // The loaded configuration itself is changed, and before the journey opens, so that the page
    // is built with the extra country in it.
    config.Infos.push_back(beyond);
    MetaPrefs& journey = Prefs::Get<MetaPrefs>();
    journey.AddProgress(11, 1000);
    // The country is left one fish short, so the brief hold below is enough to finish it with the
    // five fish in hand.
    journey.AddProgress(12, config.Get(12)->GetMax() - 1);
    const int coins = Coins();
    OpenJourney();

    Hold("btnFeed", 0.7);
    WaitForScreen("UI_Panel_MettaReward");
    Wait(1.5);
    Tap("UI_Panel_MettaReward/Background");
    WaitForScreenToClose("UI_Panel_MettaReward");
    // With no rewards to give, the page still opens and closes on a tap, and the coins stay as
    // they were.
    EXPECT_EQ(Coins(), coins);
}

TEST_F(LobbyScenario, SettingsClosedWhileTheCloudIsBusyComeBackReady) {
    StartInLobby(25);
    // The cloud never answers, so the save is certain to be still under way when the popup is
    // closed.
    Do("service cloud never");
    Tap("btnSetting");
    WaitForScreen("UI_Popup_Settings");
    Tap("btnSave");
    Wait(0.5);
    // The busy sign must have been seen here, or its absence after reopening would prove nothing.
    ASSERT_TRUE(IsVisible("LoadingSave"));
    Tap("UI_Popup_Settings/Popup/btnClose");
    WaitForScreenToClose("UI_Popup_Settings");

    Tap("btnSetting");
    WaitForScreen("UI_Popup_Settings");
    EXPECT_FALSE(IsVisible("LoadingSave"));
    EXPECT_EQ(Text("btnSave"), "Save");
}

TEST_F(LobbyScenario, ACloudSaveButtonSaysWhatItsLastTryDid) {
    StartInLobby(30);
    Tap("btnSetting");
    WaitForScreen("UI_Popup_Settings");
    // One try from start to end: the cloud's answer is set, the button is tapped, and both its
    // word and its picture are compared, because a failed try changes the picture but goes back to
    // the plain word.
    const auto saveOnce = [this](std::string_view service, std::string_view word, std::string_view sprite) {
        Do(fmt::format("service cloud {}", service));
        Tap("btnSave");
        Wait(2);
        EXPECT_EQ(Text("btnSave"), word) << service;
        EXPECT_EQ(FindWidget("btnSave")->sprite, sprite) << service;
    };
    saveOnce("ok", "Saved", LobbyArt::kCloudButton);
    saveOnce("fail", "Save", LobbyArt::kFailedCloudButton);
    // A good try after a failed one has to clear the failed look, which is why the first case is
    // repeated last.
    saveOnce("ok", "Saved", LobbyArt::kCloudButton);
}

TEST_F(LobbyScenario, ARestoreIsReportedOnlyWhenTheCloudsCopyIsTaken) {
    StartInLobby(30);
    SaveToTheCloud();

    // Taken, though it could not be sent up again: restored.
    Set("PlayPrefs.Stage", 22);
    // The task is kept while the test plays the player's part: the load waits for the notice to be
    // confirmed, and its result is read only after the wait that follows.
    const Task<bool> taken = Main::Account().ProcessLoad();
    WaitForWidget("AccountAlert/Notice/Buttons/btnConfirm");
    // The cloud starts to fail only once the notice is up, when its copy has already been found.
    // The failure can then only hit what comes after the confirmation.
    Do("service cloud fail");
    Tap("AccountAlert/Notice/Buttons/btnConfirm");
    Wait(2);
    EXPECT_TRUE(taken.Result());
    EXPECT_EQ(Get("PlayPrefs.Stage"), 30);
    TakeProblems();

    // Lost on the way: not restored, and the player keeps what they had.
    Do("service cloud ok");
    Set("PlayPrefs.Stage", 22);
    const Task<bool> lost = Main::Account().ProcessLoad();
    WaitForWidget("AccountAlert/Notice/Buttons/btnConfirm");
    // The copy is removed between the notice and the confirmation, so the player agrees to a
    // restore that has nothing left to take. Stage 22 must survive it.
    Main::Account().SetCloudData(std::nullopt);
    Tap("AccountAlert/Notice/Buttons/btnConfirm");
    Wait(2);
    EXPECT_FALSE(lost.Result());
    EXPECT_EQ(Get("PlayPrefs.Stage"), 22);
    TakeProblems();
}

TEST_F(LobbyScenario, ProgressTakenBackFromTheCloudBringsBackTheIconsOfItsStage) {
    StartInLobby(30);
    SaveToTheCloud();
    // A lobby of an earlier stage, before the no-ads offer is made.
    Set("PlayPrefs.Stage", 22);
    // Changing the saved stage alone is not relied on to update the icons, so they are validated
    // by hand here. After the restore nobody makes this call, and the icon must come back by
    // itself.
    UI_LobbyScene::Current()->IconViewValidate();
    // The icon must be gone first, or finding it at the end would not show that the restore
    // brought it back.
    ASSERT_FALSE(IsVisible("UI_PurchaseNoAdsIcon"));

    RestoreFromTheSettings();
    Tap("UI_Popup_Settings/Popup/btnClose");
    Wait(1);
    EXPECT_TRUE(IsVisible("UI_PurchaseNoAdsIcon"));
}

TEST_F(LobbyScenario, TheCheatPanelKeepsToStagesThatHaveAFile) {
    StartInLobby(25);
    const int lastStage = Main::Data().GetMaxStageIndex();
    // The flag is what a correct code leaves set, so setting it here opens the panel without the
    // taps and the code.
    DevModeFlags::SimpleDevelopOpen = true;
    // In the lobby no stage is on the board: the panel starts from the saved one.
    UI_Develop* panel = Main::UI().CreateComponent<UI_Develop>();
    panel->Set(true);
    Wait(0.2);
    EXPECT_EQ(Text("InputStage"), "25");

    // Text that is no number, a stage below the first and one beyond the last each leave 25 in
    // place; 31 has a file and is taken. The first pair is spelled out so that the type of the
    // list can be deduced from it.
    for (const auto& [typed, stage] : {std::pair("abc", 25), {"0", 25}, {"99999", 25}, {"31", 31}}) {
        Tap("InputStage");
        Do(fmt::format("type {}", typed));
        Do("key Return");
        EXPECT_EQ(Get("PlayPrefs.Stage"), stage) << typed;
    }
    // Both ends are tried with the step buttons: next on the last stage and previous on the first
    // change nothing.
    Set("PlayPrefs.Stage", lastStage);
    Tap("Cheats/btnNext");
    EXPECT_EQ(Get("PlayPrefs.Stage"), lastStage);
    Set("PlayPrefs.Stage", 1);
    Tap("Cheats/btnPrev");
    EXPECT_EQ(Get("PlayPrefs.Stage"), 1);

    // A second auto button only stops the first.
    Tap("btnAutoNext");
    Wait(0.35);
    Tap("btnAutoPrev");
    const Json reached = Get("PlayPrefs.Stage");
    // The run starts at stage 1 and must have passed 2 within 0.35 seconds, so it took at least
    // two steps. A second later the number is the same, which shows that the other button neither
    // let it go on nor started one of its own.
    EXPECT_GT(reached, 2);
    Wait(1);
    EXPECT_EQ(Get("PlayPrefs.Stage"), reached);
}

TEST_F(LobbyScenario, FishThatNoCountryCanTakeDoNotKeepThePlayerOnTheJourney) {
    StartInLobby(25, {.sets = {"MetaPrefs.MetaCurrency=50"}});
    MetaConfigSO& journey = *MetaConfigSO::Loaded();
    // Each country but the last, the teaser, is filled to its maximum, so the 50 fish have nowhere
    // to go. Waiting for them to be spent would hold the player here for good.
    for (int index = 0; index < journey.Count() - 1; ++index)
        Prefs::Get<MetaPrefs>().AddProgress(index, journey.Get(index)->Max);
    Tap("btnTabJourney");
    CloseJourneyInfo();
    Tap("btnTabHome");
    Wait(0.5);
    EXPECT_TRUE(IsVisible("btnGameStart"));
    // The guide counts as shown although no fish was fed, so it does not hold the player again on
    // a later visit.
    EXPECT_EQ(Get("MetaPrefs.ShownMetaGuide"), true);
}

/// The side bars' icons stand clear above the room's boxed cat and the buttons under it, and of one another, and none
/// shrinks past a third of its size (the button under the bar is as large as an icon at rest).
void ExpectSideBarsClear(const Json& widgets, size_t crowd) {
    std::vector<std::pair<std::string, Rect>> icons;
    Rect floor, stageList;
    for (const Json& node : widgets) {
        const std::string path = node["path"];
        const Json& r = node["rect"];
        // The left, top, width and height of the node become two corners, the form in which
        // overlaps are tested below.
        const Rect rect = {{r[0].get<float>(), r[1].get<float>()},
                           {r[0].get<float>() + r[2].get<float>(), r[1].get<float>() + r[3].get<float>()}};
        if (path.ends_with("/SideBarFloor"))
            floor = rect;
        if (path.ends_with("/btnStageList"))
            stageList = rect;
        for (const std::string_view bar : {"/UI_LeftSide/", "/UI_RightSide/"}) {
            const size_t at = path.find(bar);
            // Only direct children of a bar count as icons. A path such as "/UI_LeftSide/A" is
            // taken and "/UI_LeftSide/A/B" is not, since a part drawn inside its icon would be
            // reported as overlapping it.
            if (at != path.npos && path.find('/', at + bar.size()) == path.npos)
                icons.emplace_back(path, rect);
        }
    }
    // A minimum number of icons is demanded first, because a bar with few icons would pass the
    // checks without ever having to shrink. A failed assertion leaves this helper at once, before
    // the rectangles are compared.
    ASSERT_GE(icons.size(), crowd) << "a crowded lobby";
    // A rectangle that is still empty means that its node was not found, and comparing against it
    // would say nothing about the layout.
    ASSERT_FALSE(floor.IsEmpty());
    ASSERT_FALSE(stageList.IsEmpty());
    EXPECT_LE(floor.min.y, stageList.min.y) << "the floor covers the buttons under the bars";
    for (size_t i = 0; i < icons.size(); ++i) {
        EXPECT_LE(icons[i].second.max.y, floor.min.y) << icons[i].first;
        EXPECT_GE(icons[i].second.Width(), stageList.Width() / 3) << icons[i].first;
        // Starting from the next icon compares each pair once and never an icon with itself. Icons
        // of both bars are in the list, so one bar reaching into the other is caught as well.
        for (size_t j = i + 1; j < icons.size(); ++j)
            EXPECT_TRUE(icons[i].second.Intersection(icons[j].second).IsEmpty())
                << icons[i].first << " and " << icons[j].first;
    }
}

// On a Thursday far into the game nearly every event runs at once: the side bars shrink until their icons stand clear
// of what is below them.
TEST_F(LobbyScenario, ACrowdedSideBarStaysClearOfTheButtonsBelowIt) {
    // The clock is set to a fixed moment, so which events run does not depend on the day the test
    // is run.
    StartInLobby(85, {.now = "2026-12-31T10:00:00Z"});
    Wait(2);
    ExpectSideBarsClear(Widgets(), 9);
}

// At stage 60 the sky castle and the smelt festival have joined the left bar, which would otherwise reach down over
// the boxed cat in the room's corner.
TEST_F(LobbyScenario, TheLeftSideBarAtStageSixtyStaysClearOfTheRoomsBoxedCat) {
    StartInLobby(60);
    Tap("btnTabHome");
    Wait(2);
    ExpectSideBarsClear(Widgets(), 9);
}

} // namespace
} // namespace wf
