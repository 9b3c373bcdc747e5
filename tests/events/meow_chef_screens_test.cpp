// The meow chef's kitchen, played with the pointer: reached from the cheat panel, fish dragged onto the row and taken
// back, rows judged, stage rewards up to the final one, the reward list, leaving after the chef's week, and the
// developer panel.
#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "events/progression/meow_chef/meow_chef_manager.h"
#include "events/progression/meow_chef/ui_panel_meow_chef.h"
#include "events/progression/meow_chef/ui_popup_meow_chef.h"
#include "lobby/develop/dev_mode_flags.h"
#include "save/prefs.h"
#include "save/records/currency_prefs.h"
#include "scenarios/scenario.h"
#include "ui/rewards/ui_panel_reward_page.h"
#include "ui/screens/ui_manager.h"

namespace wf {
namespace {

using enum MeowChefColor;

class MeowChefScreens : public Scenario {
protected:
    static MeowChefManager& Chef() { return Main::MeowChef(); }
    static MeowChefPrefs& Record() { return Prefs::Get<MeowChefPrefs>(); }
    static UI_Panel_MeowChef& Panel() { return *Main::UI().GetPanel<UI_Panel_MeowChef>(); }

    /// On a board, as the cheat panel wants; 2026-12-29 is a Tuesday, inside the chef's week.
    void StartOnABoard(const char* now = "2026-12-29T09:00:00Z") {
        DriverOptions options;
        options.now = now;
        StartAtStage(5, options);
    }
    /// Twenty taps on the hidden button, the code, and the cheat panel's entry.
    void EnterFromTheCheatPanel() {
        for (int tap = 0; tap < 20; ++tap)
            Tap("btnOpenDev");
        Tap("InputPassword");
        Do("type 5867390");
        Do("key Return");
        Tap("btnMeowChef");
    }
    void OpenTheKitchen() {
        EnterFromTheCheatPanel();
        WaitForScreen("UI_Popup_MeowChef");
        Tap("btnContinue");
        WaitForScreen("UI_Panel_MeowChef");
        Wait(0.5);
    }

    static Node& FishNode() { return Panel().GetNode().Need("FishSlot"); }
    /// The fish of that colour, wherever it is now.
    static Node* FishOf(MeowChefColor color) {
        for (UI_MeowChef_Fish* fish : Panel().GetNode().FindAll<UI_MeowChef_Fish>())
            if (fish->IsShown() && fish->Color() == color)
                return &fish->GetNode();
        return nullptr;
    }
    static Node& SlotOfActiveRow(int slot) {
        std::vector<UI_MeowChef_Row*> rows = Panel().GetNode().Need("Content").FindAll<UI_MeowChef_Row>();
        std::erase_if(rows, [](const UI_MeowChef_Row* row) { return !row->IsShown(); });
        return rows.back()->Slots().at(slot)->GetNode();
    }
    static Vec2 PixelOf(const Node& node) { return Screen::ToWindow(ScreenRectOf(node).Center()); }
    void DragBetween(Vec2 from, Vec2 to) {
        Game().Press(from);
        for (int step = 1; step <= 6; ++step)
            Game().Move(Lerp(from, to, static_cast<float>(step) / 6));
        Game().Release();
    }
    void DropFish(MeowChefColor color, int slot) {
        Node* fish = FishOf(color);
        ASSERT_NE(fish, nullptr) << NameOf(color);
        DragBetween(PixelOf(*fish), PixelOf(SlotOfActiveRow(slot)));
    }
    void PlaceSolution() {
        const std::vector<int> solution = Chef().CurrentSolution();
        for (int slot = 0; slot < static_cast<int>(solution.size()); ++slot)
            if (Chef().ConfirmedColors()[slot] == 0)
                DropFish(static_cast<MeowChefColor>(solution[slot]), slot);
    }
    static int Coins() { return Prefs::Get<CurrencyPrefs>().Currency.Value(); }
    static int Rockets() { return Prefs::Get<CurrencyPrefs>().Rocket.Value(); }
    std::string Message() { return IsVisible("imgMessageBox") ? Text("txtMessage") : ""; }
    static std::string General(std::string_view key) { return Main::Locale().Get("General", key); }
};

TEST_F(MeowChefScreens, TheEntryGivesThreeElixirAndAFourthFishSnapsBackUntilOneIsTakenBack) {
    StartOnABoard();
    OpenTheKitchen();
    ASSERT_EQ(Chef().Elixir(), 3);
    ASSERT_EQ(Chef().CurrentSlotCount(), 4);
    const std::vector<int> waiting = Chef().CurrentWaitingArea();
    // Each guess is wrong in all four places, so that nothing is found before the row is judged.
    const std::vector<int> solution = Chef().CurrentSolution();
    std::vector<MeowChefColor> guess(4);
    for (int slot = 0; slot < 4; ++slot)
        guess[slot] = static_cast<MeowChefColor>(solution[(slot + 1) % 4]);

    for (int slot = 0; slot < 3; ++slot)
        DropFish(guess[slot], slot);
    EXPECT_EQ(Text("txtRemainElixir"), "0");
    EXPECT_EQ(FishOf(guess[1])->Parent(), &SlotOfActiveRow(1).Need("FishContainer"));

    DropFish(guess[3], 3);
    EXPECT_EQ(Message(), General("MeowChefDesc03"));
    EXPECT_EQ(FishOf(guess[3])->Parent(), &FishNode()) << "it snaps back";
    EXPECT_EQ(Chef().AttemptHistory().size(), 0u);

    // A placed fish is not dragged off: the press and move leave it, and its colour, in the slot.
    DragBetween(PixelOf(*FishOf(guess[1])), PixelOf(FishNode()));
    EXPECT_EQ(FishOf(guess[1])->Parent(), &SlotOfActiveRow(1).Need("FishContainer"));

    // Every slot has the same path: the fish is tapped where it is.
    Game().Press(PixelOf(*FishOf(guess[0])));
    Game().Release();
    Wait(0.6);
    EXPECT_EQ(Text("txtRemainElixir"), "1");
    EXPECT_EQ(FishOf(guess[0])->Parent(), &FishNode());
    EXPECT_EQ(Message(), "");

    // Slot 0 again, and, with an elixir more from a reward, slot 3: the row is full, judged and paid for.
    DropFish(guess[0], 0);
    EXPECT_EQ(Text("txtRemainElixir"), "0");
    Set("MeowChefPrefs.Elixir", 4);
    DropFish(guess[3], 3);
    EXPECT_EQ(Record().AttemptCount.Value(), 1);
    EXPECT_EQ(Chef().Elixir(), 0);
    EXPECT_EQ(Message(), General("MeowChefDesc04"));
    Wait(1);
    EXPECT_EQ(Panel().GetNode().Need("Content").FindAll<UI_MeowChef_Row>().size(), 2u) << "the guess stays as a row";
    EXPECT_EQ(FishNode().FindAll<UI_MeowChef_Fish>().size(), 4u);
    EXPECT_EQ(Chef().AttemptHistory().size(), 1u);
}

TEST_F(MeowChefScreens, FishLeftOnARowThatWasNotJudgedCostNoElixir) {
    StartOnABoard();
    OpenTheKitchen();
    const std::vector<int> solution = Chef().CurrentSolution();
    DropFish(static_cast<MeowChefColor>(solution[0]), 0);
    DropFish(static_cast<MeowChefColor>(solution[1]), 1);
    EXPECT_EQ(Text("txtRemainElixir"), "1");

    // Saved with two fish on the row, the game may be killed: the next start keeps no fish, and so owes no elixir.
    Do("focus off");
    Prefs::WaitForWrites();
    EXPECT_EQ(OnDisk<MeowChefPrefs>()->Elixir.Value(), 3);
    Do("focus on");

    // Nor does leaving the kitchen with them there.
    Panel().Close();
    WaitForScreenToClose("UI_Panel_MeowChef");
    Main::UI().OpenPanel<UI_Panel_MeowChef>()->Set();
    Wait(1);
    EXPECT_EQ(Chef().Elixir(), 3);
    EXPECT_EQ(Text("txtRemainElixir"), "3");
    EXPECT_EQ(FishNode().FindAll<UI_MeowChef_Fish>().size(), 4u);
}

TEST_F(MeowChefScreens, FoundFishStayAndTheLastStagePaysItsRewardAndTheFinalOne) {
    StartOnABoard();
    OpenTheKitchen();
    Set("MeowChefPrefs.Elixir", 200);
    // A first stage by the pointer, two right and two swapped; then the rest but the last by the manager.
    const std::vector<int> solution = Chef().CurrentSolution();
    const auto at = [&](int slot) { return static_cast<MeowChefColor>(solution[slot]); };
    DropFish(at(0), 0);
    DropFish(at(2), 1);
    DropFish(at(1), 2);
    DropFish(at(3), 3);
    EXPECT_EQ(Chef().ConfirmedColors(), (std::vector<int>{solution[0], 0, 0, solution[3]}));
    Wait(1);
    EXPECT_TRUE(FishOf(at(0))->Get<UI_MeowChef_Fish>()->IsPlaced()) << "a found fish waits faintly behind";
    DropFish(at(1), 1);
    DropFish(at(2), 2);
    EXPECT_EQ(Chef().CurrentStageIndex(), 1);
    WaitForScreen("UI_Panel_RewardPage");
    const int coinsBefore = Coins();
    Tap("UI_Panel_RewardPage/Background");
    WaitForScreenToClose("UI_Panel_RewardPage");
    EXPECT_EQ(Coins(), coinsBefore + 50);
    EXPECT_FALSE(Chef().IsFinalRewardClaimed());

    while (Chef().CurrentStageIndex() < 14) {
        std::vector<MeowChefColor> row;
        for (const int color : Chef().CurrentSolution())
            row.push_back(static_cast<MeowChefColor>(color));
        Chef().ProcessAttempt(row);
    }
    Panel().Set();
    Wait(0.5);
    const int coins = Coins();
    const int rockets = Rockets();
    PlaceSolution();
    EXPECT_TRUE(Chef().IsCompleted());
    WaitForScreen("UI_Panel_RewardPage");
    Tap("UI_Panel_RewardPage/Background");
    WaitForScreenToClose("UI_Panel_RewardPage");
    EXPECT_EQ(Coins(), coins + 500 + 2000);
    EXPECT_EQ(Rockets(), rockets + 1 + 3);
    EXPECT_TRUE(Chef().IsFinalRewardClaimed());

    Tap("btnBackground");
    WaitForScreen("UI_Popup_MeowChef_Reward");
    const auto items = Main::UI().GetPopup<UI_Popup_MeowChef_Reward>()->GetNode().FindAll<UI_MeowChef_Item>();
    ASSERT_EQ(items.size(), 15u);
    EXPECT_EQ(items.front()->GetSprite()->name, "Reward_Gold_BG");
    EXPECT_EQ(items.back()->GetSprite()->name, "Reward_Green_BG");
}

TEST_F(MeowChefScreens, ARowSolvedBeforeTheGameIsLeftPaysItsRewardAtTheKitchensNextOpening) {
    StartOnABoard();
    OpenTheKitchen();
    Set("MeowChefPrefs.Elixir", 10);
    const int coins = Coins();
    PlaceSolution();
    WaitForScreen("UI_Panel_RewardPage");
    Do("focus off"); // the game is saved with the page up, and may then be killed
    Prefs::WaitForWrites();
    EXPECT_EQ(OnDisk<MeowChefPrefs>()->CurrentStageIndex.Value(), 1);
    EXPECT_EQ(OnDisk<MeowChefPrefs>()->UnclaimedStageReward.Value(), 0) << "the first stage's reward is owed";
    EXPECT_EQ(OnDisk<CurrencyPrefs>()->Currency.Value(), coins);

    // As the next start finds it: the kitchen, opened again, offers the reward.
    Do("focus on");
    Main::UI().GetPanel<UI_Panel_RewardPage>()->Close();
    Panel().Close();
    Wait(1);
    Main::UI().OpenPanel<UI_Panel_MeowChef>()->Set();
    WaitForScreen("UI_Panel_RewardPage");
    Tap("UI_Panel_RewardPage/Background");
    WaitForScreenToClose("UI_Panel_RewardPage");
    EXPECT_EQ(Coins(), coins + 50);
    EXPECT_EQ(Chef().UnclaimedStageReward(), std::nullopt);
    Panel().Close();
    Wait(1);
    Main::UI().OpenPanel<UI_Panel_MeowChef>()->Set();
    Wait(1.5);
    EXPECT_FALSE(IsOpen("UI_Panel_RewardPage")) << "paid once";
}

TEST_F(MeowChefScreens, TheRewardListShowsTheStagesDoneAndTheLockedOnes) {
    StartOnABoard();
    OpenTheKitchen();
    for (int stage = 0; stage < 4; ++stage) {
        std::vector<MeowChefColor> row;
        for (const int color : Chef().CurrentSolution())
            row.push_back(static_cast<MeowChefColor>(color));
        Chef().ProcessAttempt(row);
    }
    Tap("btnBackground");
    WaitForScreen("UI_Popup_MeowChef_Reward");
    const auto items = Main::UI().GetPopup<UI_Popup_MeowChef_Reward>()->GetNode().FindAll<UI_MeowChef_Item>();
    ASSERT_EQ(items.size(), 15u);
    std::vector<std::string> looks;
    for (UI_MeowChef_Item* item : items)
        looks.push_back(
            fmt::format("{}/{}", item->GetSprite()->name, item->GetNode().Need<UI_Image>("imgLock").GetSprite()->name));
    EXPECT_EQ(looks.front(), "Reward_Gold_BG/Reward_Lock");
    EXPECT_EQ(looks[10], "Reward_Pink_BG/Reward_Lock") << "stage 5";
    EXPECT_EQ(looks[11], "Reward_Green_BG/Reward_Check") << "stage 4";
    EXPECT_EQ(looks.back(), "Reward_Green_BG/Reward_Check");
    EXPECT_TRUE(items.front()->GetNode().Need("imgLavel").IsActive());
    EXPECT_FALSE(items[1]->GetNode().Need("imgLavel").IsActive());
}

TEST_F(MeowChefScreens, ACompletedChefWithoutElixirOffersOnlyToPutItAway) {
    StartOnABoard();
    OpenTheKitchen();
    while (!Chef().IsCompleted()) {
        std::vector<MeowChefColor> row;
        for (const int color : Chef().CurrentSolution())
            row.push_back(static_cast<MeowChefColor>(color));
        Chef().ProcessAttempt(row);
    }
    Set("MeowChefPrefs.Elixir", 0);
    Main::UI().GetPanel<UI_Panel_MeowChef>()->Close();
    Wait(1);

    UI_MeowChefIcon::OpenChef();
    WaitForScreen("UI_Popup_MeowChef");
    EXPECT_EQ(Text("UI_Popup_MeowChef/Popup/Content/txtDesc"), General("MeowChefDesc02"));
    EXPECT_EQ(Main::UI().GetPopup<UI_Popup_MeowChef>()->GetNode().Need<UI_Image>("imgBackground").GetSprite()->name,
              "MeowChef_Intro_End");
    Tap("btnContinue");
    WaitForScreenToClose("UI_Popup_MeowChef");
    EXPECT_TRUE(Record().IsEndDismissed());
    EXPECT_FALSE(IsOpen("UI_Panel_MeowChef"));
}

TEST_F(MeowChefScreens, AfterSaturdaysLastHourLeavingWithElixirAsksFirstAndLeavingThrowsItAway) {
    // Sunday before 08:00 is still Saturday's day of the chef's week.
    StartOnABoard("2027-01-03T07:59:00Z");
    OpenTheKitchen();
    Tap("UI_Panel_MeowChef/Panel/btnClose");
    WaitForScreenToClose("UI_Panel_MeowChef");

    const auto leave = [this] {
        UI_MeowChefIcon::OpenChef();
        WaitForScreen("UI_Panel_MeowChef");
        Tap("UI_Panel_MeowChef/Panel/btnClose");
        Wait(1);
    };
    Do("clock 120");
    leave();
    ASSERT_TRUE(IsOpen("UI_Popup_MeowChef_ExitConfirm"));
    EXPECT_EQ(Text("txtRemainElixir"), "3");
    Tap("btnStay");
    WaitForScreenToClose("UI_Popup_MeowChef_ExitConfirm");
    EXPECT_TRUE(IsOpen("UI_Panel_MeowChef"));
    Main::UI().GetPanel<UI_Panel_MeowChef>()->Close();
    Wait(1);

    // Turned back into Saturday's day, the chef is on again.
    Do("clock -120");
    leave();
    EXPECT_FALSE(IsOpen("UI_Popup_MeowChef_ExitConfirm"));
    EXPECT_FALSE(IsOpen("UI_Panel_MeowChef"));

    Do("clock 120");
    leave();
    Tap("btnQuit");
    WaitForScreenToClose("UI_Panel_MeowChef");
    EXPECT_EQ(Chef().Elixir(), 0);
    EXPECT_TRUE(Record().IsEndDismissed());
}

TEST_F(MeowChefScreens, TheDeveloperToggleWaitsForTheCodeAndAddsTenElixirAPress) {
    StartOnABoard();
    Do("open UI_Panel_MeowChef");
    Wait(1);
    EXPECT_FALSE(IsVisible("UI_Panel_MeowChef/Panel/btnDev"));
    Main::UI().GetPanel<UI_Panel_MeowChef>()->Close();
    Wait(1);

    // The look started the chef: the entry goes straight to the kitchen.
    EnterFromTheCheatPanel();
    WaitForScreen("UI_Panel_MeowChef");
    Tap("UI_Panel_MeowChef/Panel/btnDev");
    WaitForWidget("UI_DevMeowChef/Panel");
    const int elixir = Chef().Elixir();
    Tap("btnAddElixir");
    Tap("btnAddElixir");
    EXPECT_EQ(Chef().Elixir(), elixir + 20);
    EXPECT_EQ(Text("txtRemainElixir"), std::to_string(elixir + 20));
    EXPECT_THAT(Text("UI_DevMeowChef/Panel/txtState"),
                testing::HasSubstr(fmt::format("Elixir: {}\nSchedule Active: True", elixir + 20)));
    Tap("UI_Panel_MeowChef/Panel/btnDev");
    Wait(0.2);
    EXPECT_FALSE(IsVisible("UI_DevMeowChef/Panel"));
}

class HiddenChef : public MeowChefScreens, public testing::WithParamInterface<int> {};

TEST_P(HiddenChef, NeverShowsInTheLobby) {
    DriverOptions options;
    options.now = "2026-12-29T09:00:00Z";
    StartAtStage(GetParam(), options);
    Wait(2);
    EXPECT_FALSE(IsVisible("UI_MeowChefIcon"));
}

// Before its unlock stage as a would-be preview, and after it.
INSTANTIATE_TEST_SUITE_P(MeowChefScreens, HiddenChef, testing::Values(40, 60));

} // namespace
} // namespace wf
