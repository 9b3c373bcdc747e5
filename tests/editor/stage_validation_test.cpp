// The confirm step's checks, on boards loaded into the editor: what they count by colour, and what they warn of.
#include "scenarios/scenario.h"

#include <filesystem>

#include "core/main.h"
#include "core/stage/stage_json.h"
#include "editor/editor_scene.h"
#include "editor/stage_validation.h"
#include "engine/base/asset_files.h"
#include "platform/files.h"
#include "ui/screens/ui_manager.h"

namespace wf {
namespace {

using StageValidation::CountMap;

/// A 4 by 4 board with the cats, boxes and other records of a case.
struct Board {
    std::vector<std::pair<Vec2i, CatData>> cats;
    std::vector<BoxData> boxes;
    std::vector<RopeData> ropes{};
    int timeLimit = 60;

    StageData Stage() const {
        StageData stage{.Index = 1, .TimeLimit = timeLimit};
        for (int x = 0; x < 4; ++x) {
            for (int y = 0; y < 4; ++y)
                stage.Cells.push_back({.Index = {x, y}});
        }
        for (const auto& [at, cat] : cats)
            stage.Cells[at.x * 4 + at.y].Cat = cat;
        stage.Boxes = boxes;
        stage.Ropes = ropes;
        return stage;
    }
};

CatData Cat(ColorType color, std::vector<CatGimmickData> gimmicks = {}) {
    return {.Color = color, .Gimmicks = std::move(gimmicks)};
}

BoxData Box(int index, ColorType color, Vec2i cell, int count, std::vector<BoxGimmickData> gimmicks = {}) {
    return {.Index = index, .Color = color, .Cells = {cell}, .Count = count, .Gimmicks = std::move(gimmicks)};
}

class Validation : public Scenario {
protected:
    void SetUp() override { Start({.editor = true}); }

    void Load(const Board& board) {
        ASSERT_TRUE(EditorScene::Current()->GenerateLoadedBoard(std::make_shared<StageData>(board.Stage())));
    }
};

TEST_F(Validation, WarnsInTheOrderOfTheRules) {
    struct Case {
        std::string_view name;
        Board board;
        std::vector<std::string> warnings;
    };
    const std::vector<Case> cases{
        {"a sound stage", {{{{0, 0}, Cat(ColorType::Red)}}, {Box(1, ColorType::Red, {3, 3}, 1)}}, {}},
        {"keys against locks",
         {{{{0, 0}, Cat(ColorType::Red, {{.Type = CatGimmickType::Key, .Color = ColorType::Red}})},
           {{0, 1}, Cat(ColorType::Red, {{.Type = CatGimmickType::Key, .Color = ColorType::Red}})},
           {{0, 2}, Cat(ColorType::Blue, {{.Type = CatGimmickType::Key, .Color = ColorType::Blue}})}},
          {Box(1, ColorType::Red, {3, 3}, 3, {{.Type = BoxGimmickType::Lock, .Color = ColorType::Red, .Count = 3}})}},
         {"Key/Lock Red 개수 불일치 (Key 2 / Lock 3)", "Key/Lock Blue Key 만 존재"}},
        {"scissors without their rope, twice over, and ice",
         {{{{0, 0}, Cat(ColorType::Red, {{.Type = CatGimmickType::Scissors, .Color = ColorType::Pink}})},
           {{0, 1}, Cat(ColorType::Red, {{.Type = CatGimmickType::Scissors, .Color = ColorType::Pink}})}},
          {Box(1, ColorType::Red, {3, 3}, 1, {{.Type = BoxGimmickType::Ice, .Count = 0}}),
           Box(2, ColorType::Red, {3, 2}, 1, {{.Type = BoxGimmickType::Ice, .Count = -1}})},
          {{.Cells = {{2, 0}}, .Color = ColorType::Blue, .Count = 1}}},
         {"Scissors Pink 에 대응하는 Rope 없음", "Ice Count <= 0"}},
        {"nothing at all, and no time",
         {.cats = {}, .boxes = {}, .timeLimit = 0},
         {"TimeLimit <= 0", "Cat 0 개", "Box 0 개"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Load(test.board);
        EXPECT_EQ(StageValidation::Warnings(EditorScene::CurrentStage.get()), test.warnings);
        Main::UI().CloseAllPanels();
        Main::Clear();
    }
}

TEST_F(Validation, CountsWhatTheBoxesTakeAgainstTheCatsByColour) {
    Load({{{{0, 0}, Cat(ColorType::Red)},
           {{0, 1}, Cat(ColorType::Red)},
           {{0, 2}, Cat(ColorType::Green, {{.Type = CatGimmickType::Mice, .Color = ColorType::Green}})}},
          {Box(1, ColorType::Red, {3, 3}, 3),
           Box(2, ColorType::Blue, {3, 2}, 2, {{.Type = BoxGimmickType::Hidden, .Count = 1}}),
           Box(3, ColorType::Yellow, {3, 1}, 1, {{.Type = BoxGimmickType::Sand}}),
           Box(4, ColorType::White, {2, 3}, 2,
               {{.Type = BoxGimmickType::Layer, .Color = ColorType::Red, .Count = 1}})}});
    const CountMap cats = StageValidation::CatCounts();
    const CountMap boxes = StageValidation::GetBoxCountsForValidation();
    // A mouse counts on neither side; a hidden box counts under the colour it hides; sand under none; a layered box
    // under its layer's colour and its own. Colours come in the order of the boxes, hidden ones last.
    EXPECT_EQ(StageValidation::DetailLine(cats, boxes), "(<color=red>Red: 2</color>)");
    EXPECT_EQ(StageValidation::DetailLine(boxes, cats),
              "(<color=red>Red: 4</color>, <color=red>White: 2</color>, <color=red>Blue: 2</color>)");
}

// The rocket-cat rule counts landing blocks against rocket cats one for one, and sound stages give a rocket cat several
// blocks to choose from, so it is the one rule left out here.
TEST_F(Validation, EveryShippedStageLoadsAndPassesItsChecks) {
    namespace fs = std::filesystem;
    int stages = 0;
    std::vector<std::string> faults;
    for (const fs::directory_entry& entry : fs::directory_iterator(AssetPath("stages"))) {
        if (entry.path().extension() != ".json")
            continue;
        const std::string name = entry.path().filename().string();
        ++stages;
        if (!EditorScene::Current()->GenerateLoadedBoard(
                std::make_shared<StageData>(ParseStage(Files::Read(entry.path().string()))))) {
            faults.push_back(name + ": does not load");
            continue;
        }
        for (const std::string& warning : StageValidation::Warnings(EditorScene::CurrentStage.get())) {
            if (!warning.starts_with("Rocat "))
                faults.push_back(name + ": " + warning);
        }
        Main::UI().CloseAllPanels();
        Main::Clear();
    }
    EXPECT_GT(stages, 2000);
    EXPECT_THAT(faults, testing::IsEmpty());
}

} // namespace
} // namespace wf
