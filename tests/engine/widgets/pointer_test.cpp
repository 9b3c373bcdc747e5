/*
 * Checks which node gets a tap, when a press becomes a click, and in what order a drag and drop is
 * reported. Input goes in through the fixture at points on the screen, and the results are read
 * from click counts, from Pointer itself, or from a diary that components write on their nodes. A
 * last case checks the list of visible widgets, which tells what can be tapped and what overflows.
 */
#include "engine/widgets/controls/button.h"
#include "engine/widgets/widget_list.h"
#include "engine/widgets/widget_test.h"

namespace wf {
namespace {

/// Writes down what the pointer does to its node.
struct Witness : Component, IPressHandler, IHoverHandler, IDragHandler, IDropHandler {
    // The diary is held by reference, so several witnesses can write into the same one and the
    // order of events between nodes is kept. The string must outlive their writing.
    explicit Witness(std::string& diary) : diary(diary) {}

    void Write(std::string_view what) { diary += fmt::format("{}:{} ", GetNode().Name(), what); }
    void OnPointerDown(const PointerEvent&) override { Write("down"); }
    void OnPointerUp(const PointerEvent&) override { Write("up"); }
    void OnPointerClick(const PointerEvent&) override { Write("click"); }
    void OnRightClick(const PointerEvent&) override { Write("right"); }
    void OnPointerEnter(const PointerEvent&) override { Write("enter"); }
    void OnPointerExit(const PointerEvent&) override { Write("exit"); }
    void OnBeginDrag(const PointerEvent&) override { Write("lift"); }
    void OnEndDrag(const PointerEvent&) override { Write("end"); }
    // Also names the node that was dropped, which shows that the event still knows it at this
    // moment.
    void OnDrop(const PointerEvent& event) override { Write("got " + event.dragged->Name()); }

    std::string& diary;
};

using WidgetPointer = WidgetTest;

TEST_F(WidgetPointer, ATapGoesToWhatIsSeenOnTop) {
    Build(R"(<Button name="Raised" size="100" pos="-300 0" add="Canvas" order="5"/>
             <Button name="Back" anchor="fill"/>
             <Button name="Front" size="100"><Image name="Icon" size="50" pos="0 200"/></Button>
             <Label text="Labels let it through" size="500"/>
             <Node add="RectMask" size="100" pos="300 0"><Button name="Clipped" size="100 400"/></Node>
             <Node blocksPointer="false"><Button size="100" pos="0 -300"/></Node>
             <Button size="100" pos="0 -500" scale="0"/>
             <Button name="Turned" size="400 20" pos="0 600" rotation="45"/>)");
    // Points are offsets from the centre. Raised wins by its canvas order though Back comes later;
    // the icon outside Front's box still counts as Front; the mask cuts Clipped off at 50 units,
    // so 150 falls to Back. The turned bar has (100, 700) on its long axis, while (100, 600) lies
    // within its bounds but about 71 units off that axis.
    const std::pair<Vec2, const char*> cases[] = {
        {{0, 0}, "Front"},   {{0, 200}, "Front"}, {{-300, 0}, "Raised"},  {{300, 0}, "Clipped"}, {{300, 150}, "Back"},
        {{0, -300}, "Back"}, {{0, -500}, "Back"}, {{100, 700}, "Turned"}, {{100, 600}, "Back"},
    };
    for (const auto& [point, taker] : cases)
        EXPECT_EQ(Pointer::TapTaker(Vec2(540, 960) + point)->Name(), taker) << point.x << ' ' << point.y;
}

TEST_F(WidgetPointer, AButtonClicksOnlyForAWholeTapWhileInteractable) {
    Build(R"(<Node name="Group"><Button name="Go" size="200"/></Node>)");
    int clicks = 0;
    The<Button>().OnClick.Add([&] { ++clicks; });

    // The button reaches 100 units to each side, so a slide of 60 ends on it and one of 300 does
    // not.
    Swipe(CenterOf("Go"), {60, 0});
    EXPECT_EQ(clicks, 1) << "a wobble on the button is still a tap";
    Swipe(CenterOf("Go"), {300, 0});
    // A press that begins outside and is released on the button is no click either.
    Swipe(CenterOf("Go") + Vec2(300, 0), {-300, 0});
    Press(CenterOf("Go"));
    EXPECT_TRUE(The<Button>().IsPressed());
    EXPECT_EQ(At("Go").Scale(), Vec2(1));
    // Cancelled input ends the press without a release, and so without a click.
    Input::Cancel();
    EXPECT_FALSE(The<Button>().IsPressed());
    At("Group").SetInteractable(false);
    Tap("Go");
    // A button that is not interactable still catches the pointer, so the tap does not fall
    // through to what lies behind.
    EXPECT_TRUE(Pointer::IsOverWidget());
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetPointer, AButtonMayBePooledOrDestroyedUnderTheFinger) {
    Build(R"(<Button name="Go" size="200"/>)");
    Node& go = At("Go");
    int clicks = 0;
    Press(CenterOf("Go"));
    // Retiring and reviving the node while it is held must make it forget the press; otherwise the
    // release below would click the handler added for its next use.
    go.Retire();
    go.SetActive(true);
    The<Button>().OnClick.Add([&] {
        ++clicks;
        go.Destroy();
    });
    Release();
    EXPECT_EQ(clicks, 0);

    // Two whole taps are queued before any frame runs. The first click destroys the button, so the
    // second must find nothing to click.
    for (const bool down : {true, false, true, false})
        Input::Post(Input::Button{PointerButton::Left, down});
    RunFrames(30);
    EXPECT_EQ(clicks, 1) << "a double tap within one frame must not buy twice";
}

TEST_F(WidgetPointer, ADragEndsInADropAndNoClick) {
    Build(R"(<Image name="Fish" size="100"/> <Image name="Plate" size="100" pos="200 0"/>)");
    std::string diary;
    At("Fish").Add<Witness>(diary);
    At("Plate").Add<Witness>(diary);

    Swipe(CenterOf("Fish"), {200, 0});
    Press(CenterOf("Plate"), PointerButton::Right);
    Release(PointerButton::Right);
    // The fish is told that the pointer is up, then the plate receives it, and only then does the
    // drag end. No click follows a drag, and the right button reports a single event of its own
    // without down or up.
    EXPECT_EQ(diary,
              "Fish:enter Fish:down Fish:lift Fish:exit Plate:enter Fish:up Plate:got Fish Fish:end Plate:right ");
}

TEST_F(WidgetPointer, TheListHoldsWhatAPlayerSees) {
    // The faded image has no opacity and the last one lies beyond the right edge, so neither may
    // be listed.
    Build(R"(<Button name="Go" sprite="Kit_Close"/>
             <Button name="Locked" size="100" interactable="false"/>
             <Label name="Long" text="[color=red]Far[/color] too long for this" size="40 20"/>
             <Image name="Faded" size="100" opacity="0"/> <Image name="Away" size="100" pos="2000 0"/>)");
    std::vector<std::string> lines;
    for (const WidgetInfo& widget : ListWidgets()) {
        lines.push_back(fmt::format("{} {}{}{}{}", widget.node->Name(), widget.sprite, widget.text.value_or(""),
                                    widget.takesTaps ? " taps" : "", widget.overflows ? " overflows" : ""));
    }
    // The first entry is left open. Locked has no sprite or text and takes no taps, which leaves
    // just its name and the space; the colour tags are stripped from the long text.
    EXPECT_THAT(lines, testing::ElementsAre(testing::_, "Go Kit_Close taps", "Locked ",
                                            "Long Far too long for this overflows"));
}

} // namespace
} // namespace wf
