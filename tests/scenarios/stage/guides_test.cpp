// What the stage teaches: the introductions of the gimmicks, the reveal of a booster and its tutorial.
#include "scenarios/stage/booster_scenario.h"

#include "board/box/box.h"
#include "board/box/box_manager.h"
#include "board/cell/cell.h"
#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "engine/base/asset_files.h"
#include "engine/scene/templates.h"
#include "gimmicks/cat/cat_manager.h"
#include "save/prefs.h"
#include "save/records/currency_prefs.h"
#include "stage/boosters/item_manager.h"
#include "stage/boosters/ui_item_description.h"
#include "stage/boosters/ui_items.h"
#include "stage/guide/ui_gimmick_demo.h"
#include "stage/guide/ui_guide.h"
#include "stage/guide/ui_panel_reveal_gimmick.h"
#include "stage/hud/ui_game_scene.h"
#include "ui/screens/ui_manager.h"

#include <filesystem>

namespace wf {
namespace {

using Guides = BoosterScenario;

/// Where each part of the show stands.
std::vector<Vec2> Poses(Node& demo) {
    // Folds place, opacity and scale of each part into one vector, good only for comparing two
    // moments of the same show. A part at (10, 20) with opacity 1 and scale 1 gives (11, 21), and
    // faded out it gives (10, 21).
    std::vector<Vec2> poses;
    for (const UI_DemoStep* part : demo.FindAll<UI_DemoStep>())
        poses.push_back(part->GetNode().AnchoredPosition() +
                        Vec2(part->GetNode().Opacity(), part->GetNode().Scale().x));
    return poses;
}

// The stage opens the panel by itself once. After that the test hands it every configured gimmick
// in turn through Set, without playing the stages where they are met.
TEST_F(Guides, EveryGimmickIsIntroducedWithItsNameItsRuleAndAShowThatMoves) {
    StartAtStage(7);
    WaitForScreen("UI_Panel_RevealGimmick");
    auto* panel = Main::UI().GetPanel<UI_Panel_RevealGimmick>();
    const LocalizationManager& locale = Main::Locale();
    for (const GimmickConfigSO::GimmickInfo& gimmick : UI_Panel_RevealGimmick::Config().GimmicksInfo) {
        SCOPED_TRACE(gimmick.Name);
        EXPECT_NE(locale.Get("Guide", gimmick.Name + "Desc"), locale.Get("Guide", gimmick.Name));
        panel->Set(gimmick);
        // The last show goes at the end of the frame.
        Wait(0.1);
        Node* demo = panel->GetNode().Find("GimmickInfo_" + gimmick.Name);
        // These two checks end the test on failure, because the demo is dereferenced next and a
        // show without parts would have no poses to compare.
        ASSERT_NE(demo, nullptr);
        ASSERT_FALSE(demo->FindAll<UI_DemoStep>().empty());
        const std::vector<Vec2> before = Poses(*demo);
        Wait(1.4);
        EXPECT_NE(Poses(*demo), before) << "the show plays";
        EXPECT_THAT(Text("txtUnlocked"), testing::HasSubstr(locale.Get("Guide", gimmick.Name)));
    }
    // The template of each show is only made when its gimmick is met.
    EXPECT_EQ(panel->GetNode().FindAll<UI_GimmickDemo>().size(), 1);
}

TEST_F(Guides, TheSwipeGuideShowsOnlyABoxThatTakesCats) {
    // A first stage whose guided box is sand, which takes no cat and has no colour to be drawn in.
    std::string folder = std::filesystem::temp_directory_path() / "whiskfall-stages-XXXXXX";
    // mkdtemp writes the real name over the X's in the string's own buffer, so the path may be
    // built from it only after this call.
    ASSERT_TRUE(mkdtemp(folder.data()));
    const std::filesystem::path stages = folder;
    // The copy takes the name of the first stage, which is the one a fresh player is given.
    std::filesystem::copy_file(AssetPath("stages/Stage153.json"), stages / "Stage1.json",
                               std::filesystem::copy_options::overwrite_existing);
    Start({.stages = stages});
    // Guards the premise: if this box were not sand, a hidden guide would say nothing about sand.
    ASSERT_TRUE(Main::Box()[2]->IsSand());
    EXPECT_FALSE(UI_GameScene::Current()->Guide->IsShown());
    std::filesystem::remove_all(stages);
}

TEST_F(Guides, TheIntroductionOpensOnEveryAttemptAtItsStage) {
    StartAtStage(7);
    WaitForScreen("UI_Panel_RevealGimmick");
    Tap("btnClose");
    WaitForScreenToClose("UI_Panel_RevealGimmick");
    // Touching a box brings the attempt into play, so the retry that follows gives up a real
    // attempt.
    Drag({Vec2(Main::Box().Boxes().front()->GetIndexes().front())});
    Tap("btnRetry");
    WaitForScreen("UI_Popup_Retry");
    // With the popup open, the same name now finds the popup's button, which lies above the top
    // bar's.
    Tap("btnRetry");
    WaitForScreen("UI_Panel_RevealGimmick");
}

TEST_F(Guides, ABoosterIsRevealedOnceAndTaughtWithItsOwnButtonAlone) {
    StartAtStage(12);
    WaitForScreen("UI_Panel_RevealItem");
    EXPECT_EQ(Do("setting GuideBalloon")["value"], nullptr) << "shown, but not yet given";
    Tap("btnClose");
    // The second press follows at once, before the wait for the panel to close, so it meets the
    // panel on its way out.
    Game().Tap("btnClose");
    WaitForScreenToClose("UI_Panel_RevealItem");
    Wait(0.5);
    EXPECT_EQ(CountOf(ItemType::Balloon), 2) << "two presses give two once";
    EXPECT_EQ(Do("setting GuideBalloon")["value"], 6262);
    // The file is read next, so the pending writes must have finished, or the check could see the
    // state before the gift.
    Prefs::WaitForWrites();
    EXPECT_EQ(OnDisk<CurrencyPrefs>()->Balloon.Value(), 2) << "a kill after the mark finds the gift";
    EXPECT_EQ(StageState::State(), GameState::InTutorial);
    EXPECT_TRUE(IsVisible("UI_Guide/Pointer"));

    // The board waits for the booster: no box is taken, so neither play nor the clock starts.
    std::vector<std::vector<Vec2i>> before;
    for (const Box* box : Main::Box().Boxes())
        before.push_back(box->GetIndexes());
    // Each box is pulled by its first cell in all four directions. One that could move in just one
    // of them would still show up in the comparison below.
    for (const std::vector<Vec2i>& cells : before)
        for (const Vec2 step : {Vec2(0, 1), Vec2(1, 0), Vec2(0, -1), Vec2(-1, 0)})
            Drag({Vec2(cells.front()), Vec2(cells.front()) + step});
    Wait(0.5);
    EXPECT_EQ(StageState::State(), GameState::InTutorial);
    std::vector<std::vector<Vec2i>> after;
    for (const Box* box : Main::Box().Boxes())
        after.push_back(box->GetIndexes());
    EXPECT_EQ(after, before) << "the boxes stay put";

    const UI_Items& bar = *UI_GameScene::Current()->Items;
    EXPECT_FALSE(bar.GetItemButton(ItemType::Clock)->ComponentButton().Interactable());
    Tap("ItemButton-Balloon");
    EXPECT_EQ(StageState::CurrentItemType, ItemType::Balloon);
    EXPECT_FALSE(UI_ItemDescription::CanClose) << "the balloon cannot be put down during its tutorial";
    const Cat* cat = Main::Cat().GetFlyableCats().at(0);
    // A drag with a single point is a tap, here on the cell of a cat that the balloon can lift.
    Drag({Vec2(cat->Cell()->Index)});
    // The state is checked only after the effect has run. Using the balloon ends the tutorial and
    // takes one of the two given, which leaves one.
    Wait(kEffectSeconds);
    EXPECT_EQ(StageState::State(), GameState::Playing);
    EXPECT_EQ(CountOf(ItemType::Balloon), 1);
    EXPECT_FALSE(IsVisible("UI_Guide"));
}

} // namespace
} // namespace wf
