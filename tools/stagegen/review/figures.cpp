/*
 * Measures the depth and features of each stage once, then prints statistics over the set. Show
 * prints a figure for information; Judge also compares it with a range and clears _allMet when it
 * falls outside. Printing goes on after a miss, so the report is complete whatever the result.
 * Several figures pick stages by position, which is why the span must start at stage 1 and have no
 * gaps.
 */
#include "stagegen/review/figures.h"

#include <algorithm>
#include <set>

#include "stagegen/model/depth.h"
#include "stagegen/model/feature.h"

namespace wf::stagegen {
namespace {

constexpr int kFirstJudgedStage = 30;
constexpr int kFirstStageJudgedForJams = 100;

// Points into the caller's span, which has to outlive the figures.
struct Measured {
    const Stage* Of;
    Depth Rounds;
    Features Has;
};

class Figures {
public:
    explicit Figures(std::span<const Stage> stages) {
        for (const Stage& stage : stages)
            _all.push_back({&stage, MeasureDepth(stage.Start), FeaturesOf(stage.Start)});
    }

    bool Print() {
        PrintBoards();
        for (Difficulty difficulty : EnumValues<Difficulty>())
            PrintDifficulty(difficulty);
        const auto jammed = From(kFirstStageJudgedForJams);
        Judge("Need a move aside or a choice, from stage 100, %",
              Percent(jammed, [](const Measured& stage) { return stage.Rounds.Jams > 0; }), 25, 100);
        for (Feature feature : EnumValues<Feature>())
            PrintFeature(feature);
        return _allMet;
    }

private:
    // Stage n sits at index n - 1, so From(30) skips 29 entries. The span must hold at least
    // number - 1 stages.
    std::span<const Measured> From(int number) const { return std::span(_all).subspan(number - 1); }

    // An empty span gives 0 / 0, a NaN that fails both comparisons in Judge and so counts as
    // outside.
    static double Percent(std::span<const Measured> stages, auto test) {
        return 100.0 * static_cast<double>(std::ranges::count_if(stages, test)) / static_cast<double>(stages.size());
    }

    static double Median(std::span<const Measured> stages, auto measure) {
        std::vector<double> values;
        for (const Measured& stage : stages)
            values.push_back(measure(stage));
        std::ranges::sort(values);
        // Takes the upper of the two middle values when their number is even: 1, 2, 3, 4 gives 3.
        // There must be at least one value.
        return values[values.size() / 2];
    }

    static void Show(std::string_view what, double value) { fmt::print("{:<58}{:>7.4g}\n", what, value); }

    // Both ends of the range count as met.
    void Judge(std::string_view what, double value, int least, int most) {
        const bool isMet = value >= least && value <= most;
        _allMet &= isMet;
        fmt::print("{:<58}{:>7.4g}   {} {} to {}\n", what, value, isMet ? "within" : "OUTSIDE", least, most);
    }

    void PrintBoards() {
        std::set<Bits> outlines;
        std::set<std::array<Bits, 3>> layouts;
        int repeats = 0;
        for (size_t i = 0; i < _all.size(); ++i) {
            const Puzzle& start = _all[i].Of->Start;
            outlines.insert(start.Outline());
            // Colours and gimmicks are left out, so two boards that differ in nothing else count
            // as the same layout.
            layouts.insert({start.Floor, start.PieceCells(), start.CatCells()});
            // Compares with up to ten stages before this one; the min keeps the unsigned index
            // from wrapping below zero near the start. Pairs are counted, so three equal outlines
            // in a row add 1 + 2 = 3.
            for (size_t earlier = i - std::min<size_t>(i, 10); earlier < i; ++earlier)
                repeats += _all[earlier].Of->Start.Outline() == start.Outline();
        }
        Show("Outlines", static_cast<double>(outlines.size()));
        Show("Boards with a mirror outline, %", Percent(_all, [](const Measured& stage) {
                 const Bits outline = stage.Of->Start.Outline();
                 return outline == Mirrored(outline, BoundsOf(outline).Size.x);
             }));
        Judge("Outlines that come twice in ten stages", repeats, 0, 0);
        // Three boards with one layout count as 2, the extra copies.
        Judge("Stages laid out like another", static_cast<double>(_all.size() - layouts.size()), 0, 0);
        Judge("Median of cells occupied, from stage 30, %",
              Median(From(kFirstJudgedStage), [](const Measured& stage) { return 100 * stage.Of->Start.Fill(); }), 75,
              100);
    }

    void PrintDifficulty(Difficulty difficulty) {
        constexpr int kShares[] = {70, 20, 10};
        const int share = kShares[static_cast<int>(difficulty)];
        const auto isOfIt = [&](const Measured& stage) { return stage.Of->Difficulty == difficulty; };
        // The share is taken over the whole set, with 3 points of leeway: a share of 70 accepts 67
        // to 73. The figures below leave out the stages before 30.
        Judge(fmt::format("{} stages, %", difficulty), Percent(_all, isOfIt), share - 3, share + 3);

        std::vector<Measured> stages;
        std::ranges::copy_if(From(kFirstJudgedStage), std::back_inserter(stages), isOfIt);
        const int due = RoundsDue(difficulty);
        // A jam makes up for missing rounds, so a stage with either one passes.
        Judge(fmt::format("  that need {} rounds or jam, from stage 30, %", due),
              Percent(stages, [&](const Measured& s) { return s.Rounds.Rounds >= due || s.Rounds.Jams > 0; }), 90, 100);
        Show("  that jam, %", Percent(stages, [](const Measured& s) { return s.Rounds.Jams > 0; }));
        Show("  median rounds", Median(stages, [](const Measured& s) { return s.Rounds.Rounds; }));
        Show("  median pieces", Median(stages, [](const Measured& s) { return s.Of->Start.PieceCount(); }));
        Show("  median drags", Median(stages, [](const Measured& s) { return std::ssize(s.Of->Solution); }));
        Show("  median time limit, s", Median(stages, [](const Measured& s) { return s.Of->TimeLimit; }));
    }

    void PrintFeature(Feature feature) {
        const auto count = [&](std::span<const Measured> stages) {
            return static_cast<double>(std::ranges::count_if(stages, [&](auto& s) { return s.Has.contains(feature); }));
        };
        Judge(fmt::format("{}: stages", feature), count(_all), 60, kStageCount);
        // The debut itself is not counted: for a debut on stage 40 these are stages 41 to 50, and
        // six of them must have the feature. first(10) needs ten stages to follow the debut.
        Judge(fmt::format("  of the ten after stage {}", DebutOf(feature)), count(From(DebutOf(feature) + 1).first(10)),
              6, 10);
    }

    std::vector<Measured> _all;
    // Starts true and is never set back, so one miss decides the result of Print().
    bool _allMet = true;
};

} // namespace

bool PrintFigures(std::span<const Stage> stages) {
    return Figures(stages).Print();
}

} // namespace wf::stagegen
