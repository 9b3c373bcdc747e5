// Stage files through the level editor: every shipped stage, loaded as it is or flipped twice, and saved again,
// describes the stage it was. And the flips themselves, side by side with what they must give.
#include "scenarios/scenario.h"

#include <filesystem>

#include "board/block/block_manager.h"
#include "board/board_manager.h"
#include "board/box/box_manager.h"
#include "core/main.h"
#include "core/stage/stage_json.h"
#include "editor/editor_scene.h"
#include "editor/files/editor_utilities.h"
#include "editor/files/stage_flips.h"
#include "editor/markers/editor_cursors.h"
#include "engine/base/asset_files.h"
#include "gimmicks/cat/cat_manager.h"
#include "platform/files.h"

namespace wf {
namespace {

namespace fs = std::filesystem;
using StageFlips::Axis;

/// The whole record moved by an offset, as a flip twice moves a board that does not start at column or row 0.
StageData Shifted(StageData stage, Vec2i by) {
    // The flips turn each record that holds a position, so each one is moved here too. A new field
    // with a cell in it needs its line below, or a stage that uses it and starts away from 0 no
    // longer matches after two flips.
    const auto move = [by](std::vector<Vec2i>& cells) {
        for (Vec2i& cell : cells)
            cell += by;
    };
    for (CellData& cell : stage.Cells)
        cell.Index += by;
    for (BoxData& box : stage.Boxes) {
        move(box.Cells);
        for (BoxGimmickData& gimmick : box.Gimmicks) {
            // In both lists only the Cell half of an entry is a position. The Value half is a side
            // mask or a direction, which moving the board leaves as it is.
            for (CellValues* values : {&gimmick.CatGates, &gimmick.Carriers}) {
                for (CellValue& value : *values)
                    value.Cell += by;
            }
        }
    }
    for (ScratcherData& scratcher : stage.Scratchers)
        move(scratcher.Cells);
    for (RopeData& rope : stage.Ropes)
        move(rope.Cells);
    for (ArrowCrafData& craft : stage.ArrowCrafts)
        move(craft.Cells);
    for (BarricadeData& barricade : stage.Barricades)
        barricade.CellPosition += by;
    for (RocatData& rocat : stage.Rocats)
        rocat.Cell += by;
    return stage;
}

// Takes the least column and the least row separately, so the result need not be a cell of the
// stage: cells (0, 3) and (2, 1) give (0, 1). The stage must have at least one cell, because
// front() is read first.
Vec2i Origin(const StageData& stage) {
    Vec2i least = stage.Cells.front().Index;
    for (const CellData& cell : stage.Cells)
        least = glm::min(least, cell.Index);
    return least;
}

class StageFiles : public Scenario {
protected:
    void SetUp() override { Start({.editor = true}); }

    // The managers behind Main are shared by all the stages of a test, so the helpers below clear
    // them before and after use. Otherwise pieces of one stage could be read back as part of the
    // next.
    static void ClearBoard() {
        Main::Board().Clear();
        Main::Box().Clear();
        Main::Cat().Clear();
        Main::Block().Clear();
    }

    /// What a record puts on the board, read back from the board.
    static StageData Built(const StageData& stage) {
        ClearBoard();
        Main::Board().GenerateBoard(stage, true);
        StageData built = Main::Board().GetStageData();
        ClearBoard();
        return built;
    }

    /// The record loaded into the editor and saved again, as the file would read.
    static StageData LoadedAndSaved(const StageData& stage) {
        ClearBoard();
        // GetStageData takes no stage, so it can only draw on shared state. The current stage, its
        // groups and the generated board must therefore all be in place before it is called. The
        // stage is copied, which keeps the caller's record apart from the editor's.
        EditorScene::CurrentStage = std::make_shared<StageData>(stage);
        EditorScene::CurrentGroupDataList = stage.Groups;
        Main::Board().GenerateBoard(stage, true);
        // Going through the written text and back means that a field lost by the writer or the
        // parser shows up as a difference too.
        StageData saved = ParseStage(WriteStage(EditorUtilities::GetStageData()));
        ClearBoard();
        return saved;
    }

    static std::vector<StageData> ShippedStages() {
        std::vector<StageData> stages;
        // The directory gives its entries in no fixed order, so the tests name a stage by its
        // Index in the trace and not by its place in the list.
        for (const fs::directory_entry& entry : fs::directory_iterator(AssetPath("stages"))) {
            if (entry.path().filename().string().starts_with("Stage") && entry.path().extension() == ".json")
                stages.push_back(ParseStage(Files::Read(entry.path().string())));
        }
        return stages;
    }
};

TEST_F(StageFiles, EveryShippedStageSavedAgainIsTheSameStage) {
    const std::vector<StageData> stages = ShippedStages();
    // Without a lower bound, a folder with few or no matching files would let the loop below pass
    // having compared next to nothing.
    ASSERT_GT(stages.size(), 2000U);
    for (const StageData& stage : stages) {
        SCOPED_TRACE(fmt::format("stage {}", stage.Index));
        const StageData saved = LoadedAndSaved(stage);
        EXPECT_EQ(std::tie(saved.Index, saved.Difficulty, saved.TimeLimit),
                  std::tie(stage.Index, stage.Difficulty, stage.TimeLimit));
        // Both records are built on the board before they are compared, so what counts is the
        // board they produce and not how each record happens to be written down.
        EXPECT_EQ(Built(saved), Built(stage));
    }
}

TEST_F(StageFiles, EveryShippedStageFlippedTwiceIsTheSameStageMovedToTheCorner) {
    for (const StageData& stage : ShippedStages()) {
        SCOPED_TRACE(fmt::format("stage {}", stage.Index));
        const Vec2i origin = Origin(stage);
        const StageData mirrored = LoadedAndSaved(StageFlips::MirrorStage(StageFlips::MirrorStage(stage)));
        const StageData virrored = LoadedAndSaved(StageFlips::VirrorStage(StageFlips::VirrorStage(stage)));
        // One mirror turns x into max - x, which already puts the least column at 0, and the
        // second turns it back from there. With columns 1 to 5, column 1 goes to 4 and then to 0,
        // which is x - 1. Rows stay put, hence the 0 for y.
        EXPECT_EQ(Built(mirrored), Built(Shifted(stage, {-origin.x, 0})));
        EXPECT_EQ(Built(virrored), Built(Shifted(stage, {0, -origin.y})));
    }
}

} // namespace

// The flips need no game.
TEST(StageFlip, TurnsPositionsSidesAndGatesWithTheBoard) {
    // Three columns by four rows, so a mirror turns x into 2 - x and a virror turns y into 3 - y.
    // Cells are added column by column, which puts (x, y) at x * 4 + y.
    StageData stage{.Index = 4, .TimeLimit = 30};
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 4; ++y)
            stage.Cells.push_back({.Index = {x, y}});
    }
    stage.Cells[1].Block = BlockData{.Type = BlockType::Lift, .Direction = Direction::Top}; // at (0, 1)
    // A gate's value is a set of side bits, while a carrier's value is a single Direction stored
    // as an int. They look alike in the record but have to be flipped by different rules.
    stage.Boxes.push_back(
        {.Index = 2,
         .Color = ColorType::Sky,
         .Cells = {{0, 1}, {1, 1}},
         .Count = 2,
         .Gimmicks = {{.Type = BoxGimmickType::CatGate, .CatGates = {{{1, 1}, 2}, {{0, 1}, 5}}},
                      {.Type = BoxGimmickType::Carrier, .Carriers = {{{2, 1}, static_cast<int>(Direction::Left)}}}}});
    stage.Barricades.push_back({.CellPosition = {2, 0}, .Direction = Direction::Right, .Count = 2});
    stage.ArrowCrafts.push_back({.Cells = {{0, 3}, {1, 3}}, .Orientation = Orientation::Horizontal});
    stage.Rocats.push_back({.Cell = {2, 3}, .Color = ColorType::Blue});
    stage.Ropes.push_back({.Cells = {{0, 2}, {1, 2}, {2, 2}}, .Color = ColorType::Pink, .Count = 1});

    const StageData mirrored = StageFlips::MirrorStage(stage);
    // Flipped cells keep their place in the list, so Cells[1] is still the lift: (0, 1) has gone
    // to (2, 1). Its direction lies along the other axis and stays Top.
    EXPECT_EQ(mirrored.Cells[1].Index, (Vec2i{2, 1}));
    EXPECT_EQ(mirrored.Cells[1].Block->Direction, Direction::Top);
    EXPECT_EQ(mirrored.Boxes[0].Cells, (std::vector<Vec2i>{{2, 1}, {1, 1}}));
    // The gate at (1, 1) is in the middle column and stays there, but its side bit 2 becomes 8.
    // Mask 5 holds neither of those bits, so only its cell changes.
    EXPECT_EQ(mirrored.Boxes[0].Gimmicks[0].CatGates, (CellValues{{{1, 1}, 8}, {{2, 1}, 5}}));
    EXPECT_EQ(mirrored.Boxes[0].Gimmicks[1].Carriers, (CellValues{{{0, 1}, static_cast<int>(Direction::Right)}}));
    EXPECT_EQ(mirrored.Barricades[0], (BarricadeData{{0, 0}, Direction::Left, 2}));
    EXPECT_EQ(mirrored.ArrowCrafts[0], (ArrowCrafData{{{2, 3}, {1, 3}}, Orientation::Horizontal}));
    EXPECT_EQ(mirrored.Rocats[0].Cell, (Vec2i{0, 3}));
    EXPECT_EQ(mirrored.Ropes[0].Cells, (std::vector<Vec2i>{{2, 2}, {1, 2}, {0, 2}})); // the path keeps its order
    EXPECT_EQ(std::tie(mirrored.Index, mirrored.TimeLimit, mirrored.Boxes[0].Index, mirrored.Boxes[0].Count),
              std::tie(stage.Index, stage.TimeLimit, stage.Boxes[0].Index, stage.Boxes[0].Count));

    const StageData virrored = StageFlips::VirrorStage(stage);
    EXPECT_EQ(virrored.Cells[1].Index, (Vec2i{0, 2}));
    EXPECT_EQ(virrored.Cells[1].Block->Direction, Direction::Bottom);
    // Mask 5 is 1 | 4, the two bits that change places on this axis, so it comes out as 5 again.
    EXPECT_EQ(virrored.Boxes[0].Gimmicks[0].CatGates, (CellValues{{{1, 2}, 2}, {{0, 2}, 5}}));
    EXPECT_EQ(virrored.Barricades[0], (BarricadeData{{2, 3}, Direction::Right, 2}));
}

TEST(StageFlip, TurnsMasksAndSidesByTheTable) {
    struct Case {
        Axis axis;
        int mask, flipped;
    };
    // Axis X swaps bits 2 and 8, axis Y swaps 1 and 4, and other bits such as 16 pass through. So
    // 3, which is 1 | 2, becomes 4 | 2 = 6 on Y, and 10 keeps its value on both axes since it has
    // both 2 and 8.
    for (const auto [axis, mask, flipped] :
         {Case{Axis::X, 2, 8}, Case{Axis::X, 5, 5}, Case{Axis::X, 10, 10}, Case{Axis::X, 16 | 2, 16 | 8},
          Case{Axis::Y, 1, 4}, Case{Axis::Y, 10, 10}, Case{Axis::Y, 3, 6}})
        EXPECT_EQ(StageFlips::FlipDirectionMask(mask, axis), flipped) << mask;
    EXPECT_EQ(StageFlips::FlipDirection(Direction::None, Axis::X), Direction::None);
    EXPECT_EQ(StageFlips::FlipDirection(Direction::Top, Axis::X), Direction::Top);
    EXPECT_EQ(StageFlips::FlipDirection(Direction::Left, Axis::Y), Direction::Left);
}

TEST(StageFlip, MovesABoardThatStartsFurtherInToTheEdgeAndLeavesOneWithoutCells) {
    StageData stage;
    for (int x = 1; x <= 5; ++x)
        stage.Cells.push_back({.Index = {x, 0}});
    // Only cells set the edge of the flip. The highest cell column is 5, so x becomes 5 - x, and
    // the scratcher at 7 lands on -2 instead of widening the board.
    stage.Scratchers.push_back({.Cells = {{7, 0}}, .Count = 1}); // beyond every cell
    const StageData mirrored = StageFlips::MirrorStage(stage);
    EXPECT_EQ(mirrored.Cells.front().Index, (Vec2i{4, 0}));
    EXPECT_EQ(mirrored.Cells.back().Index, (Vec2i{0, 0}));
    EXPECT_EQ(mirrored.Scratchers[0].Cells[0], (Vec2i{-2, 0}));
    // With no cells there is no edge to measure from, and the record comes back unchanged.
    EXPECT_EQ(StageFlips::MirrorStage(StageData{.Index = 9}), StageData{.Index = 9});
}

TEST(StageRecord, ReadsAGroupWithoutIndexesAndAStageWithoutRopesAsEmpty) {
    const StageData stage = ParseStage(R"({"Index": 2, "Cells": [], "Groups": [{}]})");
    // An ASSERT, because Groups[0] is read next and must exist.
    ASSERT_EQ(stage.Groups.size(), 1U);
    EXPECT_TRUE(stage.Groups[0].Indexes.empty());
    EXPECT_TRUE(stage.Ropes.empty());
}

} // namespace wf

namespace wf {

TEST(EditorCursor, PicksTheSideOfACellNearestThePointer) {
    struct Case {
        Vec2 fromCentre;
        Direction side;
    };
    // The larger of the two offsets picks the axis and its sign picks the side, with y pointing
    // up. The last two cases are ties, which go to the vertical side.
    for (const auto [from, side] : {Case{{0.1f, 0.3f}, Direction::Top}, Case{{0.3f, 0.1f}, Direction::Right},
                                    Case{{-0.3f, 0.1f}, Direction::Left}, Case{{0.1f, -0.3f}, Direction::Bottom},
                                    Case{{0.2f, 0.2f}, Direction::Top}, Case{{-0.2f, -0.2f}, Direction::Bottom}})
        EXPECT_EQ(EditorCatGateObject::SideAt(from), side) << from.x << ", " << from.y;
}

} // namespace wf
