// Gates and carriers, which add bodies to their box, and what gimmicks show of one another.
#include "scenarios/gimmicks/gimmick_scenario.h"

#include "board/board_manager.h"
#include "board/box/box_object.h"
#include "board/obstacles/scratcher.h"
#include "engine/assets/sprite.h"
#include "engine/widgets/image.h"
#include "gimmicks/box_gimmicks/fittings/box_carrier.h"
#include "gimmicks/box_gimmicks/fittings/box_cat_gate.h"
#include "gimmicks/cat/cat_manager.h"

namespace wf {
namespace {

using GimmickFittings = GimmickScenario;

// Plays small stages in which boxes have gates, carriers or covers, and checks where a box can go
// and what its nodes show. Each test draws a picture, hangs gimmicks on boxes by colour, then acts
// with the pointer, through a gimmick's edit methods, or by setting a scratcher's count. Moves are
// judged by the rows that Look returns, top row first, and displays by the nodes under the live
// box.
TEST_F(GimmickFittings, AGatedBoxSlipsIntoAGapLikeAnyOther) {
    for (const float aim : {-0.25f, -0.12f, 0.12f, 0.25f}) {
        Play(Draw({"#.#", "#.#", "...", ".R."}, {{Red, {.Type = BoxType::CatGate, .CatGates = {{{1, 0}, 15}}}}}));
        // From row 2 upwards only column 1 is open, and the finger runs up to a quarter of a cell
        // off its middle. The bars on all four sides must not make the box too wide for the gap.
        Drag({{1, 0}, {1 + aim, 0}, {1 + aim, 3}});
        EXPECT_EQ(Look()[0], "#R#") << aim;
    }
}

TEST_F(GimmickFittings, NoFlingTakesACatThroughABar) {
    for (const float aim : {-0.45f, -0.2f, 0.0f, 0.2f, 0.45f}) {
        Play(Draw({".r.", "...", ".R."}, {{Red, {.Type = BoxType::CatGate, .CatGates = {{{1, 0}, 15}}}}}));
        PressAt({1, 0});
        HoldAt({1 + aim, 0});
        // The pointer goes to row 9 while the cat sits in row 2, so the box is pulled hard against
        // it with a closed side.
        HoldAt({1 + aim, 9});
        Game().Release();
        EXPECT_EQ(Look()[0][1], 'r') << aim;
    }
}

TEST_F(GimmickFittings, EditsRebuildTheBarsAndMoveThePlatform) {
    Play(Draw({"bRy"}, {{Red, {.Type = BoxType::CatGate}}, {Red, {.Type = BoxType::Carrier}}}));
    auto& gate = *LiveBox(Red)->TryGet<BoxCatGate>();
    // Top is added twice, yet the mask ends as 5, bit 0 for Top and bit 2 for Bottom: a repeated
    // side is neither toggled off nor given a second bar.
    for (const Direction side : {Direction::Top, Direction::Bottom, Direction::Top})
        gate.DataAdd({1, 0}, side);
    EXPECT_EQ(gate.GetData().CatGates, CellValues({{{1, 0}, 5}}));
    EXPECT_EQ(gate.GetColliders().size(), 2u);
    gate.RemoveData({1, 0});
    EXPECT_TRUE(gate.GetColliders().empty());

    auto& carrier = *LiveBox(Red)->TryGet<BoxCarrier>();
    const std::vector<Cat*>& cats = Main::Cat().Cats();
    carrier.SetData({0, 0}, Direction::Right);
    EXPECT_EQ(carrier.GetCarriedCat(), cats[0]);
    // The platform holds one cat at a time, so taking the yellow one on the right lets go of the
    // blue one on the left.
    carrier.SetData({2, 0}, Direction::Left);
    EXPECT_EQ(carrier.GetCarriedCat(), cats[1]);
    carrier.RemoveData();
    EXPECT_EQ(carrier.GetCarriedCat(), nullptr);
    EXPECT_EQ(LiveBox(Red)->Object->GetNode().Find("CatObject"), nullptr) << "both cats are back on the floor";
}

TEST_F(GimmickFittings, IceHidesTheOtherGimmicksUntilItBreaks) {
    Play(Draw({"Rr", "Bb"}, {{Red, {.Type = BoxType::AxisLock}}, {Red, {.Type = BoxType::Ice, .Count = 1}}}));
    const Node& fishbone = LiveBox(Red)->Object->GetNode().Need("Fishbone");
    EXPECT_FALSE(fishbone.IsActiveInHierarchy());
    // Clearing the blue box takes the ice from 1 to 0.
    Drag({{0, 0}, {1, 0}});
    EXPECT_TRUE(fishbone.IsActiveInHierarchy());
}

TEST_F(GimmickFittings, ACoveredCountStaysHiddenWhenAScratcherUncoversItsBox) {
    const std::pair<BoxGimmickData, bool> cases[] = {{{.Type = BoxType::AxisLock}, true},
                                                     {{.Type = BoxType::Ice, .Count = 1}, false},
                                                     {{.Type = BoxType::Hidden, .Count = 1}, false},
                                                     {{.Type = BoxType::Mice, .Color = Sky}, false}};
    for (const auto& [cover, isCountShown] : cases) {
        StageData stage = Draw({"Rr"}, {{Red, cover}});
        stage.Scratchers = {{.Cells = {{0, 0}}, .Count = 1}};
        Play(stage);
        // Uncovering the box must not simply switch its count on, as ice, a hidden box or mice
        // still keep it off.
        Main::Board().Scratchers().at(0)->SetCount(0);
        EXPECT_EQ(LiveBox(Red)->Object->GetNode().Need("CountCanvas").IsActive(), isCountShown)
            << fmt::format("{}", cover.Type);
    }
}

TEST_F(GimmickFittings, TheBadgeIsInTheColourThatTheBoxTakesNow) {
    const std::pair<std::optional<ColorType>, std::string_view> cases[] = {
        {std::nullopt, "Count_Red"}, {Sky, "Count_Sky"}, {None, "Count_None"}};
    for (const auto& [layer, badge] : cases) {
        Boxes layers;
        // No layer and a layer of colour None are different cases: the first shows the box's own
        // Count_Red, the second Count_None.
        if (layer)
            layers.push_back({Red, {.Type = BoxType::Layer, .Color = *layer, .Count = 1}});
        Play(Draw({"Rr"}, layers));
        const Sprite* shown = LiveBox(Red)->Object->GetNode().Need<Image>("imgCount").GetSprite();
        EXPECT_EQ(shown ? shown->name : "no sprite", badge);
    }
}

} // namespace
} // namespace wf
