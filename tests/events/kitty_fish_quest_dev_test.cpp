// The kitty fish quest's developer panel, opened from the quest's page once the developer code has been given.
#include "core/def.h"
#include "core/main.h"
#include "events/progression/kitty_fish_quest/kitty_fish_quest_manager.h"
#include "lobby/develop/dev_mode_flags.h"
#include "save/prefs.h"
#include "save/records/guide_prefs.h"
#include "scenarios/lobby/lobby_scenario.h"

namespace wf {
namespace {

TEST_F(LobbyScenario, TheQuestsDeveloperPanelWaitsForTheCodeAndDoesWhatItsButtonsSay) {
    // A Thursday, inside the quest's days, with the quest under way.
    StartInLobby(40, {.now = "2026-12-31T09:00:00Z",
                      .sets = {"KittyFishQuestPrefs.State=2", "KittyFishQuestPrefs.LastStartTime=4000000000",
                               "KittyFishQuestPrefs.CurrentLevelProgress=2"}});
    // Fetches the record anew at each use, so no reference is held across the taps that change it.
    const auto quest = [] { return &Prefs::Get<KittyFishQuestPrefs>(); };
    Prefs::Get<GuidePrefs>().SetGuide(Def::GUIDE_NAME_KITTYFISHQUEST, true);
    Do("open UI_Panel_KittyFishQuest");
    Wait(1);
    EXPECT_FALSE(IsVisible("UI_Panel_KittyFishQuest/Panel/btnDev"));
    CloseAllBut("");

    // The page is opened afresh after the flag is set, and this time it has the button.
    DevModeFlags::SimpleDevelopOpen = true;
    Do("open UI_Panel_KittyFishQuest");
    Wait(1);
    Tap("UI_Panel_KittyFishQuest/Panel/btnDev");
    WaitForWidget("UI_DevKittyFishQuest/Panel");
    // The stage is saved counting from zero and shown counting from one. The progress of 2 comes
    // from the save prepared above.
    EXPECT_EQ(Text("UI_DevKittyFishQuest/Panel/txtState"),
              "State: Playing\nStage: 1 / 3\nProgress: 2 / 5\nCompleted: False");

    Tap("btnStage3");
    // The third stage has index 2. Choosing it sets the progress back to zero, and its goal is 10
    // clears instead of 5.
    EXPECT_EQ(quest()->CurrentStage.Value(), 2);
    EXPECT_EQ(Text("UI_DevKittyFishQuest/Panel/txtState"),
              "State: Playing\nStage: 3 / 3\nProgress: 0 / 10\nCompleted: False");
    Tap("btnMaxProgress");
    Tap("btnClear");
    EXPECT_EQ(quest()->State.Value(), KittyFishQuestState::MiniGame) << "the stage's last clear";
    // This button leaves the tile game for Playing and empties the progress, unlike the manager's
    // OnLevelFail, which changes nothing during the tile game.
    Tap("btnFail");
    EXPECT_EQ(quest()->State.Value(), KittyFishQuestState::Playing);
    EXPECT_EQ(quest()->CurrentLevelProgress.Value(), 0);
    Tap("btnAddProgress");
    EXPECT_EQ(quest()->CurrentLevelProgress.Value(), 1);
    Tap("btnComplete");
    EXPECT_TRUE(quest()->IsEventCompleted());
    EXPECT_EQ(quest()->State.Value(), KittyFishQuestState::Completed);
    // Has to undo the completion as well as the state.
    Tap("btnReset");
    EXPECT_EQ(quest()->State.Value(), KittyFishQuestState::Ready);
    EXPECT_FALSE(quest()->IsEventCompleted());
    // Goes from Ready straight to the tile game, with no clears in between.
    Tap("btnMiniGame");
    WaitForScreen("UI_Panel_KittyFishQuestMiniGame");
    EXPECT_EQ(quest()->State.Value(), KittyFishQuestState::MiniGame);
}

} // namespace
} // namespace wf
