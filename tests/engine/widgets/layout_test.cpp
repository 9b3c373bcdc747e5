/*
 * Checks the rectangles that rows, columns, grids and screen-dependent places give to their nodes.
 * Each case builds a template, lets a frame or an explicit Rebuild settle it, and compares the
 * result with sums done by hand from sizes, padding and spacing. The screen is 1080 by 1920 units
 * and nodes are centred on (540, 960) unless anchored otherwise. Several cases change a text, a
 * child or the screen afterwards to see what is laid out again, and when.
 */
#include "engine/render/screen.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget_test.h"

namespace wf {
namespace {

using WidgetLayout = WidgetTest;

TEST_F(WidgetLayout, ARowSharesItsRoomAndSkipsWhatIsHiddenOrIgnored) {
    Build(R"(<HorizontalLayout size="600 100" padding="20 10" spacing="10" align="top-left">
               <Node name="A" size="100 40" pivot="top-right"/>
               <Node size="100" active="false"/>
               <Node name="Badge" size="30" pos="7 7" add="LayoutElement" ignoreLayout="true"/>
               <Node name="B" add="LayoutElement" flexible="1 1"/>
               <Node name="C" size="50 20" add="LayoutElement" flexible="3 0"/>
             </HorizontalLayout>)");
    // Inside the padding the row spans x 260 to 820 and y 920 to 1000. A keeps its size and sits
    // at the top left whatever its pivot.
    EXPECT_EQ(At("A").WorldRect(), (Rect{{260, 960}, {360, 1000}}));
    // After A and two gaps 440 units remain, shared 1 to 3: 110 for B and 330 for C. C's own width
    // of 50 is not added to its share. B also stretches in height, while C with a vertical weight
    // of 0 stays 20 high.
    EXPECT_EQ(At("B").WorldRect(), (Rect{{370, 920}, {480, 1000}}));
    EXPECT_EQ(At("C").WorldRect(), (Rect{{490, 980}, {820, 1000}}));
    // An ignored child keeps its own position, here (7, 7) from the centre, and the hidden child
    // takes neither room nor a gap.
    EXPECT_THAT(CenterOf("Badge"), IsNear(547, 967));
}

TEST_F(WidgetLayout, ABubbleFitsItsTextAtOnceEvenWhileHidden) {
    Build(R"(<VerticalLayout name="Bubble" padding="30" fit="both" active="false">
               <Label name="Text" text="Hi" fit="both" add="LayoutElement" maxSize="400 0"/>
             </VerticalLayout>)");
    Label& label = The<Label>();
    Layout::Rebuild(At("Bubble"));
    // One line is 52 high, and the padding of 30 on each side adds 60 both ways.
    EXPECT_THAT(At("Bubble").Size(), IsNear(label.PreferredWidth() + 60, 52 + 60));

    label.SetText("Drag a box onto cats of the same colour to take them home");
    // Rebuilding starts at the text, yet the bubble around it has to follow.
    Layout::Rebuild(At("Text"));
    EXPECT_GE(label.GetLayout().lineCount, 3);
    EXPECT_EQ(label.GetLayout().size, 40);
    // The text stops at its greatest width of 400 and wraps at full font size, so the bubble is
    // 460 wide. Three lines, for instance, would make it 3 * 52 + 60 = 216 high.
    EXPECT_THAT(At("Bubble").Size(), IsNear(460, label.GetLayout().lineCount * 52 + 60));
}

TEST_F(WidgetLayout, ALabelGivesWayInARowThatIsTooShort) {
    Build(R"(<HorizontalLayout size="400 60">
               <Label name="Text" text="コンティニューする" fit="x" size="0 50"/> <Node name="Icon" size="100"/>
             </HorizontalLayout>)");
    // The icon keeps its 100, so the label gets 400 - 100 = 300 although its text asks for more,
    // and must still fit its text into that.
    EXPECT_NEAR(At("Text").Size().x, 300, 0.01f);
    EXPECT_EQ(At("Icon").Size().x, 100);
    EXPECT_FALSE(The<Label>().Overflows());
}

TEST_F(WidgetLayout, AGridGrowsByRowsAndLeavesABorrowedChildAloneUntilItChanges) {
    Build(R"(<GridLayout name="Grid" size="340 0" pivot="top" cell="100 50" spacing="10 20" fit="y" alignRows="true">
               <Node name="A"/> <Node/> <Node/> <Node name="D"/>
             </GridLayout>)");
    // Three cells and two gaps take 320 of the 340 units, so four children need two rows: 50 + 20
    // + 50 = 120.
    EXPECT_THAT(At("Grid").Size(), IsNear(340, 120));
    // D is alone in the second row, and alignRows centres it there. Its centre lies at 960 - 50 -
    // 20 - 25 = 865.
    EXPECT_THAT(CenterOf("D"), IsNear(540, 865));

    At("D").SetWorldPosition({5, 5});
    // Nothing in the grid has changed, so it must not pull the moved child back.
    RunFrames(2);
    EXPECT_THAT(CenterOf("D"), IsNear(5, 5));
    At("A").Destroy();
    RunFrames(1);
    // With A gone the grid is laid out anew and three cells fill one row from x 380 to 700. D is
    // the last of them, centred at 650.
    EXPECT_THAT(CenterOf("D"), IsNear(650, 935));
}

TEST_F(WidgetLayout, ANodeTakesItsNarrowPlaceOnANarrowScreenEvenWhileHidden) {
    Build(R"(<Node name="Card" anchor="top-left" pivot="top-left" pos="40 -40" size="400 200" add="NarrowPlace"
                   narrowerThan="2000" narrowAnchor="bottom-right" narrowPivot="bottom-right" narrowPos="-40 40"/>
             <Node name="Bar" anchor="top" pivot="top" size="1600 100" add="NarrowPlace" narrowerThan="2000"
                   narrowSize="1000 100" active="false"/>)");
    // 1080 is narrower than 2000, so the card hangs in the bottom right corner: x 1080 - 40 - 400
    // = 640 and y 40.
    EXPECT_EQ(At("Card").WorldRect(), (Rect{{640, 40}, {1040, 240}}));

    Screen::Resize({1440, 900}, true);
    RunFrames(1);
    // The height stays 1920 units and the width follows the window: 1440 / 900 * 1920 = 3072,
    // which is no longer narrow.
    EXPECT_EQ(Screen::Size(), Vec2(3072, 1920));
    EXPECT_EQ(At("Card").WorldRect(), (Rect{{40, 1680}, {440, 1880}}));
    At("Bar").SetActive(true);
    // The bar was hidden while the screen changed and has to be right as soon as it is shown, with
    // no frame in between.
    EXPECT_EQ(At("Bar").Size(), Vec2(1600, 100));

    At("Bar").SetActive(false);
    Screen::Resize({540, 960});
    At("Bar").SetActive(true);
    EXPECT_EQ(At("Bar").Size(), Vec2(1000, 100));
}

} // namespace
} // namespace wf
