/*
 * Plays a puzzle step by step and records the drags, waits and catches. A step is checked by
 * Mobility, noted, and carried out on the board; then floor cats are taken, spawners serve, and
 * barricades add their waiting time. Each cat taken goes through Admit, which may unwrap or fill a
 * box and so set off counters on other boxes, cats and bars. Whatever takes time ends in LetGo, so
 * that the next step opens a new drag. A refusal can leave the board half changed.
 */
#include "stagegen/model/playthrough.h"

#include <algorithm>

#include "stagegen/model/mobility.h"

namespace wf::stagegen {
namespace {

// How long the game's effects take, with a little to spare, in tenths of a second.
constexpr int kFlightWait = 7;     // a key or a scratcher hand: 0.5 s
constexpr int kScissorsWait = 14;  // 0.5 s of flight and 0.6 s of cutting
constexpr int kRocketWait = 9;     // 0.7 s
constexpr int kPeelWait = 15;      // the last cat settles for 1 s, then the layer shrinks for 0.25 s
constexpr int kServeWait = 4;      // each cat takes 0.25 s to come out of a lift or tower
constexpr int kBarricadeWait = 3;  // 0.2 s a cell
constexpr int kChangeoverWait = 1; // a clasp, a cheese cover or a cat's ice goes at once

int CatsUnder(const Puzzle& board, int piece) {
    return piece == kNone ? 0 : Size(board.CatCells() & board.Pieces[piece].Cells);
}

} // namespace

Playthrough::Playthrough(Puzzle start) : _board(std::move(start)), _catches(_board.Cats.size()) {
    _firstUse.fill(kNever);
}

bool Playthrough::Move(int piece, std::span<const Direction> steps) {
    return std::ranges::all_of(steps, [&](Direction direction) { return Step(piece, direction); });
}

// Clearing the hold forces a new drag even for the piece held last. If the rules let go before the
// last step, a second drag is opened and the count no longer matches, so the replay fails. The
// stored wait may be longer than the rules ask, but not shorter.
bool Playthrough::Replay(const Drag& drag) {
    const auto held = std::ranges::find_if(_board.Pieces, [&](const Piece& p) { return Has(p.Cells, drag.From); });
    const size_t before = _drags.size();
    _held = kNone;
    return held != _board.Pieces.end() && Move(static_cast<int>(held - _board.Pieces.begin()), drag.Steps) &&
           _drags.size() == before + 1 && _drags.back().WaitTenths <= drag.WaitTenths;
}

int Playthrough::FirstUse(Bits cells) const {
    int first = kNever;
    for (int cell : Each(cells))
        first = std::min(first, _firstUse[cell]);
    return first;
}

bool Playthrough::Step(int piece, Direction direction) {
    const Piece& leader = _board.Pieces[piece];
    // A piece that has left has no cells and thus no usable anchor, so it is turned away before
    // Mobility is built.
    if (!leader.Cells || !Mobility(_board, piece).Allows(leader.Anchor(), direction))
        return false;
    NoteStep(piece, direction);
    _board.Displace(piece, StepOf(direction));

    // A clasp that breaks in mid-step leaves the other box wherever it happens to be, so that one must be idle.
    const int mate = leader.Mate;
    if (const int cats = CatsUnder(_board, mate)) {
        // Neither box may fill up in this step: a mate with room for two may take one cat, but a
        // mate with room for one may not.
        if (cats >= _board.Pieces[mate].Room() || CatsUnder(_board, piece) >= leader.Room())
            return false;
        // The result needs no check, because fewer cats than there is room for are never refused.
        TakeCatsUnder(mate);
    }
    if (!TakeCatsUnder(piece) || !ServeBoxes())
        return false;
    // The slide is added to the wait already due, not merged with it: two cells after a wait of 4
    // make 4 + 2 * 3 = 10 tenths.
    if (_barricadeSteps > 0)
        LetGo(_drags.back().WaitTenths + std::exchange(_barricadeSteps, 0) * kBarricadeWait);
    return !_hasExploded;
}

void Playthrough::NoteStep(int piece, Direction direction) {
    if (_held != piece) {
        _held = piece;
        _drags.push_back({.From = _board.Pieces[piece].Anchor()});
        ++_effort.Drags;
    }
    _drags.back().Steps.push_back(direction);
    ++_effort.Steps;
    const Bits convoy = _board.Convoy(piece).Cells;
    // Both the cells left and the cells entered count as used. Steps are numbered from 1, as the
    // counter has already gone up.
    for (int cell : Each(convoy | Shift(convoy, StepOf(direction))))
        _firstUse[cell] = std::min(_firstUse[cell], _effort.Steps);
}

bool Playthrough::TakeCatsUnder(int piece) {
    const Piece box = _board.Pieces[piece];
    const int cats = CatsUnder(_board, piece);
    if (cats == 0)
        return true;
    // Which of too many cats would get in, or where a passenger would be set down, is anyone's guess.
    if (cats > box.Room() || (cats == box.Room() && box.Passenger != kNone))
        return false;
    for (int cat = 0; cat < _board.CatCount(); ++cat) {
        if (Has(box.Cells, _board.Cats[cat].Cell))
            TakeCat(piece, cat);
    }
    return true;
}

void Playthrough::TakeCat(int piece, int cat) {
    // A passenger can be taken by another box. Its carrier must then forget it, or the convoy
    // would go on moving a cat that has no cell.
    for (Piece& carrier : _board.Pieces) {
        if (carrier.Passenger == cat)
            carrier.LoseGimmick();
    }
    _board.Cats[cat].Cell = kNone;
    // Recorded before the tool and the box take effect, so the waits that this catch causes are
    // not part of its effort.
    _catches[cat] = {piece, _effort};
    UseTool(_board.Cats[cat]);
    Admit(piece);
}

/// Lifts and towers hand their cats to whichever box stands before them, held or not.
bool Playthrough::ServeBoxes() {
    // One cat is handed out per round and the board is scanned afresh, because each cat can change
    // what a box wants or remove it. Two possible servings in the same round are refused, as their
    // order would matter.
    for (;;) {
        Spawner* serving = nullptr;
        int served = kNone;
        for (Spawner& spawner : _board.Spawners) {
            for (int piece = 0; piece < _board.PieceCount(); ++piece) {
                const Piece& box = _board.Pieces[piece];
                if (!(box.Cells & spawner.Served()) || !spawner.HasCatFor(box))
                    continue;
                if (serving || !CanBeServed(box))
                    return false;
                serving = &spawner;
                served = piece;
            }
        }
        if (!serving)
            return true;
        serving->Queue.pop_back();
        const int waited = _drags.back().WaitTenths + kServeWait;
        // Must be read before Admit, which takes the wrapping off.
        const bool peels = _board.Pieces[served].IsWrapped() && _board.Pieces[served].Room() == 1;
        // Servings add up: two cats in a row wait 4 and then 8 tenths. If the first one peels a
        // layer the wait is 4 + 15 = 19, and the shorter wait that Admit asks for then adds
        // nothing.
        LetGo(waited + (peels ? kPeelWait : 0));
        Admit(served);
    }
}

void Playthrough::Admit(int piece) {
    Piece& box = _board.Pieces[piece];
    if (!box.IsWrapped()) {
        // A wrapped box counts down its wrapping instead, and its own count stays untouched until
        // that is off.
        if (--box.Count == 0)
            OnBoxFilled(piece);
    } else if (--box.GimmickCount == 0) {
        const bool isLayer = box.Gimmick == BoxGimmickType::Layer;
        box.LoseGimmick();
        LetGo(isLayer ? kPeelWait : kChangeoverWait);
        // Shedding a layer counts as a cleared box for ice, dynamite and the like; losing a cheese
        // cover does not.
        if (isLayer)
            OnBoxCleared();
    }
    OnCatGone();
}

void Playthrough::UseTool(const Cat& cat) {
    using enum CatGimmickType;
    if (cat.Gimmick == Key) {
        const auto locked = std::ranges::find_if(_board.Pieces, [&](const Piece& box) {
            return box.Gimmick == BoxGimmickType::Lock && box.GimmickColor == cat.GimmickColor;
        });
        // Only the first locked box of this colour is served by a key, and it opens when its last
        // key arrives.
        if (locked != _board.Pieces.end() && --locked->GimmickCount == 0) {
            locked->LoseGimmick();
            LetGo(kFlightWait);
        }
        return;
    }
    const auto barrier = std::ranges::find_if(_board.Barriers, [&](const Barrier& candidate) {
        return candidate.Tool == cat.Gimmick && candidate.Color == cat.GimmickColor;
    });
    if (barrier == _board.Barriers.end())
        return;
    if (--barrier->Count == 0) {
        _board.Barriers.erase(barrier);
        LetGo(cat.Gimmick == Scissors ? kScissorsWait : cat.Gimmick == Rocat ? kRocketWait : kFlightWait);
    }
}

void Playthrough::OnCatGone() {
    for (Cat& cat : _board.Cats) {
        if (cat.Gimmick == CatGimmickType::Frozen && --cat.GimmickCount == 0) {
            cat.Gimmick = CatGimmickType::None;
            LetGo(kChangeoverWait);
        }
    }
    bool slides = false;
    for (Barricade& barricade : _board.Barricades) {
        slides |= barricade.Length > 0;
        barricade.Length = std::max(0, barricade.Length - 1);
    }
    // Bars slide together, so a cat adds one step however many move. Bars of 3 and 1 become 2 and
    // 0 with one step, then 1 and 0 with another.
    _barricadeSteps += slides;
}

void Playthrough::OnBoxFilled(int piece) {
    Piece& box = _board.Pieces[piece];
    // Even a wait of 0 matters here, since it ends the hold.
    LetGo(box.Mate == kNone ? 0 : kChangeoverWait);
    if (box.Mate != kNone)
        _board.Pieces[box.Mate].Mate = kNone;
    // The piece is blanked rather than erased, because mates and catches refer to pieces by index.
    // A permanent hole stays on the board with a count of 0, which makes it immovable.
    if (box.Gimmick != BoxGimmickType::PermanentHole)
        box = {};
    // Comes after the blanking, so a box that has just been filled no longer counts down its own
    // gimmick: dynamite filled in time does not go off.
    OnBoxCleared();
}

void Playthrough::OnBoxCleared() {
    using enum BoxGimmickType;
    for (Piece& box : _board.Pieces) {
        if (box.Gimmick == Dynamite)
            _hasExploded |= --box.GimmickCount == 0;
        else if ((box.Gimmick == Ice || box.Gimmick == Hidden || box.Gimmick == CountAxisLock) &&
                 --box.GimmickCount == 0)
            box.LoseGimmick();
    }
}

void Playthrough::LetGo(int waitTenths) {
    _held = kNone;
    // Effects run side by side, so the wait is raised to the longest and not summed. With 7 tenths
    // due, a request for 15 adds 8 and one for 4 adds nothing.
    const int more = std::max(0, waitTenths - _drags.back().WaitTenths);
    _drags.back().WaitTenths += more;
    _effort.WaitTenths += more;
}

} // namespace wf::stagegen
