// What gimmicks do over time: countdowns, late failures, flights that overlap, and changes in the middle of a drag.
#include "scenarios/gimmicks/gimmick_scenario.h"

#include "board/board_manager.h"
#include "board/box/box_object.h"
#include "board/input/input_controller.h"
#include "board/obstacles/barricade.h"
#include "core/scenes/scene_manager_ex.h"
#include "core/time/time_manager.h"
#include "editor/editor_scene.h"
#include "gimmicks/box_gimmicks/covers/box_layer.h"
#include "gimmicks/cat/cat_manager.h"
#include "gimmicks/cat_gimmicks/traits/cat_angry.h"
#include "gimmicks/rope/rope.h"

namespace wf {
namespace {

// Follows gimmicks whose result depends on when something happens: between a cause and its late
// effect, while several flights are under way, or in the middle of a drag. The tests act, wait a
// chosen number of seconds and then read timers, counts, sounds or the state of the stage, so the
// lengths of the waits are part of what is checked. A Drag with a single point is just a touch,
// which is enough to start an angry cat's countdown. AngryCat looks up the first such cat afresh
// on every call and needs the stage to have one.
class GimmickTiming : public GimmickScenario {
protected:
    static CatGimmickData Angry(int seconds) { return {.Type = CatType::Angry, .Count = seconds}; }
    static CatAngry& AngryCat() { return *Main::Cat().GetCatGimmicks<CatAngry>().at(0); }
};

TEST_F(GimmickTiming, AnAngryCatLosesTheStageAndAfterMoreTimeLosesItAgain) {
    Play(Draw({"R.r"}, {}, {{{2, 0}, Angry(3)}}));
    Wait(5);
    EXPECT_EQ(AngryCat().Timer->Current(), 3) << "it waits for the first touch";
    Drag({{0, 0}});
    Set("CurrencyPrefs.Currency", 10000);
    for (int round = 0; round < 2; ++round) {
        WaitUntil(
            "its time is up", [] { return AngryCat().Timer->Current() <= 0; }, 21);
        // The timer reaches 0 before the stage is lost. In between, the cat can no longer be
        // fetched although the stage still counts as playing.
        Drag({{0, 0}, {2, 0}});
        EXPECT_EQ(Look(), Rows({"R.r"})) << "it is too late once the cat has lost its temper";
        EXPECT_TRUE(StageState::IsPlaying());
        WaitForScreen("UI_Panel_StageFailed");
        EXPECT_TRUE(IsLostTo(GameFailureType::AngryOver));
        Tap("btnContinue");
        WaitForScreenToClose("UI_Panel_StageFailed");
    }
    Drag({{0, 0}, {2, 0}});
    EXPECT_TRUE(IsWon());
}

TEST_F(GimmickTiming, AnAngryCatWaitsWhileCoveredOrWhileTimeIsFrozen) {
    StageData stage = Draw({"R.r", "Bb#"}, {}, {{{2, 1}, Angry(9)}, {{1, 0}, {CatType::ScratcherHand}}});
    stage.Scratchers = {{{{2, 1}}, 1}};
    Play(stage);
    // A cover and a freeze each hold the countdown, and the end of one must leave the other in
    // force. After the flag changes, RefreshPause makes the cat work out its pause again.
    const auto freezeTime = [](bool isFrozen) {
        StageState::IsFrozen = isFrozen;
        AngryCat().RefreshPause();
    };
    Drag({{0, 1}});
    freezeTime(true);
    freezeTime(false);
    Wait(2);
    EXPECT_EQ(AngryCat().Timer->Current(), 9) << "the end of a freeze does not uncover it";

    freezeTime(true);
    Drag({{0, 0}, {1, 0}});
    Wait(2);
    EXPECT_EQ(AngryCat().Timer->Current(), 9) << "its uncovering does not end the freeze";
    freezeTime(false);
    // Only these 2 seconds run with the cat both uncovered and unfrozen, so 9 becomes 7.
    Wait(2);
    EXPECT_NEAR(AngryCat().Timer->Current(), 7, 0.05);
}

TEST_F(GimmickTiming, AQueuedAngryCatWaitsUntilItShows) {
    StageData stage = Draw({"R.."});
    // The angry cat is fourth in the tower's queue. It can already be looked up there, but its 2
    // seconds must not run during the 5 of the wait.
    CellOf(stage, {2, 0}).Block = {.Type = BlockType::Tower, .Cats = {{Blue}, {Blue}, {Blue}, {Red, {Angry(2)}}}};
    Play(stage);
    Drag({{0, 0}});
    Wait(5);
    EXPECT_EQ(AngryCat().Timer->Current(), 2);
}

TEST_F(GimmickTiming, DynamiteLosesTheStageWhenTheSmokeClears) {
    Play(Draw({"Rr", "Bb"}, {{Red, {.Type = BoxType::Dynamite, .Count = 1}}}));
    Drag({{0, 0}, {1, 0}});
    EXPECT_EQ(CountSounds("Bomb"), 1);
    // The bomb sounds as soon as the cleared blue box takes the count from 1 to 0, but the loss
    // comes between 0.7 and 1.1 seconds after the drag.
    Wait(0.7);
    EXPECT_TRUE(StageState::IsPlaying());
    Wait(0.4);
    EXPECT_TRUE(IsLostTo(GameFailureType::DynamiteOver));
}

TEST_F(GimmickTiming, ALateFailureSparesAStageThatIsWonOrBegunAgain) {
    const StageData dynamite = Draw({"Rr", "Bb"}, {{Red, {.Type = BoxType::Dynamite, .Count = 1}}});
    Play(dynamite);
    Drag({{0, 0}, {1, 0}});
    // Clears the red box after the bomb has gone off but before the loss. The 3 seconds then
    // outlast the moment at which the loss was due.
    Drag({{0, 1}, {1, 1}});
    Wait(3);
    EXPECT_TRUE(IsWon());

    Play(dynamite);
    Drag({{0, 0}, {1, 0}});
    // Begins the stage anew while the loss of the first play is still to come.
    Play(dynamite);
    Drag({{0, 0}});
    Wait(3);
    EXPECT_TRUE(StageState::IsPlaying());

    Play(Draw({"R.r"}, {}, {{{2, 0}, Angry(1)}}));
    Drag({{0, 0}});
    Wait(1.1);
    // The cat's one second is up and a drag would be refused, so the box is removed directly.
    LiveBox(Red)->RemoveBox(true, false);
    Wait(3);
    EXPECT_TRUE(IsWon());
}

TEST_F(GimmickTiming, ExtraTimeGoesToTheStageAndNotToAngryCats) {
    Play(Draw({"Rrr"}, {}, {{{1, 0}, {.Type = CatType::ExtraTime, .Count = 10}}, {{2, 0}, Angry(50)}}));
    // Both clocks run down together, so their difference does not depend on how long the test
    // takes and grows only by the 10 extra seconds.
    const auto lead = [] { return Main::Time()[TimerKey::GameTime]->Current() - AngryCat().Timer->Current(); };
    const float before = lead();
    Drag({{0, 0}, {1, 0}});
    WaitUntil("the time has arrived", [] { return !Main::Time().IsTimerFlying; });
    EXPECT_NEAR(lead() - before, 10, 0.5);
}

TEST_F(GimmickTiming, ScissorsInQuickSuccessionEachCutAStrandOfTheirOwn) {
    const CatGimmickData scissors{CatType::Scissors, Lime};
    StageData stage =
        Draw({"..#..", "Bbbbb"}, {}, {{{1, 0}, scissors}, {{2, 0}, scissors}, {{3, 0}, scissors}, {{4, 0}, scissors}});
    stage.Ropes = {{{{0, 1}, {1, 1}}, Lime, 2}, {{{3, 1}, {4, 1}}, Lime, 3}};
    // One more than the four cats, so the box is never full and the stage goes on after the last
    // scissors.
    BoxOf(stage, Blue).Count = 5;
    Play(stage);
    const std::vector<Rope*>& ropes = Main::Board().Ropes();
    // Picks up three scissors in one go. Two take the first rope from 2 to 0 and the third takes
    // the second rope from 3 to 2; the drag to {4, 0} later brings that to 1.
    Drag({{0, 0}, {3, 0}});
    Wait(0.5);
    EXPECT_EQ(ropes[0]->Count(), 2) << "a strand counts until it has finished snapping";
    Wait(2);
    EXPECT_EQ(ropes[0]->Count(), 0);
    EXPECT_EQ(ropes[1]->Count(), 2) << "the third pair found the first rope cut, and flew on";

    Drag({{3, 0}, {4, 0}});
    Wait(1.2);
    EXPECT_EQ(ropes[1]->Count(), 1) << "a spent rope is passed over";
}

TEST_F(GimmickTiming, KeysInQuickSuccessionOpenOneLockAfterTheOther) {
    const BoxGimmickData lock{.Type = BoxType::Lock, .Color = Pink, .Count = 1};
    const CatGimmickData key{CatType::Key, Pink};
    Play(Draw({"R.Y.", "Bbbb"}, {{Red, lock}, {Yellow, lock}}, {{{1, 0}, key}, {{2, 0}, key}, {{3, 0}, key}}));
    Drag({{0, 0}, {3, 0}});
    Wait(2);
    EXPECT_FALSE(LiveBox(Red)->Has(BoxType::Lock) || LiveBox(Yellow)->Has(BoxType::Lock));
    // Two locks and three keys: the third key finds nothing to open and adds no sound.
    EXPECT_EQ(CountSounds("KeyUnlock01"), 2);
}

TEST_F(GimmickTiming, ALayerPeeledInMidDragChangesWhatTheBoxPassesOver) {
    StageData stage = Draw({"bbR.r", "Y####"}, {{Red, {.Type = BoxType::Layer, .Color = Blue, .Count = 1}},
                                                {Yellow, {.Type = BoxType::Ice, .Count = 2}}});
    CellOf(stage, {2, 1}).ColorPath = Blue;
    // The box counts as blue while its layer is on, so this red path bars its way to the right
    // until the layer is gone.
    CellOf(stage, {3, 1}).ColorPath = Red;
    Play(stage);
    const Handle<BoxGimmickObject> layerView = LiveBox(Red)->TryGet(BoxType::Layer)->GimmickObject();
    PressAt({2, 1});
    HoldAt({4, 1});
    EXPECT_EQ(Look()[0], "bbR.r") << "under its layer it may not cross its own colour's path";
    HoldAt({1, 1});
    // The pointer is still down. The box has taken the blue cat at {1, 1}, and its layer comes off
    // while it is in hand.
    Wait(kSettleSeconds);
    EXPECT_FALSE(layerView);
    EXPECT_EQ(LiveBox(Yellow)->TryGet(BoxType::Ice)->Count(), 1) << "a peeled layer counts as a cleared box";
    HoldAt({0, 1});
    EXPECT_NEAR(LiveBox(Red)->Object->GetNode().WorldPosition().x, 1, 0.1) << "the layer's cats stop it now";
    HoldAt({4, 1});
    EXPECT_EQ(Look()[0], "b....") << "the paths of both colours are open";
}

TEST_F(GimmickTiming, ABoxInHandGoesOnToCatsThatHaveJustBecomeItsOwn) {
    Play(Draw({"Rwrr"}, {{Red, {.Type = BoxType::Mice, .Color = Sky}}},
              {{{1, 0}, {CatType::Mice, Sky}}, {{3, 0}, {.Type = CatType::Frozen, .Count = 2}}}));
    // The white cat takes the cheese and brings the frozen count from 2 to 1, the red cat at {2,
    // 0} brings it to 0, and the last cat is free when the box reaches it.
    Drag({{0, 0}, {3, 0}});
    EXPECT_TRUE(IsWon());
}

TEST_F(GimmickTiming, ABoxThatLosesItsCheeseToALiftIsNotPickedUp) {
    StageData stage = Draw({"r..R."}, {{Red, {.Type = BoxType::Mice, .Color = Sky}}});
    CellOf(stage, {4, 0}).Block = {BlockType::Lift, Direction::Left, {{White, {{CatType::Mice, Sky}}}}};
    Play(stage);
    // No press comes first: the pointer only rests away from the box while the lift's white cat
    // takes the cheese.
    HoldAt({1, 0});
    EXPECT_FALSE(LiveBox(Red)->Has(BoxType::Mice));
    EXPECT_FALSE(InputController::IsDragging(*LiveBox(Red)));
    EXPECT_EQ(Look(), Rows({"r..R."}));
}

TEST_F(GimmickTiming, ASpentCarrierDoesNotGoAgainWithItsBox) {
    Play(Draw({"rRbB"}, {{Red, {.Type = BoxType::Carrier, .Carriers = {{{2, 0}, 3}}}}}));
    Drag({{3, 0}, {2, 0}});
    Drag({{1, 0}, {0, 0}});
    EXPECT_TRUE(IsWon());
    EXPECT_EQ(CountSounds("Carrier"), 1);
}

TEST_F(GimmickTiming, GatesAndCarriersAreRecordedWhereTheirBoxIsNow) {
    Play(Draw({"...", "Rb.", "r.B"}, {{Red, {.Type = BoxType::CatGate, .CatGates = {{{0, 1}, 5}}}},
                                      {Red, {.Type = BoxType::Carrier, .Carriers = {{{1, 1}, 3}}}}}));
    // The box ends one cell further right and one higher, so both records must shift by {1, 1}
    // while their values 5 and 3 stay.
    Drag({{0, 1}, {0, 2}, {1, 2}});
    const std::vector<BoxGimmickData> records = LiveBox(Red)->GetData().Gimmicks;
    EXPECT_EQ(records[0].CatGates, CellValues({{{1, 2}, 5}}));
    EXPECT_EQ(records[1].Carriers, CellValues({{{2, 2}, 3}}));
}

TEST_F(GimmickTiming, ACatTakenOffInTheEditorSetsNothingOff) {
    Start({.editor = true});
    WaitForScene(SceneName::Editor);
    const auto stage =
        std::make_shared<StageData>(Draw({"Ryss"}, {{Red, {.Type = BoxType::Lock, .Color = Pink, .Count = 1}}},
                                         {{{1, 0}, {CatType::Key, Pink}}, {{2, 0}, {CatType::Frozen, {}, 1}}}));
    stage->Barricades = {{.CellPosition = {3, 0}, .Direction = Direction::Left, .Count = 1}};
    ASSERT_TRUE(EditorScene::Current()->GenerateLoadedBoard(stage));
    // Fetched in play, the key cat would open the lock and thaw the frozen cat. Once it is
    // removed, the frozen cat is first in the list, which is why index 0 is read again below.
    Main::Cat().Remove(Main::Cat().Cats().at(0), true);
    Wait(kSettleSeconds);
    EXPECT_TRUE(LiveBox(Red)->Has(BoxType::Lock));
    EXPECT_EQ(CountSounds("KeyUnlock"), 0);
    EXPECT_TRUE(Main::Cat().Cats().at(0)->Has(CatType::Frozen));
    EXPECT_EQ(Main::Board().Barricades().at(0)->Count(), 1);
}

TEST_F(GimmickTiming, ALayeredBoxRecordsItsOwnCountBesideItsLayers) {
    Play(Draw({"rRbbb"}, {{Red, {.Type = BoxType::Layer, .Color = Blue, .Count = 3}}}));
    // Taking one blue cat brings the layer from 3 to 2, while the box keeps its own count of 1 for
    // the single red cat.
    Drag({{1, 0}, {2, 0}});
    const BoxData record = LiveBox(Red)->GetData();
    EXPECT_EQ(record.Count, 1);
    EXPECT_EQ(record.Gimmicks.at(0).Count, 2);
}

} // namespace
} // namespace wf
