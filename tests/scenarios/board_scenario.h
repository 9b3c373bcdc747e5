// The fixture of the tests that play a small stage of their own:
//
//     Play(Draw({"R.r",
//                "B#b"}));
//     Drag({{0, 1}, {2, 1}});
//     EXPECT_EQ(Look(), Rows({"...", "B#b"}));
#pragma once

#include "board/board_fwd.h"
#include "core/stage/stage_data.h"
#include "scenarios/scenario.h"

namespace wf {

class BoardScenario : public Scenario {
protected:
    using Rows = std::vector<std::string>;

    /// The lower left is (0, 0). '.' is floor and '#' is none. A letter of "WRYBOUPGSL" (the colours in order) is a
    /// cell of the box of that colour, whose Index is the colour's number; in lower case it is a cat. A box wants all
    /// the cats of its colour in the picture, and at least one.
    static StageData Draw(const Rows& rows);
    static CellData& CellOf(StageData& stage, Vec2i index);
    static BoxData& BoxOf(StageData& stage, ColorType color);

    /// Starts the game if need be, and plays this stage from its file.
    void Play(StageData stage);
    /// The live board in the same letters, with '=' for an arrow craft. It also checks the links.
    static Rows Look();
    /// Every piece and the cells under it name one another, and no two share a cell.
    static void ExpectLinksTrue();
    /// Null once it has left the board.
    static Box* LiveBox(ColorType color);
    static bool IsWon();

    // The pointer in board coordinates, for what one Drag cannot do. One frame each.
    void PressAt(Vec2 point);
    void MoveTo(Vec2 point);
    /// How often the sound has played since the last look at any.
    int CountSounds(std::string_view name);
};

} // namespace wf
