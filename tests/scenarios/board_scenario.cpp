/*
 * Turns pictures made of letters into stages, plays them in the running game and reads the live
 * board back as the same letters. Draw yields plain data that a test may alter through CellOf and
 * BoxOf before Play sends it through a stage file, the data manager and the game scene. Whatever
 * reads the live board needs a Play first. The pointer helpers post input and then run a frame, so
 * the game has handled it when they return.
 */
#include "scenarios/board_scenario.h"

#include "board/board.h"
#include "board/board_manager.h"
#include "board/box/box_manager.h"
#include "board/box/box_part.h"
#include "board/cell/cell.h"
#include "board/group/box_group.h"
#include "board/obstacles/arrow_craft.h"
#include "core/data/data_manager.h"
#include "core/main.h"
#include "core/stage/stage_json.h"
#include "core/stage/stage_state.h"
#include "engine/render/camera.h"
#include "gimmicks/cat/cat_manager.h"
#include "platform/files.h"
#include "stage/game_scene.h"

namespace wf {
namespace {

// Read both ways: Draw finds 'R' at 1 and casts that to ColorType, and LetterOf turns 1 back into
// 'R'. The order must match the enum.
constexpr std::string_view kColorLetters = "WRYBOUPGSL";
/// One on which no guide or introduction opens.
constexpr int kQuietStage = 5;

// The first match wins, so a box hides a cat on the same cell; ExpectLinksTrue reports that case.
// Blocks, ropes and the like show as '.'.
char LetterOf(const Cell* cell) {
    if (!cell)
        return '#';
    if (cell->Box)
        return kColorLetters[static_cast<int>(cell->Box->Color())];
    if (cell->Cat)
        return static_cast<char>(std::tolower(kColorLetters[static_cast<int>(cell->Cat->Color)]));
    return cell->ArrowCraft ? '=' : '.';
}

} // namespace

StageData BoardScenario::Draw(const Rows& rows) {
    StageData stage{.TimeLimit = 100000};
    std::map<ColorType, BoxData> boxes;
    for (int y = 0; y < std::ssize(rows); ++y) {
        const std::string& row = rows[rows.size() - 1 - y];
        for (int x = 0; x < std::ssize(row); ++x) {
            if (row[x] == '#')
                continue;
            CellData& cell = stage.Cells.emplace_back(CellData{.Index = {x, y}});
            // Means nothing for '.', which neither branch below takes.
            const auto color = static_cast<ColorType>(kColorLetters.find(static_cast<char>(std::toupper(row[x]))));
            if (std::isupper(row[x])) {
                boxes[color].Cells.push_back(cell.Index);
            } else if (std::islower(row[x])) {
                cell.Cat = CatData{color};
                ++boxes[color].Count;
            }
        }
    }
    // Cats without a box also made an entry, which is skipped here. "R.r" gives one box with Index
    // 1 and Count 1.
    for (const auto& [color, box] : boxes) {
        if (!box.Cells.empty())
            stage.Boxes.push_back({static_cast<int>(color), color, box.Cells, std::max(box.Count, 1)});
    }
    return stage;
}

CellData& BoardScenario::CellOf(StageData& stage, Vec2i index) {
    // For an index that is not there the position equals the size, so at() throws instead of
    // giving a bad reference.
    return stage.Cells.at(std::ranges::find(stage.Cells, index, &CellData::Index) - stage.Cells.begin());
}

BoxData& BoardScenario::BoxOf(StageData& stage, ColorType color) {
    return stage.Boxes.at(std::ranges::find(stage.Boxes, color, &BoxData::Color) - stage.Boxes.begin());
}

void BoardScenario::Play(StageData stage) {
    if (!StageState::CurrentStage)
        StartAtStage(kQuietStage);
    stage.Index = kQuietStage;
    // The order matters: the file is written, the data manager reads the folder again, and only
    // then does the game start that index.
    Files::WriteAtomic(Files::DataPath(fmt::format("stages/Stage{}.json", kQuietStage)), WriteStage(stage));
    Main::Data().LoadStageData(Files::DataPath("stages"));
    GameScene::Current()->StartGame(kQuietStage);
    // Long enough for lifts and towers to bring out their first cats.
    Wait(0.4);
}

BoardScenario::Rows BoardScenario::Look() {
    ExpectLinksTrue();
    const Board& board = *Main::Board().Current();
    Rows rows;
    for (int y = board.Max().y; y >= 0; --y) {
        std::string& row = rows.emplace_back();
        for (int x = 0; x <= board.Max().x; ++x)
            row += LetterOf(board[{x, y}]);
    }
    return rows;
}

void BoardScenario::ExpectLinksTrue() {
    std::map<const Cell*, const void*> holders;
    const auto hold = [&](const Cell* cell, const void* piece, const void* link) {
        EXPECT_EQ(link, piece) << "at " << cell->Index.x << ", " << cell->Index.y;
        EXPECT_TRUE(holders.emplace(cell, piece).second) << "two pieces at " << cell->Index.x << ", " << cell->Index.y;
    };
    for (const Box* box : Main::Box().Boxes()) {
        // A box moves as a whole, so each part has the same offset from its home, across a whole
        // group too. If home (2, 0) is now at (3, 1), home (2, 1) must be at (3, 2).
        const BoxPart* first = (box->Group ? box->Group->Boxes().front() : box)->GetParts().front();
        for (const BoxPart* part : box->GetParts()) {
            hold(part->Cell, box, part->Cell->Box);
            EXPECT_EQ(part->Cell->Index - part->HomeIndex, first->Cell->Index - first->HomeIndex)
                << "a bent box or a torn group";
        }
    }
    for (const Cat* cat : Main::Cat().Cats()) {
        if (cat->Cell())
            hold(cat->Cell(), cat, cat->Cell()->Cat);
    }
    for (const ArrowCraft* craft : Main::Board().ArrowCrafts()) {
        for (const Cell* cell : craft->Cells())
            hold(cell, craft, cell->ArrowCraft);
    }
    // The other direction: a cell that still names a piece which no list placed there has one link
    // but no holder.
    for (const Cell* cell : Main::Board().Current()->GetAllCells()) {
        EXPECT_EQ(!!cell->Box + !!cell->Cat + !!cell->ArrowCraft, holders.count(cell)) << "a stale link";
        EXPECT_FALSE((cell->Box || cell->ArrowCraft) && (cell->Block || cell->Barricade || cell->Rocat || cell->Rope));
    }
}

Box* BoardScenario::LiveBox(ColorType color) {
    return Main::Box()[static_cast<int>(color)];
}

bool BoardScenario::IsWon() {
    return StageState::State() == GameState::Success;
}

void BoardScenario::PressAt(Vec2 point) {
    // The move is posted before the button, so the press lands on the new point. The button stays
    // down afterwards.
    Input::Post(Input::Move{Camera::MainView().Point(point)});
    Input::Post(Input::Button{PointerButton::Left, true});
    Game().RunFrames(1);
}

void BoardScenario::MoveTo(Vec2 point) {
    Input::Post(Input::Move{Camera::MainView().Point(point)});
    Game().RunFrames(1);
}

int BoardScenario::CountSounds(std::string_view name) {
    // Searches the text of the whole call, so a name contained in a longer one counts both.
    return static_cast<int>(std::ranges::count_if(
        Calls("audio"), [&](const Json& call) { return call.dump().find(name) != std::string::npos; }));
}

} // namespace wf
