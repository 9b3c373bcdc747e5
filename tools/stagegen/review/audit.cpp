/*
 * Replays a stage's stored solution on a copy of the rules' board, then tests the starting puzzle
 * against a series of demands. Each demand that fails adds a line with the stage number, and the
 * checks carry on, so one run can report several faults. The helpers above Audit answer yes or no
 * and leave the wording to it.
 */
#include "stagegen/review/audit.h"

#include <algorithm>
#include <map>

#include "core/def.h"
#include "stagegen/model/feature.h"
#include "stagegen/model/mobility.h"

namespace wf::stagegen {
namespace {

constexpr int kLastSwipeGuideStage = 3;

/// Every key, pair of scissors, hand and rocket has its use, and nothing lacks one.
bool ToolsTally(const Puzzle& puzzle) {
    using enum CatGimmickType;
    std::map<std::pair<CatGimmickType, ColorType>, int> balance;
    for (const Cat& cat : puzzle.Cats) {
        if (cat.Gimmick == Key || cat.Gimmick == Scissors || cat.Gimmick == ScratcherHand || cat.Gimmick == Rocat)
            ++balance[{cat.Gimmick, cat.GimmickColor}];
    }
    for (const Barrier& barrier : puzzle.Barriers)
        balance[{barrier.Tool, barrier.Color}] -= barrier.Count;
    for (const Piece& box : puzzle.Pieces) {
        if (box.Gimmick == BoxGimmickType::Lock)
            balance[{Key, box.GimmickColor}] -= box.GimmickCount;
    }
    return std::ranges::all_of(balance, [](const auto& entry) { return entry.second == 0; });
}

// Looks just at gimmicks whose count has to start above zero; for the others a zero passes.
bool CountsArePositive(const Puzzle& puzzle) {
    const auto isSpentCat = [](const Cat& cat) {
        using enum CatGimmickType;
        return (cat.Gimmick == Angry || cat.Gimmick == Frozen || cat.Gimmick == ExtraTime) && cat.GimmickCount <= 0;
    };
    const auto isSpentBox = [](const Piece& box) {
        using enum BoxGimmickType;
        return std::set{Layer, Lock, Ice, Hidden, Dynamite, CountAxisLock}.contains(box.Gimmick) &&
               box.GimmickCount <= 0;
    };
    return std::ranges::none_of(puzzle.Cats, isSpentCat) && std::ranges::none_of(puzzle.Pieces, isSpentBox);
}

/// The guide's pointer slides from one box straight to the nearest cat of its colour.
bool SuitsSwipeGuide(const Stage& stage) {
    const Puzzle& puzzle = stage.Start;
    // Stage 1 guides the second piece, the other guided stages the first, so the order of Pieces
    // matters here.
    const int piece = stage.Number == 1 ? 1 : 0;
    const Routes routes(puzzle, piece);
    const auto first = std::ranges::find_if(routes.Anchors(), [&](int anchor) { return routes.IsEventful(anchor); });
    if (first == routes.Anchors().end())
        return false;
    const std::vector<Direction> way = routes.To(*first);
    // Straight means that each step equals the first: three steps one way give 3 == 3, while two
    // and a turn give 2 != 3.
    return std::ranges::count(way, way.front()) == std::ssize(way);
}

/// The guides of the balloon, the churu and the rocket each need a plain box, or a plain cat for one.
bool SuitsBoosterGuide(const Puzzle& puzzle) {
    return std::ranges::any_of(puzzle.Pieces,
                               [&](const Piece& box) { return box.IsPlain() && puzzle.CatCellsFor(box); });
}

// Stricter than IsWon(): no cat may remain on the board or wait in a spawner.
bool IsEmptied(const Puzzle& board) {
    return board.IsWon() && !board.CatCells() &&
           std::ranges::all_of(board.Spawners, [](const Spawner& spawner) { return spawner.Queue.empty(); });
}

} // namespace

std::vector<std::string> Audit(const Stage& stage, const Shapes& shapes) {
    std::vector<std::string> faults;
    const auto demand = [&](bool holds, std::string_view fault) {
        if (!holds)
            faults.push_back(fmt::format("stage {}: {}", stage.Number, fault));
    };
    const Puzzle& start = stage.Start;

    Playthrough play(start);
    // Stops at the first drag that fails, so the board and the total below then come from an
    // unfinished run.
    const bool isPlayed = std::ranges::all_of(stage.Solution, [&](const Drag& drag) { return play.Replay(drag); });
    demand(isPlayed && IsEmptied(play.Board()), "its solution does not win it with every cat in a box");
    // Strictly less than half: with a limit of 60 s the script has to finish in under 30.
    demand(2 * ScriptSeconds(play.Total()) < static_cast<float>(stage.TimeLimit), "its solution takes half its time");
    demand(std::ranges::all_of(start.Pieces, [&](const Piece& piece) { return shapes.Contains(piece.Cells); }),
           "a piece has a shape that the game lacks");
    demand(ToolsTally(start), "its keys, scissors, hands or rockets do not tally");
    demand(CountsArePositive(start), "a gimmick starts at zero");

    const Features features = FeaturesOf(start);
    for (Feature feature : EnumValues<Feature>()) {
        // With a debut on stage 40, stages 1 to 39 must lack the feature, stage 40 must have it,
        // and from 41 on it is free to come and go.
        if (stage.Number <= DebutOf(feature))
            demand(features.contains(feature) == (stage.Number == DebutOf(feature)),
                   fmt::format("{} is to appear first on stage {}", feature, DebutOf(feature)));
    }
    if (stage.Number <= kLastSwipeGuideStage)
        demand(SuitsSwipeGuide(stage), "the guided box has no straight way to its nearest cat");
    if (stage.Number == Def::LEVEL_ITEM_BALLOON || stage.Number == Def::LEVEL_ITEM_CHURU ||
        stage.Number == Def::LEVEL_ITEM_ROCKET)
        demand(SuitsBoosterGuide(start), "the new booster has no target");
    return faults;
}

} // namespace wf::stagegen
