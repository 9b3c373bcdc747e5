// A puzzle that is being built backwards from its last move. It starts as the board of a won game; each change undoes
// a move that the player will make, so that the moves, read the other way, are a solution.
#pragma once

#include "engine/base/random.h"
#include "stagegen/generate/plan.h"

namespace wf::stagegen {

/// The changes choose their details at random. After one has returned false the draft is of no further use.
struct Draft {
    Puzzle Board{};
    Plan Undone{};     // the last goal of the game first
    Bits Reserved = 0; // for obstacles yet to appear: pieces may pass, but nothing may stay

    /// Brings back a box that was filled, with this many of its cats. `box.Cells` is its shape.
    bool AddBox(Random& random, Piece box, int cats);
    /// Brings back a box that was filled while clasped to another.
    bool AddClaspedBox(Random& random, Piece box);
    /// Opens a permanent hole again.
    bool Reopen(Random& random, int piece);
    /// Lets more cats out of a box, which is moved somewhere else. With none, the piece is only moved.
    bool LetOut(Random& random, int piece, int cats);
    /// Puts a layer or a cheese cover back on a box.
    bool Wrap(Random& random, int piece, BoxGimmickType wrapping, ColorType color);
    /// Puts a cat beside a box on its carrier, and has the box carry it off.
    bool Load(Random& random, int piece);

    /// The cats that a box has yet to let out before it is as empty as a stage starts it.
    int Owed(int piece) const;
    /// The cells on which something new may be put.
    Bits Vacant() const { return Board.EmptyCells() & ~Reserved; }
    /// Whether the moves undone since `before` can really be played, and lead back to it.
    bool LeadsBackTo(const Draft& before) const;

private:
    bool UndoLastStep(Random& random, int piece);
    bool Unplay(Random& random, int piece, int cats, bool moves);
    int Enqueue(Random& random, Goal& goal, Bits swept, int cats);
    bool Scatter(Random& random, Goal& goal, Bits area, int cats);
    int PickSnugPlace(Random& random, const Footprint& shape, Bits anchors) const;
    bool IsAtRest() const;
};

} // namespace wf::stagegen
