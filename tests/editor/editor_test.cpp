// The level editor in the real game: its board, its panels, its stage files and the play test, with the faults that
// they once had.
#include "scenarios/scenario.h"

#include <filesystem>

#include "board/board.h"
#include "board/board_manager.h"
#include "board/box/box.h"
#include "board/box/box_manager.h"
#include "board/cell/cell.h"
#include "board/obstacles/rocat.h"
#include "board/obstacles/scratcher.h"
#include "core/main.h"
#include "core/scenes/scene_manager_ex.h"
#include "core/stage/stage_json.h"
#include "core/stage/stage_state.h"
#include "editor/editor_input_controller.h"
#include "editor/editor_scene.h"
#include "editor/files/editor_utilities.h"
#include "editor/markers/editor_cursors.h"
#include "editor/panels/eui_object_panels.h"
#include "editor/panels/eui_panel_group_properties.h"
#include "editor/ui/eui_panel_confirm.h"
#include "editor/ui/eui_panel_stage_properties.h"
#include "editor/ui/ui_editor_scene.h"
#include "editor/widgets/eui_widgets.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "gimmicks/box_gimmicks/box_gimmick.h"
#include "gimmicks/cat/cat.h"
#include "gimmicks/cat/cat_manager.h"
#include "gimmicks/rope/rope.h"
#include "platform/files.h"
#include "ui/screens/ui_manager.h"

namespace wf {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Every test begins in the editor with the size panel open and no board. Input goes through the
// driver as a player's would, and the screen answers on later frames, so the waits between a tap
// and a check are needed.
class Editor : public Scenario {
protected:
    void SetUp() override {
        Start({.editor = true});
        WaitForScreen("EUI_Panel_StageProperties");
    }

    static EditorScene& Scene() { return *EditorScene::Current(); }
    // Needs a board that has been made or loaded, as the current board is dereferenced. A cell
    // that was taken away comes back as null.
    static Cell* CellAt(Vec2i index) { return (*Main::Board().Current())[index]; }

    /// A board of that size, its cells confirmed, at the step of placing pieces.
    void MakeBoard(int width, int height) {
        Tap("fieldWidth");
        Do(fmt::format("type {}", width));
        Tap("fieldHeight");
        Do(fmt::format("type {}", height));
        Tap("btnGenerate");
        // The confirm button belongs to the cell step, which begins once the board has been
        // generated.
        Wait(0.5);
        Tap("btnConfirmEditCells");
        Wait(0.3);
    }

    /// Loads a stage record into the editor as a file would be.
    void Load(const StageData& stage) {
        // The record is copied, so a test can go on using its own. A failed ASSERT leaves only
        // this function, and the test that called it continues.
        ASSERT_TRUE(Scene().GenerateLoadedBoard(std::make_shared<StageData>(stage)));
        // The board ignores clicks while a panel is open, so the size panel has to go first.
        Main::UI().ClosePanels<EUI_Panel_StageProperties>();
        Wait(0.3);
    }

    /// Clicks a cell of the board a frame later, as the pointer does.
    void Click(Vec2i index) { Do(fmt::format("drag {},{}", index.x, index.y)), Wait(0.1); }

    std::string ScratchFolder() {
        const fs::path folder = fs::path(Files::DataDir()) / "scratch";
        fs::create_directories(folder);
        return folder.string();
    }
};

// The smallest stage that can be won and saved: a floor of 4 by 4, a red cat at (0, 0) and a red
// box for one cat at (0, 2). Cells are added column by column, so (x, y) is at 4x + y and Cells[5]
// is (1, 1).
StageData SmallStage() {
    StageData stage{.Index = 3, .TimeLimit = 60};
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 4; ++y)
            stage.Cells.push_back({.Index = {x, y}});
    }
    stage.Cells[0].Cat = CatData{.Color = ColorType::Red};
    stage.Boxes.push_back({.Index = 1, .Color = ColorType::Red, .Cells = {{0, 2}}, .Count = 1});
    return stage;
}

TEST_F(Editor, StartsEmptyAndSetsNoGameGoing) {
    EXPECT_EQ(EditorScene::GetEditorState(), EditorState::StageProperties);
    EXPECT_EQ(StageState::State(), GameState::None);
    EXPECT_EQ(*EditorScene::CurrentStage, StageData{});
}

TEST_F(Editor, MakesCellsColumnByColumnAndWallsOnlyOnceTheyAreConfirmed) {
    Tap("fieldWidth");
    Do("type 3");
    Tap("fieldHeight");
    Do("type 2");
    Tap("btnGenerate");
    Wait(0.5);
    std::vector<Vec2i> order;
    for (const Cell* cell : Main::Board().Current()->GetAllCells())
        order.push_back(cell->Index);
    // The order matters because the cells of a saved stage are a list, and x is the outer loop
    // here.
    EXPECT_EQ(order, (std::vector<Vec2i>{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}));
    EXPECT_EQ(EditorScene::GetEditorState(), EditorState::Cell);
    EXPECT_FALSE(EditorScene::IsConfirmedCells);

    // In the cell step a click takes the cell away.
    Click({2, 1});
    EXPECT_EQ(CellAt({2, 1}), nullptr);
    Tap("btnConfirmEditCells");
    EXPECT_TRUE(EditorScene::IsConfirmedCells);
    EXPECT_EQ(EditorScene::GetEditorState(), EditorState::CatBox);
}

TEST_F(Editor, KeepsTheSizePanelOpenForABoardOfNoCells) {
    for (const auto& [width, height] : {std::pair("0", "4"), std::pair("4", "-1"), std::pair("", "4")}) {
        for (const auto& [field, text] : {std::pair("fieldWidth", width), std::pair("fieldHeight", height)}) {
            Tap(field);
            // The field keeps its text from the round before, and an empty text cannot be typed.
            // Without this key the third case would still have the width 4 of the second.
            Do("key BackSpace");
            if (*text)
                Do(fmt::format("type {}", text));
        }
        Tap("btnGenerate");
        Wait(0.3);
        EXPECT_EQ(Main::Board().Current(), nullptr);
        EXPECT_TRUE(IsOpen("EUI_Panel_StageProperties"));
    }
    EXPECT_THAT(TakeProblems(), testing::Each(HasSubstr("width and height")));
}

TEST_F(Editor, ABatchModeThatStaysPutCommitsNothing) {
    MakeBoard(4, 4);
    int changes = 0;
    EditorScene::OnBatchModeChanged.Add([&changes](EditorBatchMode) { ++changes; });
    // The mode is None already. A change of mode is what turns marks into pieces, so setting the
    // same mode again must not raise the event.
    EditorScene::SetBatchMode(EditorBatchMode::None);
    EXPECT_EQ(changes, 0);
    EditorScene::SetBatchMode(EditorBatchMode::Box);
    EXPECT_EQ(changes, 1);
}

TEST_F(Editor, CommitsTheMarkedCellsOfEachColourAsOneBoxWithTheLowestFreeIndex) {
    MakeBoard(5, 5);
    // The first tap on this button enters the box mode and the second leaves it, which commits the
    // marks still open, here the blue one.
    Tap("btnBoxEdit");
    Tap("BoxList/List/btnRed");
    Click({0, 0});
    Click({1, 0});
    Tap("BoxList/List/btnBlue"); // the red marks become a box before blue applies
    Click({3, 3});
    Tap("btnBoxEdit");
    ASSERT_EQ(Main::Box().Count(), 2);
    // The two red cells touch and share a colour, so they make one box, and its count comes out as
    // 2.
    EXPECT_EQ(Main::Box().Boxes()[0]->GetData(),
              (BoxData{.Index = 1, .Color = ColorType::Red, .Cells = {{0, 0}, {1, 0}}, .Count = 2}));
    EXPECT_EQ(Main::Box().Boxes()[1]->Index, 2);

    // A gap among the indexes is filled first.
    Main::Box().Remove(Main::Box().Boxes()[0], true, true);
    Tap("btnBoxEdit");
    Tap("BoxList/List/btnYellow");
    Click({4, 0});
    Tap("btnBoxEdit");
    EXPECT_EQ(Main::Box().Boxes().back()->Index, 1);
}

TEST_F(Editor, RefusesPlacementsThatTheCellCannotTake) {
    MakeBoard(4, 4);
    Tap("btnBoxEdit"); // no colour picked yet
    Click({0, 0});
    Tap("btnBoxEdit");
    EXPECT_EQ(Main::Box().Count(), 0);

    Tap("btnRopeEdit");
    Tap("RopeList/List/btnPink");
    Click({1, 1});
    Tap("btnRopeEdit");
    Tap("btnBarricadeEdit");
    Click({1, 1}); // a barricade never goes on a rope
    EXPECT_TRUE(Main::Board().Barricades().empty());
    // A click that places or refuses a piece in one of these modes must not open a properties
    // panel as well.
    EXPECT_EQ(OpenScreens(), std::vector<std::string>{});

    Tap("btnRocatEdit");
    Click({3, 3});
    Tap("btnRocatEdit");
    ASSERT_EQ(Main::Board().Rocats().size(), 1U);
    // The pink picked for the rope does not carry over: a rocat placed without a choice of its own
    // is red.
    EXPECT_EQ(Main::Board().Rocats()[0]->GetData().Color, ColorType::Red);
}

TEST_F(Editor, SelectsTheTopmostPieceOfACell) {
    StageData stage = SmallStage();
    stage.Ropes.push_back({.Cells = {{0, 0}, {1, 0}}, .Color = ColorType::Red, .Count = 1});
    Load(stage);
    Click({0, 0}); // a rope over a cat
    Wait(0.3);
    EXPECT_TRUE(IsOpen("EUI_Panel_RopeProperties"));
    EXPECT_EQ(EditorScene::GetEditorState(), EditorState::RopeProperties);
    // While a panel is open the board ignores clicks.
    Click({0, 2});
    EXPECT_FALSE(IsOpen("EUI_Panel_BoxProperties"));
}

TEST_F(Editor, OpensAScratcherFromItsBadgeAndACountOfNoneTakesItAway) {
    StageData stage = SmallStage();
    stage.Scratchers.push_back({.Cells = {{3, 3}}, .Count = 2});
    Load(stage);
    Click({3, 3}); // where its count stands
    Wait(0.3);
    ASSERT_TRUE(IsOpen("EUI_Panel_ScratcherProperties"));
    // The panel opens with its count field ready for typing, so no tap is needed, and Return
    // applies the value.
    Do("type 0");
    Do("key Return");
    Wait(0.3);
    EXPECT_TRUE(Main::Board().Scratchers().empty());
    // The cell has its own pointer to the scratcher, which must be cleared along with the board's
    // list or it would refer to a piece that is gone.
    EXPECT_EQ(CellAt({3, 3})->Scratcher, nullptr);
}

TEST_F(Editor, BarsTheSidesThatThePointerPicksAndOpensTheCellOnARightClick) {
    StageData stage = SmallStage();
    // Bars can be set only on a box with this gimmick, and SmallStage has none, so it is added
    // before loading.
    stage.Boxes[0].Gimmicks = {{.Type = BoxGimmickType::CatGate}};
    Load(stage);
    Tap("btnCatGateEdit");
    // Cells are one unit apart with their centre on whole numbers. The pointer is 0.35 above the
    // centre of (0, 2) here and 0.4 to its left in the next line, and the larger offset decides
    // the side.
    Do("drag 0,2.35");    // the top side of the box's cell
    Do("drag -0.4,2.05"); // its left side
    const auto gates = [] { return EditorUtilities::GetStageData().Boxes[0].Gimmicks[0].CatGates; };
    // Both sides are kept in one value for the cell, so the second click has to add to the first
    // and not replace it.
    EXPECT_EQ(gates(), (CellValues{{{0, 2}, 9}}));

    // The driver's drags press the left button only.
    Input::Post(Input::Move{Camera::MainView().Point(Vec2(0.1f, 2.1f))});
    Input::Post(Input::Button{PointerButton::Right, true});
    Input::Post(Input::Button{PointerButton::Right, false});
    Wait(0.1);
    // A cell without bars loses its entry altogether and does not stay in the map with a value of
    // 0.
    EXPECT_EQ(gates(), CellValues{});
}

TEST_F(Editor, TheGateCursorShowsTheSideUnderThePointerInTheColourOfItsBox) {
    StageData stage = SmallStage();
    stage.Boxes[0].Color = ColorType::Blue;
    stage.Boxes[0].Gimmicks = {{.Type = BoxGimmickType::CatGate}};
    Load(stage);
    Tap("btnCatGateEdit");
    const SpriteRenderer& cursor = *EditorScene::CurrentCatGateCursor->GetNode().Find<SpriteRenderer>();
    const auto pointAt = [this](Vec2 world) {
        // Only a move is posted, without a button, so the cursor follows the pointer and no bar is
        // set.
        Input::Post(Input::Move{Camera::MainView().Point(world)});
        Wait(0.1);
    };
    struct Side {
        Vec2 pointer;
        std::string_view sprite;
        Vec2 bar;
    };
    // The bar sits at a fixed place on its side whatever the exact pointer position: a pointer at
    // 2.3 still gives 2.335, and one at -0.3 gives -0.4. The sprite name carries the colour of the
    // box and whether the bar lies along the width or the height.
    for (const auto& [pointer, sprite, bar] : {Side{{0.1f, 2.3f}, "Catgate_Blue_Width", {0, 2.335f}},
                                               Side{{-0.3f, 2.05f}, "Catgate_Blue_Height", {-0.4f, 2}}}) {
        pointAt(pointer);
        // The sprite is read next, so the test stops here if the cursor is hidden.
        ASSERT_TRUE(cursor.IsEnabled());
        EXPECT_EQ(cursor.GetSprite()->name, sprite);
        EXPECT_LT(glm::distance(cursor.GetNode().WorldPosition(), bar), 1e-3f) << sprite;
    }
    pointAt({2, 2});
    EXPECT_FALSE(cursor.IsEnabled()) << "no gate box under the pointer";
}

TEST_F(Editor, TheGroupRowsTakeTheRoomOfOneRowTwoOrThree) {
    Load(SmallStage());
    Click({0, 2});
    Wait(0.3);
    Tap("btnEditGroups");
    WaitForScreen("EUI_Panel_GroupProperties");
    const auto rowArea = [] {
        return Main::UI().GetPanel<EUI_Panel_GroupProperties>()->GetNode().Need("RowArea").Size().y;
    };
    EXPECT_EQ(rowArea(), 120);
    // A row adds 110 to the height: 120, 230, 340. An empty list takes the room of one row, and
    // from the fourth group on the area stops growing.
    for (const float height : {120, 230, 340, 340}) {
        Tap("btnAdd");
        EXPECT_EQ(rowArea(), height) << EditorScene::CurrentGroupDataList.size() << " groups";
    }
    Tap("btnRemove");
    Tap("btnRemove");
    // Four groups less two leave two, so the area shrinks again as soon as the count falls below
    // three.
    EXPECT_EQ(rowArea(), 230);
}

TEST_F(Editor, RemovesACatWithoutSettingOffItsGimmicks) {
    StageData stage = SmallStage();
    // In play the key would count down the red lock and the scissors the red rope. Both have a
    // count of 1, so a single effect set off by the removal would show.
    stage.Cells[0].Cat->Gimmicks = {{.Type = CatGimmickType::Key, .Color = ColorType::Red},
                                    {.Type = CatGimmickType::Scissors, .Color = ColorType::Red}};
    stage.Boxes[0].Gimmicks = {{.Type = BoxGimmickType::Lock, .Color = ColorType::Red, .Count = 1}};
    stage.Ropes.push_back({.Cells = {{3, 3}}, .Color = ColorType::Red, .Count = 1});
    Load(stage);
    Tap("btnCatEdit");
    // The colour is set directly and the right click goes straight to the controller, so neither
    // the colour list nor the pointer plays a part in this test.
    EditorScene::CurrentColor = ColorType::Red;
    Scene().InputController()->OnRightClickedCell(CellAt({0, 0}));

    EXPECT_EQ(Main::Cat().Count(), 0);
    // The cat has to leave both the manager's count and the cell that held it.
    EXPECT_EQ(CellAt({0, 0})->Cat, nullptr);
    EXPECT_EQ(Main::Box().Boxes()[0]->TryGet(BoxGimmickType::Lock)->Count(), 1);
    EXPECT_EQ(Main::Board().Ropes()[0]->Count(), 1);
}

TEST_F(Editor, ShowsAndSavesALayeredBoxWithItsOwnCount) {
    StageData stage = SmallStage();
    stage.Boxes[0].Count = 2;
    // The layer's count of 5 differs from the box's own 2 on purpose, so the panel and the saved
    // record show which of the two they took.
    stage.Boxes[0].Gimmicks = {{.Type = BoxGimmickType::Layer, .Color = ColorType::Blue, .Count = 5}};
    Load(stage);
    Click({0, 2});
    Wait(0.3);
    EXPECT_EQ(Text("fieldCount/InputField"), "2");
    Do("key Return");
    Wait(0.3);
    // Applying the panel, even with nothing changed, must leave exactly one box and not a second
    // beside the old one.
    ASSERT_EQ(Main::Box().Count(), 1);
    EXPECT_EQ(EditorUtilities::GetStageData().Boxes[0].Count, 2);
}

TEST_F(Editor, RefusesABoxThatWouldTakeNoCat) {
    Load(SmallStage());
    Click({0, 2});
    Wait(0.3);
    Tap("fieldCount/InputField");
    Do("key Backspace");
    Do("type 0");
    Do("key Return");
    Wait(0.3);
    // The refused value leaves the panel open for another try, and the box on the board keeps its
    // count of 1.
    EXPECT_TRUE(IsOpen("EUI_Panel_BoxProperties"));
    EXPECT_EQ(Main::Box().Boxes()[0]->OriginCount(), 1);
    EXPECT_THAT(TakeProblems(), testing::ElementsAre(HasSubstr("at least one cat")));
}

TEST_F(Editor, CapsRopeAndBarrierCountsAndFallsBackOnATextThatIsNoNumber) {
    StageData stage = SmallStage();
    stage.Ropes.push_back({.Cells = {{3, 3}}, .Color = ColorType::Red, .Count = 2});
    stage.Barricades.push_back({.CellPosition = {3, 0}, .Direction = Direction::Right, .Count = 4});
    Load(stage);
    // The last two values are the counts that the saved record must hold after the text was
    // applied to the piece on that cell. "xy" leaves the rope at 2 and "5" is cut to 3. "abc"
    // sends the barricade to 1 and not back to its 4, "15" is cut to 10, and a negative count such
    // as -2 is kept.
    struct Case {
        Vec2i cell;
        std::string_view text;
        int rope, barricade;
    };
    // In order: each case starts from the counts the one before it left.
    for (const auto& [cell, text, rope, barricade] :
         {Case{{3, 3}, "xy", 2, 4}, Case{{3, 3}, "5", 3, 4}, Case{{3, 0}, "abc", 3, 1}, Case{{3, 0}, "15", 3, 10},
          Case{{3, 0}, "-2", 3, -2}}) {
        SCOPED_TRACE(text);
        Click(cell);
        Wait(0.3);
        Do(fmt::format("type {}", text));
        Do("key Return");
        Wait(0.3);
        // Both pieces are read from a fresh record each time, so a change to one that spills over
        // to the other is caught too.
        const StageData saved = EditorUtilities::GetStageData();
        ASSERT_EQ(saved.Ropes.size(), 1U);
        ASSERT_EQ(saved.Barricades.size(), 1U);
        EXPECT_EQ(saved.Ropes[0].Count, rope);
        EXPECT_EQ(saved.Barricades[0].Count, barricade);
    }
    TakeProblems(); // the texts that are no numbers are logged
}

TEST_F(Editor, ForgetsTheCatsOfAQueueThatWasNeverApplied) {
    StageData stage = SmallStage();
    // The block stands on (1, 1), the cell clicked below, and its one blue cat is already part of
    // the count taken before.
    stage.Cells[5].Block = BlockData{.Type = BlockType::Tower, .Cats = {{.Color = ColorType::Blue}}};
    Load(stage);
    const int before = Main::Cat().Count();
    Click({1, 1});
    Wait(0.3);
    Tap("CatSelector/CatButtons/btnCatYellow");
    Tap("CatSelector/CatButtons/btnCatPink");
    // Each tap creates a real cat at once, before anything is applied. Closing the panel therefore
    // has to remove these two, or they would stay in the manager without a place on the board.
    EXPECT_EQ(Main::Cat().Count(), before + 2);
    Main::UI().GetPanel<EUI_Panel_BlockProperties>()->Close();
    WaitForScreenToClose("EUI_Panel_BlockProperties");
    EXPECT_EQ(Main::Cat().Count(), before);
}

TEST_F(Editor, LoadsNothingFromARecordThatCannotBeBuilt) {
    Load(SmallStage());
    // This is a copy of the stage and not of the pointer, otherwise the later comparison would
    // hold the stage against itself.
    const StageData before = *EditorScene::CurrentStage;
    StageData broken = SmallStage();
    broken.Boxes[0].Count = 0; // a box that would leave at once
    // Makes sure that the record is refused for its fault and not for some other reason.
    ASSERT_TRUE(FindBuildFault(broken));
    EXPECT_FALSE(Scene().GenerateLoadedBoard(std::make_shared<StageData>(broken)));
    EXPECT_EQ(*EditorScene::CurrentStage, before);
    // The old box is still there, so the record must be checked before the board in use is taken
    // down.
    EXPECT_EQ(Main::Box().Count(), 1);
    EXPECT_THAT(TakeProblems(), testing::ElementsAre(HasSubstr("Failed to load stage data")));
}

TEST_F(Editor, ReadsNoStageFromABrokenFileAndSaysWhy) {
    const std::string folder = ScratchFolder();
    const std::vector<std::pair<std::string, std::string>> files{
        {"half.json", R"({"Index": 1, "Cells": [)"}, {"null.json", "null"}, {"list.json", "[1, 2]"}};
    for (const auto& [name, text] : files) {
        Files::WriteAtomic(Files::Join(folder, name), text);
        EXPECT_EQ(EditorUtilities::ReadStageFile(Files::Join(folder, name)), nullptr) << name;
    }
    EXPECT_EQ(EditorUtilities::ReadStageFile(Files::Join(folder, "none.json")), nullptr);
    const std::vector<std::string> problems = TakeProblems();
    // One problem for each of the three broken files and one for the file that does not exist, so
    // no failure is silent or reported twice.
    EXPECT_EQ(problems.size(), files.size() + 1);
    EXPECT_THAT(problems, testing::Each(HasSubstr("Failed to load stage data")));

    // Through the panel: the editor stays as it was, and the panel stays open.
    Tap("btnLoad");
    WaitForScreen("EUI_Popup_FileDialog");
    Tap("fieldName");
    // The name field accepts a full path, which spares the test from walking through folders.
    Do("type " + Files::Join(folder, "half.json"));
    Do("key Return");
    Wait(0.5);
    // No board was made before, so none may appear from a file that could only be read in part.
    EXPECT_EQ(Main::Board().Current(), nullptr);
    EXPECT_TRUE(IsOpen("EUI_Panel_StageProperties"));
    EXPECT_THAT(TakeProblems(), testing::ElementsAre(HasSubstr("Failed to load stage data")));
}

TEST_F(Editor, WritesNothingWhereItCannotAndKeepsWhatWasThere) {
    const std::string folder = ScratchFolder();
    // A plain file stands where the path needs a folder, so the write fails on any system,
    // whatever rights the user has.
    const std::string blocker = Files::Join(folder, "not-a-folder");
    Files::WriteAtomic(blocker, "a file where a folder would be");
    EXPECT_FALSE(EditorUtilities::WriteStageFile(Files::Join(blocker, "Stage3.json"), SmallStage()));
    EXPECT_EQ(Files::Read(blocker), "a file where a folder would be");
    EXPECT_THAT(TakeProblems(), testing::ElementsAre(HasSubstr("Failed to save stage data")));
}

TEST_F(Editor, AddsTheEndingToAPathWithoutIt) {
    // The ending is compared with its case, so "12.JSON" gets a second one.
    for (const auto& [path, written] :
         {std::pair("12", "12.json"), std::pair("12.json", "12.json"), std::pair("12.JSON", "12.JSON.json")})
        EXPECT_EQ(EditorUtilities::WithJsonEnding(path), written);
}

TEST_F(Editor, AsksBeforeWritingOverAFileAndSavesWhatItShows) {
    Load(SmallStage());
    const std::string folder = ScratchFolder();
    // The old content is no stage at all, which makes it easy to tell whether the file was
    // touched, and the question must come up without reading it.
    Files::WriteAtomic(Files::Join(folder, "3.json"), "an older stage");
    Tap("btnNext");
    WaitForScreen("EUI_Panel_Confirm");
    Tap("btnSave");
    WaitForScreen("EUI_Popup_FileDialog");
    // The proposed name is chosen already, and typing replaces it.
    Do("type " + Files::Join(folder, "3.json"));
    Do("key Return");
    Wait(0.3);
    EXPECT_TRUE(IsVisible("Overwrite"));
    // Declining leaves the file alone and the dialog open with the path still in it, so confirming
    // again brings the same question back.
    Tap("btnKeep");
    EXPECT_EQ(Files::Read(Files::Join(folder, "3.json")), "an older stage");
    Tap("btnConfirm");
    Tap("btnOverwrite");
    Wait(0.5);
    // The file is parsed before comparing, so the check is on the stage it holds and not on its
    // layout as text.
    EXPECT_EQ(ParseStage(Files::Read(Files::Join(folder, "3.json"))), EditorUtilities::GetStageData());
    EXPECT_TRUE(IsVisible("btnClearEditor"));
}

TEST_F(Editor, SavesNothingWithoutATimeLimit) {
    StageData stage = SmallStage();
    stage.TimeLimit = 0;
    Load(stage);
    Tap("btnNext");
    WaitForScreen("EUI_Panel_Confirm");
    Tap("btnSave");
    Wait(0.3);
    // The time limit is checked before a file is chosen, so the dialog must not even open.
    EXPECT_FALSE(IsOpen("EUI_Popup_FileDialog"));
    EXPECT_THAT(Text("txtWarning"), HasSubstr("TimeLimit <= 0"));
}

TEST_F(Editor, ShowsTheTimeLimitInMinutesAndTwoDigitsOfSeconds) {
    Load(SmallStage());
    Tap("btnNext");
    WaitForScreen("EUI_Panel_Confirm");
    // Minutes and seconds are both cut towards zero and both keep the sign, so -90 splits into -1
    // and -30, and -5 into 0 and -05.
    const std::pair<int, std::string_view> cases[] = {
        {90, "90 (1:30)"}, {5, "5 (0:05)"}, {0, "0 (0:00)"}, {-90, "-90 (-1:-30)"}, {-5, "-5 (0:-05)"}};
    for (const auto& [seconds, shown] : cases) {
        EditorScene::CurrentStage->TimeLimit = seconds;
        // The stage is changed behind the panel's back, so the panel has to be told to fill in its
        // texts again.
        Main::UI().GetPanel<EUI_Panel_Confirm>()->SetStageInfo();
        EXPECT_EQ(Text("txtTimeLimit"), shown);
    }
}

TEST_F(Editor, ComesBackFromAPlayTestHoweverItEnds) {
    // Won, given up through the retry button without a life to spend, or left for home.
    for (int ending = 0; ending < 3; ++ending) {
        SCOPED_TRACE(ending);
        // The editor comes back empty after each play test, so every round loads its stage anew.
        Load(SmallStage());
        EditorScene::PlayTest();
        WaitForScene(SceneName::Game);
        if (ending == 0) {
            // Takes the red box onto the red cat, which fills its count of 1 and wins the stage.
            Drag({{0, 2}, {0, 0}});
        } else if (ending == 1) {
            // Without a life the retry cannot start another attempt, so it has to end the play
            // test. The drag after this line only moves the box away from the cat, so the stage is
            // under way but not won.
            Set("CurrencyPrefs.Lives", 0);
            Drag({{0, 2}, {0, 3}});
            Tap("btnRetry");
            WaitForScreen("UI_Popup_Retry");
            Tap("btnRetry"); // the popup's, which lies on top
        } else {
            Main::Scene().SwitchAsync(SceneName::Lobby);
        }
        WaitForScene(SceneName::Editor);
        WaitForScreen("EUI_Panel_StageProperties");
        // Whatever the ending, the game state must be reset, or the editor would count as a stage
        // still being played.
        EXPECT_EQ(StageState::State(), GameState::None);
        EXPECT_EQ(*EditorScene::CurrentStage, StageData{});
    }
}

} // namespace
} // namespace wf
