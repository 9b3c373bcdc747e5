// The rules of play, one cell's step at a time, and the record of a game played by them.
//
// The real game moves bodies through real physics, and its keys, scissors and rockets take time to arrive. So the rules
// here are stricter than the game's: a step whose outcome would hang on the order of two things in one frame is
// refused, and after anything that takes time the piece is let go and the player waits.
#pragma once

#include <span>

#include "stagegen/model/puzzle.h"

namespace wf::stagegen {

struct Drag {
    int From = kNone; // the cell under the pointer when it is pressed
    std::vector<Direction> Steps{};
    int WaitTenths = 0; // of a second, after the release
};

/// How much has been done up to some moment.
struct Effort {
    int Drags = 0;
    int Steps = 0;
    int WaitTenths = 0;
};

class Playthrough {
public:
    static constexpr int kNever = 1 << 20;

    struct Catch {
        int Box = kNone;
        Effort When{};
    };

    explicit Playthrough(Puzzle start);

    /// Drags a piece on. After false (a step was refused, or the stage is lost) the playthrough is of no further use.
    bool Move(int piece, std::span<const Direction> steps);
    /// Plays a stored drag, which must stop and wait wherever the rules ask for it.
    bool Replay(const Drag& drag);

    const Puzzle& Board() const { return _board; }
    const std::vector<Drag>& Drags() const { return _drags; }
    const Effort& Total() const { return _effort; }
    const Catch& CatchOf(int cat) const { return _catches[cat]; }
    /// The number of the first step that put anything on one of these cells or took it off, or kNever.
    int FirstUse(Bits cells) const;

private:
    bool Step(int piece, Direction direction);
    void NoteStep(int piece, Direction direction);
    bool TakeCatsUnder(int piece);
    void TakeCat(int piece, int cat);
    bool ServeBoxes();
    void Admit(int piece);
    void UseTool(const Cat& cat);
    void OnCatGone();
    void OnBoxFilled(int piece);
    void OnBoxCleared();
    void LetGo(int waitTenths = 0);

    Puzzle _board;
    std::vector<Drag> _drags;
    std::vector<Catch> _catches;
    std::array<int, kCellCount> _firstUse;
    Effort _effort;
    int _held = kNone;
    int _barricadeSteps = 0; // that the bars have yet to slide
    bool _hasExploded = false;
};

} // namespace wf::stagegen
