/*
 * Plays clips on a small XML puppet and judges the rig by what it paints, the names it calls back
 * with and the problems it logs. The fixture parses the puppet, gives it to a rig on a fresh node
 * and gathers event and completion names in one list, so that their order can be checked. Most
 * tests start or queue clips, run the clock and look at the pose; the last feeds faulty XML
 * straight to the parser.
 */
#include "engine/animation/rig.h"

#include "engine/recording_painter.h"
#include "engine/world_test.h"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Swing turns the arm a quarter about (10, 0) while Slide moves the hand along x, so a hand slid
// to x is painted at (10, x - 10). The hat slot paints nothing until a skin supplies `hat`.
constexpr std::string_view kPuppet = R"(<Rig skin="Red" mix="0.5">
  <Bone name="arm" pivot="10 0"><Bone name="hand"/></Bone>
  <Slot name="hand" bone="hand" sprite="Count_{coat}"><Attachment name="star" sprite="Fx_Star"/></Slot>
  <Slot name="hat" bone="arm" sprite="{hat}"/>
  <Skin name="Red" coat="Red"/> <Skin name="Blue" coat="Blue"/> <Skin name="Hat" hat="Cheese"/>
  <Clip name="Slide" length="1">
    <Move bone="hand">0 0 0, 1 60 0 Linear</Move>
    <Event time="0" name="start"/> <Event time="1" name="end"/>
  </Clip>
  <Clip name="Swing" length="1">
    <Use clip="Slide"/> <Rotate bone="arm">0 90</Rotate> <Show slot="hand">0.5 star</Show>
  </Clip>
  <Clip name="Still" length="1"/>
</Rig>)";

class RigTest : public WorldTest {
protected:
    RigTest() {
        // The rig gets the address of `data`, so the parsed puppet has to be a member and not a
        // local of this constructor.
        rig.SetData(&data);
        rig.OnEvent.Add([this](std::string_view name) { heard.emplace_back(name); });
    }
    Action Note(std::string name) {
        return [this, name] { heard.push_back(name); };
    }
    // The hand's slot is painted before the hat's, so it is the first entry as long as a skin
    // gives it a coat; with nothing painted, `at` throws.
    Vec2 Hand() const { return Painted(rig).at(0).placement.origin; }

    RigData data = RigData::Parse(kPuppet, "Puppet").value();
    Rig& rig = Node::Create("Puppet").Add<Rig>();
    std::vector<std::string> heard;
};

TEST_F(RigTest, BonesTurnAboutTheirPivotsAndCarryTheirChildren) {
    rig.Play("Swing");
    RunSeconds(0.25f);
    // After a quarter second the hand has slid to 15, 5 beyond the pivot, and the turn points that
    // 5 upward. The mix has no effect, since no clip came before.
    EXPECT_THAT(Hand(), IsNear(10, 5));
    EXPECT_THAT(PaintedNames(rig), ElementsAre("Count_Red"));
    RunSeconds(2);
    EXPECT_THAT(Hand(), IsNear(10, 50)) << "the last pose holds";
    EXPECT_THAT(PaintedNames(rig), ElementsAre("Fx_Star"));
    rig.SetMirrored(true);
    EXPECT_THAT(Hand(), IsNear(-10, 50));
}

TEST_F(RigTest, SkinsCombineAndTheLaterWins) {
    rig.SetSkins({"Red", "Unheard", "Hat", "Blue"});
    EXPECT_THAT(PaintedNames(rig), ElementsAre("Count_Blue", "Cheese"));
    rig.SetSkin("Hat");
    EXPECT_THAT(PaintedNames(rig), ElementsAre("Cheese"));
}

TEST_F(RigTest, EveryPassOfALoopRaisesItsEventsAndCompletes) {
    rig.Play("Slide", {.loop = true, .timeScale = 2, .onComplete = Note("done")});
    RunSeconds(1.1f);
    // At double speed 1.1 seconds make 2.2 passes: two complete ones and the start of a third.
    EXPECT_THAT(heard, ElementsAre("start", "end", "done", "start", "end", "done", "start"));
}

TEST_F(RigTest, QueuedClipsFollowInTurnUnlessAnotherTakesOver) {
    rig.Play("Still", {.onComplete = Note("first")});
    rig.Queue("Slide", {.loop = true});
    // A looping clip has no end to wait for, so the delay decides: Slide begins at 1 second and
    // yields half a second later, between the two checks.
    rig.Queue("Swing", {.delay = 0.5f});
    RunSeconds(1.2f);
    EXPECT_EQ(rig.CurrentClip(), "Slide");
    RunSeconds(0.5f);
    EXPECT_EQ(rig.CurrentClip(), "Swing");

    heard.clear();
    // Playing from within the completion drops the queue. Had Slide survived, its "start" and
    // "end" would be heard within the 4 seconds.
    rig.Play("Still", {.onComplete = [this] { rig.Play("Still", {.onComplete = Note("second")}); }});
    rig.Queue("Slide");
    RunSeconds(4);
    EXPECT_THAT(heard, ElementsAre("second"));
}

TEST_F(RigTest, OneClipGivesWayToTheNextWithoutAJump) {
    rig.Play("Slide");
    RunSeconds(1.1f);
    rig.Play("Still");
    EXPECT_THAT(Hand(), IsNear(60, 0));
    RunSeconds(0.25f);
    // Halfway through the mix of 0.5 seconds, Slide's held 60 and Still's 0 count equally.
    EXPECT_THAT(Hand(), IsNear(30, 0));
    RunSeconds(0.3f);
    EXPECT_THAT(Hand(), IsNear(0, 0));
}

TEST_F(RigTest, AMissingClipLeavesThePresentOnePlaying) {
    rig.Play("Still");
    EXPECT_FALSE(rig.Play("Fly", {.onComplete = Note("flew")}));
    RunSeconds(2);
    EXPECT_EQ(rig.CurrentClip(), "Still");
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(Log::TakeProblems(), ElementsAre(HasSubstr("Fly")));
}

TEST_F(RigTest, AClipCanBeShownAtItsEndWithoutPlaying) {
    rig.Play("Still");
    ASSERT_TRUE(rig.ShowEnd("Swing"));
    EXPECT_THAT(Hand(), IsNear(10, 50)) << "at once, with nothing of the clip before mixed in";
    EXPECT_THAT(PaintedNames(rig), ElementsAre("Fx_Star"));
    RunSeconds(1);
    EXPECT_THAT(Hand(), IsNear(10, 50));
    EXPECT_THAT(heard, IsEmpty()) << "no events and no completion";
    EXPECT_TRUE(rig.Queue("Slide")) << "an ended clip gives way to a queued one at once";
    EXPECT_EQ(rig.CurrentClip(), "Slide");
}

TEST_F(RigTest, PoseBoundsFollowTheBones) {
    const Sprite* hand = Sprite::Find("Count_Red");
    ASSERT_TRUE(hand);
    EXPECT_THAT(rig.PoseBounds().Center(), IsNear(hand->Bounds().Center().x, hand->Bounds().Center().y));
    rig.Play("Slide");
    RunSeconds(2);
    const Rect moved = rig.PoseBounds();
    EXPECT_THAT(moved.Center(), IsNear(hand->Bounds().Center().x + 60, hand->Bounds().Center().y));
    EXPECT_NEAR(moved.Width(), hand->size.x, 0.01f);
    rig.SetData(nullptr);
    EXPECT_TRUE(rig.PoseBounds().IsEmpty());
}

TEST_F(RigTest, MalformedDataIsRefusedWithItsLine) {
    for (const std::string_view fault : {
             R"(<Slot name="s" bone="nowhere"/>)",
             R"(<Bone name="c" pivot="left"/>)",
             R"(<Clip name="c"/>)",
             R"(<Clip name="c" length="1"><Rotate bone="b">1 0, 0 5</Rotate></Clip>)",
             R"(<Clip name="c" length="1"><Move bone="b">0</Move></Clip>)",
             R"(<Clip name="c" length="1"><Scale bone="b"/></Clip>)",
             R"(<Clip name="c" length="1"><Show slot="s">0 hat</Show></Clip>)",
             R"(<Clip name="c" length="1"><Use clip="c"/></Clip>)",
             R"(<Bones/>)",
             R"(<Bone)",
         }) {
        SCOPED_TRACE(fault);
        EXPECT_FALSE(
            RigData::Parse(fmt::format("<Rig><Bone name='b'/><Slot name='s' bone='b'/>\n{}</Rig>", fault), "Bad"));
        EXPECT_THAT(Log::TakeProblems(), ElementsAre(HasSubstr("Bad.xml:2")));
    }
}

} // namespace
} // namespace wf
