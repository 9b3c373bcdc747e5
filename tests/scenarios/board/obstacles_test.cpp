// Each thing that stands in a box's way, on a stage of its own.
#include "board/block/block_manager.h"
#include "board/block/block_object.h"
#include "board/block/lift.h"
#include "board/block/wall.h"
#include "board/board.h"
#include "board/board_manager.h"
#include "board/box/box_manager.h"
#include "board/box/box_object.h"
#include "board/cell/cell.h"
#include "board/group/kesha_object.h"
#include "board/obstacles/arrow_craft.h"
#include "board/obstacles/arrow_craft_object.h"
#include "board/obstacles/rocat.h"
#include "board/obstacles/scratcher.h"
#include "board/obstacles/scratcher_object.h"
#include "engine/physics/collider.h"
#include "engine/render/bitmap.h"
#include "engine/render/sorting.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "gimmicks/cat/cat.h"
#include "gimmicks/cat/cat_object.h"
#include "scenarios/board_scenario.h"

#include <set>

namespace wf {
namespace {

using enum ColorType;

// Gives each obstacle a small drawn stage, adds to the drawing what letters cannot express (paths,
// lifts, groups, gimmicks), and plays it with drags. Most checks compare Look, the board drawn as
// text, with the expected rows, or ask whether the stage is won. A few look at the views instead:
// the frame's pictures, sorting orders, labels and the pixels themselves. Coordinates are {x, y}
// with the last drawn row at y = 0, while Look()[0] is the top row.
class BoardObstacles : public BoardScenario {
protected:
    /// What the frame shows at that position: each rim and shadow by its picture, and the floor's edge under a rim by
    /// its width. The wood that joins two rims is left out.
    static std::multiset<std::string> FramePieces(Vec2i index) {
        // A multiset, because one wall can show the same piece twice, as with two floor edges of
        // equal width.
        std::multiset<std::string> pieces;
        // A cell with no block or with another kind of block gives an empty set.
        const Block* wall = Main::Block()[index];
        if (!wall || wall->Type != BlockType::Wall)
            return pieces;
        for (const Node* piece : wall->BlockObject->GetNode().Need("Borders").Children()) {
            const std::string_view sprite = piece->Get<SpriteRenderer>()->GetSprite()->name;
            const auto isJoin = [sprite](std::string_view kind) { return sprite.find(kind) != sprite.npos; };
            if (!piece->IsActive() || isJoin("Cap") || isJoin("Bridge") || isJoin("Core"))
                continue;
            // A floor edge is told apart by its width, for example "UnderFloor x0.93", and the
            // other pieces by the name of their picture.
            pieces.insert(piece->Name() == "WallUnderFloorObject" ? fmt::format("UnderFloor x{}", piece->Scale().x)
                                                                  : std::string(sprite));
        }
        return pieces;
    }

    // Counts the clasps that are still running, so one that has broken no longer counts even if
    // its object is still in the scene.
    static int CountClasps() {
        return static_cast<int>(
            std::ranges::count_if(World::ActiveScene().FindAll<KeshaObject>(), &KeshaObject::IsRunning));
    }
};

TEST_F(BoardObstacles, AColourPathLetsOnlyItsOwnColourPass) {
    StageData stage = Draw({"R..r", "####", "B..b"});
    // Both rows have the same red path at column 2. Red goes through and reaches its cat, while
    // blue stops at column 1.
    CellOf(stage, {2, 2}).ColorPath = Red;
    CellOf(stage, {2, 0}).ColorPath = Red;
    Play(stage);
    Drag({{0, 2}, {3, 2}});
    Drag({{0, 0}, {3, 0}});
    EXPECT_EQ(Look(), Rows({"....", "####", ".B.b"}));
}

TEST_F(BoardObstacles, ALiftFeedsAParkedBoxUntilAnotherColourComesUp) {
    StageData stage = Draw({"...R", "#.B."});
    CellOf(stage, {0, 1}).Block = BlockData{BlockType::Lift, Direction::Right, {{Red}, {Red}, {Blue}, {Red}}};
    // Three, for the lift's three red cats, of which the last waits behind a blue one.
    BoxOf(stage, Red).Count = 3;
    Play(stage);

    // The target is the lift's own cell, so the box stops in front of it at {1, 1}. It takes two
    // reds there, and then blue comes up and shuts off the third.
    Drag({{3, 1}, {0, 1}});
    Wait(1);
    EXPECT_EQ(Look(), Rows({"bR..", "#.B."}));
    const CellData lift = (*Main::Board().Current())[{0, 1}]->GetData();
    EXPECT_EQ(lift.Cat, std::nullopt);
    EXPECT_EQ(lift.Block, (BlockData{BlockType::Lift, Direction::Right, {{Blue}, {Red}}}));

    // Red has to free the cell before the lift for blue. Once blue has taken its cat, red comes
    // back for the last one.
    Drag({{1, 1}, {2, 1}});
    Drag({{2, 0}, {1, 0}, {1, 1}});
    Drag({{2, 1}, {1, 1}});
    Wait(0.3);
    EXPECT_TRUE(IsWon());
}

TEST_F(BoardObstacles, ALiftSeatsItsTwoCatsAtFullSizeTheNearerOneInFront) {
    struct Case {
        // The mouth is the place of the cat at the opening, and next that of the cat behind it.
        // Heights are measured from the lift's own position.
        Direction facing;
        Vec2i lift;
        float mouthHeight;
        float nextHeight;
        bool mouthInFront;
    };
    for (const auto& [facing, at, mouthHeight, nextHeight, mouthInFront] : {
             Case{Direction::Top, {1, 0}, 0.16f, -0.16f, false},
             Case{Direction::Right, {0, 1}, 0.1f, 0.3f, true},
             Case{Direction::Bottom, {1, 2}, -0.16f, 0.16f, true},
             Case{Direction::Left, {2, 1}, 0.1f, 0.3f, true},
         }) {
        SCOPED_TRACE(std::string(NameOf(facing)));
        // Each of the four lifts opens onto the middle cell {1, 1}. The box waits at {0, 0}, away
        // from it, so no cat is handed over and both stay in view.
        StageData stage = Draw({"#.#", "...", "R.#"});
        CellOf(stage, at).Block = BlockData{BlockType::Lift, facing, {{Red}, {Red}, {Red}}};
        BoxOf(stage, Red).Count = 3;
        Play(stage);
        Wait(0.5);
        const auto* lift = dynamic_cast<const Lift*>((*Main::Board().Current())[at]->Block);
        ASSERT_TRUE(lift && lift->CurrentCat() && lift->NextCat());
        const Node& mouth = lift->CurrentCat()->Object->GetNode();
        const Node& next = lift->NextCat()->Object->GetNode();
        EXPECT_FLOAT_EQ(mouth.Position().x, 0);
        EXPECT_FLOAT_EQ(mouth.Position().y, mouthHeight);
        EXPECT_FLOAT_EQ(next.Position().y, nextHeight);
        EXPECT_FLOAT_EQ(mouth.Scale().x, 1);
        EXPECT_FLOAT_EQ(next.Scale().x, 1);
        // The lower of the two cats is drawn in front. When the lift faces up that is the one
        // behind, in the other three cases the one at the mouth.
        const Sorted& front = *(mouthInFront ? mouth : next).Get<SortingGroup>();
        const Sorted& back = *(mouthInFront ? next : mouth).Get<SortingGroup>();
        EXPECT_EQ(front.SortingLayerName(), "LiftCat");
        // Each row has ten orders of its own: for the lift at {1, 2} the cats get 22 and 21.
        EXPECT_EQ(front.SortingOrder(), at.y * 10 + 2);
        EXPECT_EQ(back.SortingOrder(), at.y * 10 + 1);
    }
}

TEST_F(BoardObstacles, ALiftsBadgeKeepsClearOfItsCatsWhicheverWayTheLiftFaces) {
    const auto differ = [](const Bitmap& a, const Bitmap& b, int x, int y) {
        return !std::equal(a.At(x, y), a.At(x, y) + Bitmap::kChannels, b.At(x, y));
    };
    constexpr int kGap = 3; // pixels
    for (const auto& [facing, at] :
         {std::pair(Direction::Top, Vec2i(1, 0)), std::pair(Direction::Right, Vec2i(0, 1)),
          std::pair(Direction::Bottom, Vec2i(1, 2)), std::pair(Direction::Left, Vec2i(2, 1))}) {
        SCOPED_TRACE(std::string(NameOf(facing)));
        StageData stage = Draw({"#.#", ".R.", "#.#"});
        // A butterfly makes the next cat's head wider and puts a star on the badge.
        const CatData butterfly{Red, {{.Type = CatGimmickType::Butterfly}}};
        CellOf(stage, at).Block = BlockData{BlockType::Lift, facing, {{Red}, butterfly, {Red}}};
        BoxOf(stage, Red).Count = 3;
        Play(stage);
        Wait(0.5);
        const auto* lift = dynamic_cast<const Lift*>((*Main::Board().Current())[at]->Block);
        ASSERT_TRUE(lift && lift->CurrentCat() && lift->NextCat());
        // Where the badge is drawn, and where the two cats would be seen without it, as the screen shows them.
        Node& badge = lift->BlockObject->GetNode().Need("FurBall");
        // Three pictures with one thing hidden after another. Where the first two differ is the
        // badge, and where the last two differ are the cats. The order matters, as the cats must
        // be seen without the badge lying over them.
        const Bitmap shown = Game().Picture();
        badge.SetOpacity(0);
        const Bitmap withoutBadge = Game().Picture();
        for (const Cat* cat : {lift->CurrentCat(), lift->NextCat()})
            cat->Object->GetNode().SetOpacity(0);
        const Bitmap withoutCats = Game().Picture();

        int badgePixels = 0;
        int touching = 0;
        // Keeps the margin off the picture's edge, so that looking up to three pixels around a
        // point stays inside it.
        for (int y = kGap; y < shown.height - kGap; ++y) {
            for (int x = kGap; x < shown.width - kGap; ++x) {
                if (!differ(shown, withoutBadge, x, y))
                    continue;
                ++badgePixels;
                bool nearCat = false;
                for (int dy = -kGap; dy <= kGap && !nearCat; ++dy) {
                    for (int dx = -kGap; dx <= kGap && !nearCat; ++dx)
                        nearCat = differ(withoutBadge, withoutCats, x + dx, y + dy);
                }
                touching += nearCat;
            }
        }
        // Makes sure that a badge was found at all. Without this the next check would pass with
        // nothing to compare.
        EXPECT_GT(badgePixels, 0);
        EXPECT_EQ(touching, 0) << "pixels of the badge on or beside a cat";
    }
}

TEST_F(BoardObstacles, ATowerServesEverySideAndALiftOnlyTheOneItFaces) {
    for (const BlockType type : {BlockType::Tower, BlockType::Lift}) {
        StageData stage = Draw({"#Y#", "R.B", "#G#"});
        // One box stands on each side. The tower gives every box its cat and none is left; the
        // lift faces left, so it serves red alone and three boxes remain.
        CellOf(stage, {1, 1}).Block = BlockData{type, Direction::Left, {{Red}, {Yellow}, {Blue}, {Green}}};
        Play(stage);
        Wait(1);
        EXPECT_EQ(Main::Box().Count(), type == BlockType::Tower ? 0 : 3);
    }
}

TEST_F(BoardObstacles, ATowerShowsItsCountUntilItsLastCatIsTakenInPlay) {
    StageData stage = Draw({"R..", "...", "B.b"});
    // One tower with a single red cat and one that is empty from the start.
    CellOf(stage, {2, 2}).Block = BlockData{.Type = BlockType::Tower, .Cats = {{Red}}};
    CellOf(stage, {2, 1}).Block = BlockData{.Type = BlockType::Tower};
    Play(stage);
    const auto badge = [](Vec2i tower) -> Node& {
        return (*Main::Board().Current())[tower]->Block->BlockObject->GetNode();
    };
    EXPECT_TRUE(badge({2, 2}).Find("Canvas")->IsActiveInHierarchy());
    EXPECT_TRUE(badge({2, 1}).Find("Canvas")->IsActiveInHierarchy()) << "an empty tower says so before play";
    EXPECT_EQ(badge({2, 1}).Find<Label>("txtCount")->Text(), "0");
    // Red stops beside the first tower and takes its last cat. That happens in play, so the count
    // goes away instead of showing 0.
    Drag({{0, 2}, {1, 2}});
    EXPECT_FALSE(badge({2, 2}).Find("Canvas")->IsActiveInHierarchy());
}

TEST_F(BoardObstacles, ASpawnerHandsOverOnlyWhatTheBoxTakes) {
    const CatData mouse{Red, {{.Type = CatGimmickType::Mice, .Color = Blue}}};
    const CatData butterfly{Red, {{.Type = CatGimmickType::Butterfly}}};
    const BoxGimmickData cheese{.Type = BoxGimmickType::Mice, .Color = Blue};
    const BoxGimmickData wings{.Type = BoxGimmickType::Butterfly};
    // The match must hold in both directions: a cat with a gimmick needs a box with the same one,
    // and a box with a gimmick turns down a plain cat.
    const std::tuple<CatData, std::vector<BoxGimmickData>, bool> cases[] = {
        {mouse, {}, false},     {mouse, {cheese}, true},    {{Red}, {cheese}, false},
        {butterfly, {}, false}, {butterfly, {wings}, true}, {{Red}, {wings}, false}};
    for (const auto& [cat, gimmicks, isTaken] : cases) {
        StageData stage = Draw({".R#B"});
        CellOf(stage, {0, 0}).Block = BlockData{.Type = BlockType::Tower, .Cats = {cat}};
        BoxOf(stage, Red).Gimmicks = gimmicks;
        Play(stage);
        // The tower's cell shows the cat it is offering: r while the cat waits, a dot once the box
        // has taken it.
        EXPECT_EQ(Look()[0][0], isTaken ? '.' : 'r');
    }
}

TEST_F(BoardObstacles, TheFrameRingsTheFloorAndFitsEachQuarterToItsNeighbours) {
    using Pieces = std::multiset<std::string>;
    // Two cells with a gap between them: the gap is one wall, and a wall under it has floor at both upper corners.
    Play(Draw({"R#r", "###"}));
    // Each floor cell has a ring of 8 walls, and the two rings share the column of 3 between them:
    // 8 + 8 - 3 = 13.
    EXPECT_EQ(Main::Block().GetBlocks<Wall>().size(), 13u);
    // This wall touches floor at one corner only, {0, 1} to its upper right, so it gets a single
    // corner piece and one shadow.
    EXPECT_EQ(FramePieces({-1, 0}), (Pieces{"Wall_OutCorner_00", "Wall_Under_01"}));
    EXPECT_EQ(FramePieces({0, 0}), (Pieces{"Wall_Horizontal_00", "Wall_Horizontal_03", "Wall_Under_00"}));
    EXPECT_EQ(FramePieces({1, 0}),
              (Pieces{"Wall_OutCorner_00", "Wall_OutCorner_03", "Wall_Under_01", "Wall_Under_02"}));
    EXPECT_EQ(FramePieces({1, 1}),
              (Pieces{"Wall_Vertical_00", "Wall_Vertical_01", "Wall_Vertical_02", "Wall_Vertical_03"}));

    // A lift is part of the frame: it counts as a block and not as floor, the rim curls in to meet it, and it gets no
    // walls of its own. A hard stage has a frame of its own.
    StageData lifted = Draw({".#R", "#.r"});
    lifted.Difficulty = Difficulty::Hard;
    // The empty list makes a lift without cats, as only the shape of the frame matters here.
    CellOf(lifted, {1, 0}).Block = BlockData{BlockType::Lift, Direction::Right, {}};
    Play(lifted);
    EXPECT_EQ(FramePieces({0, 0}),
              (Pieces{"Wall_H_Horizontal_00_Curve", "UnderFloor x1", "Wall_H_Horizontal_03", "Wall_H_Under_00"}));
    EXPECT_EQ(FramePieces({1, 1}), (Pieces{"Wall_H_Vertical_00", "Wall_H_Vertical_01_Curve", "UnderFloor x0.93",
                                           "Wall_H_Vertical_02_Curve", "UnderFloor x0.93", "Wall_H_Vertical_03"}));
    EXPECT_FALSE(Main::Block().IsExist({0, -1})) << "it stands beside the lift alone";
}

TEST_F(BoardObstacles, ABarricadeDrawsInACellForEachCatButItsPostStays) {
    StageData stage = Draw({"Rrr..r", "B....b"});
    // The post stands at column 4 and the bar reaches two cells to the left, over columns 3 and 2,
    // so blue is stopped at column 1.
    stage.Barricades = {{.CellPosition = {4, 0}, .Direction = Direction::Left, .Count = 2}};
    Play(stage);
    Drag({{0, 0}, {5, 0}});
    EXPECT_EQ(Look()[1], ".B...b");

    // One cat taken pulls the bar back from column 2, and blue gets one cell further. The wait
    // lets the bar finish moving.
    Drag({{0, 1}, {1, 1}});
    Wait(0.3);
    Drag({{1, 0}, {5, 0}});
    EXPECT_EQ(Look()[1], "..B..b");

    // Takes the other two red cats. The bar has one cell left to give up, so the barricade sounds
    // twice for three cats, and its post still stops blue at column 3.
    Drag({{1, 1}, {5, 1}});
    Wait(0.3);
    Drag({{2, 0}, {5, 0}});
    EXPECT_EQ(Look()[1], "...B.b");
    EXPECT_EQ(CountSounds("Barricade"), 2);
}

TEST_F(BoardObstacles, AnArrowCraftSlidesOnlyAlongItsAxisAndSnapsOnRelease) {
    StageData stage = Draw({"#...", "#...", "R..r", "#..#"});
    // The craft covers {1, 1} and {1, 0} in an upright line, right in red's way.
    stage.ArrowCrafts = {{.Cells = {{1, 1}, {1, 0}}, .Orientation = Orientation::Vertical}};
    Play(stage);
    Drag({{0, 1}, {3, 1}});
    Drag({{1, 1}, {2, 1}});
    EXPECT_EQ(Look(), Rows({"#...", "#...", "R=.r", "#=.#"}));

    // Pulled up by 1.7 cells and sideways by one. The sideways part is ignored, and on release the
    // 1.7 becomes 2, which puts the craft on rows 2 and 3 with its middle at 2.5.
    Drag({{1, 1}, {2, 2.7f}});
    // The button is already up, so this move must not take the craft along.
    MoveTo({1, 0});
    Wait(0.2);
    EXPECT_EQ(Look(), Rows({"#=..", "#=..", "R..r", "#..#"}));
    EXPECT_EQ(Main::Board().ArrowCrafts()[0]->Object->GetNode().WorldPosition(), Vec2(1, 2.5f));
    Drag({{0, 1}, {3, 1}});
    EXPECT_TRUE(IsWon());
}

TEST_F(BoardObstacles, AScratcherHidesAndGuardsWhatItCoversUntilItBreaks) {
    StageData stage = Draw({"R.r", "b.B"});
    // Covers the red cat and the blue box. The cell {9, 9} is off the board and must do no harm,
    // neither beside real cells nor as a scratcher's only one.
    stage.Scratchers = {{.Cells = {{2, 0}, {2, 1}, {9, 9}}, .Count = 2}, {.Cells = {{9, 9}}, .Count = 1}};
    Play(stage);
    Scratcher* scratcher = Main::Board().Scratchers()[0];
    // A lower count that is not yet 0 still guards: red stops before the covered cat, and the
    // covered blue box cannot be picked up.
    scratcher->SetCount(1);
    Drag({{0, 1}, {2, 1}});
    Drag({{2, 0}, {0, 0}});
    EXPECT_EQ(Look(), Rows({".Rr", "b.B"}));

    scratcher->SetCount(0);
    Drag({{1, 1}, {2, 1}});
    Drag({{2, 0}, {0, 0}});
    EXPECT_TRUE(IsWon());
    EXPECT_EQ(CountSounds("ScratcherBreak"), 2);
}

TEST_F(BoardObstacles, APieceWithNoCellOnTheBoardDrawsNothing) {
    StageData stage = Draw({"R.r"});
    // Both pieces have their one cell off the board. They still get objects, so these must have no
    // collider, picture or count that shows up or gets in the way.
    stage.ArrowCrafts = {{.Cells = {{9, 9}}, .Orientation = Orientation::Horizontal}};
    stage.Scratchers = {{.Cells = {{9, 9}}, .Count = 1}};
    Play(stage);
    Node& craft = Main::Board().ArrowCrafts()[0]->Object->GetNode();
    EXPECT_TRUE(craft.FindAll<Collider>().empty());
    EXPECT_EQ(craft.Need<SpriteRenderer>("AxisLock").GetSprite(), nullptr);
    EXPECT_FALSE(Main::Board().Scratchers()[0]->Object->GetNode().Need("Canvas").IsActive());
    Drag({{0, 0}, {2, 0}});
    EXPECT_TRUE(IsWon());
}

TEST_F(BoardObstacles, ALiftFacingNoSideHandsNothingOverAndStillShowsItsCats) {
    StageData stage = Draw({"R.r"});
    // 7 stands for a direction that points to none of the four sides.
    CellOf(stage, {1, 0}).Block = BlockData{BlockType::Lift, static_cast<Direction>(7), {{Red}, {Red}}};
    BoxOf(stage, Red).Count = 3;
    Play(stage);
    const auto* lift = dynamic_cast<const Lift*>((*Main::Board().Current())[{1, 0}]->Block);
    ASSERT_TRUE(lift && lift->CurrentCat() && lift->CurrentCat()->Object);
    // Less than half a cell, so the box falls back to its place beside the lift, but the move has
    // started the play. The lift must still hold both cats a second later.
    Drag({{0, 0}, {0.4f, 0}});
    Wait(1);
    EXPECT_EQ(lift->Count(), 2);
}

TEST_F(BoardObstacles, ALandingBlockIsSolidUntilItIsStruck) {
    StageData stage = Draw({"R..r"});
    // The second block lands off the board and is left out, so one blue block is found below.
    stage.Rocats = {{.Cell = {2, 0}, .Color = Blue}, {.Cell = {9, 9}, .Color = Blue}};
    Play(stage);
    Drag({{0, 0}, {3, 0}});
    EXPECT_EQ(Look(), Rows({".R.r"}));
    ASSERT_EQ(Main::Board().GetRocats(Blue).size(), 1u);
    // Once it is destroyed, its cell is free and the same drag reaches the cat.
    Main::Board().GetRocats(Blue)[0]->Destroy();
    Drag({{1, 0}, {3, 0}});
    EXPECT_TRUE(IsWon());
}

TEST_F(BoardObstacles, ClaspedBoxesMoveAsOneEvenWhenLetGoInMidFlight) {
    StageData stage = Draw({"RYBG.....", "........."});
    stage.Groups = {{.Indexes = {1, 2, 3, 7}}};
    // Lets go after 1 to 7 frames, so the release falls at different points of the flight. The
    // four boxes must come to rest side by side each time.
    for (int frames = 1; frames < 8; ++frames) {
        Play(stage);
        PressAt({1, 1});
        MoveTo({9, 1});
        Game().RunFrames(frames);
        Game().Release();
        EXPECT_THAT(Look()[0], testing::HasSubstr("RYBG"));
    }
    // The last round gives the boxes time to reach the edge: the green one at column 8 stops the
    // whole group, five cells from its start.
    EXPECT_EQ(Look()[0], ".....RYBG");
}

TEST_F(BoardObstacles, AGroupFallsApartAndWhatIsUnderTheFingerGoesOn) {
    StageData stage = Draw({"G.....", "R.r...", "Y.....", "B....b", "......"});
    stage.Groups = {{.Indexes = {1, 2, 3, 7}}};
    Play(stage);
    // Four boxes in a column have three clasps between them.
    EXPECT_EQ(CountClasps(), 3);

    // Yellow is held. After two cells red reaches its cat and leaves, which breaks the clasps
    // above and below it. Green is cut off and stays at column 2, while yellow and the blue box
    // clasped to it go on to column 4.
    Drag({{0, 2}, {4, 2}});
    EXPECT_EQ(Look(), Rows({"..G...", "......", "....Y.", "....Bb", "......"}));
    EXPECT_EQ(CountClasps(), 1);
    EXPECT_EQ(CountSounds("KashaBreak"), 1) << "two clasps break in one instant";

    // The box under the finger leaves, so the other stays where that happened.
    Drag({{4, 1}, {5, 1}, {5, 0}});
    EXPECT_EQ(Look(), Rows({"..G...", "......", ".....Y", "......", "......"}));
    EXPECT_EQ(CountClasps(), 0);
    // Each of the two now moves by itself.
    Drag({{5, 2}, {0, 2}});
    Drag({{2, 4}, {0, 4}});
    EXPECT_EQ(Look(), Rows({"G.....", "......", "Y.....", "......", "......"}));
}

TEST_F(BoardObstacles, ClaspedBoxesThatReachTheirCatsTogetherBothTakeThem) {
    StageData stage = Draw({"R.r", "B.b"});
    // The indexes name boxes by their number and not by how many there are: red is 1 and blue is 3
    // in this stage of two boxes.
    stage.Groups = {{.Indexes = {1, 3}}};
    Play(stage);
    Drag({{0, 1}, {2, 1}});
    EXPECT_TRUE(IsWon());
}

TEST_F(BoardObstacles, AViewFromThePoolForgetsTheBoxItShowedBefore) {
    StageData stage = Draw({"R.b"});
    // The lock gives the view something special to show, which must not be carried over to the
    // next box that uses the view.
    BoxOf(stage, Red).Gimmicks = {{.Type = BoxGimmickType::SandLock}};
    Play(stage);
    LiveBox(Red)->RemoveBox(true, true);
    Wait(0.1);
    // As a box cut in two by a rocket gets its new pieces.
    Box& box = *Main::Board().Create<Box>(Main::Board().Current(), BoxData{3, Blue, {{0, 0}}, 1});
    box.GenerateObject();
    // A reused view comes without a controller, and without the material that the earlier box may
    // have given it.
    EXPECT_EQ(box.Object->Controller(), nullptr);
    EXPECT_EQ(box.Object->GetNode().Need<SpriteRenderer>("View").GetMaterial(), nullptr);
    // From here on the new box can be dragged.
    box.Object->AddController();
    Drag({{0, 0}, {2, 0}});
    EXPECT_TRUE(IsWon());
}

TEST_F(BoardObstacles, OneMembersAxisLockHoldsTheWholeGroup) {
    StageData stage = Draw({"...", "RB."});
    stage.Groups = {{.Indexes = {1, 3}}};
    // Blue alone is locked to the vertical, but red is the one that is pulled.
    BoxOf(stage, Blue).Gimmicks = {{.Type = BoxGimmickType::AxisLock, .Orientation = Orientation::Vertical}};
    Play(stage);
    Drag({{0, 0}, {1, 1}});
    // The pull went one cell right and one up. Both boxes rise by one, and neither moves sideways,
    // though the cell to the right was free.
    EXPECT_EQ(Look(), Rows({"RB.", "..."}));
}

} // namespace
} // namespace wf
