// How a piece behaves in the hand.
#include "board/board.h"
#include "board/board_manager.h"
#include "board/box/box.h"
#include "board/box/box_object.h"
#include "board/input/input_controller.h"
#include "core/data/data_manager.h"
#include "core/main.h"
#include "core/stage/game_events.h"
#include "core/stage/stage_json.h"
#include "core/stage/stage_state.h"
#include "engine/base/random.h"
#include "platform/files.h"
#include "platform/gzip.h"
#include "scenarios/board_scenario.h"
#include "stage/game_scene.h"

namespace wf {
namespace {

using enum ColorType;

// Plays small drawn boards with a simulated pointer and checks where the pieces come to rest. In a
// drawing a capital is a box's cell, a small letter a cat of that colour, # a wall and . the
// floor; the last row is y = 0. Play starts the stage, presses and moves run the game's own drag,
// and Look draws the board again for comparison. A cat shut in behind a wall, as in "#r", is there
// to be out of reach, so the box is not filled and stays on the board.
class BoardDrag : public BoardScenario {
protected:
    static constexpr int kTrials = 1000;
    // The randomised tests let at most 5 drags in 1000 miss.
    static constexpr int kLeastSuccesses = 995;

    static Vec2 RedPosition() { return LiveBox(Red)->Object->GetNode().WorldPosition(); }

    // Places the box without a drag, so nothing in between can stop it. The target cells must be
    // worked out from the new position before the snap uses them.
    static void PutRedAt(Vec2 center) {
        BoxObject& view = *LiveBox(Red)->Object;
        view.GetNode().SetWorldPosition(center);
        view.UpdateTargetCells();
        view.SnapToCells();
    }

    /// Holds the red box by its centre, and moves through the points at this many cells a second.
    void DragRed(const std::vector<Vec2>& points, float speed) {
        // The number of frames is the time for the distance, rounded up: 4 cells at 20 cells a
        // second take 0.2 seconds. A point equal to the last one gives 0 frames, so the loop is
        // skipped and nothing is divided by zero.
        Vec2 from = RedPosition();
        PressAt(from);
        for (const Vec2 to : points) {
            const int frames = CeilToInt(glm::distance(from, to) * Driver::kFramesPerSecond / speed);
            for (int frame = 1; frame <= frames; ++frame)
                MoveTo(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
            from = to;
        }
        // Lets the box catch up with the pointer, which it follows with a short delay, so the
        // release finds it at its goal.
        Wait(0.15);
        Game().Release();
    }

    // A fixed seed, so that a failing trial comes again on the next run.
    Random _random{7};
};

TEST_F(BoardDrag, BoxesCollectTheirOwnCatsAndTheLastOneWins) {
    Play(Draw({"RR.b", "r#.r", "..B."}));
    EXPECT_EQ(StageState::State(), GameState::Ready);

    Drag({{0, 2}, {3, 2}});
    EXPECT_EQ(StageState::State(), GameState::Playing);
    EXPECT_EQ(Look(), Rows({".RRb", "r#.r", "..B."})) << "a cat of another colour stops it";

    // Blue's cat shuts red's way, so blue steps up, red backs off, and blue crosses to its cat and
    // leaves.
    Drag({{2, 0}, {2, 1}});
    Drag({{1, 2}, {0, 2}});
    Drag({{2, 1}, {2, 2}, {3, 2}});
    EXPECT_EQ(Look(), Rows({"RR..", "r#.r", "...."}));
    // Red takes the cat at {3, 1} on the way down and stops below the one at {0, 1}, so one of its
    // two is still missing.
    Drag({{0, 2}, {2, 2}, {2, 0}, {0, 0}});
    EXPECT_EQ(LiveBox(Red)->Count(), 1);
    EXPECT_FALSE(IsWon());

    Play(Draw({"R.r", "B.b"}));
    Drag({{0, 1}, {2, 1}});
    Drag({{0, 0}, {2, 0}});
    EXPECT_TRUE(IsWon());
}

TEST_F(BoardDrag, AFullBoxWaitsForItsCatAndThenShrinksAway) {
    Play(Draw({"Rr.", "B.b"}));
    // A handle and not a pointer, because the view is destroyed during the test and the handle
    // then turns false. The box itself is gone from the board at once, while its view stays at
    // full size for 0.7 seconds and is gone by 1.2.
    const Handle<BoxObject> view = LiveBox(Red)->Object;
    Drag({{0, 1}, {1, 1}});
    EXPECT_EQ(LiveBox(Red), nullptr);
    Wait(0.7);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->GetNode().Scale(), Vec2(1));
    Wait(0.5);
    EXPECT_FALSE(view);
    EXPECT_EQ(CountSounds("DropCat"), 1);
}

TEST_F(BoardDrag, ThePieceIsUnderThePointerWithinATenthOfASecond) {
    Play(Draw({"R....#r"}));
    PressAt({0, 0});
    MoveTo({1.3f, 0});
    Game().RunFrames(5);
    EXPECT_NEAR(RedPosition().x, 1.3f, 0.05f);
    Game().Release();
    // On release the box goes to the nearest cell: 1.3 becomes 1.
    EXPECT_EQ(RedPosition(), Vec2(1, 0));
}

TEST_F(BoardDrag, ABoxLeftJustBetweenTwoCellsKeepsItsShape) {
    Play(Draw({"RRR.......", "R.......#r"}));
    for (int x = 0; x < 5; ++x) {
        // The shape is three cells by two, so its centre is at {1, 0.5}. Each drag ends half a
        // cell further than a resting place, where rounding each cell by itself could tear the
        // shape apart.
        PutRedAt({1, 0.5f});
        DragRed({{1.5f + static_cast<float>(x), 0.5f}}, 20);
        ExpectLinksTrue();
    }
}

TEST_F(BoardDrag, ItGlidesAlongATiledWall) {
    for (const Rows& picture : {Rows{"R.......#r", "........##"}, Rows{"R.......#r", "RR......##", "........##"}}) {
        Play(Draw(picture));
        const Vec2 start = RedPosition();
        // The mirror image of the start within the eight open columns, 0 to 7: a box one wide goes
        // from 0 to 7, one two wide from 0.5 to 6.5.
        const float farEnd = 7 - start.x;
        int successes = 0;
        for (int trial = 0; trial < kTrials; ++trial) {
            PutRedAt(start);
            // The pointer is held up to two cells beyond the upper wall, so the box is pressed
            // against it along the way and must not catch on the joints between wall tiles.
            const float pressure = _random.Range(0.1f, 2.0f);
            DragRed({{start.x, start.y + pressure}, {farEnd, start.y + pressure}}, _random.Range(8.0f, 40.0f));
            successes += RedPosition() == Vec2(farEnd, start.y);
        }
        EXPECT_GE(successes, kLeastSuccesses);
    }
}

TEST_F(BoardDrag, ItSlipsIntoAGapOneCellWide) {
    for (const Rows& picture :
         {Rows{"##.##r", "##.###", ".....#", "R....#"}, Rows{"bb.BBr", "bb.BB#", "R....#", "R....#"}}) {
        Play(Draw(picture));
        const Vec2 start = RedPosition();
        // The mirror image of the start within four rows: from 0 to 3 for a single cell, from 0.5
        // to 2.5 for a box two high.
        const float top = 3 - start.y;
        int successes = 0;
        for (int trial = 0; trial < kTrials; ++trial) {
            // Starts in turn from column 0 and column 4, so the gap at column 2 is entered from
            // both sides.
            PutRedAt({trial % 2 * 4, start.y});
            // The pointer misses the middle of the gap by up to a quarter of a cell, and the box
            // must still go in.
            const float aim = 2 + _random.Range(-0.25f, 0.25f);
            DragRed({{aim, start.y}, {aim, top}}, _random.Range(5.0f, 40.0f));
            successes += RedPosition() == Vec2(2, top);
        }
        EXPECT_GE(successes, kLeastSuccesses);
    }
}

TEST_F(BoardDrag, NoFlingPutsItThroughOrOntoAnything) {
    // A room closed by one of everything, some of them touching only at their corners.
    StageData stage =
        Draw({"..........", "..#b.B....", ".....#...r", "..RR..b...", ".#.R......", "..#..#....", "...##....."});
    CellOf(stage, {1, 3}).ColorPath = Blue;
    CellOf(stage, {4, 5}).Block = BlockData{.Type = BlockType::Tower};
    stage.Rocats = {{.Cell = {1, 4}}};
    stage.Barricades = {{.CellPosition = {7, 2}, .Direction = Direction::Left, .Count = 1}};
    stage.Scratchers = {{.Cells = {{4, 1}}, .Count = 1}};
    Play(stage);

    // The cells that red can reach from its start. Being in any other cell means it went through
    // something.
    const std::set<std::pair<int, int>> room{{2, 4}, {3, 4}, {4, 4}, {2, 3}, {3, 3}, {4, 3},
                                             {5, 3}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {3, 1}};
    for (int trial = 0; trial < kTrials; ++trial) {
        // The box is not put back between trials, so each fling starts from wherever the last one
        // ended.
        PressAt(LiveBox(Red)->GetIndexes().front());
        for (int jerk = _random.Range(1, 4); jerk > 0; --jerk) {
            MoveTo(Vec2(3) + _random.InsideUnitCircle() * _random.Range(1.0f, 60.0f));
            Game().RunFrames(_random.Range(0, 6));
        }
        Game().Release();
        // An assertion that ends the test, since later flings would start from a place the box
        // should not be in.
        for (const Vec2i cell : LiveBox(Red)->GetIndexes())
            ASSERT_TRUE(room.contains({cell.x, cell.y}))
                << "fling " << trial << " ends at " << cell.x << ", " << cell.y;
        ExpectLinksTrue();
    }
}

TEST_F(BoardDrag, AFlingTakesEveryCatOnItsWay) {
    Play(Draw({"R.r.rr..r.#r"}));
    PressAt({0, 0});
    MoveTo({40, 0});
    Wait(0.3);
    Game().Release();
    // The pointer is far past the wall at column 10, so the box stops at 9. It has taken the four
    // cats before the wall, even at that speed.
    EXPECT_EQ(Look(), Rows({".........R#r"}));
}

TEST_F(BoardDrag, APauseOrABoosterEndsTheDrag) {
    // Three ways to break off a drag, each tried on a fresh stage. The box was at about 1.2 and
    // must settle at 1, and the pointer's further move to 4 must not pull it.
    const Action interruptions[] = {[] { GameEvents::OnGamePause(); }, [] { InputController::AllowInput = false; },
                                    [] { InputController::UsingItem = true; }};
    for (const Action& interrupt : interruptions) {
        Play(Draw({"R...r"}));
        PressAt({0, 0});
        MoveTo({1.2f, 0});
        Wait(0.2);
        interrupt();
        MoveTo({4, 0});
        Wait(0.2);
        EXPECT_EQ(RedPosition(), Vec2(1, 0));
        Game().Release();
        Drag({{1, 0}, {2, 0}});
        EXPECT_EQ(Look(), Rows({".R..r"})) << "and no new one begins";
    }
}

TEST_F(BoardDrag, LocksRefuseThePickButPlayStarts) {
    for (const BoxGimmickType type : {BoxGimmickType::Lock, BoxGimmickType::Ice, BoxGimmickType::SandLock}) {
        StageData stage = Draw({"R.r", "B.b"});
        BoxOf(stage, Red).Gimmicks = {{.Type = type, .Count = 1}};
        Play(stage);
        Drag({{0, 1}, {1, 1}});
        EXPECT_EQ(Look(), Rows({"R.r", "B.b"}));
        // The refused press still counts as the player's first move, so the stage leaves Ready.
        EXPECT_EQ(StageState::State(), GameState::Playing);
    }
}

TEST_F(BoardDrag, AStageThatCannotBeBuiltGivesWayToTheFirst) {
    StageData stage = Draw({"R.r"});
    // A box that waits for no cat could not be filled, so the stage is turned down with a message
    // and stage 1 is played.
    stage.Boxes[0].Count = 0;
    Play(stage);
    EXPECT_THAT(TakeProblems(), testing::ElementsAre(testing::HasSubstr("box 1 has a count of 0")));
    EXPECT_EQ(StageState::CurrentStage->Index, 1);
}

TEST_F(BoardDrag, ThePlayersStageGivesWayToTheFirstWhenItsFileCannotBeRead) {
    constexpr int kSaved = 7;
    Play(Draw({"R.r"}));
    const std::string good = WriteStage(Draw({"R.r"}));
    // Three kinds of damage: a text cut in half, compressed data cut short, and well-formed JSON
    // with a number where the cells belong.
    const std::string damaged[] = {good.substr(0, good.size() / 2), Gzip::Compress(good).substr(0, 30),
                                   R"({"Cells": 3})"};
    for (const std::string& content : damaged) {
        Files::WriteAtomic(Files::DataPath(fmt::format("stages/Stage{}.json", kSaved)), content);
        // Read again in each round, after the file has been replaced.
        Main::Data().LoadStageData(Files::DataPath("stages"));
        Set("PlayPrefs.Stage", kSaved);
        GameScene::Current()->StartGame();
        Wait(0.4);
        EXPECT_THAT(TakeProblems(), testing::ElementsAre(testing::HasSubstr(
                                        fmt::format("GetStageData({}): Failed to deserialize", kSaved))));
        ASSERT_TRUE(StageState::CurrentStage);
        EXPECT_EQ(StageState::CurrentStage->Index, 1);
        EXPECT_TRUE(Main::Board().Current());
    }
}

} // namespace
} // namespace wf
