// What a player does in the lobby, from a saved game and by pointer and keyboard alone.
#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "lobby/cross_promotion/cross_promotion_manager.h"
#include "lobby/develop/dev_mode_flags.h"
#include "save/prefs.h"
#include "save/records/meta_prefs.h"
#include "scenarios/lobby/lobby_scenario.h"
#include "ui/base/ui_text.h"
#include "ui/screens/ui_manager.h"
#include "ui/screens/ui_screen.h"

namespace wf {
namespace {

TEST_F(LobbyScenario, TheStartButtonPlaysTheNextStage) {
    StartInLobby(25);
    Tap("btnGameStart");
    WaitForScene("GameScene");
    EXPECT_EQ(State()["stage"]["Index"], 25);
}

TEST_F(LobbyScenario, WithoutLivesTheStartButtonOffersARefill) {
    StartInLobby(25, {.sets = {"CurrencyPrefs.Lives=0"}});
    Tap("btnGameStart");
    WaitForScreen("UI_Popup_LivesRefill");
    // Without this pause the check would pass even if the tap had begun a change of scene, since
    // the lobby would still be the current one.
    Wait(1);
    EXPECT_EQ(State()["scene"], "LobbyScene");
}

TEST_F(LobbyScenario, FeedingACountryToItsEndPaysItsRewardAndMovesOn) {
    // Japan takes 100 fish and pays 100 coins, so 150 fish finish it and leave 50. The rest must
    // not flow on into Korea while the button is still held.
    StartInLobby(25, {.sets = {"MetaPrefs.MetaCurrency=150"}});
    const int coins = Coins();
    Tap("btnTabJourney");
    CloseJourneyInfo();
    EXPECT_EQ(Text("txtCountry"), "Japan");

    Hold("btnFeed", 5);
    WaitForScreen("UI_Panel_MettaReward");
    // The guide is still due, for fish are left: the journey's page opens again over the reward.
    CloseJourneyInfo();
    EXPECT_EQ(Get("MetaPrefs.MetaCurrency"), 50);
    Wait(1.5);
    Tap("UI_Panel_MettaReward/Background");
    WaitForScreenToClose("UI_Panel_MettaReward");
    // The balance is compared with the one read before feeding, and only once the reward page has
    // closed, so a reward paid both on arrival and on closing would show as 200 and fail.
    EXPECT_EQ(Coins(), coins + 100);
    Wait(1);
    EXPECT_EQ(Text("txtCountry"), "Korea");
    // Countries are counted from 0: Japan is 0 and Korea, the one now shown, is 1.
    EXPECT_EQ(Get("MetaPrefs.OpenedIndex"), 1);
}

// Two visits are compared in one run. At stage 14 the journey is locked and the home tab works at
// once. At stage 25, with fish in hand, the home tab does nothing until they are fed.
TEST_F(LobbyScenario, TheJourneyHoldsThePlayerOnlyUntilItsFirstFishAreSpent) {
    StartInLobby(14);
    Tap("btnTabJourney");
    Wait(0.5);
    EXPECT_TRUE(IsVisible("UI_LobbyPanel_Journey/UI_UnlockBox"));
    Tap("btnTabHome");
    Wait(0.5);
    EXPECT_TRUE(IsVisible("btnGameStart")) << "a locked journey holds nobody";

    // The stage is raised under a running lobby, so opening the tab again has to notice the unlock
    // by itself, with no reload of the scene.
    Set("PlayPrefs.Stage", 25);
    // Three fish are few enough for the one-second hold below to spend them all, and too few to
    // finish a country, so no reward page gets in the way.
    Set("MetaPrefs.MetaCurrency", 3);
    Tap("btnTabJourney");
    CloseJourneyInfo();
    Tap("btnTabHome");
    Wait(0.5);
    // The tap on the home tab was refused: its start button is still out of sight because there
    // are fish left to feed.
    EXPECT_FALSE(IsVisible("btnGameStart"));
    Hold("btnFeed", 1);
    EXPECT_EQ(Get("MetaPrefs.MetaCurrency"), 0);
    // Spending the last fish marks the guide as shown, and with that the next tap on the home tab
    // goes through.
    EXPECT_EQ(Get("MetaPrefs.ShownMetaGuide"), true);
    Tap("btnTabHome");
    Wait(0.5);
    EXPECT_TRUE(IsVisible("btnGameStart"));
}

// The same lobby is looked at on both sides of the unlock, since the header has to be swapped when
// the tab is opened again and not just chosen when the lobby is built.
TEST_F(LobbyScenario, ALockedJourneyHasItsTitleBarAndAnOpenOneHasTheCountrys) {
    StartInLobby(14, {.lang = "ko"});
    Tap("btnTabJourney");
    Wait(0.5);
    EXPECT_TRUE(IsVisible("LockedHeader"));
    EXPECT_EQ(Text("LockedHeader"), "여행");
    Tap("btnTabHome");
    Set("PlayPrefs.Stage", 25);
    Tap("btnTabJourney");
    CloseJourneyInfo();
    EXPECT_FALSE(IsVisible("LockedHeader"));
    EXPECT_TRUE(IsVisible("txtCountry"));
}

TEST_F(LobbyScenario, ThePlayerRenamesThemselvesInKoreanAndDressesUp) {
    StartInLobby(25, {.lang = "ko"});
    Tap("UI_ProfileInfo");
    WaitForScreen("UI_Panel_ProfileSelector");
    Tap("btnEditInputField");
    Do("key BackSpace");
    // The space and the exclamation mark are dropped from the name, so what is saved and what the
    // field shows are both the four syllables alone.
    Do("type 고양이 왕!");
    Do("key Return");
    EXPECT_EQ(Get("PlayPrefs.ProfileName"), "고양이왕");
    EXPECT_EQ(Text("InputFieldProfileName"), "고양이왕");
    Tap("btnEditInputField");
    // Thirty letters are cut to 24. The result holds nothing of the Korean name although no key
    // erased it, so typing after the edit button replaces the old text.
    Do("type " + std::string(30, 'a'));
    Do("key Return");
    EXPECT_EQ(Get("PlayPrefs.ProfileName"), std::string(24, 'a'));

    Tap("btnAvatarTab");
    Tap("[Btn] Avatar [Avatar_Sky]");
    Tap("btnFrameTab");
    Tap("[Btn] Frame [Frame_Pink]");
    EXPECT_EQ(Get("ProfilePrefs.ProfileAvatarType"), 5);
    EXPECT_EQ(Get("ProfilePrefs.ProfileFrameType"), 6);
    Tap("btnClose");
    WaitForScreenToClose("UI_Panel_ProfileSelector");
    // The whole tree is searched, and only after the picker has closed, so that the picker's own
    // avatar buttons cannot be the match: the lobby itself must be showing the new avatar.
    EXPECT_EQ(Do("ui")["nodes"].dump().find("\"sprite\":\"Avatar_Sky\"") != std::string::npos, true);
}

TEST_F(LobbyScenario, AFullLivesPillSaysSoInThePlayersLanguage) {
    StartInLobby(25, {.lang = "ja"});
    EXPECT_EQ(Text("txtTimer"), "満タン");
    // Four lives are fewer than full, so the pill has to drop the word. What replaces it is not
    // compared, because only the disappearance of the word matters here.
    Set("CurrencyPrefs.Lives", 4);
    Wait(1.5);
    EXPECT_NE(Text("txtTimer"), "満タン");
}

TEST_F(LobbyScenario, ALockedAvatarSaysHowItIsWonAndLeavesTheChoiceAlone) {
    StartInLobby(25);
    Tap("UI_ProfileInfo");
    WaitForScreen("UI_Panel_ProfileSelector");
    Tap("btnAvatarTab");
    // The drag carries the pointer up by 160, from 760 to 600, in small steps, which scrolls the
    // avatar list until the locked one can be tapped.
    for (const char* step : {"press 270 760", "move 270 700", "move 270 640", "move 270 600"})
        Do(step);
    // The pointer rests before it lifts, and the list then gets time to settle, because the tap
    // below needs the button to stay where it is found.
    Wait(0.3);
    Do("release");
    Wait(1.5);

    Tap("[Btn] Avatar [Avatar_TigerPack]");
    Wait(0.3);
    EXPECT_TRUE(IsVisible("UI_Message_Box/imgMessageBox"));
    // The avatar in use is still number 1: a tap on a locked one explains it without selecting it.
    EXPECT_EQ(Get("ProfilePrefs.ProfileAvatarType"), 1);
    // A second tap on the same avatar puts the message away again, so the button works as a switch
    // for its bubble.
    Tap("[Btn] Avatar [Avatar_TigerPack]");
    Wait(0.5);
    EXPECT_FALSE(IsVisible("UI_Message_Box/imgMessageBox"));
}

TEST_F(LobbyScenario, ProgressSavedToTheCloudIsTakenBackOntoALowerStage) {
    StartInLobby(30);
    // The cloud's answer has to be chosen before the save is tapped, as the save button's text
    // depends on it.
    Do("service cloud ok");
    Tap("btnSetting");
    WaitForScreen("UI_Popup_Settings");
    Tap("btnSave");
    Wait(2);
    EXPECT_EQ(Text("btnSave"), "Saved");

    Tap("UI_Popup_Settings/Popup/btnClose");
    Wait(1);
    Set("PlayPrefs.Stage", 22);
    // Leaving the home tab and coming back makes it show the lowered stage. The check for level 22
    // matters: without it, the level 30 at the end could be a label that had never changed.
    Tap("btnTabStore");
    Tap("btnTabHome");
    Wait(1);
    EXPECT_EQ(Text("txtGameStart"), "Level 22");

    RestoreFromTheSettings();
    EXPECT_EQ(Get("PlayPrefs.Stage"), 30);
    EXPECT_EQ(Text("btnRestore"), "Restored");
    Tap("UI_Popup_Settings/Popup/btnClose");
    Wait(1);
    EXPECT_EQ(Text("txtGameStart"), "Level 30"); // the home tab follows the restored progress
}

TEST_F(LobbyScenario, FiveStarsGoToTheStoresReviewSheetAndFewerToSupport) {
    StartInLobby(15);
    Tap("btnGameStart");
    WaitForScene("GameScene");
    CloseAllBut("");
    PlaySolution();
    WaitForScreen("UI_Popup_Review");
    Wait(1);
    // The popup opens with the words of the best rating before any star is touched.
    EXPECT_EQ(Text("btnApply"), "Good!");

    Tap("Star3");
    EXPECT_EQ(Text("btnApply"), "Sorry");
    // The result is dropped: the call is there so that the list read after the tap holds only what
    // that tap opened.
    Calls("links");
    Tap("btnApply");
    const std::vector<Json> links = Calls("links");
    // This has to be an assertion that stops the test, since the next line reads the first entry,
    // which an empty list does not have.
    ASSERT_THAT(links, testing::SizeIs(1));
    EXPECT_THAT(std::string(links[0]["args"]["url"]), testing::StartsWith("mailto:"));
    // Writing to support leaves the popup open, so the same popup can take the five-star try that
    // follows.
    EXPECT_TRUE(IsOpen("UI_Popup_Review"));

    Tap("Star5");
    EXPECT_EQ(Text("btnApply"), "Good!");
    Tap("btnApply");
    Wait(1);
    EXPECT_THAT(Calls("review"), testing::SizeIs(2));
    EXPECT_FALSE(IsOpen("UI_Popup_Review"));
    EXPECT_EQ(Get("PlayPrefs.IsAcceptedRating"), true);
}

TEST_F(LobbyScenario, TheSupportButtonWritesToSupport) {
    StartInLobby(25);
    Tap("btnSetting");
    WaitForScreen("UI_Popup_Settings");
    Calls("links");
    Tap("btnSupport");
    const std::vector<Json> links = Calls("links");
    ASSERT_THAT(links, testing::SizeIs(1));
    const std::string url = links[0]["args"]["url"];
    // The subject is percent-encoded: %5B and %5D are square brackets and %20 is a space, so it
    // begins with "[Game Support]" and then the game's name in brackets.
    EXPECT_THAT(url, testing::StartsWith("mailto:support@example.com?subject=%5BGame%20Support%5D%5BWhiskfall%5D"));
    // Decoded, this part of the body reads "Game Stage : 25" with a line break after it, where 25
    // is the stage the lobby was started at.
    EXPECT_THAT(url, testing::HasSubstr("Game%20Stage%20%3A%2025%0A"));
}

TEST_F(LobbyScenario, AnotherGameOpenedForAMinutePaysItsCoinsOnce) {
    StartAtStage(75);
    WaitForScene("LobbyScene");
    // It opens by itself, once a day, among the lobby's other greetings.
    CloseAllBut("UI_Popup_CrossPromotion");
    WaitForScreen("UI_Popup_CrossPromotion");
    const int coins = Coins();
    Calls("links");
    Tap("UI_CrossPromotionItem/btnGo");
    EXPECT_THAT(Calls("links"), testing::SizeIs(1));
    EXPECT_EQ(Text("UI_CrossPromotionItem/btnGo"), "Wait");

    // The limit is tried from both sides: 59 seconds leave the button at its waiting word, and 2
    // more make 61, past the minute. After each step the focus goes away and returns, as it does
    // when a player comes back from the other game.
    Do("clock 59");
    Do("focus off");
    Do("focus on");
    EXPECT_EQ(Text("UI_CrossPromotionItem/btnGo"), "Wait");
    Do("clock 2");
    Do("focus off");
    Do("focus on");
    Wait(0.1);
    EXPECT_EQ(Text("UI_CrossPromotionItem/btnGo"), "CLAIM") << "the return from the other game refreshes the list";
    // Closing the popup and opening it again from the lobby shows that a reward left unclaimed is
    // still there to be claimed.
    Tap("UI_Popup_CrossPromotion/Popup/btnClose");
    WaitForScreenToClose("UI_Popup_CrossPromotion");
    CloseAllBut("");
    Tap("btnCrossPromotion");
    WaitForScreen("UI_Popup_CrossPromotion");
    EXPECT_EQ(Text("UI_CrossPromotionItem/btnGo"), "CLAIM");
    // The two taps come with no wait between them, so the second arrives while the first may still
    // be paying. The coins must rise by 150 and not by 300.
    Tap("UI_CrossPromotionItem/btnGo");
    Tap("UI_CrossPromotionItem/btnGo");
    Wait(2);
    EXPECT_EQ(Coins(), coins + 150);
    EXPECT_EQ(Text("UI_CrossPromotionItem/btnGo"), "Claimed");
}

TEST_F(LobbyScenario, TheHomeTabsRedDotGoesOutAsTheLastGamePays) {
    // Two of the three games are already claimed, so the one claimed below is the last and nothing
    // is left for the dot to point at. The raw string keeps the quotes of the JSON as they are.
    StartInLobby(75, {.sets = {R"(CrossPromotionPrefs._claimedStatus={"bubble_paws": true, "meow_merge": true})"}});
    ASSERT_TRUE(IsVisible("btnCrossPromotion/imgRedDot"));
    Tap("btnCrossPromotion");
    WaitForScreen("UI_Popup_CrossPromotion");
    Tap("UI_CrossPromotionItem/btnGo");
    Do("clock 61");
    Do("focus off");
    Do("focus on");
    Wait(0.1);
    Tap("UI_CrossPromotionItem/btnGo");
    Tap("UI_Popup_CrossPromotion/Popup/btnClose");
    WaitForScreenToClose("UI_Popup_CrossPromotion");
    EXPECT_FALSE(IsVisible("btnCrossPromotion/imgRedDot")) << "without a tab switch in between";
}

class PromotionWords : public LobbyScenario, public testing::WithParamInterface<std::string> {};

TEST_P(PromotionWords, EveryStateOfAGameIsSaidAtFullSizeOnItsButton) {
    StartInLobby(75, {.lang = GetParam()});
    // The labels are gathered anew at each call instead of being kept, because a refresh of the
    // list may replace them. The last open screen is the one searched, so the popup must be on
    // top.
    const auto buttonWords = [this] {
        std::vector<const Label*> words;
        for (UI_Text* text : Main::UI().OpenScreens().back()->GetNode().FindAll<UI_Text>()) {
            if (text->GetNode().Name() == "txtButton")
                words.push_back(&text->GetLabel());
        }
        return words;
    };
    // A label that had to shrink to fit is laid out at a smaller size than its format asks for, so
    // equal sizes mean that the word fits as it is.
    const auto expectFullSize = [&] {
        for (const Label* word : buttonWords())
            EXPECT_EQ(word->GetLayout().size, word->format.size) << word->Text();
    };
    Do("open UI_Popup_CrossPromotion");
    Wait(1.5);
    // Three are asserted first, since a loop over no labels at all would pass every size check.
    ASSERT_THAT(buttonWords(), testing::SizeIs(3));
    expectFullSize();

    // One game claimed, one to claim, one waiting.
    CrossPromotionManager& promotion = Main::CrossPromotion();
    const std::vector<PromotionData>& games = promotion.Config()->List;
    // The order makes the three states. Games 0 and 1 start before the clock moves 61 seconds and
    // are both due; game 0 is then claimed. Game 2 starts after the jump, so none of its minute
    // has passed.
    promotion.StartTimer(games[0].id);
    promotion.StartTimer(games[1].id);
    Do("clock 61");
    ASSERT_TRUE(promotion.ClaimReward(games[0].id, games[0].reward, {}));
    promotion.StartTimer(games[2].id);
    Do("focus off");
    Do("focus on");
    Wait(0.1);
    std::vector<std::string> said;
    for (const Label* word : buttonWords())
        said.push_back(word->Text());
    // The words are compared in order, so the buttons must also stand in the order of the
    // configured list.
    EXPECT_THAT(said,
                testing::ElementsAre(Main::Locale().Get("General", "Claimed"), Main::Locale().Get("General", "CLAIM"),
                                     Main::Locale().Get("General", "Wait")));
    expectFullSize();
}

INSTANTIATE_TEST_SUITE_P(LobbyScenario, PromotionWords, testing::Values("en", "ko", "ja"));

TEST_F(LobbyScenario, TwentyTapsAndTheCodeOpenTheCheatPanel) {
    StartInLobby(25);
    Tap("btnGameStart");
    WaitForScene("GameScene");
    // The taps on this button only bring up the code box. The panel stays hidden until the right
    // code is entered.
    for (int tap = 0; tap < 20; ++tap)
        Tap("btnOpenDev");
    WaitForWidget("PassPassPassFass");
    EXPECT_FALSE(IsVisible("UI_Develop/Panel"));
    Tap("InputPassword");
    Do("type 1234567");
    Do("key Return");
    // A wrong code opens nothing, and it leaves the box in place for another try.
    EXPECT_FALSE(IsVisible("UI_Develop/Panel"));
    Tap("InputPassword");
    Do("type 5867390");
    Do("key Return");
    EXPECT_TRUE(IsVisible("UI_Develop/Panel"));
    EXPECT_TRUE(DevModeFlags::SimpleDevelopOpen);

    // The panel must also work on the stage being played: this button completes it without a move.
    Tap("btnClear");
    WaitForScreen("UI_Panel_StageCompleted");
}

// The settings cover the guide that is on screen, or take it over when it is theirs: the offer wall's, at 19, and the
// cloud's, after which the offer wall's is next, at 20.
class GuideUnderTheSettings : public LobbyScenario, public testing::WithParamInterface<int> {};

TEST_P(GuideUnderTheSettings, IsTheOfferWallsOnceTheyClose) {
    StartInLobby(GetParam());
    Tap("btnSetting");
    WaitForScreen("UI_Popup_Settings");
    Wait(1);
    Tap("UI_Popup_Settings/Popup/btnClose");
    WaitForScreenToClose("UI_Popup_Settings");
    EXPECT_EQ(Text("UI_LobbyDim/Hint"), Main::Locale().Get("Lobby", "GuideOfferWall"));
}

INSTANTIATE_TEST_SUITE_P(LobbyScenario, GuideUnderTheSettings, testing::Values(19, 20));

TEST_F(LobbyScenario, TheFirstFishBringTheJourneysGuideToTheVeryNextLobby) {
    StartInLobby(17);
    EXPECT_FALSE(IsVisible("UI_LobbyDim/Hint")) << "the journey is open, but there is nothing to feed yet";
    Tap("btnGameStart");
    WaitForScene("GameScene");
    CloseAllBut("");
    PlaySolution();
    WaitForWidget("btnContinue");
    Tap("btnContinue");
    WaitForScene("LobbyScene");
    Wait(1);
    EXPECT_EQ(Get("PlayPrefs.Stage"), 18);
    // Winning stage 17 moves the save to 18 and brings the first 20 fish, which is the condition
    // the guide was waiting for.
    EXPECT_EQ(Get("MetaPrefs.MetaCurrency"), 20);
    EXPECT_TRUE(IsVisible("UI_LobbyDim/Hint"));
}

TEST_F(LobbyScenario, BeforeTheFirstMoveTheStagesSettingsGoStraightHome) {
    StartInLobby(13);
    Tap("btnGameStart");
    WaitForScene("GameScene");
    // Whatever opened over the stage is closed first, so that the pause button can be reached. No
    // piece is moved before the home button is tapped.
    CloseAllBut("");
    Tap("btnPause");
    WaitForScreen("UI_Panel_Settings");
    Tap("btnHome");
    WaitForScene("LobbyScene");
    EXPECT_FALSE(IsOpen("UI_Popup_LeaveGame"));
}

} // namespace
} // namespace wf
