/*
 * Builds candidate boards one after another, scores how far each misses its recipe, and keeps the
 * lowest score. A candidate is scored as built, so that one no better than the best so far is
 * dropped before its plan is replayed. The rest have their plans stripped of needless parking, are
 * decorated, and are turned away if their features differ from the recipe or an obstacle goes
 * unused. What survives is scored again, and only that second score can replace the best.
 */
#include "stagegen/generate/generator.h"

#include <algorithm>
#include <stdexcept>

#include "stagegen/generate/decorator.h"
#include "stagegen/model/depth.h"

namespace wf::stagegen {
namespace {

constexpr int kCandidates = 20; // at the least; the longer the search goes on, the greater the flaws it accepts
constexpr int kMostCandidates = 5000;
constexpr float kGraveFlaw = 10;
constexpr float kSpareFill = 0.08f;

/// How far a puzzle falls short of its recipe, and of being lively.
float Shortfall(const Puzzle& puzzle, const Recipe& recipe) {
    const Depth depth = MeasureDepth(puzzle);
    // A board with jams may be one round short before it counts as too shallow.
    const bool isTooShallow = depth.Rounds < std::min(recipe.Rounds, RoundsDue(recipe.Difficulty)) - (depth.Jams > 0);
    // With 5 rounds asked for, 5 and 6 cost nothing, 7 costs 1 and 3 costs 2.
    const int roundsOff = std::max({0, recipe.Rounds - depth.Rounds, depth.Rounds - recipe.Rounds - 1});
    const int jamsOff = (depth.Jams > 0) != (recipe.Jams > 0) ? 3 : std::abs(depth.Jams - recipe.Jams);
    const float fillOff = std::max({0.f, recipe.Fill - puzzle.Fill(), puzzle.Fill() - recipe.Fill - kSpareFill});
    const float dullness = static_cast<float>(puzzle.CatsBesideTheirBoxes()) / static_cast<float>(puzzle.CatCount());
    return (isTooShallow ? kGraveFlaw : 0) + static_cast<float>(roundsOff + jamsOff) + 40 * fillOff + 4 * dullness;
}

/// An obstacle that the solution never comes near is only clutter.
bool EverythingMatters(const Puzzle& start, const Playthrough& win) {
    std::vector<Bits> things(start.Paths.begin(), start.Paths.end());
    for (const Barrier& barrier : start.Barriers)
        things.push_back(barrier.Cells);
    for (const Barricade& barricade : start.Barricades)
        things.push_back(barricade.Bar());
    Bits clutter = 0;
    for (const Piece& piece : start.Pieces)
        clutter |= piece.IsClutter() ? piece.Cells : 0;
    // The clutter pieces are asked about together, as one set, and an empty set passes.
    things.push_back(clutter);
    return std::ranges::all_of(things,
                               [&](Bits cells) { return !cells || win.FirstUse(cells) != Playthrough::kNever; });
}

std::optional<Stage> Complete(Random& random, const Recipe& recipe, Candidate candidate) {
    if (!Follow(candidate.Start, candidate.Plan))
        return std::nullopt;
    Streamline(candidate.Start, candidate.Plan);
    // Streamline puts back each parking whose loss spoils the win, so a plan that won above still
    // wins here and value() holds.
    Playthrough win = Follow(candidate.Start, candidate.Plan).value();
    Decorate(random, recipe, candidate, win);
    if (FeaturesOf(candidate.Start) != recipe.Features || !EverythingMatters(candidate.Start, win))
        return std::nullopt;
    return MakeStage(recipe.Number, recipe.Difficulty, std::move(candidate.Start), win);
}

} // namespace

Stage Generate(Random random, const Recipe& recipe, const Shapes& shapes) {
    std::optional<Stage> best;
    float least = std::numeric_limits<float>::max();
    for (int built = 0; built < kMostCandidates; ++built) {
        // The score accepted rises by 0.025 a candidate: below 0.5 after 20, below 2.5 after 100.
        // Only past 400 can a grave flaw of 10 get through.
        if (built >= kCandidates && least < kGraveFlaw * static_cast<float>(built) / (20 * kCandidates))
            break;
        auto candidate = Build(random, recipe, shapes);
        if (!candidate || Shortfall(candidate->Start, recipe) >= least)
            continue;
        // Butterflies change which cats are whose, so the finished stage is measured again.
        auto stage = Complete(random, recipe, std::move(*candidate));
        // A stage that failed is given the present best score, which is not less than itself, so
        // it is passed over.
        if (const float shortfall = stage ? Shortfall(stage->Start, recipe) : least; shortfall < least) {
            least = shortfall;
            best = std::move(stage);
        }
    }
    if (!best)
        throw std::runtime_error(fmt::format("stage {}: found nothing that fits its recipe", recipe.Number));
    return *best;
}

} // namespace wf::stagegen
