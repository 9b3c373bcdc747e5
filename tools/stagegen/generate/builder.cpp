/*
 * Grows a puzzle backwards, from the won board that Furnish supplies to the board the player
 * starts with. Run adds boxes and lets cats out until the board is full enough, while features and
 * barriers wait as chores for their degree of fullness. TakeBest tries a change many times on
 * copies of the draft, ranks them with Promise and keeps one that leads back to the draft before
 * it. Finish rejects boards with loose ends and reverses the undone moves into the plan.
 */
#include "stagegen/generate/builder.h"

#include <algorithm>
#include <functional>

#include "stagegen/generate/dice.h"
#include "stagegen/generate/furnisher.h"
#include "stagegen/model/depth.h"
#include "stagegen/model/mobility.h"

namespace wf::stagegen {
namespace {

constexpr int kTriesPerTurn = 28;
constexpr int kMostSingleCellBoxes = 2;
constexpr float kChanceOfSecondVisit = 0.3f; // that a box gets its cats in two trips
// Repetition sets the odds: 3 and 4 fill 7 of the 20 places each, 5 only one. Size 1 is missing,
// as it comes up only when AddBox shrinks a box that found no place.
constexpr int kBoxSizes[] = {2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 5};

/// How ragged the empty part of the board is: its edges, and its cells that are too lonely to be of use.
float Raggedness(Bits empty) {
    // Each pair of adjoining cells hides two edges. A lone cell scores 4 + 3 = 7 and a block of
    // two by two 16 - 8 = 8, so four empty cells together cost hardly more than one alone.
    const int inner = Size(empty & empty << 1) + Size(empty & empty << kStride);
    return static_cast<float>(4 * Size(empty) - 2 * inner + 3 * Size(empty & ~Neighbours(empty)));
}

/// Whether each box that has cats to let out still has the room for it.
bool CanPayDebts(const Draft& draft) {
    for (int piece = 0; piece < draft.Board.PieceCount(); ++piece) {
        // The cells that the piece can cover while roaming must include at least as many vacant
        // ones as it owes cats. Otherwise a change could take the room away, and Finish would have
        // to give up the whole board.
        const int owed = draft.Owed(piece);
        if (owed > 0 &&
            Size(draft.Board.Pieces[piece].Shape().Swept(Mobility(draft.Board, piece).Roam()) & draft.Vacant()) < owed)
            return false;
    }
    return true;
}

// Good for one Run, since Finish moves the board out of the draft. The random source, recipe and
// shapes are held by reference and must outlive it.
class Builder {
public:
    Builder(Random& random, const Recipe& recipe, const Shapes& shapes)
        : _random(random), _recipe(recipe), _shapes(shapes) {
        for (int color : ShuffledWhere(random, kColorCount, [](int) { return true; }))
            _palette.push_back(static_cast<ColorType>(color));
        // Needs between 1 and kColorCount colours: NextColor cannot choose from none, and resize
        // would pad a longer palette with colour 0.
        _palette.resize(recipe.Colors);
    }

    std::optional<Candidate> Run() {
        auto furnishing = Furnish(_random, _recipe, _shapes, _palette);
        if (!furnishing)
            return std::nullopt;
        _draft = std::move(furnishing->Won);
        ScheduleFeatures();
        ScheduleObstacles(*furnishing);
        do {
            RunDueChores();
            if (_random.Chance(0.5f))
                PayDebt();
            Obstruct();
        } while (Fill() < _recipe.Fill && AddBox());
        // This also stops at the first debt that cannot be paid; Finish then finds the box that is
        // not full.
        while (PayDebt()) {
        }
        return Finish();
    }

private:
    using Change = std::function<bool(Draft&)>;

    /// Something that has to happen once the board is this full. It is tried at every turn until it succeeds.
    struct Chore {
        float Fill;
        std::function<bool()> Run;
    };

    /// A barrier that is in place, and the first of the cats that are collected while it stands.
    struct Errand {
        Barrier Wants;
        // An index into the board's cats, which relies on new cats joining at the end. Building
        // runs backwards, so cats added after the barrier are collected before it goes.
        int FirstCat;
    };

    float Fill() const {
        return 1 - static_cast<float>(Size(_draft.Vacant())) / static_cast<float>(Size(_draft.Board.AllCells()));
    }

    // The board must have a piece. Attempts start as copies of _draft, so the index fits them too.
    int AnyPiece() { return _random.Range(0, _draft.Board.PieceCount()); }

    void ScheduleFeatures() {
        const int most = _recipe.Features.size() <= 2 ? 3 : 2;
        for (Feature feature : _recipe.Features) {
            const Change change = ChangeFor(feature);
            const bool isFiddly = feature == Feature::Carrier || feature == Feature::Group;
            // With three features or more, an axis lock rolls from 2 to 2 and a carrier from 1 to
            // 1; with fewer, from 2 to 3 and from 1 to 2.
            const int copies = Roll(_random, feature == Feature::AxisLock ? 2 : 1, most - isFiddly);
            for (int copy = 0; change && copy < copies; ++copy) {
                _chores.push_back({_random.Range(0.1f, isFiddly ? 0.4f : 0.6f),
                                   [=, this] { return !_draft.Board.Pieces.empty() && TakeBest(change); }});
            }
        }
        for (int piece = 0; piece < _draft.Board.PieceCount(); ++piece) {
            if (_draft.Board.Pieces[piece].Gimmick == BoxGimmickType::PermanentHole) {
                // The index is kept until the chore runs, so pieces must keep their places while
                // the board grows.
                const Change reopen = [=, this](Draft& draft) { return draft.Reopen(_random, piece); };
                _chores.push_back({_random.Range(0.2f, 0.5f), [=, this] { return TakeBest(reopen); }});
            }
        }
    }

    Change ChangeFor(Feature feature) {
        // Boxes, colours and pieces are drawn inside the changes, so each attempt in TakeBest gets
        // its own.
        switch (feature) {
        case Feature::AxisLock:
            return [this](Draft& draft) {
                Piece box = NewBox(Roll(_random, 2, 4));
                box.Gimmick = BoxGimmickType::AxisLock;
                box.Axis = PickAxis(_random);
                return draft.AddBox(_random, box, Size(box.Cells));
            };
        case Feature::Group:
            return [this](Draft& draft) { return draft.AddClaspedBox(_random, NewBox(Roll(_random, 2, 3))); };
        case Feature::Layer:
            return [this](Draft& draft) {
                const int piece = AnyPiece();
                return draft.Wrap(_random, piece, BoxGimmickType::Layer, NextColor());
            };
        case Feature::Mice:
            return [this](Draft& draft) {
                const ColorType color = _random.Chance(0.5f) ? ColorType::White : ColorType::Green;
                return draft.Wrap(_random, AnyPiece(), BoxGimmickType::Mice, color);
            };
        case Feature::Carrier:
            return [this](Draft& draft) { return draft.Load(_random, AnyPiece()); };
        default:
            return nullptr;
        }
    }

    void ScheduleObstacles(const Furnishing& furnishing) {
        for (const Barrier& barrier : furnishing.Barriers) {
            _chores.push_back({_random.Range(0.4f, 0.6f), [=, this] {
                                   _draft.Board.Barriers.push_back(barrier);
                                   _errands.push_back({barrier, _draft.Board.CatCount()});
                                   return true;
                               }});
        }
        _barricades = furnishing.Barricades;
    }

    void RunDueChores() {
        // Fill is taken anew for each chore, so one that succeeds can make the next one due. None
        // may add to _chores while the list is being walked.
        std::erase_if(_chores, [this](const Chore& chore) { return Fill() >= chore.Fill && chore.Run(); });
    }

    /// The colour that the fewest boxes have so far.
    ColorType NextColor() const {
        // Ties go to the first in the shuffled palette. Pieces with a count of 0 are left out,
        // except that a permanent hole counts from the start.
        return std::ranges::min(_palette, {}, [this](ColorType color) {
            return std::ranges::count_if(_draft.Board.Pieces, [&](const Piece& box) {
                const bool isBox = box.Count > 0 || box.Gimmick == BoxGimmickType::PermanentHole;
                return isBox && (box.Color == color || box.WantedColor() == color);
            });
        });
    }

    Piece NewBox(int size) { return {.Cells = _shapes.Pick(_random, size), .Color = NextColor()}; }

    bool AddBox() {
        const auto singles = std::ranges::count(_draft.Board.Pieces, 1, [](const Piece& p) { return Size(p.Cells); });
        const int smallest = singles < kMostSingleCellBoxes ? 1 : 2;
        // Each size gets a full round of attempts before the next smaller one. A draw of 4 tries
        // 4, 3 and 2, and also 1 while there are fewer than two single-cell pieces.
        for (int size = _random.Pick(kBoxSizes); size >= smallest; --size) {
            const bool comesTwice = size > 2 && Fill() < 0.6f && _random.Chance(kChanceOfSecondVisit);
            // A box of 4 that comes twice starts with 1 to 3 cats and owes the rest, which PayDebt
            // lets out later.
            const int cats = comesTwice ? Roll(_random, 1, size - 1) : size;
            if (TakeBest([&](Draft& draft) { return draft.AddBox(_random, NewBox(size), cats); }))
                return true;
        }
        return false;
    }

    bool PayDebt() {
        const auto debtors = ShuffledWhere(_random, _draft.Board.PieceCount(), [&](int i) { return _draft.Owed(i); });
        return !debtors.empty() &&
               TakeBest([&](Draft& draft) { return draft.LetOut(_random, debtors[0], draft.Owed(debtors[0])); });
    }

    /// Moves a piece into another's way, when the recipe wants a jam and that makes one. Sand and crafts go first.
    void Obstruct() {
        if (_recipe.Jams == 0 || _draft.Board.PieceCount() < 2)
            return;
        const int jams = PlayRounds(_draft.Board).Jams;
        if (jams >= _recipe.Jams)
            return;
        // Clutter is listed only while there is no jam at all; after that the list is empty and
        // any piece may move.
        auto movers = ShuffledWhere(_random, _draft.Board.PieceCount(),
                                    [&](int piece) { return jams == 0 && _draft.Board.Pieces[piece].IsClutter(); });
        TakeBest([&](Draft& draft) {
            return draft.LetOut(_random, movers.empty() ? AnyPiece() : _random.Pick(movers), 0) &&
                   PlayRounds(draft.Board).Jams > jams;
        });
    }

    float Promise(const Draft& draft) const {
        const Depth depth = PlayRounds(draft.Board);
        // Each round too many costs as much as two missing ones: with 5 wanted, a depth of 7
        // counts as 5 - 4 = 1, no better than a depth of 1.
        const int surplus = std::max(0, depth.Rounds - _recipe.Rounds);
        const int rounds = std::min(depth.Rounds, _recipe.Rounds) - 2 * surplus;
        int queued = 0;
        for (const Spawner& spawner : draft.Board.Spawners)
            queued += std::min(static_cast<int>(spawner.Queue.size()), 5);
        return static_cast<float>(8 * rounds - 10 * std::abs(depth.Jams - _recipe.Jams) + 3 * queued) +
               8 * depth.Lateness - 2 * static_cast<float>(draft.Board.CatsBesideTheirBoxes()) -
               0.6f * Raggedness(draft.Board.EmptyCells());
    }

    /// Makes the most promising of many attempts at a change.
    bool TakeBest(const Change& change) {
        // Sorted from the highest promise down, so the first draft that leads back is also the
        // best that does. If none does, _draft stays as it was.
        std::multimap<float, Draft, std::greater<>> attempts;
        Draft attempt;
        for (int i = 0; i < kTriesPerTurn; ++i) {
            attempt = _draft;
            if (change(attempt) && CanPayDebts(attempt))
                attempts.emplace(Promise(attempt), attempt);
        }
        for (auto& [promise, draft] : attempts) {
            if (draft.LeadsBackTo(_draft)) {
                _draft = std::move(draft);
                return true;
            }
        }
        return false;
    }

    bool HandOutTools(const Errand& errand) {
        std::vector<Cat>& cats = _draft.Board.Cats;
        // A cat that already has a gimmick is passed over, so none is given the tools of two
        // barriers.
        const auto bearers = ShuffledWhere(_random, _draft.Board.CatCount(), [&](int cat) {
            return cat >= errand.FirstCat && cats[cat].Gimmick == CatGimmickType::None;
        });
        if (std::ssize(bearers) < errand.Wants.Count)
            return false;
        for (int cat : std::span(bearers).first(errand.Wants.Count)) {
            cats[cat].Gimmick = errand.Wants.Tool;
            cats[cat].GimmickColor = errand.Wants.Color;
        }
        return true;
    }

    std::optional<Candidate> Finish() {
        Puzzle& start = _draft.Board;
        // A count of 0 marks a piece that takes no cats, except for a permanent hole, which must
        // be full like the other boxes.
        const bool hasUnfinishedBox = std::ranges::any_of(start.Pieces, [](const Piece& box) {
            return (box.Count > 0 || box.Gimmick == BoxGimmickType::PermanentHole) && box.Count != Size(box.Cells);
        });
        const bool hasIdleSpawner =
            std::ranges::any_of(start.Spawners, [](const Spawner& spawner) { return spawner.Queue.size() < 3; });
        if (hasUnfinishedBox || hasIdleSpawner ||
            !std::ranges::all_of(_errands, [this](const Errand& errand) { return HandOutTools(errand); }))
            return std::nullopt;
        // A bar is gone after a few cats, so it is simply laid last: the plan either copes with it or does not.
        start.Barricades = _barricades;
        // The moves were noted from the end of the game backwards, so the plan takes them in
        // reverse.
        return Candidate{std::move(start), Plan(_draft.Undone.rbegin(), _draft.Undone.rend())};
    }

    Random& _random;
    const Recipe& _recipe;
    const Shapes& _shapes;
    std::vector<ColorType> _palette;
    Draft _draft;
    std::vector<Chore> _chores;
    std::vector<Errand> _errands;
    std::vector<Barricade> _barricades;
};

} // namespace

std::optional<Candidate> Build(Random& random, const Recipe& recipe, const Shapes& shapes) {
    return Builder(random, recipe, shapes).Run();
}

} // namespace wf::stagegen
