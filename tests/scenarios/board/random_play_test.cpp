// Play that nobody planned.
#include "board/board.h"
#include "board/board_manager.h"
#include "board/box/box_manager.h"
#include "board/box/box_object.h"
#include "board/cell/cell.h"
#include "board/nanno_katachi.h"
#include "board/obstacles/arrow_craft.h"
#include "core/data/data_manager.h"
#include "core/def.h"
#include "core/stage/box_katachi_data.h"
#include "core/stage/stage_json.h"
#include "core/stage/stage_state.h"
#include "core/utilities.h"
#include "engine/base/random.h"
#include "scenarios/board_scenario.h"

namespace wf {
namespace {

/// The rules of a plain stage, played on its picture.
struct Paper {
    std::vector<std::string> rows;

    // Board cells count y from the bottom and rows run from the top, so with 8 rows cell (3, 0) is
    // rows[7][3]. There is no range check here; Fits asks Holds first.
    char& At(Vec2i cell) { return rows[rows.size() - 1 - cell.y][cell.x]; }
    bool Holds(Vec2i cell) const {
        return cell.x >= 0 && cell.y >= 0 && cell.x < std::ssize(rows[0]) && cell.y < std::ssize(rows);
    }
    std::vector<Vec2i> Find(char letter) {
        std::vector<Vec2i> cells;
        for (int y = 0; y < std::ssize(rows); ++y) {
            for (int x = 0; x < std::ssize(rows[0]); ++x) {
                if (At({x, y}) == letter)
                    cells.emplace_back(x, y);
            }
        }
        return cells;
    }
    void Write(const std::vector<Vec2i>& cells, Vec2i shift, char letter) {
        for (const Vec2i cell : cells)
            At(cell + shift) = letter;
    }
    bool Fits(const std::vector<Vec2i>& cells, Vec2i shift, const std::string& allowed) {
        return std::ranges::all_of(
            cells, [&](Vec2i cell) { return Holds(cell + shift) && allowed.find(At(cell + shift)) != allowed.npos; });
    }

    /// Moves a box by one cell if it can go there. With its last cat it leaves.
    bool Step(char box, Vec2i step) {
        const char cat = static_cast<char>(std::tolower(box));
        const std::vector<Vec2i> cells = Find(box);
        // Its own letter is allowed because a box of several cells moves onto cells it already
        // covers, and its cats because it takes them in. Anything else stops it. A box that has
        // left has no cells and cannot move.
        if (cells.empty() || !Fits(cells, step, {'.', box, cat}))
            return false;
        // Clearing comes first: a box on x 2 and 3 that steps right clears both, then writes 3 and
        // 4. The other way round would wipe the new letter at 3.
        Write(cells, Vec2i(0), '.');
        Write(cells, step, box);
        // Looked up after the write, which has covered any cat taken by this step. "R.r" becomes
        // ".Rr", then "..R" with no 'r' left, and so "...". The step on which a box leaves still
        // counts as made.
        if (Find(cat).empty())
            Write(cells, step, '.');
        return true;
    }
};

// Two kinds of play share one random source. On plain stages Paper predicts the whole board; among
// gimmicks nothing is predicted, and HaulAbout checks only what must hold after any haul.
class BoardRandomPlay : public BoardScenario {
protected:
    static constexpr int kSide = 8;
    static constexpr std::string_view kBoxLetters = "RYBO";

    // Tries places until the whole shape lies on bare floor, so it returns only if there is such a
    // place.
    void Scatter(Paper& paper, const std::vector<Vec2i>& shape, char letter) {
        Vec2i shift;
        do
            shift = {_random.Range(0, kSide), _random.Range(0, kSide)};
        while (!paper.Fits(shape, shift, "."));
        paper.Write(shape, shift, letter);
    }

    Paper DrawAtRandom() {
        Paper paper{Rows(kSide, std::string(kSide, '.'))};
        const auto shapes = Main::Data().GetAll<BoxKatachiData>();
        for (const char box : kBoxLetters)
            Scatter(paper, _random.Pick(shapes).Parts, box);
        // A std::string leaves out the terminating zero that a loop over the bare literal would
        // scatter too. The 'g' has no box here, so it stays and blocks all four.
        for (const char single : std::string("rrryyybbbooo###g"))
            Scatter(paper, {{0, 0}}, single);
        return paper;
    }

    /// Gimmicks heaped on one another as no designer would, and boxes that fill up while their cats are still about.
    void HeapGimmicks(StageData& stage) {
        const auto anyColor = [&] { return _random.Pick(stage.Boxes).Color; };
        for (CellData& cell : stage.Cells) {
            // Each further gimmick needs another lucky roll, so about 16 cats in 100 (0.4 times
            // 0.4) get two or more.
            while (cell.Cat && _random.Chance(0.4f)) {
                const CatGimmickType type = static_cast<CatGimmickType>(_random.Range(0, 10));
                cell.Cat->Gimmicks.push_back({type, anyColor(), type == CatGimmickType::Angry ? 40 : 2});
            }
        }
        for (BoxData& box : stage.Boxes) {
            box.Count = _random.Range(1, 4);
            while (_random.Chance(0.65f))
                box.Gimmicks.push_back(AnyGimmick(stage, box, anyColor()));
        }
        // Draw lists boxes in colour order, so this ties R and Y, whose indices are 1 and 2.
        if (_random.Chance(0.3f))
            stage.Groups = {{{stage.Boxes[0].Index, stage.Boxes[1].Index}}};
        ScatterObstacles(stage, anyColor);
    }

    /// One or none of each obstacle, on floor that nothing else stands on.
    void ScatterObstacles(StageData& stage, const std::function<ColorType()>& anyColor) {
        // Shared by all the calls of take below: a cell handed out is removed, so no two of those
        // obstacles get the same one.
        std::vector<Vec2i> floor;
        for (const CellData& cell : stage.Cells) {
            const auto holds = [&](const BoxData& box) {
                return std::ranges::find(box.Cells, cell.Index) != box.Cells.end();
            };
            if (!cell.Cat && std::ranges::none_of(stage.Boxes, holds))
                floor.push_back(cell.Index);
        }
        _random.Shuffle(floor);
        const auto take = [&](float chance) -> std::optional<Vec2i> {
            if (floor.empty() || !_random.Chance(chance))
                return std::nullopt;
            const Vec2i cell = floor.back();
            floor.pop_back();
            return cell;
        };
        if (const auto cell = take(0.5f))
            CellOf(stage, *cell).ColorPath = anyColor();
        if (const auto cell = take(0.5f)) {
            BlockData& block = CellOf(stage, *cell).Block.emplace(_random.Pick(kSpawners), _random.Pick(kDirections));
            for (int cats = _random.Range(1, 4); cats > 0; --cats)
                block.Cats.push_back({anyColor()});
        }
        if (const auto cell = take(0.4f))
            stage.Rocats.push_back({*cell, anyColor()});
        if (const auto cell = take(0.4f))
            stage.Ropes.push_back({{*cell}, anyColor(), _random.Range(1, 4)});
        if (const auto cell = take(0.4f))
            stage.ArrowCrafts.push_back({{*cell}, _random.Pick(kAxes)});
        // Its bar lies along the floor to one side of its post.
        if (const auto post = take(0.4f)) {
            // The first side whose neighbouring cell is still unclaimed gets the bar, and that
            // cell is claimed too. If no side is free, the post's cell is spent and no barricade
            // is added.
            for (const Direction side : kDirections) {
                if (const auto bar = std::ranges::find(floor, *post + Utilities::GetIndex(side)); bar != floor.end()) {
                    floor.erase(bar);
                    stage.Barricades.push_back({*post, side, 1});
                    break;
                }
            }
        }
        // Picked from all cells rather than from the floor left over, so it may share its cell
        // with a cat, a box or an obstacle.
        if (_random.Chance(0.4f))
            stage.Scratchers.push_back({{_random.Pick(stage.Cells).Index}, _random.Range(1, 3)});
    }

    static constexpr BlockType kSpawners[] = {BlockType::Lift, BlockType::Tower};
    static constexpr Orientation kAxes[] = {Orientation::Vertical, Orientation::Horizontal};

    BoxGimmickData AnyGimmick(const StageData& stage, const BoxData& box, ColorType color) {
        using enum BoxGimmickType;
        // Those that move cats or boxes about come up more often.
        constexpr BoxGimmickType kRestless[] = {Layer, CatGate, PermanentHole, Carrier};
        const auto type =
            _random.Chance(0.6f) ? _random.Pick(kRestless) : static_cast<BoxGimmickType>(_random.Range(0, 14));
        BoxGimmickData gimmick{.Type = type, .Color = color, .Count = _random.Range(1, 3)};
        // The lists are filled whatever the type is. Each part gets a gate, but Carriers is
        // assigned, not appended to: of several neighbouring cats only the last one found is kept.
        for (const Vec2i part : box.Cells) {
            gimmick.CatGates.push_back({part, _random.Range(0, 16)});
            for (const CellData& cell : stage.Cells) {
                if (cell.Cat && NannoKatachi::IsAdjacent(cell.Index, part))
                    gimmick.Carriers = {{cell.Index, 0}};
            }
        }
        return gimmick;
    }

    // A failed ASSERT_EQ leaves only this method, so the calling test carries on unless it looks
    // at HasFailure itself.
    void HaulAbout() {
        for (int haul = 0; haul < 60 && StageState::State() < GameState::Success; ++haul) {
            HaulSomething();
            ExpectLinksTrue();
            for (const Box* box : Main::Box().Boxes())
                ASSERT_EQ(box->Object->GetNode().WorldPosition(), box->GetCurrentSnappedPosition());
        }
    }

    /// Takes hold of any piece, hauls it about at any speed and lets go at any moment.
    void HaulSomething() {
        std::vector<Cell*> handles = Main::Board().Current()->GetAllCells();
        std::erase_if(handles, [](const Cell* cell) { return !cell->Box && !cell->ArrowCraft; });
        Vec2 pointer = _random.Pick(handles)->Position + 0.4f * _random.InsideUnitCircle();
        PressAt(pointer);
        for (int leg = _random.Range(1, 5); leg > 0; --leg) {
            // Fixed for the whole leg, so each leg is a straight line. About one in five may cover
            // up to 5 units a frame and jump over whole cells; the rest stay within 0.4. Nothing
            // keeps the pointer on the board.
            const Vec2 stride = _random.InsideUnitCircle() * (_random.Chance(0.2f) ? 5.0f : 0.4f);
            for (int frame = _random.Range(1, 12); frame > 0; --frame)
                MoveTo(pointer += stride);
        }
        Game().Release();
    }

    // The seed is fixed and each test gets a new fixture, so a test makes the same draws whether
    // it runs alone or with others. One extra draw changes all that follow it.
    Random _random{11};
};

TEST_F(BoardRandomPlay, APathOfCellCentresDoesWhatItDoesOnPaper) {
    // Gets the game running before DrawAtRandom reads its shapes from Main::Data().
    Play(Draw({"R.r"}));
    for (int stage = 0; stage < 60; ++stage) {
        Paper paper = DrawAtRandom();
        Play(Draw(paper.rows));
        for (int move = 0; move < 12 && !IsWon(); ++move) {
            const char box = _random.Pick(kBoxLetters);
            const std::vector<Vec2i> cells = paper.Find(box);
            if (cells.empty())
                continue;
            std::vector<Vec2> path{_random.Pick(cells)};
            // Steps that Paper refuses add nothing, so the path has 1 to 17 points, each one cell
            // from the last. Once the box has left, the remaining attempts fail and the path ends
            // there.
            for (int attempt = 0; attempt < 16; ++attempt) {
                if (const Vec2i step = Utilities::GetIndex(_random.Pick(kDirections)); paper.Step(box, step))
                    path.push_back(path.back() + Vec2(step));
            }
            Game().Drag(path);
            ASSERT_EQ(Look(), paper.rows) << "stage " << stage << ", move " << move;
        }
    }
}

TEST_F(BoardRandomPlay, HaulingAtEveryGimmickKeepsTheLinksTrue) {
    Play(Draw({"R.r"}));
    std::vector<int> stages(std::begin(Def::GimmickTutorialStages), std::end(Def::GimmickTutorialStages));
    for (int late = 1200; late <= Main::Data().GetMaxStageIndex(); late += 37)
        stages.push_back(late);
    for (const int stage : stages) {
        SCOPED_TRACE(stage);
        Play(*Main::Data().GetStageData(stage));
        HaulAbout();
    }
}

TEST_F(BoardRandomPlay, HaulingAtHeapsOfGimmicksKeepsTheLinksTrue) {
    Play(Draw({"R.r"}));
    // A failed EXPECT does not end a test, so HasFailure stops the rounds after the first bad
    // heap.
    for (int round = 0; round < 50 && !HasFailure(); ++round) {
        StageData stage = Draw(DrawAtRandom().rows);
        HeapGimmicks(stage);
        // Has to stand before Play, so that a failure there or in HaulAbout prints the whole stage
        // with its gimmicks.
        SCOPED_TRACE(StageToJson(stage).dump());
        Play(stage);
        HaulAbout();
    }
}

} // namespace
} // namespace wf
