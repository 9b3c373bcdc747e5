/*
 * Builds small node trees, in code or from XML templates, and checks their life cycle, layout and
 * template rules. Components append a mark to a static string from each hook, so a whole sequence
 * can be compared as text; `std::exchange` empties it between checks. Other tests compare world
 * rectangles, positions and paths, or the problems logged for faulty templates.
 */
#include "engine/scene/templates.h"
#include "engine/world_test.h"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The marks are * for creation, + for enabling, - for disabling and x for destruction, each after
// the node's name.
struct Diary : Component {
    static inline std::string entries;
    int value = 0;

    void Write(std::string_view what) { entries += fmt::format("{}{} ", GetNode().Name(), what); }
    void Configure(const Attributes& attributes) override { attributes.Read("value", value); }
    void OnCreate() override { Write("*"); }
    void OnEnable() override { Write("+"); }
    void OnDisable() override { Write("-"); }
    void OnDestroy() override { Write("x"); }
};

/// Writes down its start and each update; `wakes` is activated by its first update.
struct Ticker : Component {
    static inline std::string entries;
    Node* wakes = nullptr;

    void Write(std::string_view what) { entries += fmt::format("{}{} ", GetNode().Name(), what); }
    void OnStart() override { Write("s"); }
    void OnUpdate() override {
        Write("u");
        // The pointer is cleared as it is used, so the node is woken by the first update and not
        // again by later ones.
        if (wakes)
            std::exchange(wakes, nullptr)->SetActive(true);
    }
    void OnLateUpdate() override { Write("l"); }
};

/// Takes no update of any kind.
struct Sleeper : Component {
    void OnStart() override { Ticker::entries += GetNode().Name() + "s "; }
};

/// Activates `wakes` as it stops.
struct Alarm : Component {
    Node* wakes = nullptr;

    void OnDisable() override { wakes->SetActive(true); }
};

class SceneTest : public WorldTest {
protected:
    static Node* Build(std::string xml) {
        Templates::Register<Diary>();
        // The wrapper adds no newline, so line numbers in reported problems match those of `xml`.
        // It has to define a template named "A", which is the one instantiated.
        Templates::Load("<Templates>" + xml + "</Templates>", "test.xml");
        return Templates::Instantiate("A");
    }
};

TEST_F(SceneTest, HooksComeAtOnceButDestructionAtTheEndOfTheFrame) {
    Node& a = *Build(R"(<Diary name="A"><Diary name="B"/><Diary name="C" active="false"/></Diary>)");
    a.Need("C").SetActive(true);
    a.Destroy();
    // Children are created and enabled before their parent, while C waits for its activation.
    // Destroying leaves no mark yet.
    EXPECT_EQ(std::exchange(Diary::entries, ""), "B* C* A* B+ A+ C+ ");
    RunFrames(1);
    // The whole tree is disabled before any part of it is destroyed.
    EXPECT_EQ(Diary::entries, "B- C- A- Bx Cx Ax ");
}

TEST_F(SceneTest, UpdatesComeInTheOrderOfEnablingEachAfterItsStart) {
    Node& a = Node::Create("A");
    a.Add<Ticker>();
    Node::Create("B").Add<Sleeper>();
    Node::Create("C").Add<Ticker>();
    Node& d = Node::Create("D");
    // Switched off before the component is added, so the Ticker does not join the updates until A
    // wakes it.
    d.SetActive(false);
    d.Add<Ticker>();
    a.Get<Ticker>()->wakes = &d;
    RunFrames(1);
    // D wakes during the updates: it starts, and is updated, from the next pass on.
    EXPECT_EQ(std::exchange(Ticker::entries, ""), "As Au Bs Cs Cu Al Cl Ds Dl ");
    RunFrames(1);
    EXPECT_EQ(std::exchange(Ticker::entries, ""), "Au Cu Du Al Cl Dl ");
    a.SetActive(false);
    a.SetActive(true);
    RunFrames(1);
    // Going off and on again puts A behind C and D, and brings no second start.
    EXPECT_EQ(Ticker::entries, "Cu Du Au Cl Dl Al ");
}

TEST_F(SceneTest, WhatWakesAsAFrameEndsStartsInTheNext) {
    Ticker::entries.clear();
    Node::Create("A").Add<Ticker>();
    Node& b = Node::Create("B");
    b.Add<Ticker>();
    Node& c = Node::Create("C");
    c.SetActive(false);
    c.Add<Ticker>();
    // B's destruction disables it as the second frame ends, and that is the moment C wakes.
    b.Add<Alarm>().wakes = &c;
    RunFrames(1);
    // B's going leaves gaps before C among the running, which the end of the frame closes.
    b.Destroy();
    RunFrames(1);
    EXPECT_EQ(std::exchange(Ticker::entries, ""), "As Au Bs Bu Al Bl Au Bu Al Bl ");
    RunFrames(1);
    // C starts ahead of A's update, yet its own update comes after A's.
    EXPECT_EQ(Ticker::entries, "Cs Au Cu Al Cl ");
}

TEST_F(SceneTest, RectanglesFollowTheirAnchorsAndReparentingCanKeepTheWorldPose) {
    Node& a = *Build(R"(<Node name="A" size="200 100">
        <Node name="Bar" anchor="fill-top" pivot="top" size="0 20" margin="10 0 30 0"/>
        <Node name="Turned" pos="50 0" rotation="90" scale="2"/></Node>)");
    Node& bar = a.Need("Bar");
    // A spans -100 to 100 and its top is at 50. Margins of 10 on the left and 30 on the right
    // leave -90 to 70, and the height of 20 hangs down from the top.
    EXPECT_EQ(bar.WorldRect(), (Rect{{-90, 30}, {70, 50}}));
    a.SetSize({400, 300});
    EXPECT_EQ(bar.WorldRect(), (Rect{{-190, 130}, {170, 150}}));

    // The new parent is turned and doubled in scale, so the local pose must change for the world
    // rectangle to stay.
    bar.SetParent(&a.Need("Turned"), Space::World);
    EXPECT_THAT(bar.WorldRect().min, IsNear(-190, 130));
    EXPECT_THAT(bar.WorldRect().max, IsNear(170, 150));
}

TEST_F(SceneTest, AFlipAboutTheVerticalAxisIsAScaleInX) {
    Node& card = *Build(R"(<Node name="A" size="100 60" scale="2"><Node name="Corner" pos="50 30"/></Node>)");
    Node& corner = card.Need("Corner");
    card.SetFlip(60);
    // Unflipped, the corner is at (100, 60) through the scale of 2. The flip multiplies x by its
    // cosine: 0.5 at 60 degrees, -1 at 180.
    EXPECT_THAT(corner.WorldPosition(), IsNear(50, 60)) << "half as wide at 60 degrees";
    EXPECT_THAT(card.WorldScale(), IsNear(1, 2));
    card.SetFlip(180);
    EXPECT_THAT(corner.WorldPosition(), IsNear(-100, 60)) << "seen from behind";
    EXPECT_EQ(card.Scale(), Vec2(2)) << "the scale itself stays";

    card.TweenFlip(0, 1);
    RunSeconds(0.5f);
    EXPECT_GT(card.Flip(), 0);
    EXPECT_LT(card.Flip(), 180);
    RunSeconds(1);
    EXPECT_EQ(card.Flip(), 0);
    card.SetFlip(90);
    EXPECT_EQ(card.Clone(nullptr).Flip(), 90);
}

TEST_F(SceneTest, StylesIncludesSlotsAndEditsCombine) {
    Node& a = *Build(R"(
        <Style name="framed" value="1"><Diary name="Title" value="2"/><Node name="Body" slot="true"/></Style>
        <Diary name="Coin" value="3"><Diary name="Shine"/></Diary>
        <Diary name="A" style="framed" Title.value="4">
          <Use template="Coin" name="Prize"><Edit name="Shine" value="5"><Node name="Spark"/></Edit></Use>
        </Diary>)");
    // Content given to a styled node goes into the style's slot, hence Body in the path.
    EXPECT_EQ(a.Need("Spark").Path(), "A/Body/Prize/Shine/Spark");
    std::vector<int> values;
    for (const Diary* diary : a.Clone(nullptr).FindAll<Diary>())
        values.push_back(diary->value);
    // In tree order: A has the style's 1, Title the 4 that overrides 2, Prize the 3 of Coin, and
    // Shine the edited 5. Reading them from a clone shows that copies keep them.
    EXPECT_THAT(values, ElementsAre(1, 4, 3, 5));
}

TEST_F(SceneTest, MistakesAreReportedWithFileAndLine) {
    Build("<Diary name='A' value='x'>\n<Node sise='1'/>\n<Use template='Nothing'/>\n<Dairy/></Diary>");
    Templates::Load("<Templates>\n<Node name='B'>\n</Templates>", "broken.xml");
    EXPECT_THAT(Log::TakeProblems(),
                testing::UnorderedElementsAre(
                    HasSubstr("test.xml:1: bad value"), HasSubstr("test.xml:2: nothing reads"),
                    HasSubstr("test.xml:3: no template"), HasSubstr("Dairy (test.xml:4)"), HasSubstr("broken.xml:3")));
}

} // namespace
} // namespace wf
