/*
 * Checks single widgets by building a small canvas from XML for each test and driving it with
 * taps, presses and waits. Build loads the markup and returns the new canvas, from which a test
 * fetches the widget it needs and keeps a reference. The expectations then read the widget's
 * visible state, such as scale, colour, opacity or text, rather than its internals.
 */
#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "core/resources/resource_util.h"
#include "core/utilities.h"
#include "engine/widgets/layout/layout_group.h"
#include "ui/base/ui_button.h"
#include "ui/concept/concept_widgets.h"
#include "ui/effects/layout_widgets.h"
#include "ui/effects/tween_tmp_wave.h"
#include "ui/ui_test.h"
#include "ui/widgets/ui_info_page.h"

namespace wf {
namespace {

// Returning true from Transition is what makes the button shrink to 0.95 of its size while it is
// held.
class HeldButton final : public UI_Button {
    bool Transition() const override { return true; }
};

Node& Build(std::string_view xml) {
    // The markup goes in as an argument, so braces inside it are not taken for format fields.
    Templates::Load(fmt::format(R"(<T><Canvas name="Sample" order="300">{}</Canvas></T>)", xml), "sample.xml");
    return *Templates::Instantiate("Sample");
}

TEST_F(UiTest, AWaveThatIsHiddenDuringItsPauseResumesWhenShown) {
    auto& wave = Build(R"(<Label text="a b" add="TweenTMPWave"/>)").Need<TweenTMPWave>();
    const Label& label = wave.GetNode().Need<Label>();
    Wait(1);
    EXPECT_FALSE(wave.IsPlaying());
    wave.GetNode().SetActive(false);
    Wait(5);
    wave.GetNode().SetActive(true);
    Wait(0.25);
    // Characters 0 and 2 are the letters and 1 is the space between them. The first letter is
    // ahead of the second in the wave, and the space does not move.
    EXPECT_GT(label.CharacterOffset(0).y, label.CharacterOffset(2).y);
    EXPECT_GT(label.CharacterOffset(2).y, 0);
    EXPECT_EQ(label.CharacterOffset(1).y, 0);
}

TEST_F(UiTest, AButtonThatShrinksWhileHeldDoesNotWhileItCannotBePressed) {
    Templates::Register<HeldButton>();
    auto& button = Build(R"(<HeldButton size="200 100"/>)").Need<HeldButton>();
    const Node& node = button.GetNode();
    // The inactive case runs first and must leave the scale at 1 under the same press that shrinks
    // the active button.
    for (const bool isActive : {false, true}) {
        SCOPED_TRACE(isActive);
        button.SetActive(isActive);
        Do("press 270 480");
        EXPECT_EQ(node.Scale(), Vec2(isActive ? 0.95f : 1));
        Do("release");
        Wait(0.15);
        EXPECT_EQ(node.Scale(), Vec2(1));
    }
}

TEST_F(UiTest, AGreyedButtonDimsItsWordsOutlineWithItsLettersAndGivesBackTheOutlineItHasSince) {
    auto& button = Build(R"(<UI_Button sprite="Kit_Button_Green" size="300 120">
                              <UI_Text text="Go!" outline="#1C5418"/></UI_Button>)")
                       .Need<UI_Button>();
    const Label& label = button.ContextText()->GetLabel();
    constexpr Color grey = Styles::BUTTONCOLOR_DISABLED;
    button.SetActive(false);
    EXPECT_EQ(button.GetImage().GetColor(), grey);
    EXPECT_EQ(label.GetColor(), grey);
    // The outline is multiplied by the same grey that colours the letters, so the two darken
    // together.
    EXPECT_EQ(label.style.outline, Color::Hex(0x1C5418) * grey);

    button.ContextText()->SetMaterial(TMPMaterialType::Purple);
    EXPECT_EQ(label.style.outline, TMPMaterial::Get(TMPMaterialType::Purple) * grey) << "a new outline is dimmed too";
    button.SetActive(true);
    EXPECT_EQ(label.GetColor(), Color::White());
    // The outline set while the button was grey comes back, not the one from the XML, so the
    // button must not restore a colour remembered from before it was disabled.
    EXPECT_EQ(label.style.outline, TMPMaterial::Get(TMPMaterialType::Purple));
    button.SetActive(false, false);
    EXPECT_EQ(label.style.outline, TMPMaterial::Get(TMPMaterialType::Purple)) << "without its colours it only stops";
}

TEST_F(UiTest, ATapHurriesAHowToPageAndTheLastClosesIt) {
    auto& page = Build(R"(<UI_InfoPage style="info-page"><Node name="First"/><Node name="Second"/></UI_InfoPage>)")
                     .Need<UI_InfoPage>();
    Tap("btnClose");
    EXPECT_EQ(page.GetNode().Need("First").Opacity(), 1);
    // The first tap completes only the node that is appearing, so the page needs a second tap
    // before it closes.
    EXPECT_LT(page.GetNode().Need("Second").Opacity(), 1);
    Wait(0.3);
    EXPECT_TRUE(page.IsShown());
    Tap("btnClose");
    EXPECT_FALSE(page.IsShown());
}

TEST_F(UiTest, AGridThatWouldBeTooTallGetsSmallerCells) {
    auto& grid = Build(R"(<AutoGridSize size="1000 600" spacing="20" autoRowCount="true"/>)").Need<AutoGridSize>();
    for (int i = 0; i < 7; ++i)
        Node::Create("Cell", &grid.GetNode());
    grid.Set();
    // Three rows with two gaps of 20 have to fit into a height of 600, which gives (600 - 40) / 3
    // = 186.67. Three columns alone would allow (1000 - 40) / 3 = 320, but three rows of that size
    // would need 1000.
    EXPECT_NEAR(grid.GetNode().Need<GridLayout>().cell.x, 186.67f, 0.01f);
}

TEST_F(UiTest, AThemedScreenKeepsWhatItShowsAndTakesItsConceptsTexts) {
    using enum CollectorItemType;
    const std::string coin = ResourceUtil::GetSpriteKeyFromItemType({Currency, 0});
    const std::string clock = ResourceUtil::GetSpriteKeyFromItemType({Clock, 0});
    Node& root = Build(fmt::format(R"(<Node><UI_ConceptSprite name="Icon" sprite="{}"/>
        <UI_ConceptText name="Title" text="-" concepts="HeavenChase=Quit LavaChase=TryAgain"/></Node>)",
                                   coin));
    // The sprite now differs from the one in the XML, so ApplyAll would be caught if it went back
    // to the coin.
    root.Need<UI_ConceptSprite>("Icon").SetSprite(clock);
    UI_ConceptSprite::ApplyAll(root);
    EXPECT_EQ(root.Need<UI_ConceptSprite>("Icon").GetSprite()->name, clock);

    const Label& title = root.Need<Label>("Title");
    // SnowChase is not in the label's concepts list, so the text stays as it was.
    UI_ConceptText::ApplyAll(root, "SnowChase");
    EXPECT_EQ(title.Text(), "-");
    UI_ConceptText::ApplyAll(root, "LavaChase");
    EXPECT_EQ(title.Text(), Main::Locale().Get("General", "TryAgain"));
}

} // namespace
} // namespace wf
