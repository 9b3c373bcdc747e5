// Every gimmick's rule on a stage of its own: what it refuses, and how the stage is won all the same.
#include "scenarios/gimmicks/gimmick_scenario.h"

namespace wf {
namespace {

using enum ColorType;
using BoxType = BoxGimmickType;
using CatType = CatGimmickType;
using Picture = std::vector<std::string>;

// Plays a table of small stages that show what gimmicks refuse and how the stage is won
// nevertheless. A Lesson holds a picture, the gimmicks to hang on it and a list of Moves; the test
// draws it, plays it twice and compares the board after each Move. Moves build on one another, so
// a path starts where its box stands by then. In the lesson named Layer, rRb stays as it is when
// the red box heads for the red cat, becomes r.R when it takes the blue cat and loses its layer,
// and is empty after the way back.
struct Move {
    // Waypoints in cells, with y counted upwards from the bottom row of the picture. A path may
    // bend: in SandLock the red box goes from {0, 0} up, across and down to {2, 0}, round the
    // yellow box that cannot be moved.
    std::vector<Vec2> path;
    /// The board once everything has settled.
    Picture after;
};

// The table fills these fields with designated initializers, which must follow the order of
// declaration, so moving a field breaks the entries that name it. The fields with defaults may be
// left out.
struct Lesson {
    // Becomes the last part of the test's name through PrintTo, so it must be unique in the table
    // and consist of letters, digits and underscores.
    const char* name;
    // Top row first. A capital is a box, the same letter in lower case a cat of its colour, a dot
    // an empty cell and # a place that is closed to boxes. A long box repeats its capital, as RRR
    // does in CatGateOfOnePart.
    Picture picture;
    // Each gimmick goes to the box of the given colour. Cells of gates and carriers are cells of
    // the board, not offsets from the box: in CatGate the box starts at {0, 2}, and its bars are
    // given for {0, 2}.
    GimmickScenario::Boxes boxes{};
    // Each gimmick goes to the cat in the given cell, so the picture must have a cat there. In
    // LockAndKeys the keys at {1, 0} and {2, 0} belong to the two cats of the row Bbb.
    GimmickScenario::Cats cats{};
    // Adds what the picture and the two lists cannot express, such as ropes, scratchers, rocats
    // and groups, or changes a box's count. In Butterflies both boxes get a count of 1 although
    // two cats of each colour are drawn, so one cat fills a box and the other stays behind.
    void (*furnish)(StageData&) = nullptr;
    /// The last of them wins.
    std::vector<Move> moves;
};

// Sides are bits, with Top as bit 0, and a set bit puts a bar on that side. 0b1110 leaves only the
// top open, so in CatGate the box is stopped when it comes down on its cat, and takes it only from
// below, on the way from {2, 0} to {2, 1}.
constexpr int kAllButTop = 0b1110;

// clang-format off
const Lesson kLessons[] = {
    {.name = "AxisLock", .picture = {"..", "Rr"},
     .boxes = {{Red, {.Type = BoxType::AxisLock, .Orientation = Orientation::Horizontal}}},
     .moves = {{{{0, 0}, {0, 1}}, {"..", "Rr"}},
               {{{0, 0}, {1, 0}}, {"..", ".."}}}},
    {.name = "CountAxisLock", .picture = {"rBb", "R.."},
     .boxes = {{Red, {.Type = BoxType::CountAxisLock, .Orientation = Orientation::Horizontal, .Count = 1}}},
     .moves = {{{{0, 0}, {0, 1}}, {"rBb", "R.."}},
               {{{1, 1}, {2, 1}}, {"r..", "R.."}},
               {{{0, 0}, {0, 1}}, {"...", "..."}}}},
    {.name = "Layer", .picture = {"rRb"},
     .boxes = {{Red, {.Type = BoxType::Layer, .Color = Blue, .Count = 1}}},
     .moves = {{{{1, 0}, {0, 0}}, {"rRb"}},
               {{{1, 0}, {2, 0}}, {"r.R"}},
               {{{2, 0}, {0, 0}}, {"..."}}}},
    {.name = "LockAndKeys", .picture = {"Rr.", "Bbb"},
     .boxes = {{Red, {.Type = BoxType::Lock, .Color = Pink, .Count = 2}}},
     .cats = {{{1, 0}, {CatType::Key, Pink}}, {{2, 0}, {CatType::Key, Pink}}},
     .moves = {{{{0, 0}, {1, 0}}, {"Rr.", ".Bb"}},
               {{{0, 1}, {1, 1}}, {"Rr.", ".Bb"}},
               {{{1, 0}, {2, 0}}, {"Rr.", "..."}},
               {{{0, 1}, {1, 1}}, {"...", "..."}}}},
    // The editor lets a designer leave both colours at None, and the grey key opens the grey lock.
    {.name = "LockAndKeyOfNoColour", .picture = {"Rr", "Bb"},
     .boxes = {{Red, {.Type = BoxType::Lock, .Color = None, .Count = 1}}},
     .cats = {{{1, 0}, {CatType::Key, None}}},
     .moves = {{{{0, 1}, {1, 1}}, {"Rr", "Bb"}},
               {{{0, 0}, {1, 0}}, {"Rr", ".."}},
               {{{0, 1}, {1, 1}}, {"..", ".."}}}},
    {.name = "Butterflies", .picture = {"rRr", "bBb"},
     .boxes = {{Red, {.Type = BoxType::Butterfly}}},
     .cats = {{{2, 1}, {CatType::Butterfly}}, {{0, 0}, {CatType::Butterfly}}},
     .furnish = [](StageData& stage) { stage.Boxes[0].Count = stage.Boxes[1].Count = 1; },
     .moves = {{{{1, 1}, {0, 1}}, {"rRr", "bBb"}},
               {{{1, 0}, {0, 0}}, {"rRr", "bBb"}},
               {{{1, 1}, {2, 1}}, {"r..", "bBb"}},
               {{{1, 0}, {2, 0}}, {"r..", "b.."}}}},
    {.name = "Ice", .picture = {"Rr", "Bb", "Yy"},
     .boxes = {{Red, {.Type = BoxType::Ice, .Count = 2}}},
     .moves = {{{{0, 0}, {1, 0}}, {"Rr", "Bb", ".."}},
               {{{0, 2}, {1, 2}}, {"Rr", "Bb", ".."}},
               {{{0, 1}, {1, 1}}, {"Rr", "..", ".."}},
               {{{0, 2}, {1, 2}}, {"..", "..", ".."}}}},
    {.name = "HiddenBox", .picture = {"R.r", "Bb."},
     .boxes = {{Red, {.Type = BoxType::Hidden, .Count = 1}}},
     .moves = {{{{0, 1}, {2, 1}}, {".Rr", "Bb."}},
               {{{0, 0}, {1, 0}}, {".Rr", "..."}},
               {{{1, 1}, {2, 1}}, {"...", "..."}}}},
    {.name = "DynamiteClearedInTime", .picture = {"Rr", "Bb", "Yy"},
     .boxes = {{Red, {.Type = BoxType::Dynamite, .Count = 2}}},
     .moves = {{{{0, 0}, {1, 0}}, {"Rr", "Bb", ".."}},
               {{{0, 2}, {1, 2}}, {"..", "Bb", ".."}},
               {{{0, 1}, {1, 1}}, {"..", "..", ".."}}}},
    {.name = "Sand", .picture = {"#y#", "#.#", "RYr"},
     .boxes = {{Yellow, {.Type = BoxType::Sand}}},
     .moves = {{{{1, 0}, {1, 2}}, {"#y#", "#Y#", "R.r"}},
               {{{0, 0}, {2, 0}}, {"#y#", "#Y#", "..."}}}},
    {.name = "SandLock", .picture = {"...", "RYr"},
     .boxes = {{Yellow, {.Type = BoxType::SandLock}}},
     .moves = {{{{1, 0}, {1, 1}}, {"...", "RYr"}},
               {{{0, 0}, {0, 1}, {2, 1}, {2, 0}}, {"...", ".Y."}}}},
    {.name = "PermanentHole", .picture = {"R..", "Br.", "#b."},
     .boxes = {{Red, {.Type = BoxType::PermanentHole}}, {Blue, {.Type = BoxType::Ice, .Count = 1}}},
     .moves = {{{{0, 2}, {1, 2}, {1, 1}, {2, 1}}, {"...", "BR.", "#b."}},
               {{{1, 1}, {2, 1}}, {"...", "BR.", "#b."}},
               {{{0, 1}, {2, 1}}, {"...", "BR.", "#b."}},
               {{{0, 1}, {0, 2}, {2, 2}, {2, 0}, {1, 0}}, {"...", ".R.", "#.."}}}},
    {.name = "PermanentHoleLeavesItsClasp", .picture = {"Rr.", "B.b"},
     .boxes = {{Red, {.Type = BoxType::PermanentHole}}},
     .furnish = [](StageData& stage) { stage.Groups = {{{1, 3}}}; },
     .moves = {{{{0, 1}, {1, 1}}, {".R.", ".Bb"}},
               {{{1, 1}, {2, 1}}, {".R.", ".Bb"}},
               {{{1, 0}, {2, 0}}, {".R.", "..."}}}},
    {.name = "CheeseAndMouse", .picture = {"rRw", "#p#"},
     .boxes = {{Red, {.Type = BoxType::Mice, .Color = Sky}}},
     .cats = {{{2, 1}, {CatType::Mice, Sky}}, {{1, 0}, {CatType::Mice, Red}}},
     .moves = {{{{1, 1}, {0, 1}}, {"rRw", "#p#"}},
               {{{1, 1}, {1, 0}}, {"rRw", "#p#"}},
               {{{1, 1}, {2, 1}}, {"r.R", "#p#"}},
               {{{2, 1}, {0, 1}}, {"...", "#p#"}}}},
    // The gates have to go along: the box meets its cat far from where it started.
    {.name = "CatGate", .picture = {"R...", "..r.", "...."},
     .boxes = {{Red, {.Type = BoxType::CatGate, .CatGates = {{{0, 2}, kAllButTop}}}}},
     .moves = {{{{0, 2}, {2, 2}, {2, 0}}, {"..R.", "..r.", "...."}},
               {{{2, 2}, {3, 2}, {3, 1}, {1, 1}}, {"....", "..rR", "...."}},
               {{{3, 1}, {3, 0}, {1, 0}, {1, 1}, {3, 1}}, {"....", ".Rr.", "...."}},
               {{{1, 1}, {1, 0}, {2, 0}, {2, 1}}, {"....", "....", "...."}}}},
    // A cat above the open end of a long box comes in from above, though it is far to one side of the box's middle.
    {.name = "CatGateOfOnePart", .picture = {"r.r", "RRR"},
     .boxes = {{Red, {.Type = BoxType::CatGate, .CatGates = {{{0, 0}, kAllButTop}, {{2, 0}, kAllButTop}}}}},
     .moves = {{{{1, 0}, {1, 1}}, {"...", "..."}}}},
    {.name = "Carrier", .picture = {"Rb..B", "r#.##"},
     .boxes = {{Red, {.Type = BoxType::Carrier, .Carriers = {{{1, 1}, 3}}}}},
     .moves = {{{{0, 1}, {0, 0}}, {"Rb..B", "r#.##"}},
               {{{0, 1}, {1, 1}}, {".Rb.B", "r#.##"}},
               {{{1, 1}, {3, 1}}, {"...R.", "r#.##"}},
               {{{3, 1}, {0, 1}, {0, 0}}, {".....", ".#.##"}}}},
    {.name = "CarrierSetsItsCatDown", .picture = {"Rb.", "r.B"},
     .boxes = {{Red, {.Type = BoxType::Carrier, .Carriers = {{{1, 1}, 3}}}}},
     .moves = {{{{0, 1}, {0, 0}}, {"...", ".bB"}},
               {{{2, 0}, {1, 0}}, {"...", "..."}}}},
    {.name = "RopeAndScissors", .picture = {"R.r", "B.#", "bb#"},
     .cats = {{{0, 0}, {CatType::Scissors, Lime}}, {{1, 0}, {CatType::Scissors, Lime}}},
     .furnish = [](StageData& stage) { stage.Ropes = {{{{1, 2}, {1, 1}}, Lime, 2}}; },
     .moves = {{{{0, 1}, {0, 0}}, {"R.r", "..#", "Bb#"}},
               {{{0, 2}, {2, 2}}, {"R.r", "..#", "Bb#"}},
               {{{0, 0}, {1, 0}}, {"R.r", "..#", "..#"}},
               {{{0, 2}, {2, 2}}, {"...", "..#", "..#"}}}},
    {.name = "ScratcherHand", .picture = {"R.r", "Bb#"},
     .cats = {{{1, 0}, {CatType::ScratcherHand}}},
     .furnish = [](StageData& stage) { stage.Scratchers = {{{{1, 1}}, 1}}; },
     .moves = {{{{0, 1}, {2, 1}}, {"R.r", "Bb#"}},
               {{{0, 0}, {1, 0}}, {"R.r", "..#"}},
               {{{0, 1}, {2, 1}}, {"...", "..#"}}}},
    {.name = "Rocat", .picture = {".###", "R..r", "Bb##"},
     .cats = {{{1, 0}, {CatType::Rocat, Sky}}},
     .furnish = [](StageData& stage) { stage.Rocats = {{{1, 1}, Sky}, {{2, 1}, Sky}, {{0, 2}, Pink}}; },
     .moves = {{{{0, 1}, {3, 1}}, {".###", "R..r", "Bb##"}},
               {{{0, 0}, {1, 0}}, {".###", "R..r", "..##"}},
               {{{0, 1}, {0, 2}}, {".###", "R..r", "..##"}},
               {{{0, 1}, {3, 1}}, {".###", "....", "..##"}}}},
    {.name = "FrozenCat", .picture = {"R.r", "Bbb"},
     .cats = {{{2, 1}, {.Type = CatType::Frozen, .Count = 2}}},
     .moves = {{{{0, 0}, {1, 0}}, {"R.r", ".Bb"}},
               {{{0, 1}, {2, 1}}, {".Rr", ".Bb"}},
               {{{1, 0}, {2, 0}}, {".Rr", "..."}},
               {{{1, 1}, {2, 1}}, {"...", "..."}}}},
    {.name = "FrozenCatBeforeAnOpenGate", .picture = {"r#", "Rr"},
     .boxes = {{Red, {.Type = BoxType::CatGate}}},
     .cats = {{{0, 1}, {.Type = CatType::Frozen, .Count = 1}}},
     .moves = {{{{0, 0}, {0, 1}}, {"r#", "Rr"}},
               {{{0, 0}, {1, 0}, {0, 0}, {0, 1}}, {".#", ".."}}}},
    {.name = "HiddenCats", .picture = {"bRr"},
     .cats = {{{0, 0}, {CatType::Hidden}}, {{2, 0}, {CatType::Hidden}}},
     .moves = {{{{1, 0}, {0, 0}}, {"bRr"}},
               {{{1, 0}, {2, 0}}, {"b.."}}}},
    {.name = "ExtraTime", .picture = {"Rrr"},
     .cats = {{{1, 0}, {.Type = CatType::ExtraTime, .Count = 10}}},
     .moves = {{{{0, 0}, {1, 0}}, {".Rr"}},
               {{{1, 0}, {2, 0}}, {"..."}}}},
    {.name = "AngryCatFetchedInTime", .picture = {"Rrr"},
     .cats = {{{1, 0}, {.Type = CatType::Angry, .Count = 1}}},
     .moves = {{{{0, 0}, {1, 0}}, {".Rr"}},
               {{{1, 0}, {0, 0}}, {"R.r"}},
               {{{0, 0}, {2, 0}}, {"..."}}}},
};
// clang-format on

class GimmickRule : public GimmickScenario, public testing::WithParamInterface<Lesson> {};

// A failed ASSERT returns from the test at once. A wrong board therefore ends the lesson there,
// instead of sending later paths after boxes that are not where the table expects them.
TEST_P(GimmickRule, HoldsAndTheStageIsWon) {
    const Lesson& lesson = GetParam();
    StageData stage = Draw(lesson.picture, lesson.boxes, lesson.cats);
    // Has to come after Draw, because it may change boxes that Draw has made, such as
    // stage.Boxes[0] in Butterflies.
    if (lesson.furnish)
        lesson.furnish(stage);
    // The second time round, every view comes out of its pool.
    for (int play = 0; play < 2; ++play) {
        Play(stage);
        for (const Move& move : lesson.moves) {
            // The subtraction gives the move's index, counted from 0. It works only while the loop
            // variable is a reference into lesson.moves and not a copy.
            SCOPED_TRACE(fmt::format("play {}, move {}", play, &move - lesson.moves.data()));
            // Relies on the order of GameState, in which a stage still being played comes before
            // Success. A lesson that is won a move too soon stops here.
            ASSERT_LT(StageState::State(), GameState::Success);
            Game().Drag(move.path);
            // Some effects land only after the drag, such as a key that flies to its lock, and the
            // next move may depend on them.
            Wait(kSettleSeconds);
            ASSERT_EQ(Look(), move.after);
        }
        // Won does not mean empty: Butterflies ends with a cat left in each row, and PermanentHole
        // with its red box still on the board.
        EXPECT_TRUE(IsWon());
    }
}

// GoogleTest finds this through the namespace of Lesson, so it has to stay beside the type.
void PrintTo(const Lesson& lesson, std::ostream* out) {
    *out << lesson.name;
}

// PrintToStringParamName turns what PrintTo writes into the name, giving tests such as
// Of/GimmickRule.HoldsAndTheStageIsWon/Ice.
INSTANTIATE_TEST_SUITE_P(Of, GimmickRule, testing::ValuesIn(kLessons), testing::PrintToStringParamName());

} // namespace
} // namespace wf
