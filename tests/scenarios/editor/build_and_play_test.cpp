// A designer's whole road through the level editor, by pointer and keyboard alone: a board of every kind of piece,
// saved as a stage file, which the game then loads as it loads its own stages and plays to a win.
#include "scenarios/scenario.h"

#include <filesystem>
#include <fstream>

#include "board/board.h"
#include "board/board_manager.h"
#include "board/cell/cell.h"
#include "core/data/data_manager.h"
#include "core/main.h"
#include "core/scenes/scene_manager_ex.h"
#include "core/stage/stage_json.h"
#include "core/stage/stage_state.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "platform/files.h"

namespace wf {
namespace {

namespace fs = std::filesystem;

// Board coordinates are cells: "drag 2,4" clicks the cell in column 2, row 4.
constexpr std::string_view kBuildStage = R"(
tap fieldIndex
type 1
key Tab
type 120
tap fieldWidth
type 7
key Tab
type 7
tap btnGenerate
wait 0.5
tap btnConfirmEditCells
wait 0.3
tap btnCatEdit
tap CatList/List/btnRed
drag 0,0
drag 1,0
tap CatList/List/btnBlue
drag 3,0
tap CatList/List/btnGreen
drag 4,2
tap btnBoxEdit
tap BoxList/List/btnRed
drag 0,2
drag 1,2
tap BoxList/List/btnBlue
drag 3,2
tap btnBoxEdit
tap btnColorPathEdit
tap ColorPathList/List/btnRed
drag 0,1
drag 1,1
tap btnColorPathEdit
tap btnScratcherEdit
drag 6,6
tap btnArrowCraftEdit
drag 5,5
drag 5,6
tap btnArrowCraftEdit
tap btnRopeEdit
tap RopeList/List/btnRed
drag 6,4
drag 6,5
tap btnRopeEdit
tap btnRocatEdit
drag 0,6
tap btnRocatEdit
tap btnBarricadeEdit
drag 2,6
wait 0.3
type 1
key Return
wait 0.3
tap btnBarricadeEdit
tap btnBlockEdit
drag 2,4
drag 0,4
drag 4,4
tap btnBlockEdit
wait 0.2
drag 2,4
wait 0.2
tap dropdownType/Dropdown
tap Option1
tap btnApply
drag 0,4
wait 0.2
tap dropdownType/Dropdown
tap Option2
tap CatSelector/CatButtons/btnCatYellow
tap CatSelector/CatButtons/btnCatYellow
tap btnApply
drag 4,4
wait 0.2
tap dropdownType/Dropdown
tap Option3
tap CatSelector/CatButtons/btnCatYellow
tap btnApply
tap btnCatScissorEdit
drag 0,0
wait 0.2
tap btnAdd
tap btnEdit
wait 0.2
tap Type/Dropdown
tap Option5
tap Color/Dropdown
tap Option2
tap btnApply
wait 0.2
key Return
tap btnCatScissorEdit
drag 0,2
wait 0.2
tap btnAdd
tap btnEdit
wait 0.2
tap Type/Dropdown
tap Option7
tap btnApply
key Return
drag 3,2
wait 0.2
tap btnAdd
tap btnEdit
wait 0.2
tap Type/Dropdown
tap Option7
tap Type/Dropdown
tap Option10
tap Type/Dropdown
tap Option12
tap btnApply
key Return
tap btnCatGateEdit
drag 0,2.35
drag 1,2.35
tap btnCatGateEdit
tap btnCarrierEdit
drag 4,2
tap btnCarrierEdit
wait 0.2
tap btnNext
wait 0.5
tap btnSave
wait 0.3
type Stage1.json
key Return
wait 1
)";

// Drives the level editor with scripts of driver commands, one to a line. One test builds a stage,
// reads the saved file back and wins it in the game; the other measures the editor's layout in a
// small window. Both wait for the stage properties panel before they send a script, since the
// commands name widgets that must already be on the screen.
class EditorRoad : public Scenario {
protected:
    void Run(std::string_view script) {
        for (size_t start = 0; start < script.size();) {
            // The last line may have no line break: find then gives npos, which the minimum turns
            // into the script's end, and the step past it stops the loop.
            const size_t end = std::min(script.find('\n', start), script.size());
            // Blank lines are skipped because the driver refuses an empty command, and the script
            // above begins with one.
            if (const std::string_view line = script.substr(start, end - start); !line.empty())
                Do(line);
            start = end + 1;
        }
    }
};

TEST_F(EditorRoad, BuildsEveryKindOfPieceSavesItAndTheGameWinsTheFile) {
    const fs::path data = fs::temp_directory_path() / fmt::format("whiskfall-editor-road-{}", ::getpid());
    fs::create_directories(data);
    // The player's own saves beside the editor's folder.
    const std::string playerSave = "the player's progress, which the editor must not touch";
    std::ofstream(data / "PlayPrefs.dat", std::ios::binary) << playerSave;

    Start({.dataDir = data.string(), .editor = true});
    WaitForScreen("EUI_Panel_StageProperties");
    Run(kBuildStage);

    const std::string file = Files::Join(Files::DataPath("stages"), "Stage1.json");
    ASSERT_TRUE(Files::Exists(file));
    // The file goes through the game's own parser, so the checks below see what the game would see
    // and not the editor's state.
    const StageData saved = ParseStage(Files::Read(file));
    EXPECT_EQ(saved.Index, 1);
    EXPECT_EQ(saved.TimeLimit, 120);
    // Three cells were clicked for boxes, but the two red ones side by side, at 0,2 and 1,2, make
    // one box.
    EXPECT_EQ(saved.Boxes.size(), 2U);
    EXPECT_EQ(saved.Scratchers.size(), 1U);
    EXPECT_EQ(saved.ArrowCrafts.size(), 1U);
    EXPECT_EQ(saved.Ropes.size(), 1U);
    EXPECT_EQ(saved.Rocats.size(), 1U);
    EXPECT_EQ(saved.Barricades.size(), 1U);
    // Asserted and not just expected, because the next line reads the first gimmick.
    ASSERT_EQ(saved.Boxes[0].Gimmicks.size(), 1U);
    // The gates were clicked off the centre, at row 2.35, and are stored under the whole cells in
    // row 2.
    EXPECT_EQ(saved.Boxes[0].Gimmicks[0].CatGates, (CellValues{{{0, 2}, 1}, {{1, 2}, 1}}));
    ASSERT_EQ(saved.Boxes[1].Gimmicks.size(), 1U);
    // The type was changed three times in the blue box's dialog, yet one gimmick remains. Its
    // carrier sits at 4,2, the column next to the box's own cell at 3,2.
    EXPECT_EQ(saved.Boxes[1].Gimmicks[0].Carriers, (CellValues{{{4, 2}, static_cast<int>(Direction::Left)}}));

    // The game's own stage loader reads the file, and plays it as the player would.
    Main::IsEditorMode = false;
    // Loaded from the folder the editor saved into, so stage 1 is now the file just built.
    Main::Data().LoadStageData(Files::DataPath("stages"));
    // The saved stage decides which stage the game scene opens, so it is set before the switch.
    Set("PlayPrefs.Stage", 1);
    Main::Scene().SwitchAsync(SceneName::Game);
    WaitForScene(SceneName::Game);
    ASSERT_EQ(StageState::CurrentStage->Index, 1);
    // The panel that presents a new kind of piece may or may not come up; when it does it covers
    // the board, and has to be closed before the boxes can be dragged.
    if (IsOpen("UI_Panel_RevealGimmick")) {
        WaitForScreen("UI_Panel_RevealGimmick");
        Tap("btnClose");
        WaitForScreenToClose("UI_Panel_RevealGimmick");
    }
    // The red box goes to row 0, where the red cats were put at 0,0 and 1,0, crossing the red path
    // in row 1. The blue box then goes to the blue cat at 3,0, and these two moves have to be
    // enough to win.
    Drag({{0, 2}, {0, 0}});
    Drag({{3, 2}, {3, 0}});
    WaitUntil("the win", [] { return StageState::State() == GameState::Success; });

    // The game is closed before the comparison, so that anything it writes on its way out would be
    // noticed too.
    Quit();
    std::ifstream kept(data / "PlayPrefs.dat", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), playerSave);
    fs::remove_all(data);
}

// A phone-sized window has room for the tools in two rows, the colours below them and the steps, the stage's card and
// the scratcher switch at the bottom; none of them lies on another, and the board is fitted in between.
TEST_F(EditorRoad, APhoneSizedWindowShowsEveryToolAndKeepsTheBoardClearOfThem) {
    Start({.size = Vec2i{540, 960}, .editor = true});
    WaitForScreen("EUI_Panel_StageProperties");
    // The board is 9 wide with 12 in the field after it, more than the 7 by 7 of the other test,
    // so it presses harder on the room. The box tool is opened so that its colour list is on the
    // screen and can be measured.
    Run("tap fieldWidth\ntype 9\nkey Tab\ntype 12\ntap btnGenerate\nwait 0.5\ntap btnConfirmEditCells\nwait 0.3\n"
        "tap btnBoxEdit\nwait 0.5");

    std::vector<std::pair<std::string, Rect>> parts;
    const Json ui = Do("ui");
    for (const Json& node : ui["nodes"]) {
        const std::string path = node["path"];
        const std::string name = path.substr(path.rfind('/') + 1);
        const bool isPart = (name.starts_with("btn") && name.ends_with("Edit")) || name == "BoxList" ||
                            name == "txtNowEdit" || name == "tgShowScratcher" || name == "btnPrev" || name == "btnNext";
        // The entries inside the lists are left out: they lie within their list by design and
        // would count as overlapping it.
        if (!isPart || path.find("/List/") != path.npos)
            continue;
        // The driver gives a corner and a size, while Rect takes two corners. A rect of 220, 450,
        // 100, 60 becomes 220, 450 to 320, 510.
        const std::vector<float> r = node["rect"];
        parts.emplace_back(name, Rect{{r[0], r[1]}, {r[0] + r[2], r[1] + r[3]}});
    }
    // Twelve tool buttons and the five other parts named above. Without this count a part that
    // went absent would pass every check below unnoticed.
    ASSERT_EQ(parts.size(), 12U + 5U);

    // Starts inside out, with the lower corner far beyond the upper, so that the first point
    // joined to it sets both.
    Rect board{Vec2(1e9f), Vec2(-1e9f)};
    for (const Cell* cell : Main::Board().Current()->GetAllCells()) {
        // A cell's position is its middle, so its edges lie half a cell away. Joining the two
        // opposite corners one by one works whichever way the window's axes run.
        for (const Vec2 corner : {cell->Position - 0.5f, cell->Position + 0.5f}) {
            const Vec2 pixel = Screen::ToWindow(Camera::MainView().Point(corner));
            board = board.Union({pixel, pixel});
        }
    }
    const Rect window{{0, 0}, Vec2(Screen::WindowSize())};
    float roomTop = window.min.y;
    float roomBottom = window.max.y;
    for (const auto& [name, rect] : parts) {
        // The parts in the upper half push the top of the room down to the lowest of their bottom
        // edges; those in the lower half pull its bottom up to the highest of their top edges.
        if (rect.Center().y < window.Center().y)
            roomTop = std::max(roomTop, rect.max.y);
        else
            roomBottom = std::min(roomBottom, rect.min.y);
    }
    // Keeping clear of the tools would be easy for a tiny board, so it must also fill more than 70
    // percent of the height between them.
    EXPECT_GT(board.Height(), 0.7f * (roomBottom - roomTop)) << "the board is as large as the room allows";
    for (size_t i = 0; i < parts.size(); ++i) {
        const auto& [name, rect] = parts[i];
        // A part cut by the window's edge changes when it is intersected with the window; one that
        // is wholly inside comes back the same.
        EXPECT_EQ(rect.Intersection(window), rect) << name << " is cut off";
        EXPECT_TRUE(rect.Intersection(board).IsEmpty()) << name << " lies on the board";
        // Starting after i compares each pair once and no part with itself.
        for (size_t j = i + 1; j < parts.size(); ++j)
            EXPECT_TRUE(rect.Intersection(parts[j].second).IsEmpty()) << name << " lies on " << parts[j].first;
    }
}

} // namespace
} // namespace wf
