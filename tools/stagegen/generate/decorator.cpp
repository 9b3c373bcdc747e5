/*
 * Takes a finished candidate and hangs gimmicks on its boxes and cats, or a scratcher over a patch
 * of them, without changing the plan. For each feature Decorate rolls a number of copies, and the
 * Decorator tries suitable places in random order. Changes that could upset the plan are made on a
 * copy of the puzzle, which Adopt plays through and keeps only if it wins; the others are set
 * directly by Tag. The winning playthrough is shared state: it tells later attempts when cats are
 * caught and cells first used, so it is renewed together with the puzzle.
 */
#include "stagegen/generate/decorator.h"

#include <algorithm>

#include "stagegen/generate/dice.h"

namespace wf::stagegen {
namespace {

constexpr int kScratcherTries = 60;

class Decorator {
public:
    Decorator(Random& random, Candidate& candidate, Playthrough& win)
        : _random(random), _start(candidate.Start), _plan(candidate.Plan), _win(win) {}

    // `copies` runs from 1 to 3 and is scaled to the feature: three copies mean up to two locks,
    // two dynamites, four frozen cats or seven hidden ones. Features that are not hung here reach
    // the default and are left alone.
    void Add(Feature feature, int copies) {
        switch (feature) {
        case Feature::Lock:
            return OnBoxes(std::min(copies, 2), [&](int box) { return TryLock(box); });
        case Feature::Butterfly:
            return OnBoxes(copies, [&](int box) { return TryButterflies(box); });
        case Feature::Ice:
            return OnBoxes(copies, [&](int box) { return TryCountdown(box, BoxGimmickType::Ice); });
        case Feature::HiddenBox:
            return OnBoxes(copies, [&](int box) { return TryCountdown(box, BoxGimmickType::Hidden); });
        case Feature::CountAxisLock:
            return OnBoxes(copies, [&](int box) { return TryCountdown(box, BoxGimmickType::CountAxisLock); });
        case Feature::Dynamite:
            return OnBoxes((copies + 1) / 2, [&](int box) { return TryDynamite(box); });
        case Feature::Gate:
            return OnBoxes(copies, [&](int box) { return TryGates(box); });
        case Feature::Frozen:
            return OnCats(copies + 1, [&](int cat) { return TryFreezing(cat); });
        case Feature::Angry:
            return OnCats((copies + 1) / 2, [&](int cat) { return TryAnger(cat); });
        case Feature::ExtraTime:
            return OnCats(copies,
                          [&](int cat) { return Tag(cat, CatGimmickType::ExtraTime, 5 * Roll(_random, 1, 3)); });
        case Feature::HiddenCat:
            return OnCats(2 * copies + 1, [&](int cat) { return Tag(cat, CatGimmickType::Hidden); });
        case Feature::Scratcher:
            return AddScratcher();
        default:
            return;
        }
    }

private:
    bool IsPlainCat(int cat) const {
        return _start.Cats[cat].Gimmick == CatGimmickType::None && !IsCovered(Bit(_start.Cats[cat].Cell));
    }
    bool IsCovered(Bits cells) const { return cells & _start.ObstacleCells(); }
    int StepOfCatch(int cat) const { return _win.CatchOf(cat).When.Steps; }

    // The choices were filtered before the first attempt and stay fit: an attempt on a cat changes
    // that cat alone, and one on a box changes that box and perhaps some cats, which the test for
    // boxes does not look at. An attempt that returns false must leave _start as it was, because
    // the next one builds on it.
    static void UpTo(int copies, const std::vector<int>& choices, auto attempt) {
        for (int choice : choices) {
            if (copies > 0 && attempt(choice))
                --copies;
        }
    }

    void OnBoxes(int copies, auto attempt) {
        const auto isFree = [&](int box) {
            return _start.Pieces[box].IsPlain() && !IsCovered(_start.Pieces[box].Cells);
        };
        UpTo(copies, ShuffledWhere(_random, _start.PieceCount(), isFree), attempt);
    }

    void OnCats(int copies, auto attempt) {
        UpTo(copies, ShuffledWhere(_random, _start.CatCount(), [&](int cat) { return IsPlainCat(cat); }), attempt);
    }

    /// Keeps a changed puzzle if the plan wins it.
    bool Adopt(const Puzzle& changed) {
        auto win = Follow(changed, _plan);
        if (!win)
            return false;
        // These two change together, since HandOut, TryFreezing and TryButterflies read from _win
        // what the plan does on the present puzzle.
        _start = changed;
        _win = std::move(*win);
        return true;
    }

    /// For gimmicks that change no move.
    bool Tag(int cat, CatGimmickType gimmick, int count = 0) {
        // Written without a replay, and _win stays as it is. A gimmick that can affect a move has
        // to go through Adopt instead.
        _start.Cats[cat].Gimmick = gimmick;
        _start.Cats[cat].GimmickCount = count;
        return true;
    }

    /// Gives a tool to one to three of the cats that are collected before these cells are first needed. Returns how
    /// many.
    int HandOut(Puzzle& puzzle, CatGimmickType tool, ColorType color, Bits cells) {
        // Cats are chosen from the puzzle as it stands but marked in the copy, so a failed attempt
        // leaves no stray tools behind. If no plain cat is caught early enough, the result is 0,
        // which both callers take as failure.
        const int needed = _win.FirstUse(cells);
        auto bearers = ShuffledWhere(_random, _start.CatCount(),
                                     [&](int cat) { return IsPlainCat(cat) && StepOfCatch(cat) < needed; });
        bearers.resize(std::min<size_t>(bearers.size(), Roll(_random, 1, 3)));
        for (int cat : bearers) {
            puzzle.Cats[cat].Gimmick = tool;
            puzzle.Cats[cat].GimmickColor = color;
        }
        return static_cast<int>(bearers.size());
    }

    bool TryLock(int piece) {
        Puzzle changed = _start;
        Piece& box = changed.Pieces[piece];
        // A lock's colour is neither its box's nor that of another lock. `colors[0]` needs this
        // list not to be empty; Add hangs two locks at most, so only one of them can take a colour
        // away from the other.
        const auto colors = ShuffledWhere(_random, kColorCount, [&](int index) {
            const auto color = static_cast<ColorType>(index);
            return color != box.Color && std::ranges::none_of(_start.Pieces, [&](const Piece& other) {
                       return other.Gimmick == BoxGimmickType::Lock && other.GimmickColor == color;
                   });
        });
        box.Gimmick = BoxGimmickType::Lock;
        box.GimmickColor = static_cast<ColorType>(colors[0]);
        // The lock asks for exactly as many keys as were handed out.
        box.GimmickCount = HandOut(changed, CatGimmickType::Key, box.GimmickColor, box.Cells);
        return box.GimmickCount > 0 && Adopt(changed);
    }

    /// Only on a box that has a twin without them, from whose cats its own must be told apart.
    bool TryButterflies(int piece) {
        // Of three red boxes that still take cats, two can get butterflies: the count is 3, then
        // 2, then 1, and the last box is refused.
        const auto plainOfItsColor = std::ranges::count_if(_start.Pieces, [&](const Piece& box) {
            return box.Count > 0 && box.Color == _start.Pieces[piece].Color && box.Gimmick != BoxGimmickType::Butterfly;
        });
        if (plainOfItsColor < 2)
            return false;
        Puzzle changed = _start;
        changed.Pieces[piece].Gimmick = BoxGimmickType::Butterfly;
        for (int cat = 0; cat < _start.CatCount(); ++cat) {
            if (_win.CatchOf(cat).Box != piece)
                continue;
            // A cat has room for one gimmick, so a single marked cat among those the plan brings
            // to this box rules the box out.
            if (_start.Cats[cat].Gimmick != CatGimmickType::None)
                return false;
            changed.Cats[cat].Gimmick = CatGimmickType::Butterfly;
        }
        return Adopt(changed);
    }

    bool TryCountdown(int piece, BoxGimmickType gimmick) {
        Puzzle changed = _start;
        Piece& box = changed.Pieces[piece];
        box.Gimmick = gimmick;
        if (gimmick == BoxGimmickType::CountAxisLock)
            box.Axis = PickAxis(_random);
        // Counts down from the strictest value, so the first that wins is the highest the plan can
        // bear within the roll. Seven pieces cap it at 5; with two or fewer nothing is tried.
        for (box.GimmickCount = std::min(Roll(_random, 4, 8), _start.PieceCount() - 2); box.GimmickCount > 0;
             --box.GimmickCount) {
            if (Adopt(changed))
                return true;
        }
        return false;
    }

    /// The fuse is one clear longer than the plan needs, and burns out well before the last box.
    bool TryDynamite(int piece) {
        Puzzle changed = _start;
        Piece& box = changed.Pieces[piece];
        box.Gimmick = BoxGimmickType::Dynamite;
        // Looks for the shortest fuse with which the plan wins, then adds one. If 3 is the first
        // to win, the box gets 4; if 1 already wins, the fuse would be 2 and the box is passed
        // over. With eight pieces, 1 to 5 are tried, so the fuse is never longer than 6.
        for (box.GimmickCount = 1; box.GimmickCount < _start.PieceCount() - 2; ++box.GimmickCount) {
            if (Follow(changed, _plan))
                return ++box.GimmickCount > 2 && Adopt(changed);
        }
        return false;
    }

    bool TryGates(int piece) {
        Puzzle changed = _start;
        changed.Pieces[piece].Gimmick = BoxGimmickType::CatGate;
        // A mask has one bit for each side. A roll of 3 tries the four masks with three bits and
        // then the six with two; a roll of 2 tries only the latter.
        for (int sides = Roll(_random, 2, 3); sides >= 2; --sides) {
            for (int gates : ShuffledWhere(_random, 16, [&](int mask) { return Size(mask) == sides; })) {
                changed.Pieces[piece].Gates = gates;
                if (Adopt(changed))
                    return true;
            }
        }
        return false;
    }

    bool TryFreezing(int cat) {
        // Only cats caught at a strictly earlier step count; those caught in the same step do not.
        int earlier = 0;
        for (int other = 0; other < _start.CatCount(); ++other)
            earlier += StepOfCatch(other) < StepOfCatch(cat);
        Puzzle changed = _start;
        changed.Cats[cat].Gimmick = CatGimmickType::Frozen;
        // With nine cats caught before it and a roll of 2, the cat asks for 7, which the plan has
        // reached by then. Results below 2 are refused, and so are cats that ride on a box.
        changed.Cats[cat].GimmickCount = std::min(earlier - Roll(_random, 0, 2), 20);
        const bool rides = std::ranges::count(_start.Pieces, cat, &Piece::Passenger) > 0;
        return changed.Cats[cat].GimmickCount >= 2 && !rides && Adopt(changed);
    }

    /// An angry cat takes some getting to, but is not among the last. Its clock is set with the stage's.
    bool TryAnger(int cat) {
        // With 12 drags in all, only cats caught on drags 2 to 8 qualify.
        const int drag = _win.CatchOf(cat).When.Drags;
        return drag >= 2 && 3 * drag <= 2 * _win.Total().Drags && Tag(cat, CatGimmickType::Angry);
    }

    /// A scratcher hides whole boxes and cats, plain ones only, and little bare floor.
    bool CanBeCovered(Bits cells) const {
        Bits taboo = ~_start.Floor | _start.ObstacleCells() | _start.PathCells();
        for (const Spawner& spawner : _start.Spawners)
            taboo |= spawner.Served();
        // A piece that is not plain, or that sticks out of the patch, bars the cells of its whole
        // convoy.
        for (int piece = 0; piece < _start.PieceCount(); ++piece) {
            if (!_start.Pieces[piece].IsPlain() || (_start.Pieces[piece].Cells & ~cells))
                taboo |= _start.Convoy(piece).Cells;
        }
        for (const Cat& cat : _start.Cats)
            taboo |= cat.Gimmick == CatGimmickType::None ? 0 : Bit(cat.Cell);
        // A patch of 4 by 3 may hold three empty cells, one of 2 by 2 a single one.
        return !(cells & taboo) && Size(cells & _start.EmptyCells()) <= Size(cells) / 4;
    }

    void AddScratcher() {
        static constexpr Vec2i kSizes[] = {{4, 3}, {3, 4}, {3, 3}, {4, 2}, {2, 4}, {3, 2}, {2, 3}, {2, 2}};
        // The sizes go from large to small. The roll skips up to three of the largest, and the
        // rest serve as fallbacks when no patch can be found. The first success ends the search,
        // so a stage gets one scratcher at most, whatever the number of copies.
        for (Vec2i size : std::span(kSizes).subspan(Roll(_random, 0, 3))) {
            const Footprint shape{Rectangle(0, 0, size.x, size.y), 0};
            const Bits anchors = shape.Inside(_start.Floor);
            for (int i = 0; anchors && i < kScratcherTries; ++i) {
                const Bits cells = shape.At(PickCell(_random, anchors));
                if (CanBeCovered(cells) && TryScratcher(cells))
                    return;
            }
        }
    }

    bool TryScratcher(Bits cells) {
        Puzzle changed = _start;
        Barrier scratcher{.Tool = CatGimmickType::ScratcherHand, .Cells = cells};
        // The tools go to cats that the plan collects before it first needs any of the covered
        // cells; Adopt then confirms that the patch opens in time.
        scratcher.Count = HandOut(changed, scratcher.Tool, scratcher.Color, cells);
        changed.Barriers.push_back(scratcher);
        return scratcher.Count > 0 && Adopt(changed);
    }

    // These refer to the caller's objects, which must outlive the Decorator; whatever is adopted
    // shows in the candidate at once.
    Random& _random;
    Puzzle& _start;
    const Plan& _plan;
    Playthrough& _win;
};

} // namespace

void Decorate(Random& random, const Recipe& recipe, Candidate& candidate, Playthrough& win) {
    // The choosiest go first: a scratcher wants a plain patch, and a butterfly box wants all its cats plain.
    std::vector<Feature> features(recipe.Features.begin(), recipe.Features.end());
    std::ranges::stable_sort(features, {}, [](Feature feature) {
        return feature == Feature::Scratcher ? 0 : feature == Feature::Butterfly ? 1 : 2;
    });
    // Eight boxes and three features give at most 2, and so a roll of 1 or 2 for each. All
    // features of the recipe are counted, even those that Add ignores, so a crowded recipe gets
    // fewer copies. The added 1 also keeps an empty recipe from dividing by zero.
    const int most = std::clamp(candidate.Start.PieceCount() / (static_cast<int>(features.size()) + 1), 1, 3);
    Decorator decorator(random, candidate, win);
    for (Feature feature : features)
        decorator.Add(feature, Roll(random, (most + 1) / 2, most));
}

} // namespace wf::stagegen
