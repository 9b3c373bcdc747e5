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
        if (cells.empty() || !Fits(cells, step, {'.', box, cat}))
            return false;
        Write(cells, Vec2i(0), '.');
        Write(cells, step, box);
        if (Find(cat).empty())
            Write(cells, step, '.');
        return true;
    }
};

class BoardRandomPlay : public BoardScenario {
protected:
    static constexpr int kSide = 8;
    static constexpr std::string_view kBoxLetters = "RYBO";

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
        for (const char single : std::string("rrryyybbbooo###g"))
            Scatter(paper, {{0, 0}}, single);
        return paper;
    }

    /// Gimmicks heaped on one another as no designer would, and boxes that fill up while their cats are still about.
    void HeapGimmicks(StageData& stage) {
        const auto anyColor = [&] { return _random.Pick(stage.Boxes).Color; };
        for (CellData& cell : stage.Cells) {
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
        if (_random.Chance(0.3f))
            stage.Groups = {{{stage.Boxes[0].Index, stage.Boxes[1].Index}}};
    }

    BoxGimmickData AnyGimmick(const StageData& stage, const BoxData& box, ColorType color) {
        using enum BoxGimmickType;
        // Those that move cats or boxes about come up more often.
        constexpr BoxGimmickType kRestless[] = {Layer, CatGate, PermanentHole, Carrier};
        const auto type =
            _random.Chance(0.6f) ? _random.Pick(kRestless) : static_cast<BoxGimmickType>(_random.Range(0, 14));
        BoxGimmickData gimmick{.Type = type, .Color = color, .Count = _random.Range(1, 3)};
        for (const Vec2i part : box.Cells) {
            gimmick.CatGates.push_back({part, _random.Range(0, 16)});
            for (const CellData& cell : stage.Cells) {
                if (cell.Cat && NannoKatachi::IsAdjacent(cell.Index, part))
                    gimmick.Carriers = {{cell.Index, 0}};
            }
        }
        return gimmick;
    }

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
            const Vec2 stride = _random.InsideUnitCircle() * (_random.Chance(0.2f) ? 5.0f : 0.4f);
            for (int frame = _random.Range(1, 12); frame > 0; --frame)
                MoveTo(pointer += stride);
        }
        Game().Release();
    }

    Random _random{11};
};

TEST_F(BoardRandomPlay, APathOfCellCentresDoesWhatItDoesOnPaper) {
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
    for (int round = 0; round < 50 && !HasFailure(); ++round) {
        StageData stage = Draw(DrawAtRandom().rows);
        HeapGimmicks(stage);
        SCOPED_TRACE(StageToJson(stage)["Boxes"].dump() + StageToJson(stage)["Groups"].dump());
        Play(stage);
        HaulAbout();
    }
}

} // namespace
} // namespace wf
