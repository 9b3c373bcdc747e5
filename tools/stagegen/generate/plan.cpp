/*
 * Plays a plan on a live board, one goal at a time. Pursue moves the goal's piece from stop to
 * stop until its cats are taken, its share of the queue is served and it stands where it should;
 * NextStop chooses each stop from routes worked out for the board of that moment. Follow and
 * Streamline rest on this replay to tell whether a plan wins.
 */
#include "stagegen/generate/plan.h"

#include "stagegen/model/mobility.h"

namespace wf::stagegen {
namespace {

Bits CatsLeft(const Puzzle& board, const Goal& goal) {
    Bits cells = 0;
    for (int cat : goal.Cats) {
        if (board.Cats[cat].Cell != kNone)
            cells |= Bit(board.Cats[cat].Cell);
    }
    return cells;
}

bool AwaitsServing(const Puzzle& board, const Goal& goal) {
    // With 5 in the queue and a QueueLeft of 3, two are still to be handed out.
    return goal.Spawner != kNone && board.Spawners[goal.Spawner].Queue.size() > goal.QueueLeft;
}

/// The cells on which the piece would take a cat that the plan has in mind for later, or for another box.
Bits OffLimits(const Puzzle& board, const Goal& goal) {
    Bits cells = board.CatCells() & ~CatsLeft(board, goal);
    const Piece& piece = board.Pieces[goal.Piece];
    for (int i = 0; i < static_cast<int>(board.Spawners.size()); ++i) {
        if (board.Spawners[i].HasCatFor(piece) && !(i == goal.Spawner && AwaitsServing(board, goal)))
            cells |= board.Spawners[i].Served();
    }
    // Cells under the convoy are let off, or no stop that overlaps its present place could be
    // chosen.
    return cells & ~board.Convoy(goal.Piece).Cells;
}

int NextStop(const Puzzle& board, const Goal& goal, const Routes& routes) {
    const Footprint shape = board.Pieces[goal.Piece].Shape();
    const Bits cats = CatsLeft(board, goal);
    // Parking is chosen only when it can finish the goal: the queue is served, and any cat left
    // lies under the piece at the park.
    if (goal.Park != kNone && routes.Reaches(goal.Park) && !AwaitsServing(board, goal) &&
        !(cats & ~shape.At(goal.Park)))
        return goal.Park;

    const Bits wanted = cats | (AwaitsServing(board, goal) ? board.Spawners[goal.Spawner].Served() : 0);
    const Bits offLimits = OffLimits(board, goal);
    const Footprint convoy = board.Convoy(goal.Piece);
    for (int anchor : routes.Anchors()) {
        // The piece itself must touch something wanted, but its whole convoy must keep off the
        // rest.
        if (routes.IsEventful(anchor) && (shape.At(anchor) & wanted) && !(convoy.At(anchor) & offLimits))
            return anchor;
    }
    return kNone;
}

bool IsReached(const Puzzle& board, const Goal& goal) {
    const Piece& piece = board.Pieces[goal.Piece];
    const bool isParked = goal.Park == kNone || !piece.Cells || piece.Anchor() == goal.Park;
    return isParked && !CatsLeft(board, goal) && !AwaitsServing(board, goal);
}

} // namespace

bool Pursue(Playthrough& play, const Goal& goal) {
    const Puzzle& board = play.Board();
    while (!IsReached(board, goal)) {
        if (!board.Pieces[goal.Piece].Cells)
            return false;
        const Routes routes(board, goal.Piece);
        const int stop = NextStop(board, goal, routes);
        if (stop == kNone || !play.Move(goal.Piece, routes.To(stop)))
            return false;
    }
    return true;
}

std::optional<Playthrough> Follow(const Puzzle& start, const Plan& plan) {
    Playthrough play(start);
    for (const Goal& goal : plan) {
        if (play.Board().IsWon())
            break;
        if (!Pursue(play, goal))
            return std::nullopt;
    }
    return play.Board().IsWon() ? std::optional(std::move(play)) : std::nullopt;
}

void Streamline(const Puzzle& start, Plan& plan) {
    for (Goal& goal : plan) {
        const int park = std::exchange(goal.Park, kNone);
        // Each trial keeps the parkings dropped before it, so a plan that won at the start still
        // wins at the end.
        if (park != kNone && !Follow(start, plan))
            goal.Park = park;
    }
}

} // namespace wf::stagegen
