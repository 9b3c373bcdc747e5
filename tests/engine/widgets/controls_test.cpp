/*
 * Works the scrolling, sliding, typing and choosing widgets with a simulated pointer and keyboard
 * and checks what a player would see. Each case builds a small template, sends input through the
 * fixture, which runs a frame after each message, and then reads positions, values or the events
 * that handlers have collected. Handlers that must not be called report a failure themselves.
 * Where movement goes on after the input, the case runs some seconds more so that glides, springs
 * and page turns can finish.
 */
#include "engine/widgets/controls/dropdown.h"
#include "engine/widgets/controls/input_field.h"
#include "engine/widgets/controls/page_view.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/widget_test.h"

namespace wf {
namespace {

using testing::ElementsAre;

constexpr Vec2 kMiddle{540, 960};
// The list shows 400 of its 2600 units: the row of 300, the pages of 300 and the tall node of
// 2000. It is centred on the screen, so its window spans y 760 to 1160, with the row at 860 to
// 1160 and the top of the pages below that.
constexpr auto kList = R"(
    <ScrollView size="600 400">
      <VerticalLayout name="Content" anchor="fill-top" pivot="top" fit="y" stretch="true">
        <Button name="Row" size="300"/>
        <PageView size="300"><Node name="Content"><Node/><Node name="Second"/><Node/></Node></PageView>
        <Node name="Tall" size="2000"/>
      </VerticalLayout>
    </ScrollView>)";

using WidgetControls = WidgetTest;

TEST_F(WidgetControls, AListFollowsADragGlidesOnAndDoesNotClickItsRows) {
    Build(kList);
    ScrollView& list = The<ScrollView>();
    The<Button>().OnClick.Add([] { ADD_FAILURE(); });
    EXPECT_EQ(list.VerticalPosition(), 1);

    Press(kMiddle);
    Slide({0, 100});
    // The content has gone exactly as far as the pointer, with nothing lost to the distance it
    // takes to recognise a drag. The row under the finger has given up its press, so the release
    // cannot click it.
    EXPECT_NEAR(list.Content().AnchoredPosition().y, 100, 0.01f);
    EXPECT_FALSE(The<Button>().IsPressed());
    Release();
    RunSeconds(3);
    const float rest = list.Content().AnchoredPosition().y;
    EXPECT_GT(rest, 250);

    // Added only after the glide, so that any scrolling in the following second counts as a
    // failure.
    list.OnScrolled.Add([] { ADD_FAILURE() << "it should have come to rest"; });
    RunSeconds(1);
}

TEST_F(WidgetControls, AListSpringsBackFromItsEndsAndObeysWheelAndCode) {
    Build(kList);
    ScrollView& list = The<ScrollView>();
    Swipe(kMiddle, {0, -300});
    // Position 1 is the top and 0 the bottom, so a value above 1 means that the content was pulled
    // past its upper end.
    EXPECT_GT(list.VerticalPosition(), 1);
    RunSeconds(1);
    EXPECT_EQ(list.VerticalPosition(), 1);

    // The wheel acts on what lies under the pointer, so the pointer is put on the list first; both
    // messages are handled in the same frame.
    Input::Post(Input::Move{kMiddle});
    Post(Input::Wheel{{0, -100}});
    RunSeconds(1);
    EXPECT_NEAR(list.VerticalPosition(), 0, 1e-5f);

    Node& added = At("Row").Clone(&list.Content());
    // The tall copy below the added row leaves room to scroll on. As the last child the row could
    // not be brought to the middle without going past the end.
    At("Tall").Clone(&list.Content());
    list.SetNormalizedPosition(list.PositionCentering(added));
    EXPECT_NEAR(added.WorldRect().Center().y, kMiddle.y, 0.01f) << "without a frame in between";
}

TEST_F(WidgetControls, NestedScrollersTakeADragByItsDirection) {
    Build(kList);
    std::vector<int> pages;
    The<PageView>().OnPageChanged.Add([&](int page) { pages.push_back(page); });
    // This is y 810, on the strip of the pages that shows in the list's window, between 760 and
    // 860.
    const Vec2 onPages = kMiddle - Vec2(0, 150);

    // The first swipe pulls towards a page before the first, the second is too short to turn a 300
    // wide page, and the third turns to page 1. The 10 units upwards in each must not move the
    // list.
    for (const float swipe : {200.0f, -40.0f, -200.0f}) {
        Swipe(onPages, {swipe, 10});
        RunSeconds(1);
    }
    EXPECT_THAT(pages, ElementsAre(1));
    EXPECT_NEAR(At("Second").WorldPosition().x, kMiddle.x, 0.1f);
    EXPECT_EQ(The<ScrollView>().VerticalPosition(), 1);

    Swipe(onPages, {10, 200});
    EXPECT_LT(The<ScrollView>().VerticalPosition(), 1);
}

TEST_F(WidgetControls, OnlyADraggableSliderTakesThePointer) {
    Build(R"(<Slider name="Volume" size="400 50" max="4" whole="true" draggable="true">
               <Image name="Fill" anchor="fill"/> <Node name="Handle"/>
             </Slider>
             <Toggle pos="0 300"><Slider name="Progress" size="400 50"/> <Node name="On"/></Toggle>)");
    // The slider spans x 340 to 740. The pointer ends at 630, which is 0.725 of the way or 2.9 of
    // 4, and rounds to 3. The fill is then 3 / 4 and the handle stands at 340 + 0.75 * 400 = 640.
    Swipe(kMiddle, {90, 0});
    EXPECT_EQ(The<Slider>("Volume").Value(), 3);
    EXPECT_EQ(The<Image>("Fill").Fill(), 0.75f);
    EXPECT_THAT(At("Handle").WorldPosition(), IsNear(640, 960));

    EXPECT_FALSE(At("On").IsActive());
    // A slider that cannot be dragged lets the tap through to the toggle around it and keeps its
    // value.
    Tap("Progress");
    EXPECT_EQ(The<Slider>("Progress").Value(), 0);
    EXPECT_TRUE(The<Toggle>().IsOn() && At("On").IsActive());
}

TEST_F(WidgetControls, AFieldIsEditedWithKeysClipboardAndInputMethod) {
    Build(R"(<InputField name="Name" size="400 80" text="old" limit="6"/>
             <InputField name="Covered" size="400 80" pos="0 -100"/> <Image size="400 80" pos="0 -100"/>
             <InputField name="Count" size="400 80" pos="0 -200" text="7"/>)");
    InputField& name = The<InputField>("Name");
    std::vector<std::string> ended;
    name.OnEndEdit.Add([&](const std::string& text) { ended.push_back(text); });

    Tap("Name");
    // Tapping the field selects its text, so typing replaces "old". Backspace then takes the s,
    // Shift+Left selects こ, and cutting it, going Home and pasting puts it before ね.
    Post(Input::Text{"ねこs"});
    Post(KeyPress{"Backspace"});
    Post(KeyPress{.name = "Left", .shift = true});
    Post(KeyPress{.name = "X", .control = true});
    Post(KeyPress{"Home"});
    Post(KeyPress{.name = "V", .control = true});
    // Text still being composed shows in the label at the caret but is not yet part of the field's
    // text; the same text sent without the flag commits it.
    Post(Input::Text{"냥", true});
    EXPECT_EQ(name.Text(), "こね");
    EXPECT_EQ(The<Label>("Text").Text(), "こ냥ね");
    Post(Input::Text{"냥"});
    Post(KeyPress{"Tab"});
    EXPECT_THAT(ended, ElementsAre("こ냥ね"));

    // Tab passes over the covered field, which lies under an image, and goes to the next one.
    EXPECT_EQ(InputField::Focused(), &The<InputField>("Count"));
    Post(Input::Text{"12"});
    Post(KeyPress{"Escape"});
    // Escape drops the edit and brings back the text from before it.
    EXPECT_EQ(The<InputField>("Count").Text(), "7");

    Tap("Name");
    Tap(Vec2(10, 10));
    Post(Input::Text{"lost"});
    // A tap beside the field ends the edit and reports the text even though it is unchanged; what
    // is typed afterwards reaches no field.
    EXPECT_THAT(ended, ElementsAre("こ냥ね", "こ냥ね"));
}

TEST_F(WidgetControls, ADropdownOpensOnScreenAndClosesWithAChoiceOrATapOutside) {
    Build(R"(<Dropdown name="Color" size="400 80" anchor="bottom" pos="0 50" options="Red|Green|Blue"/>)");
    Dropdown& dropdown = The<Dropdown>();
    std::vector<int> chosen;
    dropdown.OnValueChanged.Add([&](int value) { chosen.push_back(value); });

    Tap("Color");
    // The dropdown sits at the bottom edge, so this tap can land only if the options open within
    // the screen.
    Tap("Option2");
    EXPECT_EQ(The<Label>("Caption").Text(), "Blue");
    Tap("Color");
    Tap(kMiddle);
    EXPECT_FALSE(dropdown.IsOpen());
    // The tap outside closed the list without reporting a choice.
    EXPECT_THAT(chosen, ElementsAre(2));

    Tap("Color");
    At("Color").Destroy();
    RunFrames(1);
    // Destroying an open dropdown must also take away its list and whatever caught taps outside
    // it, or the screen would stay blocked.
    EXPECT_EQ(Pointer::Hit(kMiddle), nullptr);
}

} // namespace
} // namespace wf
