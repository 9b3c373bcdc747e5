// The four boosters on small stages: what each will and will not be used on, what it does to the board, and that it
// gives the pointer back.
#include "scenarios/stage/booster_scenario.h"

#include "board/board_manager.h"
#include "board/box/box_manager.h"
#include "board/box/box_object.h"
#include "board/input/input_controller.h"
#include "core/scenes/scene_manager_ex.h"
#include "core/scenes/screen_manager.h"
#include "core/stage/stage_data.h"
#include "core/time/time_manager.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/sprite_renderer.h"
#include "gimmicks/box_gimmicks/covers/box_lock.h"
#include "gimmicks/cat/cat_manager.h"
#include "gimmicks/cat_gimmicks/tools/cat_key.h"
#include "gimmicks/cat_gimmicks/traits/cat_angry.h"
#include "stage/boosters/booster_effect.h"
#include "stage/boosters/ui_item_description.h"
#include "stage/boosters/ui_items.h"
#include "stage/hud/ui_game_scene.h"

namespace wf {
namespace {

using enum ColorType;
using BoxType = BoxGimmickType;
using CatType = CatGimmickType;
using Rows = std::vector<std::string>;

// Gathers what the tests below ask about keys and locks. The answers come from the live managers,
// so they change as soon as a booster collects a key or opens a lock.
class Boosters : public BoosterScenario {
protected:
    // Counts the key gimmicks still on cats, so a key that has been spent no longer appears in the
    // number.
    static int KeysLeft() { return static_cast<int>(Main::Cat().GetCatGimmicks<CatKey>().size()); }
    // Also false when no live box of the colour is left, so expecting false here does not by
    // itself prove that the box is still on the board.
    static bool IsLocked(ColorType color) { return LiveBox(color) && LiveBox(color)->Has(BoxType::Lock); }
};

// One case the balloon must turn down. In a picture capitals are boxes and small letters cats, and
// the last string is row 0: in {"R.r", "B.b"} the cell {2, 1} is the red cat at the upper right.
struct Refusal {
    const char* name;
    Rows picture;
    GimmickScenario::Boxes boxes;
    GimmickScenario::Cats cats;
    Vec2 target;

    // GoogleTest finds this by argument-dependent lookup and prints the case's name in its
    // messages, in place of the struct's contents.
    friend void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }
};

// clang-format off
const Refusal kBalloonRefusals[] = {
    {"HiddenCat", {"R.r", "B.b"}, {}, {{{2, 1}, {.Type = CatType::Hidden}}}, {2, 1}},
    {"FrozenCat", {"R.r", "B.b"}, {}, {{{2, 1}, {.Type = CatType::Frozen, .Count = 3}}}, {2, 1}},
    {"MouseWithoutItsCheese", {"R.r", "B.b"}, {}, {{{2, 1}, {.Type = CatType::Mice, .Color = Blue}}}, {2, 1}},
    {"PlainCatForACheese", {"R.r", "B.b"}, {{Red, {.Type = BoxType::Mice, .Color = Blue}}}, {}, {2, 1}},
};
// clang-format on

class BalloonRefusals : public Boosters, public testing::WithParamInterface<Refusal> {};

// Use waits out the whole effect time before anything is checked, so a balloon that was spent late
// or moved the cat late would be noticed too. Look gives the board in the notation of the picture,
// which is why the two can be compared directly.
TEST_P(BalloonRefusals, SpendNothingAndLeaveTheBalloonArmed) {
    const Refusal& refusal = GetParam();
    // The first touch is on the blue box, away from the target, and has a single point: it starts
    // play without moving anything.
    PlayWith(Draw(refusal.picture, refusal.boxes, refusal.cats), ItemType::Balloon, 1, {0, 0});
    Use(ItemType::Balloon, refusal.target);
    EXPECT_EQ(CountOf(ItemType::Balloon), 1);
    EXPECT_EQ(StageState::CurrentItemType, ItemType::Balloon);
    EXPECT_EQ(Look(), refusal.picture);
}

// The names become part of the test names, so each must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Stage, BalloonRefusals, testing::ValuesIn(kBalloonRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Boosters, APressArmsABoosterAnotherMovesTheCardToItsOwnAndASecondPutsItDown) {
    PlayWith(Draw({"R.r", "B.b"}), ItemType::Balloon, 1, {0, 0});
    // PlayWith stocks only the one booster it is given; without this the treat's button would have
    // none to arm.
    Set("CurrencyPrefs.Churu", 1);
    // One card serves all the boosters, so the reference stays good while the armed type changes
    // from balloon to treat.
    const UI_ItemDescription& card = *UI_GameScene::Current()->ItemDescription;
    Tap("ItemButton-Balloon");
    EXPECT_EQ(StageState::CurrentItemType, ItemType::Balloon);
    EXPECT_TRUE(card.IsShown());
    EXPECT_FALSE(IsVisible("UI_StageHUD/btnRetry")) << "the card stands in the top bar's place";
    Tap("ItemButton-Churu");
    EXPECT_EQ(StageState::CurrentItemType, ItemType::Churu);
    EXPECT_EQ(card.Type, ItemType::Churu);
    Tap("ItemButton-Churu");
    EXPECT_EQ(StageState::CurrentItemType, ItemType::None);
    EXPECT_FALSE(card.IsShown());
    EXPECT_TRUE(IsVisible("UI_StageHUD/btnRetry"));

    // With none left, the button sells more instead.
    Set("CurrencyPrefs.Balloon", 0);
    EXPECT_TRUE(IsVisible("ItemButton-Balloon/Add/Image"));
    Tap("ItemButton-Balloon");
    EXPECT_EQ(StageState::CurrentItemType, ItemType::None);
    WaitForScreen("UI_Panel_PurchaseItem");
}

// The loop covers both kinds of button: the clock and the balloon are in stock and could be armed
// or used, the treat is not and could open the shop.
TEST_F(Boosters, BeforeTheFirstMoveATapOnTheBarArmsSellsAndSpendsNothing) {
    PlayUntouched(Draw({"R.r", "B.b"}), ItemType::Balloon, 1);
    Set("CurrencyPrefs.Clock", 1);
    for (const ItemType type :
         {ItemType::Clock, ItemType::Balloon, ItemType::Churu}) { // no treat: a live button would sell
        const std::string button = fmt::format("ItemButton-{}", type);
        SCOPED_TRACE(button);
        Tap(button);
        // Gives a panel that was wrongly asked for the time to open before the open screens are
        // listed.
        Wait(0.5);
        EXPECT_EQ(StageState::CurrentItemType, ItemType::None);
        EXPECT_FALSE(UI_GameScene::Current()->ItemDescription->IsShown());
        EXPECT_EQ(OpenScreens(), std::vector<std::string>());
    }
    // The clock needs no target, so a live button would have frozen the time at the tap itself;
    // hence its own check here besides the armed type.
    EXPECT_FALSE(StageState::IsFrozen);
    EXPECT_EQ(CountOf(ItemType::Clock), 1);

    // A touch of one cell counts as the first move, even though no box goes anywhere.
    Drag({{0, 0}});
    Tap("ItemButton-Balloon");
    EXPECT_EQ(StageState::CurrentItemType, ItemType::Balloon) << "the first move wakes the bar";
}

TEST_F(Boosters, TheBalloonCarriesACatIntoTheNearestBoxThatStillWantsOne) {
    // The hole at the top is filled and wants no more, though it is nearer; the box below still wants the cat.
    StageData stage = Draw({"R.r", "..r", "..."}, {{Red, {.Type = BoxType::PermanentHole}}});
    // Two red cats are shared between two red boxes, so each is told to want exactly one.
    stage.Boxes[0].Count = 1;
    stage.Boxes.push_back({.Index = 20, .Color = Red, .Cells = {{0, 0}}, .Count = 1});
    PlayWith(stage, ItemType::Balloon, 1, {0, 0});
    // Takes the hole along the top row to the cat at {2, 2}. That puts it one cell above the
    // remaining cat at {2, 1}, while the box at {0, 0} is two columns and a row away.
    Drag({{0, 2}, {2, 2}});
    Wait(1.5);
    // Stops the test here if the hole still wants a cat, since the balloon's choice would then
    // show nothing.
    ASSERT_EQ(LiveBox(Red)->Count(), 0);

    // Done by hand and not through Use, which would wait until the effect is over: the hold on the
    // pointer has to be seen while the cat is in the air.
    Tap("ItemButton-Balloon");
    Drag({{2, 1}});
    EXPECT_TRUE(InputController::UsingItem) << "the board is the balloon's until it has dropped the cat";
    Wait(kEffectSeconds);
    EXPECT_EQ(CountOf(ItemType::Balloon), 0);
    EXPECT_TRUE(IsWon());
    EXPECT_FALSE(InputController::UsingItem);
}

// Unlike the refusals above, this use is accepted: the balloon is spent, and only the gate at the
// box sends the cat back. The board must then look as it did, and the pointer must be free again.
TEST_F(Boosters, ABalloonCatTurnedAwayByAGateGoesBackToItsCell) {
    // The gate is shut on every side.
    PlayWith(Draw({".r.", "...", ".R."}, {{Red, {.Type = BoxType::CatGate, .CatGates = {{{1, 0}, 15}}}}}),
             ItemType::Balloon, 1, {1, 0});
    Use(ItemType::Balloon, {1, 2});
    EXPECT_EQ(CountOf(ItemType::Balloon), 0);
    EXPECT_EQ(Look(), Rows({".r.", "...", ".R."}));
    EXPECT_FALSE(InputController::UsingItem);
}

TEST_F(Boosters, TheClockHoldsTheTimeTenSecondsAndOnlyOnceAtATime) {
    StageData stage =
        Draw({"R.r", "Bb#"}, {}, {{{2, 1}, {.Type = CatType::Angry, .Count = 30}}, {{1, 0}, {CatType::ScratcherHand}}});
    // The scratcher lies over {2, 1}, the angry cat's cell, which makes it the covered cat of the
    // last check.
    stage.Scratchers = {{{{2, 1}}, 1}};
    PlayWith(stage, ItemType::Clock, 2, {0, 1});
    const NyoTimer& gameTime = *Main::Time()[TimerKey::GameTime];
    const float before = gameTime.Current();
    // Use ignores the target for a clock, so an empty one will do. Each call waits 2.5 seconds, so
    // both fall within the ten seconds of the first freeze.
    Use(ItemType::Clock, {});
    Use(ItemType::Clock, {});
    EXPECT_EQ(CountOf(ItemType::Clock), 1) << "a second clock waits for the first";
    EXPECT_NEAR(gameTime.Current(), before, 0.1);

    // Brings the total to 15 seconds since the first clock. The freeze ended after ten, so the
    // game time has run for about five and must be well over a second lower.
    Wait(10);
    EXPECT_FALSE(StageState::IsFrozen);
    EXPECT_LT(gameTime.Current(), before - 1);
    const CatAngry& angry = *Main::Cat().GetCatGimmicks<CatAngry>().at(0);
    // The timer still shows the 30 it was given in the stage data, so ending the freeze did not
    // set it going along with the game time.
    EXPECT_EQ(angry.Timer->Current(), 30) << "the end of the freeze leaves a covered cat's temper as it was";
}

TEST_F(Boosters, TheTreatCallsTheCatsThatTheBoxWantsNearestFirst) {
    PlayWith(Draw({"RR.rr", "B...r", "b..r."}), ItemType::Churu, 1, {0, 1});
    // Three wanted out of four red cats, so one must stay behind. In a straight line {4, 1} is the
    // farthest from the box, so that is the cat left in the expected picture; the filled box is
    // gone as well.
    LiveBox(Red)->SetCount(3);
    Use(ItemType::Churu, {0, 2});
    EXPECT_EQ(Look(), Rows({".....", "B...r", "b...."}));
}

// The lock wants two of the three pink keys, so 3 - 2 = 1 is left. The red cat stays at {1, 1}
// although the treated box is red: while the lock is on, the treat serves the lock.
TEST_F(Boosters, TheTreatOnALockCallsOnlyTheKeysThatItNeedsAndSpendsThem) {
    PlayWith(Draw({"Rr..", "Bbbb"}, {{Red, {.Type = BoxType::Lock, .Color = Pink, .Count = 2}}},
                  {{{1, 0}, {CatType::Key, Pink}}, {{2, 0}, {CatType::Key, Pink}}, {{3, 0}, {CatType::Key, Pink}}}),
             ItemType::Churu, 1, {0, 0});
    Use(ItemType::Churu, {0, 1});
    EXPECT_FALSE(IsLocked(Red));
    EXPECT_EQ(KeysLeft(), 1) << "the third key stays with its cat";
    EXPECT_EQ(Look(), Rows({"Rr..", "Bbbb"})) << "no cat moves for a lock";
}

TEST_F(Boosters, TheTreatCallsTheKeyToTheLockOfItsOwnBoxThoughAnotherOfThatColourComesFirst) {
    const BoxGimmickData pinkLock{.Type = BoxType::Lock, .Color = Pink, .Count = 1};
    PlayWith(Draw({"Rr.Y", "Bbry"}, {{Red, pinkLock}, {Blue, pinkLock}}, {{{2, 0}, {CatType::Key, Pink}}}),
             ItemType::Churu, 1, {3, 1});
    // A collected key would go to this one.
    const ColorType first = Main::Box().GetLock(Pink)->Box()->Color();
    // The test does not assume which lock the manager finds first. It treats the other box, so
    // that a key sent by colour alone would go to the wrong one.
    const ColorType treated = first == Red ? Blue : Red;
    Use(ItemType::Churu, treated == Red ? Vec2(0, 1) : Vec2(0, 0));
    EXPECT_FALSE(IsLocked(treated));
    // With just one key on the board, this lock staying shut shows that the key went by box and
    // not by the manager's order.
    EXPECT_TRUE(IsLocked(first));
    EXPECT_EQ(KeysLeft(), 0);
}

TEST_F(Boosters, ABoxThatTheArmedBoosterCannotTakeGoesUnderTheDimWithItsCounts) {
    // The treat can take neither the hidden box nor the locked one, whose cat is frozen.
    PlayWith(
        Draw({"R.r", "B.b", "P.p"},
             {{Red, {.Type = BoxType::Hidden, .Count = 2}}, {Pink, {.Type = BoxType::Lock, .Color = Sky, .Count = 2}}},
             {{{2, 0}, {.Type = CatType::Frozen, .Count = 3}}}),
        ItemType::Churu, 1, {0, 1});
    // Things are drawn in the order of their sort keys, so a count with a smaller key than this
    // lies beneath the dim.
    const SortKey dim = Main::Screen().Camera()->GetNode().Need<SpriteRenderer>("Dim_UnderCat").GetSortKey();
    // Each count that it shows: on its badge, and on its gimmicks.
    const auto countsOf = [](ColorType color) {
        const Box& box = *LiveBox(color);
        std::vector<SortKey> counts{box.Object->GetNode().Need<Canvas>("CountCanvas").GetSortKey()};
        // A gimmick such as the lock has a canvas of its own. Need expects to find one, so use
        // this only on boxes whose gimmicks have it.
        for (const IBoxGimmick* gimmick : box.Gimmicks())
            counts.push_back(gimmick->GimmickObject()->GetNode().Need<Canvas>().GetSortKey());
        return counts;
    };
    // Taken before the treat is armed, so that the end of the test can ask for exactly the same
    // order back and not merely for something above the dim.
    const std::vector<SortKey> shown = countsOf(Red), shownLocked = countsOf(Pink);
    Tap("ItemButton-Churu");
    for (const ColorType color : {Red, Pink}) {
        for (const SortKey count : countsOf(color))
            EXPECT_LT(count, dim) << NameOf(color);
    }
    // The treat can take the blue box, so its badge stays above the dim while the other two are
    // under it.
    EXPECT_GT(countsOf(Blue).front(), dim);
    Tap("ItemButton-Churu");
    EXPECT_EQ(countsOf(Red), shown);
    EXPECT_EQ(countsOf(Pink), shownLocked);
    // The lock's count stood above the dim to begin with; otherwise finding it below while armed
    // would prove nothing.
    EXPECT_GT(shownLocked.back(), dim);
}

// The red box is a single cell, so the hit removes it entirely, and its one cat goes too. That cat
// held the only pink key, which must open the pink box's lock and not be lost.
TEST_F(Boosters, ARocketsCatTakesItsKeyToTheLockAsItGoes) {
    PlayWith(Draw({"Rr.", "Pp."}, {{Pink, {.Type = BoxType::Lock, .Color = Pink, .Count = 1}}},
                  {{{1, 1}, {CatType::Key, Pink}}}),
             ItemType::Rocket, 1, {0, 0});
    Use(ItemType::Rocket, {0, 1});
    EXPECT_EQ(LiveBox(Red), nullptr);
    EXPECT_FALSE(IsLocked(Pink));
}

// The hit takes one cell and one cat; the rest are shared out by size. With six cats and four
// arms, five remain: each arm of one cell gets one, and the spare goes to the left arm. With four
// cats and pieces of one and two cells, the three left go 1 and 2.
struct Cut {
    const char* name;
    Rows picture;
    Vec2 hit;
    /// Each new box of that colour: its cells and the cats it still wants.
    std::vector<std::pair<std::vector<Vec2i>, int>> pieces;

    friend void PrintTo(const Cut& cut, std::ostream* out) { *out << cut.name; }
};

// clang-format off
const Cut kCuts[] = {
    {"AMiddleSplitsInTwo", {"RRR", "rrr"}, {1, 1}, {{{{0, 1}}, 1}, {{{2, 1}}, 1}}},
    {"TheLargerPieceTakesTheSpareCat", {"..R.", "RRR.", "rrrr"}, {1, 1}, {{{{0, 1}}, 1}, {{{2, 1}, {2, 2}}, 2}}},
    {"OfEqualsTheLeftArmFirst", {"rrrRrrr", "..RRR..", "...R..."}, {3, 1},
     {{{{3, 2}}, 1}, {{{2, 1}}, 2}, {{{4, 1}}, 1}, {{{3, 0}}, 1}}},
    {"AnEndLeavesOneBox", {"RRR", "rrr"}, {0, 1}, {{{{1, 1}, {2, 1}}, 2}}},
};
// clang-format on

class RocketCuts : public BoosterScenario, public testing::WithParamInterface<Cut> {};

TEST_P(RocketCuts, ShareTheCatsOutAmongThePieces) {
    const Cut& cut = GetParam();
    PlayWith(Draw(cut.picture), ItemType::Rocket, 1, cut.hit);
    // Each picture holds a single box, so the last one is the box about to be cut. Every box found
    // afterwards must have a higher index, which also proves that the old one is gone.
    const int highest = Main::Box().Boxes().back()->Index;
    Use(ItemType::Rocket, cut.hit);

    std::vector<std::pair<std::vector<Vec2i>, int>> pieces;
    for (const Box* box : Main::Box().Boxes()) {
        EXPECT_GT(box->Index, highest) << "the pieces are new boxes";
        EXPECT_EQ(box->Group, nullptr);
        std::vector<Vec2i> cells = box->GetIndexes();
        // Puts the cells in order of x, then y. The cells in the table must be written in that
        // order too, since only the order of the pieces is left open below.
        std::ranges::sort(cells, {}, [](Vec2i cell) { return std::pair(cell.x, cell.y); });
        pieces.emplace_back(cells, box->Count());
    }
    EXPECT_THAT(pieces, testing::UnorderedElementsAreArray(cut.pieces));
    EXPECT_FALSE(InputController::UsingItem);
}

INSTANTIATE_TEST_SUITE_P(Stage, RocketCuts, testing::ValuesIn(kCuts),
                         [](const auto& info) { return std::string(info.param.name); });

// Two hints with separate causes share the bar: the clock's depends on the time left, the others'
// on how long the player has been idle. The waits are chosen to fall on either side of the three
// idle seconds: 1.5, then 1.5 + 2 = 3.5.
TEST_F(Boosters, PointersHintAtTheClockWhenTimeRunsShortAndAtTheOthersWhenThePlayerDawdles) {
    StageData stage = Draw({"R.r", "B.b"});
    stage.TimeLimit = 50;
    PlayWith(stage, ItemType::Clock, 1, {0, 1});
    Set("CurrencyPrefs.Balloon", 1);
    Set("CurrencyPrefs.Churu", 1);
    const UI_Items& bar = *UI_GameScene::Current()->Items;
    const auto pointing = [&bar](ItemType type) { return bar.GetItemButton(type)->IsPointing(); };
    Wait(1.5);
    EXPECT_FALSE(pointing(ItemType::Balloon) || pointing(ItemType::Churu));
    Wait(2);
    // Unequal means that exactly one of the two is pointing, not both.
    EXPECT_TRUE(pointing(ItemType::Balloon) != pointing(ItemType::Churu)) << "one of them, after three idle seconds";
    Drag({{0, 1}});
    EXPECT_FALSE(pointing(ItemType::Balloon) || pointing(ItemType::Churu)) << "a touch puts it away";

    // Long enough for the idle hint to return after the touch. About 15 of the 50 seconds have now
    // gone, well inside the clock's range.
    Wait(12);
    EXPECT_TRUE(pointing(ItemType::Clock)) << "with 50 seconds left or less";
    EXPECT_TRUE(pointing(ItemType::Balloon) || pointing(ItemType::Churu)) << "the idle hint goes on beside it";
    // Takes the blue box to its only cat, which fills and clears it.
    Drag({{0, 0}, {2, 0}});
    Wait(0.1);
    EXPECT_FALSE(pointing(ItemType::Clock)) << "a box cleared puts the hints away for a while";
}

// Goes through the boosters that need a target: the treat and the rocket at the red box, the
// balloon at the cat at {4, 1}.
TEST_F(Boosters, ARetryInTheMiddleOfAnEffectLeavesTheNextAttemptAlone) {
    const Rows picture{"RR.rr", "B...r", "b..r."};
    for (const auto& [type, target] : {std::pair(ItemType::Churu, Vec2(0, 2)), std::pair(ItemType::Rocket, Vec2(0, 2)),
                                       std::pair(ItemType::Balloon, Vec2(4, 1))}) {
        SCOPED_TRACE(NameOf(type));
        PlayWith(Draw(picture), type, 1, {0, 1});
        Tap(fmt::format("ItemButton-{}", type));
        Drag({target});
        // Far less than the effect lasts, so the retry comes while it is still at work.
        Wait(0.3);
        Tap("btnRetry");
        WaitForScreen("UI_Popup_Retry");
        // The same button name as before, but the popup is open now, so this tap confirms the
        // retry. Waiting for the popup first keeps the two taps apart.
        Tap("btnRetry");
        WaitUntil("the stage to start again", [] { return StageState::State() == GameState::Ready; });
        // Lets as much time pass as the old effect could have needed; any step of it still pending
        // would show on the new board or in the hold on the pointer.
        Wait(kEffectSeconds);
        EXPECT_EQ(Look(), picture);
        EXPECT_FALSE(InputController::UsingItem);
    }
}

TEST_F(Boosters, AnEffectThatOutlastsItsStageLeavesTheFreedBoardAlone) {
    // The treat fills a box, and the player is in the lobby before the treat has given the board back.
    PlayWith(Draw({"R.r", "B.b"}), ItemType::Churu, 1, {0, 0});
    // Made while the stage is running, it stands for this one play, and must stop being current
    // once the lobby has replaced the stage.
    const StagePlay play;
    Tap("ItemButton-Churu");
    Drag({{0, 1}});
    // A filled box leaves the board before the effect is over, so this is the moment when the
    // stage can be left with the treat still at work.
    WaitUntil("the treat to fill its box", [] { return !LiveBox(Red); });
    Main::Scene().SwitchAsync(SceneName::Lobby);
    WaitForScene(SceneName::Lobby);
    EXPECT_FALSE(play.IsCurrent());
    // Nothing is checked after this. The wait keeps the lobby running until the treat's remaining
    // steps would have come due, and they must pass without touching the board.
    Wait(kEffectSeconds);
}

TEST_F(Boosters, CatsThatATreatBringsAfterTheClockRanOutWinTheStageAndPutTheFailedPanelAway) {
    PlayWith(Draw({"R..r"}), ItemType::Churu, 1, {0, 0});
    ASSERT_TRUE(LiveBox(Red));
    NyoTimer& clock = *Main::Time()[TimerKey::GameTime];
    // Add takes a difference, so this leaves 0.05 seconds whatever the clock showed: at 60 it adds
    // -59.95. The time then runs out while the cat is still on its way.
    clock.Add(0.05f - clock.Current());
    Tap("ItemButton-Churu");
    Drag({{0, 0}});
    // The order matters: the failed panel has to appear first, and the win has to follow and
    // replace it.
    WaitForScreen("UI_Panel_StageFailed");
    WaitForScreen("UI_Panel_StageCompleted");
    Wait(1);
    EXPECT_TRUE(IsWon());
    EXPECT_EQ(OpenScreens(), std::vector<std::string>{"UI_Panel_StageCompleted"});
}

// The box has two cells but wants just one cat. The hit takes that cat along with its cell, so the
// cell left at {0, 1} has 1 - 1 = 0 to wait for and is cleared too, with no piece left on the
// board.
TEST_F(Boosters, ARocketAtALastCatClearsTheBoxAndWinsTheStage) {
    PlayWith(Draw({"RR", "r."}), ItemType::Rocket, 1, {0, 1});
    Use(ItemType::Rocket, {1, 1});
    EXPECT_TRUE(IsWon());
}

} // namespace
} // namespace wf
