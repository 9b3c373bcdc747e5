#include "stagegen/generate/draft.h"

#include <algorithm>
#include <ranges>

#include "stagegen/generate/dice.h"
#include "stagegen/model/mobility.h"

namespace wf::stagegen {
namespace {

constexpr size_t kLongestQueue = 7;
constexpr int kPlacesCompared = 3;
constexpr float kChanceOfCompany = 0.55f; // that a cat sits down next to another of its box

/// Clasped boxes commit their cells one by one, so two that each step into the other's cells would never arrive.
bool Interlock(Bits a, Bits b) {
    return std::ranges::any_of(kDirections, [&](Direction direction) {
        return (Shift(a, StepOf(direction)) & b) && (Shift(b, StepOf(direction)) & a);
    });
}

} // namespace

bool Draft::AddBox(Random& random, Piece box, int cats) {
    const Bits anchors = box.Shape().Inside(Vacant() & ~Board.PathCells());
    if (!anchors)
        return false;
    box.Cells = box.Shape().At(PickSnugPlace(random, box.Shape(), anchors));
    box.Count = cats;
    Board.Pieces.push_back(box);
    return Unplay(random, Board.PieceCount() - 1, cats, false);
}

bool Draft::AddClaspedBox(Random& random, Piece box) {
    if (Board.Pieces.empty())
        return false;
    box.Mate = random.Range(0, Board.PieceCount());
    Piece& mate = Board.Pieces[box.Mate];
    const Footprint shape = box.Shape();
    const Bits anchors = shape.Inside(Vacant() & ~Board.PathCells()) & shape.Touching(Neighbours(mate.Cells));
    if (!mate.IsPlain() || mate.Color == box.Color || !anchors)
        return false;
    box.Cells = shape.At(PickCell(random, anchors));
    if (Interlock(box.Cells, mate.Cells))
        return false;
    mate.Mate = Board.PieceCount();
    Board.Pieces.push_back(box);
    return Reopen(random, Board.PieceCount() - 1);
}

bool Draft::Reopen(Random& random, int piece) {
    return UndoLastStep(random, piece) && (Owed(piece) == 0 || LetOut(random, piece, Owed(piece)));
}

bool Draft::LetOut(Random& random, int piece, int cats) {
    Board.Pieces[piece].Count += cats;
    return Unplay(random, piece, cats, true);
}

bool Draft::Wrap(Random& random, int piece, BoxGimmickType wrapping, ColorType color) {
    Piece& box = Board.Pieces[piece];
    const bool isLayer = wrapping == BoxGimmickType::Layer;
    if (!box.IsPlain() || Owed(piece) > 0 || box.Color == color || (isLayer && box.Count < 2))
        return false;
    box.Gimmick = wrapping;
    box.GimmickColor = color;
    box.GimmickCount = isLayer ? box.Count : 1;
    return Unplay(random, piece, box.GimmickCount, true);
}

bool Draft::Load(Random& random, int piece) {
    Piece& box = Board.Pieces[piece];
    if (!box.IsPlain())
        return false;
    // Only a cat that is collected before this box next moves will be where its own box expects it.
    std::vector<int> waiting;
    for (const Goal& goal : Undone | std::views::reverse) {
        if (goal.Piece == piece)
            break;
        std::ranges::copy_if(goal.Cats, std::back_inserter(waiting), [&](int index) {
            const Cat& cat = Board.Cats[index];
            const bool rides = std::ranges::count(Board.Pieces, index, &Piece::Passenger) > 0;
            return Has(Neighbours(box.Cells) & ~Board.PathCells(), cat.Cell) && cat.Color != box.Color &&
                   cat.Gimmick == CatGimmickType::None && !rides;
        });
    }
    if (waiting.empty())
        return false;
    box.Gimmick = BoxGimmickType::Carrier;
    box.Passenger = random.Pick(waiting);
    return Unplay(random, piece, 0, true);
}

int Draft::Owed(int piece) const {
    const Piece& box = Board.Pieces[piece];
    return box.Count == 0 ? 0 : Size(box.Cells) - box.Count;
}

bool Draft::LeadsBackTo(const Draft& before) const {
    Playthrough play(Board);
    for (size_t i = Undone.size(); i > before.Undone.size(); --i) {
        if (!Pursue(play, Undone[i - 1]))
            return false;
    }
    return play.Board().PieceCells() == before.Board.PieceCells() && play.Board().CatCells() == before.Board.CatCells();
}

/// Where a box is filled matters when something stays behind: its mate, or the box itself.
bool Draft::UndoLastStep(Random& random, int piece) {
    Piece& box = Board.Pieces[piece];
    box.Count = 1;
    const Footprint last = box.Shape();
    const Bits anchors = Mobility(Board, piece).Roam() & Neighbours(Bit(last.Anchor)) &
                         ~Board.Convoy(piece).Touching(Reserved | Board.PathCells());
    if (!anchors)
        return false;
    Board.Displace(piece, PickCell(random, anchors) - last.Anchor);
    Undone.push_back({.Piece = piece, .Park = last.Anchor});
    return Scatter(random, Undone.back(), last.Cells, 1);
}

/// Undoes a drag on which the piece took this many cats. The piece must already have room for them.
bool Draft::Unplay(Random& random, int piece, int cats, bool moves) {
    if (!IsAtRest())
        return false;
    const Footprint shape = Board.Pieces[piece].Shape();
    const Bits roam = Mobility(Board, piece).Roam();
    Goal goal{.Piece = piece};
    if (moves) {
        const Footprint convoy = Board.Convoy(piece);
        const Bits starts = roam & ~convoy.Touching(Reserved | Board.PathCells()) & ~(cats ? 0 : Bit(shape.Anchor));
        if (!starts)
            return false;
        Board.Displace(piece, PickSnugPlace(random, convoy, starts) - shape.Anchor);
        goal.Park = shape.Anchor;
    }
    const Bits swept = shape.Swept(roam);
    const int queued = Enqueue(random, goal, swept, cats);
    if (!Scatter(random, goal, swept, cats - queued))
        return false;
    Undone.push_back(std::move(goal));
    return IsAtRest();
}

/// Puts some of the cats into a lift or tower that the box can reach. Returns how many.
int Draft::Enqueue(Random& random, Goal& goal, Bits swept, int cats) {
    const Piece& box = Board.Pieces[goal.Piece];
    if (cats == 0 || Board.Spawners.empty() || !CanBeServed(box) || box.Gimmick == BoxGimmickType::Mice)
        return 0;
    const int index = random.Range(0, static_cast<int>(Board.Spawners.size()));
    Spawner& spawner = Board.Spawners[index];
    const int queued = Roll(random, 0, std::min(cats, 3));
    if (queued == 0 || !(swept & spawner.Served()) || spawner.HasCatFor(box) ||
        spawner.Queue.size() + queued > kLongestQueue)
        return 0;
    goal.Spawner = index;
    goal.QueueLeft = spawner.Queue.size();
    spawner.Queue.insert(spawner.Queue.end(), queued, box.WantedColor());
    return queued;
}

bool Draft::Scatter(Random& random, Goal& goal, Bits area, int cats) {
    const Piece& box = Board.Pieces[goal.Piece];
    Cat cat{.Color = box.WantedColor()};
    if (box.Gimmick == BoxGimmickType::Mice) {
        cat.Gimmick = CatGimmickType::Mice;
        cat.GimmickColor = cat.Color;
    }
    area &= Vacant();
    if (Size(area) < cats)
        return false;
    for (Bits seated = 0; Size(seated) < cats; seated |= Bit(cat.Cell)) {
        const Bits beside = Neighbours(seated) & area;
        // A cat that sits against its own box is no puzzle.
        const Bits away = area & ~Neighbours(box.Cells);
        const Bits seats = beside && random.Chance(kChanceOfCompany) ? beside : away ? away : area;
        cat.Cell = PickSnugPlace(random, {Bit(0), 0}, seats);
        area &= ~Bit(cat.Cell);
        goal.Cats.push_back(Board.CatCount());
        Board.Cats.push_back(cat);
    }
    return true;
}

/// Of a few places, the one with the fewest empty cells around it, so that what is left empty stays in one piece.
int Draft::PickSnugPlace(Random& random, const Footprint& shape, Bits anchors) const {
    const Bits empty = Board.EmptyCells();
    std::array<int, kPlacesCompared> places{};
    for (int& place : places)
        place = PickCell(random, anchors);
    return std::ranges::min(places, {}, [&](int anchor) {
        const Bits cells = shape.At(anchor);
        return Size(Neighbours(cells) & ~cells & empty);
    });
}

/// No lift or tower is about to serve a box of its own accord.
bool Draft::IsAtRest() const {
    return std::ranges::none_of(Board.Spawners, [&](const Spawner& spawner) {
        return std::ranges::any_of(
            Board.Pieces, [&](const Piece& box) { return (box.Cells & spawner.Served()) && spawner.HasCatFor(box); });
    });
}

} // namespace wf::stagegen
