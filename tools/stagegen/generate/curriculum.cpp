/*
 * Plans the stages from 1 to kStageCount that were not laid by hand, one recipe each, in rising
 * order. A single Planner carries one random stream, the outlines in use and the stage at which
 * each feature was last chosen from one recipe to the next. A stage thus depends on those before
 * it, and one draw more or less can change all that follow. Within a stage, the number sets the
 * difficulty, which steers the choice of features, and both steer the size of the floor and the
 * depth of the solution.
 */
#include "stagegen/generate/curriculum.h"

#include <algorithm>

#include "stagegen/generate/dice.h"
#include "stagegen/generate/outline.h"
#include "stagegen/model/depth.h"

namespace wf::stagegen {
namespace {

constexpr int kFirstHardStage = 14;
constexpr int kFirstFullStage = 30; // up to here the boards are airy, and no two boxes share a colour
constexpr int kFirstJamStage = 60;
// Counted both ways: a new outline must differ from those known for the ten stages before it and
// the ten after it.
constexpr int kOutlineMemory = 10;
constexpr int kCellsPerButterflyColor = 9;

/// In every ten: two hard stages, a super-hard ninth, and an easy tenth to rest on.
Difficulty DifficultyOf(int number) {
    constexpr int kHardPlaces[][2] = {{3, 6}, {4, 7}, {2, 6}, {3, 7}, {2, 5}};
    const int place = number % 10;
    if (number < kFirstHardStage)
        return Difficulty::Normal;
    // Stage 9 has already returned above, 19 is only Hard, and from 29 on each ninth is SuperHard.
    if (place == 9)
        return number < kFirstFullStage - 1 ? Difficulty::Hard : Difficulty::SuperHard;
    // The row changes with the tens and comes round again after fifty stages: 14 and 17 come from
    // the second row, 22 and 26 from the third.
    const auto& hard = kHardPlaces[number / 10 % std::size(kHardPlaces)];
    return place == hard[0] || place == hard[1] ? Difficulty::Hard : Difficulty::Normal;
}

bool IsBreather(int number) {
    return number % 10 == 0;
}

/// Eight of the ten stages after a debut practise it.
bool IsPractised(Feature feature, int number) {
    // A debut at 20 fills 20 to 24, 26, 27, 29 and 30. On 25 and 28 the feature rests altogether,
    // since ChooseFeatures takes it up as a returning one only from 31.
    const int since = number - DebutOf(feature);
    return since >= 0 && since <= 10 && since != 5 && since != 8;
}

/// These leave cells empty, blocked or to one colour for long; a board has room for two kinds of them.
bool IsBulky(Feature feature) {
    using enum Feature;
    return Features{Tower, Rope, ColorPath, Barricade, SandLock, Rocat, PermanentHole, Sand, Craft}.contains(feature);
}

class Planner {
public:
    Planner(uint64_t seed, const std::map<int, Stage>& handLaid) : _random(seed) {
        for (const auto& [number, stage] : handLaid)
            _outlines[number] = stage.Start.Outline();
    }

    Recipe Plan(int number) {
        Recipe recipe{.Number = number, .Difficulty = DifficultyOf(number)};
        recipe.Features = ChooseFeatures(recipe);
        recipe.Floor = ChooseFloor(recipe);
        ChooseDepth(recipe);
        const bool isEarly = number < kFirstFullStage;
        recipe.Colors = isEarly ? kColorCount : Roll(_random, 7, kColorCount) - static_cast<int>(recipe.Difficulty);
        // A floor of 56 cells allows six colours. std::clamp needs an upper bound of at least 4,
        // which limits how far the roll of 7 above can be lowered.
        if (recipe.Features.contains(Feature::Butterfly)) // butterflies tell two boxes of a colour apart
            recipe.Colors = std::clamp(Size(recipe.Floor) / kCellsPerButterflyColor, 4, recipe.Colors);
        // Rises from 0.508 at stage 1 to 0.732 at stage 29.
        recipe.Fill = isEarly ? 0.5f + 0.008f * static_cast<float>(number) : IsBreather(number) ? 0.72f : 0.78f;
        return recipe;
    }

private:
    int FeatureCount(const Recipe& recipe) {
        const int number = recipe.Number;
        // A stage that is not Normal rolls from one more than `least`, so `most` must stay above
        // `least` for every number: they are 1 and 2 at stage 120, 2 and 3 at stage 500.
        const int least = number < 120 ? 0 : number < 500 ? 1 : 2;
        const int most = number < 70 ? 1 : number < 250 ? 2 : number < 700 ? 3 : 4;
        if (IsBreather(number))
            return least;
        return Roll(_random, least + (recipe.Difficulty != Difficulty::Normal), most);
    }

    /// Whatever is being practised, and then of those that have been away the longest.
    Features ChooseFeatures(const Recipe& recipe) {
        Features chosen;
        // Sorted by the stage of last use, so the longest absent comes first; the roll of 0 to 8
        // lets features last seen close together change places. One that no recipe has used yet
        // counts as seen at stage 0, because hand-laid stages are not noted in _lastSeen.
        std::multimap<int, Feature> byAbsence;
        for (Feature feature : EnumValues<Feature>()) {
            if (IsPractised(feature, recipe.Number))
                chosen.insert(feature);
            else if (recipe.Number > DebutOf(feature) + 10)
                byAbsence.emplace(_lastSeen[feature] + Roll(_random, 0, 8), feature);
        }
        // Features being practised are in already, even if they exceed this count; it only limits
        // what is added to them.
        const size_t count = FeatureCount(recipe);
        for (const auto& [absence, feature] : byAbsence) {
            if (chosen.size() < count && (!IsBulky(feature) || std::ranges::count_if(chosen, IsBulky) < 2))
                chosen.insert(feature);
        }
        for (Feature feature : chosen)
            _lastSeen[feature] = recipe.Number;
        return chosen;
    }

    Vec2i ChooseSize(const Recipe& recipe) {
        static constexpr Vec2i kSizes[] = {{6, 7}, {6, 8},  {7, 7},  {7, 8}, {7, 9},  {8, 8},
                                           {8, 9}, {7, 10}, {8, 10}, {9, 9}, {9, 10}, {9, 11}};
        const int growth = recipe.Number < kFirstFullStage ? 0 : recipe.Number < 100 ? 1 : recipe.Number < 400 ? 2 : 3;
        const int least = 2 * static_cast<int>(recipe.Difficulty) + static_cast<int>(recipe.Features.size()) / 2 +
                          (recipe.Difficulty == Difficulty::Normal ? growth / 2 : growth);
        // From stage 100 to 399 the grade reaches up to least + 5, before stage 30 only to least +
        // 2. A grade past the end of the table gets its last size.
        const int grade = Roll(_random, least, least + (IsBreather(recipe.Number) ? 2 : 2 + growth * 3 / 2));
        const Vec2i size = kSizes[std::min<size_t>(grade, std::size(kSizes) - 1)];
        // Lifts stand outside the outline.
        return recipe.Features.contains(Feature::Lift) ? glm::min(size, Vec2i{kMaxWidth, kMaxHeight - 2}) : size;
    }

    Bits ChooseFloor(const Recipe& recipe) {
        for (;;) {
            const Vec2i size = ChooseSize(recipe);
            const Bits outline = DrawOutline(_random, size);
            // Both ends are included, and later hand-laid stages count too, since the constructor
            // entered them all. Each new try rolls the size again.
            if (std::any_of(_outlines.lower_bound(recipe.Number - kOutlineMemory),
                            _outlines.upper_bound(recipe.Number + kOutlineMemory),
                            [&](const auto& other) { return other.second == outline; }))
                continue;
            // Stored before it is centred, so that shapes are compared without regard to where
            // they end up on the board.
            _outlines[recipe.Number] = outline;
            return outline << CellAt((Vec2i{kMaxWidth, kMaxHeight} - size) / 2);
        }
    }

    void ChooseDepth(Recipe& recipe) {
        constexpr float kJamChance[] = {0.25f, 0.55f, 0.9f};
        recipe.Rounds = RoundsDue(recipe.Difficulty) - (recipe.Number < kFirstFullStage);
        // Sand and crafts are there to be moved out of the way.
        recipe.Jams = recipe.Features.contains(Feature::Sand) || recipe.Features.contains(Feature::Craft);
        if (IsBreather(recipe.Number) || recipe.Number < kFirstJamStage)
            return;
        const int grade = static_cast<int>(recipe.Difficulty);
        recipe.Rounds += Roll(_random, 0, recipe.Number < 300 ? 1 : 2) + (recipe.Number < 300 ? 0 : grade / 2);
        // If the chance fails, the jam that sand or crafts asked for above stays; otherwise the
        // new number replaces it.
        if (_random.Chance(kJamChance[grade]))
            recipe.Jams = recipe.Number < 200 ? 1 : Roll(_random, 1, 1 + grade);
    }

    Random _random;
    std::map<int, Bits> _outlines;
    std::map<Feature, int> _lastSeen;
};

} // namespace

std::map<int, Recipe> DrawUpCurriculum(uint64_t seed, const std::map<int, Stage>& handLaid) {
    Planner planner(seed, handLaid);
    std::map<int, Recipe> recipes;
    for (int number = 1; number <= kStageCount; ++number) {
        if (!handLaid.contains(number))
            recipes[number] = planner.Plan(number);
    }
    return recipes;
}

} // namespace wf::stagegen
